// From launch to play: the loader, the title, the tap, the fade, the controls placed from the settings.
#include "GameFixture.h"
#include "body/PhysicsBody.h"
#include "shell/ControlSettings.h"
#include "shell/PreCacheLoader.h"
#include "shell/TitleSong.h"

#include <chrono>
#include <fstream>
#include <future>
#include <set>
#include <sys/stat.h>

using namespace gametest;
using Command = engine::headless::HeadlessAudio::Command;

namespace {

class Startup : public GameFixture {
protected:
    void writeSave(const std::string& json) { std::ofstream(save.path() / "totalScore.json") << json; }
    std::string savedText() {
        std::ifstream in(save.path() / "totalScore.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Startup, TheLoaderCachesAboutOneBitmapPerFrameWhileTheRootWaitsOnFrameFour) {
    launch();
    EXPECT_EQ(root().currentFrame(), 1);
    struct Step {
        std::uint64_t tick;
        int rootFrame;
        int loaderFrame;
        std::size_t cached;
        int fps;
    };
    // The loader is created with the root, so after tick t it stands on frame t + 1. The town, created
    // by the root's frame 5, adds the eight bitmaps that its art pieces rasterise themselves, the dark
    // tint created with it its own tint bitmap, and the idle corpses' base head, rasterised on its first
    // use.
    const Step steps[] = {
        {1, 2, 2, 0, 30},       {2, 3, 3, 1, 30},       {3, 4, 4, 2, 60},       {100, 4, 101, 99, 60},
        {129, 4, 130, 128, 60}, {130, 4, 131, 128, 60}, {131, 4, 132, 129, 60}, {133, 4, 134, 132, 60},
        {320, 4, 321, 319, 60}, {321, 5, 322, 329, 60},
    };
    for (const Step& s : steps) {
        run(s.tick - stage().tickCount());
        const engine::Clip& loader = *root().find("precache");
        EXPECT_EQ(root().currentFrame(), s.rootFrame) << "tick " << s.tick;
        EXPECT_EQ(loader.currentFrame(), s.loaderFrame) << "tick " << s.tick;
        ASSERT_TRUE(root().cachedData.has_value());
        EXPECT_EQ(root().cachedData->size(), s.cached) << "tick " << s.tick;
        EXPECT_EQ(stage().frameRate(), s.fps) << "tick " << s.tick;
    }
    EXPECT_FALSE(root().playing());
    // Frame 5 bound the player's references before the world's first scripts ran.
    EXPECT_TRUE(root().stats && root().soul && root().facing && root().guts && root().trendleHead &&
                root().trendleMouf);
    EXPECT_EQ(root().stats.get(), root().find("cam.main.trendle"));
    EXPECT_DOUBLE_EQ(root().hellfade, 100);
    // Every class of the list was cached, opaque ones without transparency.
    for (const game::PreCacheEntry& e : game::PreCacheLoader::schedule()) {
        const engine::PixelStore* p = root().cachedData->find(e.artClass);
        ASSERT_NE(p, nullptr) << e.artClass;
        EXPECT_EQ(p->opaque, e.opaque) << e.artClass;
    }
    EXPECT_EQ(log.str(), "");
}

TEST(PreCacheList, ItsThreeHundredNineteenEntriesAreCachedOpaqueExactlyAtTheFiftyOneThatWantIt) {
    // 1-based places in the list; ranges written out.
    std::set<std::size_t> opaque{6,   13,  52,  54,  55,  59,  60,  96,  99,  106, 114, 125,
                                 126, 139, 140, 150, 152, 155, 203, 234, 257, 272, 278, 285};
    for (std::size_t n = 65; n <= 70; ++n) {
        opaque.insert(n);
    }
    for (std::size_t n = 128; n <= 131; ++n) {
        opaque.insert(n);
    }
    for (std::size_t n = 236; n <= 245; ++n) {
        opaque.insert(n);
    }
    for (std::size_t n = 264; n <= 270; ++n) {
        opaque.insert(n);
    }
    ASSERT_EQ(opaque.size(), 51u);
    const auto list = game::PreCacheLoader::schedule();
    ASSERT_EQ(list.size(), 319u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].opaque, opaque.count(i + 1) == 1) << "entry " << i + 1 << " " << list[i].artClass;
    }
}

/// Every clip below `clip` that shows timeline-placed art.
void timelineArtClips(const engine::Clip& clip, std::vector<const engine::Clip*>& out) {
    if (clip.contentKind() == engine::ContentKind::Bitmap && !clip.className().empty()) {
        out.push_back(&clip);
    }
    for (const auto& c : clip.children()) {
        timelineArtClips(*c, out);
    }
}

TEST_F(Startup, EveryStartUpBitmapIsRasterisedOnceByTheLoaderAndTheWorldReusesThem) {
    launch();
    run(320); // the loader's last caching frame
    const engine::ArtLibrary& art = stage().art();
    const std::vector<std::string> timelineArt = game::PreCacheLoader::timelineArt(stage().symbols());
    // The loader's list, the timeline-placed art it does not cache transparent, and the art that the
    // world's clips cache as they are created, prepared ahead: each once.
    EXPECT_EQ(art.storesMade(), game::PreCacheLoader::schedule().size() + timelineArt.size() +
                                    root().artCachedOnCreation.size());
    EXPECT_FALSE(root().artCachedOnCreation.empty());
    for (const std::string& name : timelineArt) {
        EXPECT_TRUE(art.hasShared(name)) << name;
    }
    const std::uint64_t made = art.storesMade();

    // The jump creates the world, whose self-caching clips take the prepared pixels and whose idle
    // corpses rasterise their base head on its first use (once for all thirteen); the title, the tap,
    // the fade and play rasterise nothing more.
    run(1);
    EXPECT_EQ(art.storesMade(), made + 1);
    run(30);
    tap("(loadgraphic_1118).butt");
    ASSERT_TRUE(runUntil([&] { return root().currentFrame() == 30; }));
    EXPECT_EQ(art.storesMade(), made + 1);

    // Timeline art that the cache holds transparent shows the cache's own store.
    std::vector<const engine::Clip*> clips;
    timelineArtClips(root(), clips);
    int fromCache = 0;
    for (const engine::Clip* c : clips) {
        const game::PreCacheEntry* entry = nullptr;
        for (const game::PreCacheEntry& e : game::PreCacheLoader::schedule()) {
            entry = e.artClass == c->className() ? &e : entry;
        }
        ASSERT_NE(c->bitmap(), nullptr) << c->className();
        if (entry && !entry->opaque) {
            EXPECT_EQ(c->bitmap(), root().cachedData->find(c->className())) << c->className();
            ++fromCache;
        } else {
            EXPECT_FALSE(c->bitmap()->opaque) << c->className();
        }
    }
    EXPECT_GT(fromCache, 0);
}

TEST_F(Startup, TheCameraStaysHiddenForEighteenFramesAfterTheLoadersJump) {
    launch();
    run(321);
    ASSERT_EQ(root().currentFrame(), 5);
    const engine::Clip& cam = *root().find("cam");
    EXPECT_FALSE(cam.visible());
    run(17);
    EXPECT_FALSE(cam.visible());
    run(1);
    EXPECT_TRUE(cam.visible());
    run(31);
    EXPECT_FALSE(root().find("precache")->visible());
    EXPECT_FALSE(root().find("precache")->playing());
}

TEST_F(Startup, TheTapWorksOnceAndOnlyAfterTheButtonIsArmed) {
    launch();
    run(321 + 28); // the tap clip stands on its frame 29
    tap("(loadgraphic_1118).butt");
    run(1);
    EXPECT_EQ(root().currentFrame(), 5) << "a touch before the button's frame 30 does nothing";
    ASSERT_TRUE(buttonArmed());
    tap("(loadgraphic_1118).butt");
    EXPECT_TRUE(root().playing());
    run(1);
    EXPECT_EQ(root().currentFrame(), 6);
    const engine::Clip& tapClip = *root().find("(loadgraphic_1118)");
    EXPECT_FALSE(tapClip.visible());
    EXPECT_FALSE(buttonArmed());
    EXPECT_EQ(stage().touchTargetAt({400, 240}), nullptr);
}

TEST_F(Startup, TheTitleSongFadesOverFramesSixToTwentyFiveAndStopsOnTwentySix) {
    launch();
    ASSERT_TRUE(runUntil([&] { return buttonArmed(); }));
    const auto songChannel = root().need<game::TitleSong>("titlesong").channel;
    const double speakerStart = root().need("cam.main.speaker1").x();
    ASSERT_NE(songChannel, 0u);
    tap("(loadgraphic_1118).butt");
    std::map<int, std::vector<double>> volumesByRootFrame;
    std::map<int, int> fpsByRootFrame;
    bool stoppedOn26 = false;
    while (root().currentFrame() < 30) {
        const size_t before = audio.records.size();
        run(1);
        const int f = root().currentFrame();
        fpsByRootFrame[f] = stage().frameRate();
        for (size_t i = before; i < audio.records.size(); ++i) {
            const auto& r = audio.records[i];
            if (r.channel != songChannel) {
                continue;
            }
            if (r.command == Command::SetVolume) {
                volumesByRootFrame[f].push_back(r.volume);
                EXPECT_EQ(r.pan, 0);
            }
            stoppedOn26 |= r.command == Command::Stop && f == 26;
        }
    }
    for (int f = 6; f <= 25; ++f) {
        ASSERT_EQ(volumesByRootFrame[f].size(), 1u) << "frame " << f;
        EXPECT_NEAR(volumesByRootFrame[f][0], 1 - 0.05 * (f - 6), 1e-12) << "frame " << f;
    }
    EXPECT_EQ(volumesByRootFrame[26], std::vector<double>{0});
    EXPECT_TRUE(stoppedOn26);
    EXPECT_FALSE(audio.playing(songChannel));
    EXPECT_EQ(fpsByRootFrame[26], 60);
    EXPECT_EQ(fpsByRootFrame[27], 30);
    EXPECT_DOUBLE_EQ(root().need("cam.main.speaker1").x() - speakerStart, 2000);
}

TEST_F(Startup, FrameThirtyStartsPlayAndPlacesTheControlsAtTheScreenEdges) {
    launchToPlay();
    EXPECT_FALSE(root().playing());
    EXPECT_EQ(root().gamestarted, 1);
    EXPECT_TRUE(root().newbender1 && root().newbender2 && root().newbender4 && root().newbender5);
    // The 1024 x 768 design on the 1280 x 720 screen the headless platform reports.
    EXPECT_NEAR(root().farLeft, -170.6667, 1e-4);
    EXPECT_NEAR(root().farRight, 1194.6667, 1e-4);
    for (const char* name : {"uibutt", "Faction"}) {
        EXPECT_DOUBLE_EQ(root().need(name).x(), root().farLeft) << name;
    }
    for (const char* name : {"medalbutt", "control"}) {
        EXPECT_DOUBLE_EQ(root().need(name).x(), root().farRight) << name;
    }
    // First-run settings: size 2 (scale 1), opacity 2 (0.2); the two toggles are never scaled.
    EXPECT_DOUBLE_EQ(root().need("Faction").scaleX(), 1);
    EXPECT_DOUBLE_EQ(root().need("control").scaleY(), 1);
    for (const char* name : {"Faction", "control", "medalbutt", "uibutt"}) {
        EXPECT_DOUBLE_EQ(root().need(name).alpha(), 0.2) << name;
    }
    // Nothing has flushed yet: the defaults live only in the open store.
    EXPECT_FALSE(std::filesystem::exists(save.path() / "totalScore.json"));
    EXPECT_EQ(root().mySO->get("newgame"), 1);
    EXPECT_EQ(root().mySO->get("setnav"), 2);
    // The twenty medals, none won, and no other.
    EXPECT_EQ(root().mySO->get("medal01"), 0);
    EXPECT_EQ(root().mySO->get("medal20"), 0);
    EXPECT_TRUE(root().mySO->has("medal20"));
    EXPECT_FALSE(root().mySO->has("medal21"));
    // The sound bank, the hidden animation box and the death tint take no touches (the tint lies over
    // the whole screen once a death shows it).
    for (const char* name : {"soundbank", "anibox", "deadtint"}) {
        EXPECT_FALSE(root().need(name).touchEnabled()) << name;
    }
    // Nothing reborn, the phone creature not pulled, the sound on.
    EXPECT_EQ(root().reborn, 0);
    EXPECT_EQ(root().elephonepulled, 0);
    EXPECT_EQ(root().soundoff, 0);
}

TEST_F(Startup, SavedSettingsSizeAndFadeTheControlsAndOutOfRangeOnesLeaveTheLayout) {
    struct Case {
        int setnav, setalpha;
        double scale, alpha;
    };
    for (Case c : {Case{1, 1, 0.8, 0.1}, Case{3, 3, 1.2, 0.4}, Case{4, 4, 1.4, 0.6}, Case{5, 5, 1.6, 0.8},
                   Case{0, 0, 1, 0.2}, Case{6, 9, 1, 0.2}}) {
        SCOPED_TRACE("setnav " + std::to_string(c.setnav) + ", setalpha " + std::to_string(c.setalpha));
        writeSave(R"({"newgame": 1, "setnav": )" + std::to_string(c.setnav) + R"(, "setalpha": )" +
                  std::to_string(c.setalpha) + "}");
        game.reset();
        launchToPlay();
        EXPECT_DOUBLE_EQ(root().need("Faction").scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(root().need("control").scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(root().need("uibutt").scaleX(), 1);
        EXPECT_DOUBLE_EQ(root().need("medalbutt").alpha(), c.alpha);
        EXPECT_DOUBLE_EQ(root().need("uibutt").alpha(), c.alpha);
        // A setting out of 1 to 5 is stored as the first run's 2, which the settings panel then shows.
        EXPECT_EQ(root().mySO->get("setnav"), c.setnav >= 1 && c.setnav <= 5 ? c.setnav : 2);
        EXPECT_EQ(root().mySO->get("setalpha"), c.setalpha >= 1 && c.setalpha <= 5 ? c.setalpha : 2);
    }
}

TEST_F(Startup, TheHotTubOpensForASavedTotalAboveNinetyNine) {
    for (auto [total, hottub] : {std::pair{99, 0}, std::pair{100, 1}, std::pair{0, 0}}) {
        writeSave(R"({"newgame": 1, "totalTrendles": )" + std::to_string(total) + R"(, "medal07": 1})");
        game.reset();
        launch();
        run(3);
        EXPECT_EQ(root().hottub, hottub) << "total " << total;
        EXPECT_EQ(root().medal[6], 1);
    }
}

TEST_F(Startup, AStoreWithoutNewgameIsNewAndTheDefaultsOverwriteIt) {
    writeSave(R"({"newgame": 0, "totalTrendles": 250, "medal01": 1, "setnav": 5})");
    launch();
    run(3);
    EXPECT_EQ(root().mySO->get("totalTrendles"), 0);
    EXPECT_EQ(root().medal[0], 0);
    EXPECT_EQ(root().setnav, 2);
    EXPECT_EQ(root().hottub, 0);
}

TEST_F(Startup, AnUnreadableSaveIsSetAsideAndTheGameStartsFromTheDefaults) {
    writeSave("{\"newgame\": 1, \"totalTrendles\": ");
    launch();
    run(3);
    EXPECT_TRUE(std::filesystem::exists(save.path() / "totalScore.json.bad-1"));
    EXPECT_NE(log.str().find("totalScore.json"), std::string::npos) << log.str();
    EXPECT_EQ(root().mySO->get("newgame"), 1);
    EXPECT_EQ(root().setalpha, 2);
}

TEST_F(Startup, EachSetterAppliesAtOnceSavesAndTheFirstFlushWritesTheDefaults) {
    launchToPlay();
    struct Case {
        void (game::GameRoot::*setter)();
        const char* key;
        int value;
    };
    const Case cases[] = {
        {&game::GameRoot::setBig01, "setnav", 1},     {&game::GameRoot::setBig02, "setnav", 2},
        {&game::GameRoot::setBig03, "setnav", 3},     {&game::GameRoot::setBig04, "setnav", 4},
        {&game::GameRoot::setBig05, "setnav", 5},     {&game::GameRoot::setAlpha01, "setalpha", 1},
        {&game::GameRoot::setAlpha02, "setalpha", 2}, {&game::GameRoot::setAlpha03, "setalpha", 3},
        {&game::GameRoot::setAlpha04, "setalpha", 4}, {&game::GameRoot::setAlpha05, "setalpha", 5},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        (root().*c.setter)();
        const auto saved = engine::SavedStore::open(save.path(), "totalScore", log);
        EXPECT_EQ(saved.get(c.key), c.value);
        if (first) {
            // The first flush carries the first-run defaults with it.
            EXPECT_EQ(saved.get("newgame"), 1);
            EXPECT_TRUE(saved.has("totalTrendles") && saved.has("medal01") && saved.has("medal20"));
            EXPECT_EQ(saved.get("setalpha"), 2);
            first = false;
        }
        if (std::string(c.key) == "setnav") {
            EXPECT_DOUBLE_EQ(root().need("Faction").scaleX(), game::kControlScales[size_t(c.value - 1)]);
            EXPECT_DOUBLE_EQ(root().need("control").scaleY(), game::kControlScales[size_t(c.value - 1)]);
        } else {
            for (const char* name : {"Faction", "control", "medalbutt", "uibutt"}) {
                EXPECT_DOUBLE_EQ(root().need(name).alpha(), game::kControlAlphas[size_t(c.value - 1)])
                    << name;
            }
        }
    }
    // The setters leave the root's copies and the controls' x alone.
    EXPECT_EQ(root().setnav, 2);
    EXPECT_EQ(root().setalpha, 2);
    EXPECT_DOUBLE_EQ(root().need("control").x(), root().farRight);
}

TEST_F(Startup, OnTheWindowsPlatformASettingIsSavedWithoutTheGameWaitingForTheDisk) {
    platform.setSavesInBackground(true);
    launchToPlay();
    // A pipe where the save's temp file goes: a write of it waits until someone reads it.
    const auto tempFile = save.path() / "totalScore.json.tmp";
    ASSERT_EQ(::mkfifo(tempFile.c_str(), 0600), 0);

    auto set = std::async(std::launch::async, [&] { root().setBig03(); });
    EXPECT_EQ(set.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "the game waited for its save";
    std::stringstream written;
    written << std::ifstream(tempFile).rdbuf(); // lets the write go on, to fail at syncing a pipe
    set.get();
    EXPECT_NE(written.str().find("\"setnav\": 3"), std::string::npos) << written.str();
    EXPECT_FALSE(root().mySO->settle());

    root().setBig04();
    EXPECT_TRUE(root().mySO->settle());
    EXPECT_EQ(engine::SavedStore::open(save.path(), "totalScore", log).get("setnav"), 4);
}

TEST_F(Startup, DeviceHandlersAreRegisteredOnlyOnArmAndSilenceOrRestoreTheGame) {
    platform.setCpuArchitecture("x86");
    launchToPlay();
    stage().dispatchAppEvent(engine::AppEvent::Key, engine::KeyCode::Back);
    stage().dispatchAppEvent(engine::AppEvent::Deactivate);
    EXPECT_EQ(audio.globalVolume(), 1);

    game.reset();
    platform.setCpuArchitecture("ARM");
    launchToPlay();
    struct Case {
        engine::AppEvent event;
        engine::KeyCode key;
        double volume;
    };
    for (Case c : {Case{engine::AppEvent::Key, engine::KeyCode::Back, 0},
                   Case{engine::AppEvent::Activate, engine::KeyCode::Other, 1},
                   Case{engine::AppEvent::Key, engine::KeyCode::Other, 1},
                   Case{engine::AppEvent::Deactivate, engine::KeyCode::Other, 0},
                   Case{engine::AppEvent::Activate, engine::KeyCode::Other, 1}}) {
        stage().dispatchAppEvent(c.event, c.key);
        EXPECT_EQ(audio.globalVolume(), c.volume);
    }
}

TEST(ScreenEdges, TheVisibleEdgesFollowTheScreensAspectRatio) {
    struct Case {
        double screenW, screenH, farLeft, farRight;
    };
    for (Case c : {Case{800, 480, 0, 800}, Case{1600, 960, 0, 800}, Case{1280, 720, -26.6667, 826.6667},
                   Case{1024, 768, 80, 720}, Case{2400, 1080, -133.3333, 933.3333}}) {
        const auto e = game::screenEdges(800, 480, c.screenW, c.screenH);
        EXPECT_NEAR(e.farLeft, c.farLeft, 1e-4) << c.screenW << "x" << c.screenH;
        EXPECT_NEAR(e.farRight, c.farRight, 1e-4) << c.screenW << "x" << c.screenH;
        EXPECT_NEAR(e.convertedWidth, c.screenW * 480 / c.screenH, 1e-9);
    }
}

} // namespace
