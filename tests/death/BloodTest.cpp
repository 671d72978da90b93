// Blood on the roads and the roof: the stage containers and their splat clips from the game's own
// timelines, first on a small stage of their own (the four roads and the roof under a bare root), then in
// the real town, where corpses bleed on them, the rebirth shows them finished and the credits leave them.
#include "CaseName.h"
#include "TownFixture.h"
#include "death/BloodStage.h"
#include "engine/ArtLibrary.h"
#include "engine/ClipRegistry.h"
#include "engine/Stage.h"
#include "engine/SymbolLibrary.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "state/GameState.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bloodtest {

namespace {

namespace fs = std::filesystem;
using game::BloodContainer;
using game::GameState;

/// A bare root: frame 1 runs the test's preset (before any child's first script), then binds the four
/// road references as the game's root does.
class BloodRoot : public GameState {
public:
    std::function<void(BloodRoot&)> preset;

    void PreCache(std::string_view) override {}
    void PreCacheFLAT(std::string_view) override {}
    void CacheShit(std::string_view, double, double, engine::Clip&) override {}
    void CacheShitMIP(std::string_view, double, double, engine::Clip&) override {}
    void DeadCache(std::string_view, double, double, engine::Clip&) override {}
    void unlockMedal(int) override {}

protected:
    void frameScript(int frame) override {
        if (frame != 1) {
            return;
        }
        if (preset) {
            preset(*this);
        }
        newbender1.bind(*child("road1"));
        newbender2.bind(*child("road2"));
        newbender4.bind(*child("road4"));
        newbender5.bind(*child("road5"));
        stop();
    }
};

constexpr const char* kRootJson = R"({"symbol": "bloodTestRoot", "frames": 1, "layers": [
    {"kind": "clip", "symbol": "mainroadnew_54", "name": "road1"},
    {"kind": "clip", "symbol": "mainroadnewb_63", "name": "road2"},
    {"kind": "clip", "symbol": "mainroadnewd_46", "name": "road4"},
    {"kind": "clip", "symbol": "mainroadnewA_70", "name": "road5"},
    {"kind": "clip", "symbol": "buildingrightroof2_659", "name": "roof"},
    {"kind": "rect", "name": "body", "w": 20, "h": 20, "left": -10, "top": -10, "x": -5000, "y": -5000}]})";

const engine::SymbolLibrary& symbols() {
    static const engine::SymbolLibrary* library = [] {
        auto* lib = new engine::SymbolLibrary;
        const auto errors =
            engine::SymbolLibrary::loadFolder(fs::path(TRENDLE_ASSETS_DIR) / "timelines", *lib);
        EXPECT_TRUE(errors.empty());
        auto root = engine::SymbolLibrary::parse(kRootJson, "bloodTestRoot.json");
        EXPECT_TRUE(root.ok());
        lib->add(std::move(root.value()));
        return lib;
    }();
    return *library;
}

/// The surfaces by the number the game gives them: roads 1, 2, 4, 5 and the roof (0).
constexpr int kRoof = 0;

class Blood : public ::testing::Test {
protected:
    Blood() : art_(fs::path(TRENDLE_ASSETS_DIR) / "art"), audio_(fs::path(TRENDLE_ASSETS_DIR) / "sounds") {
        game::registerBloodClasses(registry_);
        registry_.add("bloodTestRoot", [this] {
            auto root = std::make_unique<BloodRoot>();
            root->preset = preset_;
            return root;
        });
    }

    void start(std::function<void(BloodRoot&)> preset = {}) {
        preset_ = std::move(preset);
        stage_ = std::make_unique<engine::Stage>(
            engine::StageServices{symbols(), registry_, art_, audio_, platform_, log_});
        ASSERT_TRUE(stage_->start("bloodTestRoot"));
    }

    GameState& root() const { return static_cast<GameState&>(stage_->root()); }
    BloodContainer& surface(int n) const {
        const char* name = n == 1 ? "road1" : n == 2 ? "road2" : n == 4 ? "road4" : n == 5 ? "road5" : "roof";
        return *dynamic_cast<BloodContainer*>(stage_->root().child(name));
    }
    engine::Clip& splat(int road, int n) const { return *surface(road).splat(n); }
    int frameOf(int road) const { return surface(road).currentFrame(); }

    bool anySplatPlays() const {
        for (int road : {1, 2, 4, kRoof}) {
            for (int n = 1; n <= surface(road).member().splats; ++n) {
                if (splat(road, n).playing()) {
                    return true;
                }
            }
        }
        return false;
    }
    /// Ticks until no splat plays; returns false if that takes more than `limit` ticks.
    bool settle(int limit = 400) {
        for (int t = 0; t < limit; ++t) {
            if (!anySplatPlays()) {
                return true;
            }
            stage_->tick();
        }
        return !anySplatPlays();
    }
    /// Plays splat `n` of `road` and lets the blood settle.
    void hit(int road, int n) {
        splat(road, n).play();
        ASSERT_TRUE(settle()) << "the blood still runs";
    }

    std::unique_ptr<engine::Stage> stage_;

private:
    engine::ClipRegistry registry_;
    engine::ArtLibrary art_;
    engine::headless::HeadlessAudio audio_;
    engine::headless::HeadlessPlatform platform_;
    std::ostringstream log_;
    std::function<void(BloodRoot&)> preset_;
};

// ---- Start-up ----------------------------------------------------------------------------------------

TEST_F(Blood, AtStartTheRoadsAreCleanTheRoofStandsOnFrame2AndEverySplatRests) {
    start();
    stage_->tick(); // a container that still played would have moved on
    for (int road : {1, 2, 4, 5}) {
        EXPECT_EQ(frameOf(road), 1) << "road " << road;
        EXPECT_FALSE(surface(road).playing());
    }
    EXPECT_EQ(frameOf(kRoof), 2) << "roof splat 3 steps the roof once as it is created";
    for (int road : {1, 2, 4, kRoof}) {
        for (int n = 1; n <= surface(road).member().splats; ++n) {
            EXPECT_EQ(splat(road, n).currentFrame(), 1) << road << "/" << n;
            EXPECT_FALSE(splat(road, n).playing()) << road << "/" << n;
        }
    }
    EXPECT_EQ(root().bloodroof1 + root().bloodroof2 + root().bloodroof3 + root().bloodroofdone, 0);
    EXPECT_EQ(root().newbender1done + root().newbender2done + root().newbender4done, 0);
}

// ---- One splat played again and again ----------------------------------------------------------------

struct PlayCase {
    int road;
    int splat;
    std::vector<int> rests;      ///< the splat's frame after each play, once the blood has settled
    std::vector<int> containers; ///< its container's frame after each play
};

class SplatPlays : public Blood, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SplatPlays, EachPlayRunsOneStageStepsTheContainerAtItsFramesAndAFinishedSplatRestsOnItsLastArt) {
    const PlayCase& c = GetParam();
    start();
    for (std::size_t k = 0; k < c.rests.size(); ++k) {
        SCOPED_TRACE("play " + std::to_string(k + 1));
        hit(c.road, c.splat);
        EXPECT_EQ(splat(c.road, c.splat).currentFrame(), c.rests[k]);
        EXPECT_FALSE(splat(c.road, c.splat).playing());
        EXPECT_EQ(frameOf(c.road), c.containers[k]);
        EXPECT_FALSE(surface(c.road).playing());
    }
}

// The last two plays of each case are past the splat's last stage: it comes back to its last art frame
// and the container does not move.
INSTANTIATE_TEST_SUITE_P(
    AllThirteen, SplatPlays,
    ::testing::Values(
        PlayCase{1, 1, {25, 50, 76, 79, 79}, {2, 3, 4, 4, 4}}, PlayCase{1, 2, {99, 103, 103}, {4, 4, 4}},
        PlayCase{1, 3, {25, 50, 53, 53}, {2, 3, 3, 3}},
        PlayCase{1, 4, {25, 75, 100, 104, 104}, {2, 4, 5, 5, 5}}, PlayCase{2, 1, {2, 5, 5}, {2, 2, 2}},
        PlayCase{2, 2, {2, 3, 4, 13, 13}, {2, 3, 4, 4, 4}}, PlayCase{2, 3, {47, 57, 57}, {2, 2, 2}},
        PlayCase{4, 1, {25, 79, 79}, {2, 4, 4}}, PlayCase{4, 2, {26, 50, 75, 80, 80}, {2, 3, 4, 4, 4}},
        PlayCase{4, 3, {68, 70, 70}, {2, 2, 2}}, PlayCase{kRoof, 1, {75, 79, 79}, {3, 3, 3}},
        PlayCase{kRoof, 2, {75, 80, 80}, {3, 3, 3}}, PlayCase{kRoof, 3, {28, 30, 30}, {3, 3, 3}}),
    [](const ::testing::TestParamInfo<PlayCase>& p) {
        return casename::join(p.param.road == kRoof ? "roof" : "road", p.param.road, "splat", p.param.splat);
    });

// ---- Cross-road plays --------------------------------------------------------------------------------

struct CrossCase {
    const char* what;
    int road;
    int splat;
    int plays;
    // After the plays: the frames of roads 1, 2, 4, 5 and of the splats named below.
    int road1, road2, road4, road5;
    int otherRoad, otherSplat, otherFrame;
};

class CrossPlays : public Blood, public ::testing::WithParamInterface<CrossCase> {};

TEST_P(CrossPlays, AStageThatSpillsIntoAnotherRoadPlaysThatRoadsSplat) {
    const CrossCase& c = GetParam();
    start();
    for (int k = 0; k < c.plays; ++k) {
        hit(c.road, c.splat);
    }
    EXPECT_EQ(frameOf(1), c.road1);
    EXPECT_EQ(frameOf(2), c.road2);
    EXPECT_EQ(frameOf(4), c.road4);
    EXPECT_EQ(frameOf(5), c.road5);
    EXPECT_EQ(splat(c.otherRoad, c.otherSplat).currentFrame(), c.otherFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Spills, CrossPlays,
    ::testing::Values(
        // One hit: three steps on road 1 and road 4's idle splat 1 through its first two stages.
        CrossCase{"road 1 splat 2 runs road 4 splat 1", 1, 2, 1, 4, 1, 4, 1, 4, 1, 75},
        // Its second stage starts road 1's long splat 2, which plays it on once more at its own frame 51.
        CrossCase{"road 4 splat 1 twice runs road 1 splat 2", 4, 1, 2, 4, 1, 4, 1, 1, 2, 99},
        CrossCase{"road 4 splat 1 once leaves road 1 alone", 4, 1, 1, 1, 1, 2, 1, 1, 2, 1},
        CrossCase{"road 1 splat 4 twice runs road 2 splat 3", 1, 4, 2, 4, 2, 1, 1, 2, 3, 47},
        CrossCase{"road 1 splat 4 once leaves road 2 alone", 1, 4, 1, 2, 1, 1, 1, 2, 3, 1},
        CrossCase{"road 2 splat 1 reddens road 5", 2, 1, 1, 1, 2, 1, 2, 2, 1, 2}),
    [](const ::testing::TestParamInfo<CrossCase>& p) { return casename::part(p.param.what); });

// ---- The frames at which each surface is done ----------------------------------------------------------

struct DoneCase {
    const char* what;
    int road;
    std::vector<std::pair<int, int>> hits; ///< (road, splat), each played once in turn
    int frame;                             ///< the surface's frame after all of them
    int done;                              ///< its done flag
};

class Finishing : public Blood, public ::testing::WithParamInterface<DoneCase> {};

int& doneFlag(GameState& root, int road) {
    return road == 1   ? root.newbender1done
           : road == 2 ? root.newbender2done
           : road == 4 ? root.newbender4done
                       : root.bloodroofdone;
}

TEST_P(Finishing, ASurfaceMarksItselfDoneOnTheFrameItsLastStageReaches) {
    const DoneCase& c = GetParam();
    start();
    for (const auto& [road, n] : c.hits) {
        hit(road, n);
        if (frameOf(c.road) < c.frame) {
            EXPECT_EQ(doneFlag(root(), c.road), 0)
                << "done before its last stage, on frame " << frameOf(c.road);
        }
    }
    EXPECT_EQ(frameOf(c.road), c.frame);
    EXPECT_EQ(doneFlag(root(), c.road), c.done);
    if (c.done == 1) {
        // More blood changes nothing once every splat is through.
        for (const auto& [road, n] : c.hits) {
            hit(road, n);
        }
        EXPECT_EQ(frameOf(c.road), c.frame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, Finishing,
    ::testing::Values(
        DoneCase{"road 1 after all its splats",
                 1,
                 {{1, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 3}, {1, 4}, {1, 4}, {1, 4}},
                 13,
                 1},
        DoneCase{"road 1 one stage short",
                 1,
                 {{1, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 4}, {1, 4}},
                 12,
                 0},
        DoneCase{"road 2 by its own splats and road 1 splat 4",
                 2,
                 {{2, 1}, {2, 2}, {2, 2}, {2, 2}, {1, 4}, {1, 4}},
                 6,
                 1},
        DoneCase{"road 2 without road 1 splat 4", 2, {{2, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 3}}, 6, 1},
        DoneCase{"road 2 by its zones alone", 2, {{2, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}, 5, 0},
        DoneCase{"road 4 after all its splats", 4, {{4, 1}, {4, 1}, {4, 2}, {4, 2}, {4, 2}, {4, 3}}, 8, 1},
        DoneCase{"road 4 by road 1 splat 2 and its own", 4, {{1, 2}, {4, 2}, {4, 2}, {4, 2}, {4, 3}}, 8, 1},
        DoneCase{"roof in the order 1 2 3", kRoof, {{kRoof, 1}, {kRoof, 2}, {kRoof, 3}}, 5, 1},
        DoneCase{"roof in the order 3 1 2", kRoof, {{kRoof, 3}, {kRoof, 1}, {kRoof, 2}}, 5, 1},
        DoneCase{"roof with two of three", kRoof, {{kRoof, 2}, {kRoof, 3}}, 4, 0}),
    [](const ::testing::TestParamInfo<DoneCase>& p) { return casename::part(p.param.what); });

TEST_F(Blood, TheRoofSplatsMarkTheirFlagsAsTheyBegin) {
    start();
    int GameState::*flags[] = {&GameState::bloodroof1, &GameState::bloodroof2, &GameState::bloodroof3};
    for (int n = 1; n <= 3; ++n) {
        splat(kRoof, n).play();
        stage_->tick();
        EXPECT_EQ(splat(kRoof, n).currentFrame(), 2);
        for (int m = 1; m <= 3; ++m) {
            EXPECT_EQ(root().*flags[m - 1], m <= n ? 1 : 0) << "after splat " << n << ", flag " << m;
        }
    }
}

// ---- A second play while a stage runs ----------------------------------------------------------------

TEST_F(Blood, APlayDuringARunningStageIsLost) {
    start();
    splat(1, 1).play();
    for (int t = 0; t < 20; ++t) {
        stage_->tick();
        splat(1, 1).play(); // another corpse, or the same one on the next frame
    }
    ASSERT_TRUE(settle());
    EXPECT_EQ(splat(1, 1).currentFrame(), 25);
    EXPECT_EQ(frameOf(1), 2);
}

// ---- What a corpse's body sets off ---------------------------------------------------------------------

struct SplashCase {
    const char* what;
    int road;
    std::vector<int> zones; ///< the zones the body lies on (centred on the first, moved to cover the rest)
    int tested;             ///< zones 1 to this are tested
    bool done;              ///< the surface's done flag set first
    std::vector<int> plays; ///< the splats that start
};

class Splash : public Blood, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(Splash, EverySplatWhoseZoneTheBodyOverlapsPlaysUnlessTheSurfaceIsDone) {
    const SplashCase& c = GetParam();
    start();
    engine::Clip& body = *stage_->root().child("body");
    if (!c.zones.empty()) {
        // Stretch the body over every zone it should lie on.
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (int z : c.zones) {
            const engine::Rect r = surface(c.road).zone(z)->stageBounds();
            left = std::min(left, r.left);
            top = std::min(top, r.top);
            right = std::max(right, r.right);
            bottom = std::max(bottom, r.bottom);
        }
        body.setX((left + right) / 2);
        body.setY((top + bottom) / 2);
        body.setScaleX((right - left) / 20 - 0.5);
        body.setScaleY(0.5);
    }
    if (c.done) {
        doneFlag(root(), c.road) = 1;
    }
    surface(c.road).splash(body, c.tested);
    for (int n = 1; n <= surface(c.road).member().splats; ++n) {
        const bool expected = std::find(c.plays.begin(), c.plays.end(), n) != c.plays.end();
        EXPECT_EQ(splat(c.road, n).playing(), expected) << "splat " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, Splash,
    ::testing::Values(SplashCase{"road 1 zone 1", 1, {1}, 4, false, {1}},
                      SplashCase{"road 1 zone 1 with only zone 1 tested", 1, {1}, 1, false, {1}},
                      SplashCase{"road 1 zone 2 with only zone 1 tested", 1, {2}, 1, false, {}},
                      SplashCase{"road 1 zones 1 and 2", 1, {1, 2}, 4, false, {1, 2}},
                      SplashCase{"road 1 zones 3 and 4", 1, {3, 4}, 4, false, {3, 4}},
                      SplashCase{"road 1 done", 1, {1}, 4, true, {}},
                      SplashCase{"road 2 zone 2, its third splat has no zone", 2, {2}, 4, false, {2}},
                      SplashCase{"road 4 zones 1 to 3", 4, {1, 2, 3}, 3, false, {1, 2, 3}},
                      SplashCase{"road 4 done", 4, {1, 2, 3}, 3, true, {}},
                      SplashCase{"roof zone 3", kRoof, {3}, 4, false, {3}},
                      SplashCase{"roof done", kRoof, {1, 2, 3}, 4, true, {}},
                      SplashCase{"nowhere", 1, {}, 4, false, {}}),
    [](const ::testing::TestParamInfo<SplashCase>& p) { return casename::part(p.param.what); });

// ---- Created again ----------------------------------------------------------------------------------------

struct CreationCase {
    const char* what;
    int roof1, roof2, roof3, done;
    int roofFrame;
    int splat1, splat2, splat3;
};

class Creation : public Blood, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(Creation, ARoofOrRoofSplatCreatedAfterItsBloodShowsItFinished) {
    const CreationCase& c = GetParam();
    start([&c](BloodRoot& r) {
        r.bloodroof1 = c.roof1;
        r.bloodroof2 = c.roof2;
        r.bloodroof3 = c.roof3;
        r.bloodroofdone = c.done;
    });
    stage_->tick();
    EXPECT_EQ(frameOf(kRoof), c.roofFrame);
    EXPECT_EQ(splat(kRoof, 1).currentFrame(), c.splat1);
    EXPECT_EQ(splat(kRoof, 2).currentFrame(), c.splat2);
    EXPECT_EQ(splat(kRoof, 3).currentFrame(), c.splat3);
    EXPECT_FALSE(anySplatPlays());
}

INSTANTIATE_TEST_SUITE_P(Flags, Creation,
                         ::testing::Values(CreationCase{"all clean", 0, 0, 0, 0, 2, 1, 1, 1},
                                           CreationCase{"splat 1 had bled", 1, 0, 0, 0, 2, 79, 1, 1},
                                           CreationCase{"splat 3 had bled", 0, 0, 1, 0, 2, 1, 1, 30},
                                           CreationCase{"the roof was done", 1, 1, 1, 1, 6, 79, 80, 30}),
                         [](const ::testing::TestParamInfo<CreationCase>& p) {
                             return casename::part(p.param.what);
                         });

// ---- In the real town ------------------------------------------------------------------------------------

class TownBlood : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(town_.ok());
        town_.plainDeaths();
    }
    game::GameRoot& root() { return town_.root(); }
    BloodContainer& road(engine::ClipRef<engine::Clip> GameState::*ref) {
        return *dynamic_cast<BloodContainer*>((root().*ref).get());
    }
    BloodContainer& roof() { return *dynamic_cast<BloodContainer*>(town_.world().find("deathroof2.roof")); }
    /// A death on a kill line, the player free-falling at (x, y); the corpse is left to settle.
    void die(double x, double y, int facing, int angle) {
        town_.freeFallAt(x, y, facing, angle);
        town_.corpses().killHim();
        town_.tick();
        town_.settle();
        town_.tick(120); // the splats' stages run on after the corpse rests
    }
    /// Every frame of every surface and splat, to compare before and after.
    std::vector<int> bloodState() {
        std::vector<int> out{root().newbender1done, root().newbender2done, root().newbender4done,
                             root().bloodroofdone,  root().bloodroof1,     root().bloodroof2,
                             root().bloodroof3};
        for (BloodContainer* c : {&road(&GameState::newbender1), &road(&GameState::newbender2),
                                  &road(&GameState::newbender4), &road(&GameState::newbender5), &roof()}) {
            out.push_back(c->currentFrame());
            for (int n = 1; n <= c->member().splats; ++n) {
                out.push_back(c->splat(n)->currentFrame());
            }
        }
        return out;
    }
    deathtest::Town town_;
};

TEST_F(TownBlood, TheTownHoldsTheFiveSurfacesWhereTheRootAndTheCorpsesLookForThem) {
    EXPECT_EQ(road(&GameState::newbender1).member().symbol, "mainroadnew_54");
    EXPECT_EQ(road(&GameState::newbender2).member().symbol, "mainroadnewb_63");
    EXPECT_EQ(road(&GameState::newbender4).member().symbol, "mainroadnewd_46");
    EXPECT_EQ(road(&GameState::newbender5).member().symbol, "mainroadnewA_70");
    EXPECT_EQ(roof().member().symbol, "buildingrightroof2_659");
    EXPECT_EQ(roof().currentFrame(), 2);
    ASSERT_NE(town_.world().find("deathspike.building"), nullptr);
    EXPECT_EQ(town_.world().find("deathspike.building")->currentFrame(), 1);
}

struct LandingCase {
    const char* what;
    double x;
    double y;
    int facing;
    int angle;
};

class CorpseBleeds : public TownBlood, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(CorpseBleeds, AStreetCorpseBleedsRoad1AtItsImpactAndARoofCorpseTheRoofZoneItLandsOn) {
    const LandingCase& c = GetParam();
    const bool street = c.y > -500;
    const std::vector<int> before = bloodState();
    die(c.x, c.y, c.facing, c.angle);
    if (street) {
        // The first impact tests road 1's zone 1 only.
        BloodContainer& r1 = road(&GameState::newbender1);
        EXPECT_GT(r1.splat(1)->currentFrame(), 1) << "road 1's first splat did not bleed";
        EXPECT_EQ(r1.currentFrame(), 2);
        for (int n = 2; n <= 4; ++n) {
            EXPECT_EQ(r1.splat(n)->currentFrame(), 1) << "splat " << n;
        }
        EXPECT_EQ(roof().currentFrame(), 2);
    } else {
        int bled = 0;
        for (int n = 1; n <= 3; ++n) {
            bled += roof().splat(n)->currentFrame() > 1 ? 1 : 0;
        }
        EXPECT_GE(bled, 1) << "no roof splat bled";
        EXPECT_EQ(roof().currentFrame(), 2 + bled) << "each roof splat's stage steps the roof once";
        EXPECT_EQ(road(&GameState::newbender1).currentFrame(), 1);
    }
    EXPECT_NE(bloodState(), before);
}

INSTANTIATE_TEST_SUITE_P(Deaths, CorpseBleeds,
                         ::testing::Values(LandingCase{"street angle 1 facing right", 900, 0, 1, 1},
                                           LandingCase{"street angle 2 facing left", 1000, 0, -1, 2},
                                           LandingCase{"roof angle 1 facing right", 420, -1100, 1, 1},
                                           LandingCase{"roof angle 2 facing left", 520, -1100, -1, 2}),
                         [](const ::testing::TestParamInfo<LandingCase>& p) {
                             return casename::part(p.param.what);
                         });

TEST_F(TownBlood, OnceTheRoofIsDoneNoCorpseBleedsOnItAndTheRebirthShowsItFinished) {
    BloodContainer& r = roof();
    for (int n = 1; n <= 3; ++n) {
        r.splat(n)->play();
    }
    town_.tick(120);
    ASSERT_EQ(r.currentFrame(), 5);
    ASSERT_EQ(root().bloodroofdone, 1);
    const std::vector<int> before = bloodState();
    die(420, -1100, 1, 1);
    EXPECT_EQ(bloodState(), before) << "a corpse bled on the finished roof";
    // The rebirth's first frame shows the finished roof and the blood down the building.
    town_.guts().gotoAndStop("alive1");
    EXPECT_EQ(r.currentFrame(), 6);
    EXPECT_EQ(town_.world().find("deathspike.building")->currentFrame(), 2);
    EXPECT_FALSE(r.playing());
}

TEST_F(TownBlood, TheRebirthSendsTheRoadsThatAreDoneToDoneAndLeavesTheOthers) {
    // Road 4 bled through by road 1's long splat 2 and road 4's own, road 2 partly, road 5 reddened.
    BloodContainer& r1 = road(&GameState::newbender1);
    BloodContainer& r2 = road(&GameState::newbender2);
    BloodContainer& r4 = road(&GameState::newbender4);
    r1.splat(2)->play();
    town_.tick(110);
    for (int k = 0; k < 3; ++k) {
        r4.splat(2)->play();
        town_.tick(30);
    }
    r4.splat(3)->play();
    r2.splat(1)->play();
    town_.tick(80);
    ASSERT_EQ(root().newbender4done, 1);
    ASSERT_EQ(r4.currentFrame(), 8);
    town_.guts().gotoAndStop("alive1");
    EXPECT_EQ(r4.currentFrame(), r4.frameOfLabel("done"));
    EXPECT_GT(r4.frameOfLabel("done"), 8);
    EXPECT_EQ(r1.currentFrame(), 4) << "road 1 is not done and stays";
    EXPECT_EQ(r2.currentFrame(), 2);
    EXPECT_EQ(road(&GameState::newbender5).currentFrame(), 2);
    EXPECT_EQ(roof().currentFrame(), 2);
    // Road 4's splats stay reachable on "done": road 1's splat 2 plays its splat 1 whatever road 4 says.
    ASSERT_NE(r4.splat(1), nullptr);
    EXPECT_EQ(r4.splat(1)->currentFrame(), 75);
}

TEST_F(TownBlood, TheCreditsLeaveEveryStainAndFlagAsItWas) {
    road(&GameState::newbender1).splat(1)->play();
    road(&GameState::newbender2).splat(1)->play();
    roof().splat(3)->play();
    town_.tick(60);
    const std::vector<int> before = bloodState();
    // The credits' reset for a new run and its hall reset, run as the credits reach them.
    engine::Clip* credits = root().child("credits");
    ASSERT_NE(credits, nullptr);
    for (int frame : {184, 4936}) {
        credits->gotoAndStop(frame);
        town_.tick(5);
    }
    EXPECT_EQ(bloodState(), before);
    EXPECT_EQ(root().bloodroof3, 1);
}

} // namespace
} // namespace bloodtest
