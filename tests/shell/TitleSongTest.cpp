// The title song's loop, its fade, and the hand-over to its in-world copy, on the recorded audio.
#include "shell/TitleSong.h"

#include "GameFixture.h"
#include "characters/PositionalSound.h"
#include "world/World.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

using namespace gametest;
using Command = engine::headless::HeadlessAudio::Command;

namespace {

namespace fs = std::filesystem;

/// The committed assets, with the world carrying the in-world title copy (as the world's layout is
/// asked to place it) when it does not yet: the timelines are copied, the art and sounds linked.
class AssetsWithTitleCopy {
public:
    AssetsWithTitleCopy() {
        const fs::path from = TRENDLE_ASSETS_DIR;
        fs::create_directories(folder_.path() / "timelines");
        fs::create_directory_symlink(fs::absolute(from / "art"), folder_.path() / "art");
        fs::create_directory_symlink(fs::absolute(from / "sounds"), folder_.path() / "sounds");
        for (const auto& entry : fs::directory_iterator(from / "timelines")) {
            fs::copy_file(entry.path(), folder_.path() / "timelines" / entry.path().filename());
        }
        const fs::path world = folder_.path() / "timelines" / "capsule_8.json";
        nlohmann::json t = nlohmann::json::parse(std::ifstream(world));
        bool placed = false;
        for (const auto& layer : t["layers"]) {
            placed |= layer.value("symbol", "") == "glorvanesound_5";
        }
        if (!placed) {
            t["layers"].push_back(
                {{"kind", "clip"}, {"symbol", "glorvanesound_5"}, {"name", "glorvanesound"}});
        }
        std::ofstream(world) << t.dump(1);
    }
    const fs::path& path() const { return folder_.path(); }

private:
    TempFolder folder_;
};

class TitleSong : public GameFixture {
protected:
    void launchWithCopy() {
        std::vector<engine::LoadError> errors;
        game = game::Game::load(assets.path(), audio, platform, log, errors);
        for (const auto& e : errors) {
            ADD_FAILURE() << e.describe();
        }
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->start(1));
    }
    game::PositionalSound* copy() {
        for (const auto& c : root().need("cam.main").children()) {
            if (auto* p = dynamic_cast<game::PositionalSound*>(c.get())) {
                return p;
            }
        }
        return nullptr;
    }
    engine::ChannelId songChannel() { return root().need<game::TitleSong>("titlesong").channel; }

    AssetsWithTitleCopy assets;
};

TEST_F(TitleSong, TheFadeStepsItOutOverFramesSixToTwentyFiveWhileTheCopyTakesOverFromTheSamePoint) {
    launchWithCopy();
    ASSERT_TRUE(runUntil([&] { return root().currentFrame() == 5; }));
    game::PositionalSound* inWorld = copy();
    ASSERT_NE(inWorld, nullptr);
    // The copy started on the tick the root arrived on frame 5, at the title song's position then.
    const auto& start = *std::find_if(audio.records.rbegin(), audio.records.rend(), [](const auto& r) {
        return r.command == Command::Play && r.file == "song_glorvane.mp3";
    });
    EXPECT_EQ(start.channel, inWorld->channel);
    EXPECT_TRUE(start.loop);
    EXPECT_EQ(start.frame, audio.frame());
    EXPECT_DOUBLE_EQ(start.startMs, audio.position(songChannel()));
    EXPECT_GT(start.startMs, 5000) << "the loader's 5.3 seconds into the song";
    EXPECT_EQ(audio.volume(inWorld->channel), 0) << "silent on the title frame";

    ASSERT_TRUE(runUntil([&] { return buttonArmed(); }));
    EXPECT_EQ(audio.volume(inWorld->channel), 0);
    EXPECT_DOUBLE_EQ(audio.volume(songChannel()), 1);
    const engine::ChannelId song = songChannel();
    tap("(loadgraphic_1118).butt");
    std::map<int, double> titleVolume;
    std::map<int, double> copyVolume;
    int stoppedOn = 0;
    while (root().currentFrame() < 30) {
        const size_t before = audio.records.size();
        run(1);
        for (size_t i = before; i < audio.records.size(); ++i) {
            const auto& r = audio.records[i];
            if (r.channel == song && r.command == Command::SetVolume) {
                titleVolume[root().currentFrame()] = r.volume;
            }
            if (r.channel == song && r.command == Command::Stop) {
                stoppedOn = root().currentFrame();
            }
        }
        copyVolume[root().currentFrame()] = audio.volume(inWorld->channel);
    }
    for (int f = 6; f <= 25; ++f) {
        EXPECT_NEAR(titleVolume[f], 1 - 0.05 * (f - 6), 1e-12) << "root frame " << f;
    }
    EXPECT_EQ(titleVolume[26], 0);
    EXPECT_EQ(stoppedOn, 26);
    EXPECT_FALSE(audio.playing(song));
    // From frame 6 on the copy follows the distance to `speaker1`, which the fade moved 2000 right.
    const engine::Clip& body = root().need("cam.main.trendle");
    const engine::Clip& speaker = root().need("cam.main.speaker1");
    const game::SoundMix mix =
        game::mixFor(inWorld->row(), body.x() - speaker.x(), body.y() - speaker.y(), 0);
    EXPECT_NEAR(audio.volume(inWorld->channel), mix.volume / 100, 1e-9);
    EXPECT_NEAR(audio.pan(inWorld->channel), mix.pan / 100, 1e-9);
    EXPECT_TRUE(audio.playing(inWorld->channel) || inWorld->paused);
}

TEST_F(TitleSong, InPlayTheCopyPausesWhenThePlayerIsFarAndResumesWhereItPaused) {
    launchWithCopy();
    ASSERT_TRUE(runUntil([&] { return buttonArmed(); }));
    tap("(loadgraphic_1118).butt");
    ASSERT_TRUE(runUntil([&] { return root().currentFrame() == 30; }));
    game::PositionalSound* inWorld = copy();
    ASSERT_NE(inWorld, nullptr);
    engine::Clip& body = root().need("cam.main.trendle");
    const engine::Clip& speaker = root().need("cam.main.speaker1");
    // Far enough that the unclamped volume is below -1: paused, its channel stopped.
    body.setX(speaker.x() + 2000);
    run(2);
    ASSERT_TRUE(inWorld->paused);
    const engine::ChannelId pausedChannel = inWorld->channel;
    EXPECT_FALSE(audio.playing(pausedChannel));
    const double pausedAt = audio.position(pausedChannel);
    run(30);
    EXPECT_DOUBLE_EQ(audio.position(pausedChannel), pausedAt) << "the position is kept";
    // Back beside the source: a new channel from the paused position, at the distance's volume.
    const size_t mark = audio.records.size();
    body.setX(speaker.x() + 90);
    body.setY(speaker.y());
    run(1);
    EXPECT_FALSE(inWorld->paused);
    ASSERT_NE(inWorld->channel, pausedChannel);
    // Other sounds play meanwhile (the player's steps): find the copy's own restart.
    const auto play =
        std::find_if(audio.records.begin() + long(mark), audio.records.end(), [](const auto& r) {
            return r.command == Command::Play && r.file == "song_glorvane.mp3";
        });
    ASSERT_NE(play, audio.records.end());
    EXPECT_DOUBLE_EQ(play->startMs, pausedAt);
    // The body may have moved in that tick (gravity): the mix follows where it stands now.
    const game::SoundMix mix =
        game::mixFor(inWorld->row(), body.x() - speaker.x(), body.y() - speaker.y(), 0);
    EXPECT_GT(mix.volume, 50);
    EXPECT_NEAR(audio.volume(inWorld->channel), mix.volume / 100, 1e-9);
    EXPECT_NEAR(audio.pan(inWorld->channel), mix.pan / 100, 1e-9);
}

TEST_F(TitleSong, ReachingItsEndOnTheTitleRestartsItFromTheBeginningOnANewChannel) {
    launch();
    ASSERT_TRUE(runUntil([&] { return root().currentFrame() == 5; }));
    const engine::ChannelId first = songChannel();
    const double leftMs = audio.durationMs(game::TitleSong::kFile) - audio.position(first);
    ASSERT_GT(leftMs, 0);
    const size_t mark = audio.records.size();
    // At 60 frames per second the rest of the song takes leftMs / 16.7 ticks, and one more to notice.
    ASSERT_TRUE(runUntil([&] { return songChannel() != first; }, int(leftMs / (1000.0 / 60)) + 5));
    EXPECT_EQ(root().currentFrame(), 5);
    EXPECT_FALSE(audio.playing(first));
    // Other sounds play meanwhile (the player's first steps): find the song's own restart.
    const auto play =
        std::find_if(audio.records.begin() + long(mark), audio.records.end(), [](const auto& r) {
            return r.command == Command::Play && r.file == game::TitleSong::kFile;
        });
    ASSERT_NE(play, audio.records.end());
    EXPECT_EQ(play->file, "song_glorvane2.mp3");
    EXPECT_EQ(play->startMs, 0);
    EXPECT_FALSE(play->loop) << "each pass ends with a completion, which restarts it";
    EXPECT_EQ(play->channel, songChannel());
    EXPECT_DOUBLE_EQ(audio.volume(songChannel()), 1);
    EXPECT_LT(audio.position(songChannel()), 50) << "a position near the beginning";
}

TEST(PositionalSoundMix, VolumeAndPanFollowTheDistanceAndClamp) {
    const game::PositionalSoundRow& row = game::kPositionalSounds[0];
    struct Case {
        double dx, dy, fade;
        double raw, volume, pan;
    };
    const Case cases[] = {
        {0, 0, 0, 100, 100, 0},     {180, 0, 0, 90, 90, -90},
        {-180, 150, 0, 80, 80, 90}, {-400, 0, 0, 100 - 400.0 / 18, 100 - 400.0 / 18, 100},
        {0, -60, 30, 66, 66, 0},    {1818, 15, 0, -2, 0, -100},
        {0, 0, 150, -50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy << " fade " << c.fade);
        const game::SoundMix m = game::mixFor(row, c.dx, c.dy, c.fade);
        EXPECT_NEAR(m.rawVolume, c.raw, 1e-9);
        EXPECT_NEAR(m.volume, c.volume, 1e-9);
        EXPECT_NEAR(m.pan, c.pan, 1e-9);
    }
}

} // namespace
