// The hall's plaque and the props that follow the deeds, on the real game: the plaque counts seven
// deeds in any order and arms the end trigger with the seventh; displays and props created before and
// after their flag choose their frames.
#include "shell/GameFixture.h"
#include "world/HallProps.h"

#include <fstream>
#include <nlohmann/json.hpp>

using namespace gametest;

namespace {

namespace fs = std::filesystem;

/// The committed assets plus a probe in the world: a clip `probe` whose frames 2 and 3 hold one of each
/// display and prop with a flag, so that a test creates them anew by sending the probe to frame 2.
class AssetsWithProbe {
public:
    static constexpr const char* kProbed[] = {
        "HoHstatue01front_980", "HoHmmdownhand_945",      "HoHsprayframe_971", "hottubramp_161",
        "glasses1_471",         "supermoustachedead_532", "glasses_arm2_656",  "glasses_frame_657"};
    AssetsWithProbe() {
        const fs::path from = TRENDLE_ASSETS_DIR;
        fs::create_directories(folder_.path() / "timelines");
        fs::create_directory_symlink(fs::absolute(from / "art"), folder_.path() / "art");
        fs::create_directory_symlink(fs::absolute(from / "sounds"), folder_.path() / "sounds");
        for (const auto& entry : fs::directory_iterator(from / "timelines")) {
            fs::copy_file(entry.path(), folder_.path() / "timelines" / entry.path().filename());
        }
        nlohmann::json probe = {{"symbol", "hallProbe"}, {"frames", 3}, {"labels", nlohmann::json::array()}};
        for (const char* symbol : kProbed) {
            probe["layers"].push_back({{"kind", "clip"}, {"symbol", symbol}, {"name", symbol}, {"from", 2}});
        }
        std::ofstream(folder_.path() / "timelines" / "hallProbe.json") << probe.dump(1);
        const fs::path world = folder_.path() / "timelines" / "capsule_8.json";
        nlohmann::json t = nlohmann::json::parse(std::ifstream(world));
        t["layers"].push_back({{"kind", "clip"}, {"symbol", "hallProbe"}, {"name", "probe"}});
        std::ofstream(world) << t.dump(1);
    }
    const fs::path& path() const { return folder_.path(); }

private:
    TempFolder folder_;
};

class Hall : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(load(assets.path()));
        ASSERT_TRUE(game->start(1));
        ASSERT_TRUE(tapIntoPlay());
    }
    engine::Clip& world() { return *root().find("cam.main"); }
    engine::Clip& probe() { return *world().child("probe"); }
    engine::Clip& probed(const char* symbol) { return *probe().child(symbol); }
    /// Creates the probe's clips anew.
    void recreate() {
        probe().gotoAndStop(1);
        probe().gotoAndStop(2);
    }
    void setFlags(int v) {
        root().doneglasses = root().donemoustache = root().donespraycan = root().hottub = v;
    }
    /// A deed's step, as the action button and the two death zones take it.
    void deedStep() {
        world().find("hoh8.plaque")->nextFrame();
        world().find("hohArch.scoreboard.trophies")->nextFrame();
    }

    AssetsWithProbe assets;
};

TEST_F(Hall, EachDeedStepsThePlaqueAndTrophiesOneFrameAndTheSeventhArmsTheEnd) {
    engine::Clip& plaque = *world().find("hoh8.plaque");
    engine::Clip& trophies = *world().find("hohArch.scoreboard.trophies");
    engine::Clip& end = *world().child("endlauncher");
    // Three runs, the credits sending the plaque and trophies back between them. Every deed takes the
    // same step, so whatever their order, the frame after each one is the count so far.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        plaque.gotoAndStop(1);
        trophies.gotoAndStop(1);
        end.gotoAndStop(1);
        for (int deeds = 1; deeds <= 7; ++deeds) {
            deedStep();
            GameFixture::run(1);
            EXPECT_EQ(plaque.currentFrame(), deeds + 1);
            EXPECT_EQ(trophies.currentFrame(), deeds + 1);
            EXPECT_FALSE(plaque.playing());
            EXPECT_EQ(end.currentFrame(), deeds == 7 ? 2 : 1) << deeds << " deeds";
        }
        deedStep(); // nothing more to count
        EXPECT_EQ(plaque.currentFrame(), 8);
        EXPECT_EQ(end.currentFrame(), 2);
    }
}

TEST_F(Hall, DisplaysAndPropsCreatedBeforeTheirFlagShowTheDeedNotDone) {
    setFlags(0);
    recreate();
    struct Case {
        const char* symbol;
        int frame;
    };
    for (const Case& c : {Case{"HoHstatue01front_980", 1}, Case{"HoHmmdownhand_945", 1},
                          Case{"HoHsprayframe_971", 1}, Case{"hottubramp_161", 1}, Case{"glasses1_471", 2},
                          Case{"supermoustachedead_532", 2}, Case{"glasses_arm2_656", 1}}) {
        EXPECT_EQ(probed(c.symbol).currentFrame(), c.frame) << c.symbol;
        run(1);
        EXPECT_EQ(probed(c.symbol).currentFrame(), c.frame) << c.symbol << " holds";
    }
    // The roof glasses wait, looping over frames 2 to 151.
    engine::Clip& glasses = probed("glasses_frame_657");
    int lowest = 999, highest = 0;
    for (int i = 0; i < 400; ++i) {
        run(1);
        lowest = std::min(lowest, glasses.currentFrame());
        highest = std::max(highest, glasses.currentFrame());
    }
    // Frame 151's script sends the clip back to frame 2 in the tick that enters it.
    EXPECT_EQ(lowest, 2);
    EXPECT_EQ(highest, 150);
    EXPECT_TRUE(glasses.playing());
}

TEST_F(Hall, DisplaysAndPropsCreatedAfterTheirFlagShowTheDeedDoneAndFollowTheFlagsBackAfterTheCredits) {
    setFlags(1);
    recreate();
    // The displays with code and the ramp show frame 1 for one frame, then stop on frame 2.
    for (const char* s :
         {"HoHstatue01front_980", "HoHmmdownhand_945", "HoHsprayframe_971", "hottubramp_161"}) {
        EXPECT_EQ(probed(s).currentFrame(), 1) << s;
    }
    run(1);
    struct Case {
        const char* symbol;
        int frame;
    };
    const Case done[] = {{"HoHstatue01front_980", 2}, {"HoHmmdownhand_945", 2},
                         {"HoHsprayframe_971", 2},    {"hottubramp_161", 2},
                         {"glasses1_471", 1},         {"supermoustachedead_532", 1},
                         {"glasses_arm2_656", 2},     {"glasses_frame_657", game::HallProp::kTaken}};
    for (const Case& c : done) {
        EXPECT_EQ(probed(c.symbol).currentFrame(), c.frame) << c.symbol;
        EXPECT_FALSE(probed(c.symbol).playing()) << c.symbol;
    }
    EXPECT_TRUE(probed("glasses_frame_657").visible()) << "a newly created clip is visible";
    run(5);
    for (const Case& c : done) {
        EXPECT_EQ(probed(c.symbol).currentFrame(), c.frame) << c.symbol << " holds";
    }
    // The credits set the deed flags back (the hot tub stays open): created anew, the deeds show undone.
    root().doneglasses = root().donemoustache = root().donespraycan = 0;
    recreate();
    run(1);
    for (const Case& c : {Case{"HoHstatue01front_980", 1}, Case{"glasses1_471", 2},
                          Case{"glasses_arm2_656", 1}, Case{"hottubramp_161", 2}}) {
        EXPECT_EQ(probed(c.symbol).currentFrame(), c.frame) << c.symbol;
    }
}

} // namespace
