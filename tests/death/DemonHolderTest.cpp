// The demon holders in the real town: a demon comes out one frame per frame while the ghost stands on
// its hidden hit area and sinks back when he leaves, only while he is dead; the shootable demon's holder
// restarts it at "looper" once it has been shot, and the detritus holder places its bitmap once.
#include "death/DemonHolder.h"

#include "CaseName.h"
#include "TownFixture.h"

#include <string>

namespace deathtest {

namespace {

using game::DemonHolder;

struct HolderCase {
    const char* what;
    const char* path;
    double x;          ///< where the body stands on the holder's hit area (world x)
    double y = 0;      ///< the floor he stands on: the street, the death roof or the upper street
    bool dark = false; ///< steps out only while the dark tint stands fully dark (the dumpster's)
};

std::string caseName(const ::testing::TestParamInfo<HolderCase>& info) {
    return casename::part(info.param.what);
}

class DemonHolders : public ::testing::TestWithParam<HolderCase> {
protected:
    void SetUp() override { ASSERT_TRUE(town_.ok()); }

    /// A holder with a script of its own (DemonHolder) or one of the plain ones.
    engine::Clip& holder(const std::string& path) {
        engine::Clip* h = town_.root().find(path);
        EXPECT_NE(h, nullptr) << path;
        return *h;
    }
    DemonHolder& scripted(const std::string& path) { return dynamic_cast<DemonHolder&>(holder(path)); }
    void standOn(double x, bool dead, double y = 0, bool dark = false) {
        town_.standAt(x, y, 1);
        if (dead) {
            town_.body().gotoAndStop("dead");
            if (dark) {
                town_.root().child("deadtint")->gotoAndStop(20);
            }
        }
    }
    void leave(double x) { town_.body().setX(x + 600); }

    Town town_;
};

TEST_P(DemonHolders, TheDemonComesOutWhileTheGhostOverlapsItAndSinksBackWhenHeLeaves) {
    const HolderCase& c = GetParam();
    engine::Clip& h = holder(c.path);
    auto standOn = [&](double x, bool dead) { DemonHolders::standOn(x, dead, c.y, c.dark); };
    const engine::Clip* hit = h.child("demonHit");
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->visible());
    EXPECT_EQ(h.currentFrame(), 1);

    // The living player on the spot brings nothing out.
    standOn(c.x, false);
    ASSERT_TRUE(town_.body().child("core")->hitTest(*hit));
    town_.tick(8);
    EXPECT_EQ(h.currentFrame(), 1);

    // The ghost: one frame out per frame on the spot, up to the last.
    standOn(c.x, true);
    ASSERT_EQ(town_.guts().dead, 1);
    const int start = h.currentFrame();
    town_.tick(5);
    EXPECT_EQ(h.currentFrame(), start + 5);
    EXPECT_FALSE(h.playing());
    town_.tick(h.totalFrames());
    EXPECT_EQ(h.currentFrame(), h.totalFrames());
    ASSERT_NE(h.child("demon"), nullptr);
    EXPECT_TRUE(h.child("demon")->visible());

    // Leaving: one frame back per frame, down to the rest, where it stays.
    leave(c.x);
    town_.tick(4);
    EXPECT_EQ(h.currentFrame(), h.totalFrames() - 4);
    town_.tick(h.totalFrames());
    EXPECT_EQ(h.currentFrame(), 1);
    EXPECT_EQ(h.child("demon"), nullptr) << "frame 1 shows no demon";

    // Back on the spot for three frames and off again: back at rest three frames later.
    standOn(c.x, true);
    const int before = h.currentFrame();
    town_.tick(3);
    const int out = h.currentFrame();
    EXPECT_GT(out, before);
    leave(c.x);
    town_.tick(out - 1);
    EXPECT_EQ(h.currentFrame(), 1);

    // Given back to life halfway out, the holder keeps its frame whatever he overlaps.
    standOn(c.x, true);
    town_.tick(4);
    const int kept = h.currentFrame();
    town_.body().gotoAndStop("alive");
    ASSERT_EQ(town_.guts().dead, 0);
    town_.tick(6);
    EXPECT_EQ(h.currentFrame(), kept);
    leave(c.x);
    town_.tick(6);
    EXPECT_EQ(h.currentFrame(), kept);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DemonHolders, ::testing::Values(
    HolderCase{"blackonblonde by the main building", "cam.main.blackdemon", -150},
    HolderCase{"detritus by the party", "cam.main.gentrybillboard.pilkdemon", -1340},
    HolderCase{"the party's own, below its figures", "cam.main.gentrybillboard.gentry", -1670},
    HolderCase{"dancing phone on the tutorial road", "cam.main.tutroad2.iphone", -1650},
    HolderCase{"on the death roof", "cam.main.deathroof2.dromdemon", 500, -1100},
    HolderCase{"in the main building's shop front", "cam.main.section1.kreb", -660},
    HolderCase{"out of the dumpster, the screen dark", "cam.main.mainbuilding.dumpster", -980, 0, true},
    HolderCase{"on the upper street", "cam.main.section3.god", -850, -1820},
    HolderCase{"by the upper street's singer", "cam.main.section3.vesk", -150, -1820},
    HolderCase{"inside the upper street's grumset", "cam.main.section3.grumset.grumset", -350, -1820},
    HolderCase{"on the bendy flag pole", "cam.main.section3front.bendyflag.demon", 155, -1820}), caseName);
// clang-format on

TEST_F(DemonHolders, OnceShotTheBlackonblondeDemonStartsAtLooperOnEveryArrivalOnFrameTwo) {
    DemonHolder& h = scripted("cam.main.blackdemon");
    standOn(-150, true);
    town_.tick(1);
    ASSERT_EQ(h.currentFrame(), 2);
    engine::Clip* demon = h.child("demon");
    ASSERT_NE(demon, nullptr);
    const int looper = demon->frameOfLabel("looper");
    ASSERT_GT(looper, 1);
    EXPECT_LT(demon->currentFrame(), looper) << "not shot yet: it starts at its beginning";
    town_.root().demonshot = 1;
    town_.tick(2); // frames 3 and 4
    leave(-150);
    town_.tick(2); // back to 3, then 2
    ASSERT_EQ(h.currentFrame(), 2);
    EXPECT_EQ(h.child("demon")->currentFrame(), looper) << "a step back from 3 arrives on 2 too";
    EXPECT_TRUE(h.child("demon")->playing());
}

TEST_F(DemonHolders, TheDetritusHolderPlacesItsBitmapOnceHoweverOftenItReturnsToRest) {
    DemonHolder& h = scripted("cam.main.gentrybillboard.pilkdemon");
    EXPECT_EQ(h.loadcrap, 1);
    auto bitmaps = [&h] {
        int n = 0;
        for (const auto& c : h.children()) {
            n += c->contentKind() == engine::ContentKind::Bitmap && c->className().empty() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(bitmaps(), 1);
    for (int round = 0; round < 3; ++round) {
        standOn(-1340, true);
        town_.tick(3);
        leave(-1340);
        town_.tick(6);
        ASSERT_EQ(h.currentFrame(), 1);
    }
    EXPECT_EQ(bitmaps(), 1);
    EXPECT_EQ(h.loadcrap, 1);
}

TEST_F(DemonHolders, TheDumpstersDemonWaitsForTheFullyDarkScreenAndSinksWhenTheLightComes) {
    engine::Clip& h = holder("cam.main.mainbuilding.dumpster");
    engine::Clip& tint = *town_.root().child("deadtint");
    standOn(-980, true);
    for (int frame : {1, 2, 10, 19}) {
        tint.gotoAndStop(frame);
        town_.tick();
        EXPECT_EQ(h.currentFrame(), 1) << "tint on frame " << frame;
    }
    tint.gotoAndStop(20);
    town_.tick(3);
    EXPECT_EQ(h.currentFrame(), 4);
    tint.gotoAndPlay("light");
    town_.tick(2);
    EXPECT_EQ(h.currentFrame(), 2) << "the light moved the tint off frame 20";
}

TEST_F(DemonHolders, AGhostGettingUpOnTheDeathRoofBringsItsDemonOutAndWalkingOnSinksItBack) {
    engine::Clip& h = holder("cam.main.deathroof2.dromdemon");
    town_.plainDeaths();
    town_.standAt(500, -1300, 1);
    town_.freeFallAt(500, -1100, 1, 1);
    town_.corpses().killHim();
    ASSERT_EQ(town_.guts().dead, 1);
    // While his corpse lands and the ghost gets up where it lies, the roof's demon comes out under him.
    ASSERT_TRUE(
        town_.runUntil([&] { return town_.guts().currentLabel() == std::string_view("idleloop"); }, 900));
    EXPECT_EQ(h.currentFrame(), h.totalFrames());
    // He walks on along the roof by the pad: the demon sinks back, one frame a frame, and rests.
    town_.hold(1);
    ASSERT_TRUE(town_.runUntil([&] { return town_.body().x() > 620; }, 300));
    town_.hold(0);
    const int leaving = h.currentFrame();
    EXPECT_LT(leaving, h.totalFrames());
    town_.tick(leaving);
    EXPECT_EQ(h.currentFrame(), 1);
    EXPECT_EQ(h.child("demon"), nullptr);
}

TEST_F(DemonHolders, ThePartysFiguresStayInTheirHolderOnEveryFrameOfItsDemonsWayOut) {
    engine::Clip& h = holder("cam.main.gentrybillboard.gentry");
    const char* names[] = {"pilk", "wineguy", "winegirl"};
    std::vector<const engine::Clip*> figures;
    for (const char* name : names) {
        figures.push_back(h.child(name));
        ASSERT_NE(figures.back(), nullptr) << name;
    }
    ASSERT_NE(h.find("pilk.head"), nullptr);
    ASSERT_NE(h.find("pilk.girl"), nullptr);
    standOn(-1670, true);
    for (int f = 2; f <= h.totalFrames(); ++f) {
        town_.tick();
        ASSERT_EQ(h.currentFrame(), f);
        for (size_t i = 0; i < figures.size(); ++i) {
            EXPECT_EQ(h.child(names[i]), figures[i]) << names[i] << ", the same figure on frame " << f;
        }
    }
}

} // namespace

} // namespace deathtest
