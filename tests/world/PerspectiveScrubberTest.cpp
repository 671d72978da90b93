// The perspective sections: the frame each one chooses for the scroll of the world, its synced
// siblings, its gate; and what the living sections do on top (groups, demons, lip-sync, the corpse
// parallax, the hall arch's scoreboard).
#include "world/PerspectiveScrubber.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "shell/GameFixture.h"
#include "world/SectionLife.h"
#include "world/World.h"

#include <array>

using namespace gametest;
using game::PerspectiveScrubber;

namespace {

TEST(ScrubFrame, PicksTheViewOfTheScrollDirectionClampedToItsHalf) {
    struct Case {
        double p;
        int N, step, frame;
    };
    const Case cases[] = {
        {60, 120, 1, 60},   {60, 120, -1, 180},   {0, 120, 1, 2},     {0, 120, -1, 240},
        {120, 120, 1, 120}, {120, 120, -1, 121},  {61, 120, 1, 61},   {61, 120, -1, 179},
        {59, 120, 1, 59},   {59, 120, -1, 181},   {59.9, 120, 1, 59}, {59.9, 120, -1, 181},
        {-0.5, 120, 1, 2},  {-0.5, 120, -1, 240}, {-7, 120, 1, 2},    {-7, 120, -1, 240},
        {130, 240, 1, 130}, {130, 240, -1, 350},  {60, 130, 1, 60},   {60, 130, -1, 200},
        {140, 130, 1, 130}, {140, 130, -1, 131},  {60, 120, 0, 0},    {-7, 120, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::scrubFrame(c.p, c.N, c.step), c.frame)
            << "p " << c.p << " N " << c.N << " step " << c.step;
    }
}

TEST(LipSync, TheFrameIsThePositionInThirtiethsOfASecondRoundedHalfUp) {
    struct Case {
        double ms;
        int frame;
    };
    const Case cases[] = {{0, 0}, {1000, 30}, {1250, 38}, {16.6, 0}, {16.7, 1}, {33.4, 1}, {61000, 1830}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::lipSyncFrame(c.ms), c.frame) << c.ms << " ms";
    }
}

class Sections : public GameFixture {
protected:
    void SetUp() override {
        launchToPlay();
        world = dynamic_cast<game::World*>(root().find("cam.main"));
        cam = dynamic_cast<game::Camera*>(root().find("cam"));
        ASSERT_TRUE(world && cam);
    }

    PerspectiveScrubber& section(const std::string& path) {
        auto* s = dynamic_cast<PerspectiveScrubber*>(root().find("cam.main." + path));
        EXPECT_NE(s, nullptr) << path;
        return *s;
    }

    /// Puts the world where `s` stands `offset` pixels right of the camera's anchor (the player about
    /// that far to its left), records a camera step in `step`'s direction and runs the handler.
    void scrollTo(PerspectiveScrubber& s, double offset, int step) {
        world->setX(offset - s.x());
        cam->oldx = world->x() - step;
        cam->newx = world->x();
        s.trackFrame();
    }

    void setFlags(int tut, int main, int up, int hoh, int enter) {
        world->tutOn = tut;
        world->mainOn = main;
        world->upfloorsOn = up;
        world->hohOn = hoh;
        world->hohenterOn = enter;
    }

    game::World* world = nullptr;
    game::Camera* cam = nullptr;
};

TEST_F(Sections, EachMemberShowsTheViewOfItsPlaceRelativeToTheCamera) {
    struct Case {
        const char* path;
        double offset; ///< world x + the member's own x
        int step;
        int frame;
    };
    const Case cases[] = {
        // N 120, D 1, S 60: a divvy of 15 pixels per view
        {"road2", 0, 1, 60},
        {"road2", 0, -1, 180},
        {"road2", -15, 1, 59},
        {"road2", -15, -1, 181},
        {"road2", 15, 1, 61},
        {"road2", 15, -1, 179},
        {"road2", -900, 1, 2},
        {"road2", -900, -1, 240},
        {"road2", 900, 1, 120},
        {"road2", 900, -1, 121},
        {"road2", -3000, 1, 2},
        {"road2", -3000, -1, 240},
        {"road2", 3000, 1, 120},
        {"road2", 3000, -1, 121},
        // N 240, D 2, S 120: 7.5 pixels per view
        {"(supercapsulefront_400)", 75, 1, 130},
        {"(supercapsulefront_400)", 75, -1, 350},
        {"(supercapsulefront_400)", -900, 1, 2},
        {"(supercapsulefront_400)", 900, -1, 241},
        // the entrance alley: S 60 with N 130
        {"(HoHfloorentradestairsalley_1020)", 0, 1, 60},
        {"(HoHfloorentradestairsalley_1020)", 0, -1, 200},
        {"(HoHfloorentradestairsalley_1020)", 1050, 1, 130},
        {"(HoHfloorentradestairsalley_1020)", 1050, -1, 131},
        {"(HoHfloorentradestairsalley_1020)", -900, -1, 260},
        // the arch: N 480, D 4, S 240: 3.75 pixels per view
        {"hohArch", 39, 1, 250},
        {"hohArch", 39, -1, 710},
    };
    setFlags(0, 1, 1, 1, 1);
    world->hohenterOn = 1;
    for (const Case& c : cases) {
        PerspectiveScrubber& s = section(c.path);
        scrollTo(s, c.offset, c.step);
        EXPECT_EQ(s.currentFrame(), c.frame) << c.path << " at " << c.offset << " step " << c.step;
        EXPECT_EQ(s.fullframe, c.frame) << c.path;
        EXPECT_FALSE(s.playing()) << c.path;
    }
}

TEST_F(Sections, EveryMemberScrubsByItsRowsDivisorHalfAndStartAndOnlyWhileItsGateIsOpen) {
    /// The area flags, in setFlags' order: tutOn, mainOn, upfloorsOn, hohOn, hohenterOn.
    using Flags = std::array<int, 5>;
    const Flags none{0, 0, 0, 0, 0};
    const Flags hall{0, 0, 0, 1, 0}, entrance{0, 0, 0, 0, 1}, tutorial{1, 0, 0, 0, 0};
    const Flags upper{0, 0, 1, 0, 0}, mainStreet{0, 1, 0, 0, 0};
    struct Row {
        const char* path; ///< the world's instance, or "(class)" for an unnamed one
        Flags open;       ///< a set of flags that lets it scrub
        Flags closed;     ///< one that stops it (equal to `open`: none does)
        int D, N, S;
    };
    const Row rows[] = {
        {"hoh3", hall, none, 1, 120, 60},
        {"hoh6", hall, none, 1, 120, 60},
        {"hoh5", hall, none, 1, 120, 60},
        {"(HoHfloor2b_1028)", hall, none, 1, 120, 60},
        {"hoh4", hall, none, 1, 120, 60},
        {"hoh9", hall, none, 1, 120, 60},
        {"(HoHfloorentrade_812)", entrance, none, 1, 120, 60},
        {"(HoHfloorentradestairs_794)", entrance, none, 2, 240, 120},
        {"(HoHfloorentradestairsalley_1020)", entrance, none, 1, 130, 60},
        {"hohArch", entrance, none, 4, 480, 240},
        {"hoh7", hall, none, 1, 120, 60},
        {"hohMaiden", hall, none, 1, 120, 60},
        {"(assaultplatformre_121)", tutorial, none, 1, 120, 60},
        {"hottub", upper, none, 1, 120, 60},
        {"hottub", tutorial, none, 1, 120, 60},
        {"road1", none, entrance, 1, 120, 60},
        {"road2", mainStreet, none, 1, 120, 60},
        {"(superback_406)", none, none, 1, 300, 150},
        {"(superbacknosky_949)", mainStreet, none, 1, 150, 75},
        {"(superbacknoskycopy_836)", mainStreet, none, 1, 210, 105},
        {"deathspike", mainStreet, none, 1, 120, 60},
        {"gentrybillboard", mainStreet, none, 1, 120, 60},
        {"(supercapsulefront_400)", upper, none, 2, 240, 120},
        {"mainbuilding", mainStreet, none, 1, 120, 60},
        {"section3", upper, none, 1, 120, 60},
        {"(supercapsuletutorialalley2_72)", none, entrance, 1, 120, 60},
        {"tutroad2", none, entrance, 1, 120, 60},
        {"(supercapsuletutorialstripetri_114)", none, entrance, 2, 240, 120},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        PerspectiveScrubber& s = section(r.path);
        const double perView = 15.0 / r.D;
        auto open = [&] { setFlags(r.open[0], r.open[1], r.open[2], r.open[3], r.open[4]); };
        open();
        // Half a view past a view's start, clear of rounding at its edges.
        scrollTo(s, 0.5 * perView, 1);
        EXPECT_EQ(s.currentFrame(), r.S) << "the player at the member's x";
        scrollTo(s, 3.5 * perView, 1);
        EXPECT_EQ(s.currentFrame(), r.S + 3);
        scrollTo(s, 3.5 * perView, -1);
        EXPECT_EQ(s.currentFrame(), 2 * r.N - r.S - 3) << "the other half, moving the other way";
        scrollTo(s, 1e5, 1);
        EXPECT_EQ(s.currentFrame(), r.N);
        scrollTo(s, -1e5, -1);
        EXPECT_EQ(s.currentFrame(), 2 * r.N);
        if (r.closed != r.open) {
            setFlags(r.closed[0], r.closed[1], r.closed[2], r.closed[3], r.closed[4]);
            scrollTo(s, 0.5 * perView, 1);
            EXPECT_EQ(s.currentFrame(), 2 * r.N) << "scrubbed with its gate shut";
        }
    }
}

TEST_F(Sections, AStillWorldOrAnAreaThatIsNotLiveLeavesTheFrameAlone) {
    PerspectiveScrubber& road = section("road2"); // live while the main street is
    setFlags(0, 1, 0, 0, 0);
    scrollTo(road, 0, 1);
    ASSERT_EQ(road.currentFrame(), 60);
    scrollTo(road, 300, 0);
    EXPECT_EQ(road.currentFrame(), 60);
    world->mainOn = 0;
    scrollTo(road, 300, -1);
    EXPECT_EQ(road.currentFrame(), 60);
    EXPECT_EQ(road.fullframe, 60);
    // Back in the live area, the first step the other way turns the view to the other half.
    world->mainOn = 1;
    scrollTo(road, 0, -1);
    EXPECT_EQ(road.currentFrame(), 180);
    // The sky scrubs before any area is live; the road of the other class only outside the entrance.
    PerspectiveScrubber& sky = section("(superback_406)");
    PerspectiveScrubber& road1 = section("road1");
    setFlags(0, 0, 0, 0, 1);
    scrollTo(sky, 150, 1);
    EXPECT_EQ(sky.currentFrame(), 160);
    const int before = road1.currentFrame();
    scrollTo(road1, -450, 1);
    EXPECT_EQ(road1.currentFrame(), before);
    world->hohenterOn = 0;
    scrollTo(road1, -450, 1);
    EXPECT_EQ(road1.currentFrame(), 30);
}

TEST_F(Sections, SyncedSiblingsFollowTheirSectionsFrame) {
    setFlags(0, 1, 1, 0, 0);
    struct Case {
        const char* section;
        std::vector<const char*> siblings;
    };
    const Case cases[] = {{"deathspike", {"drom", "deathroof", "deathroof2"}},
                          {"mainbuilding", {"section1"}},
                          {"section3", {"section3front", "section2"}}};
    for (const Case& c : cases) {
        PerspectiveScrubber& s = section(c.section);
        for (int step : {1, -1}) {
            scrollTo(s, 150, step);
            for (const char* sib : c.siblings) {
                const engine::Clip* clip = root().find(std::string("cam.main.") + sib);
                ASSERT_NE(clip, nullptr) << sib;
                // A sibling with fewer frames stops on its last.
                EXPECT_EQ(clip->currentFrame(), std::min(s.currentFrame(), clip->totalFrames())) << sib;
            }
        }
    }
}

TEST_F(Sections, TheDeathSpikeFeedsTheCorpseParallaxWhileTheMainStreetIsLive) {
    PerspectiveScrubber& spike = section("deathspike");
    EXPECT_DOUBLE_EQ(spike.shifterDrom, spike.x() / 15 + 60);
    setFlags(0, 1, 0, 0, 0);
    scrollTo(spike, 300, 0); // also while the world stands still
    EXPECT_DOUBLE_EQ(world->tracker, 300.0 / 15 + 60);
    scrollTo(spike, -37.5, 1);
    EXPECT_DOUBLE_EQ(world->tracker, -37.5 / 15 + 60);
    world->mainOn = 0;
    scrollTo(spike, 600, -1);
    EXPECT_DOUBLE_EQ(world->tracker, -37.5 / 15 + 60);
}

TEST_F(Sections, TheHallArchShowsTheScoreboardRightOfItsMiddleAndHidesItLeftOfIt) {
    PerspectiveScrubber& arch = section("hohArch");
    engine::Clip* board = arch.child("scoreboard");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->visible());
    struct Step {
        int frame;
        bool shown;
    };
    const Step steps[] = {
        {245, false}, {300, false}, {235, true},  {100, true},  {480, false}, {500, false}, {716, false},
        {600, false}, {725, true},  {955, true},  {960, true},  {244, false}, {5, true},    {240, false},
        {239, true},  {249, false}, {490, false}, {481, false}, {722, true},  {721, false}, {951, true},
    };
    for (const Step& s : steps) {
        arch.gotoAndStop(s.frame);
        EXPECT_EQ(board->visible(), s.shown) << "frame " << s.frame;
    }
    // A step across a whole band leaves the scoreboard as it was.
    arch.gotoAndStop(245);
    ASSERT_FALSE(board->visible());
    arch.gotoAndStop(200);
    EXPECT_FALSE(board->visible());
}

TEST_F(Sections, AnOnScreenGroupStartsOnceWhenItsMarkerComesAndStopsOnceWhenItLeaves) {
    PerspectiveScrubber& seat = section("hohMaiden");
    engine::Clip* marker = seat.child("aniFlip");
    engine::Clip* maid = root().find("cam.main.hohMaiden.maid.maid");
    ASSERT_TRUE(marker && maid);
    EXPECT_FALSE(marker->visible());
    EXPECT_FALSE(maid->playing());
    EXPECT_EQ(seat.playing1, 0);
    setFlags(0, 0, 0, 1, 0);
    const double markerHome = marker->x();
    // Off screen: nothing happens.
    marker->setX(markerHome + 100000);
    scrollTo(seat, 0, 1);
    EXPECT_FALSE(maid->playing());
    EXPECT_EQ(seat.playing1, 0);
    // The marker comes on screen: started once.
    marker->setX(markerHome);
    scrollTo(seat, 0, 1);
    EXPECT_TRUE(maid->playing());
    EXPECT_EQ(seat.playing1, 1);
    // A figure that stops itself while its marker stays on screen is not started again.
    maid->stop();
    scrollTo(seat, 15, -1);
    scrollTo(seat, 30, 0);
    EXPECT_FALSE(maid->playing());
    // The marker leaves: stopped once; it comes back: started again.
    maid->play();
    marker->setX(markerHome + 100000);
    scrollTo(seat, 30, 1);
    EXPECT_FALSE(maid->playing());
    EXPECT_EQ(seat.playing1, 0);
    maid->play();
    scrollTo(seat, 30, 1);
    EXPECT_TRUE(maid->playing()) << "a second frame off screen stops nothing";
    maid->stop();
    marker->setX(markerHome);
    scrollTo(seat, 30, 1);
    EXPECT_TRUE(maid->playing());
    // While the hall is not live no group is tested.
    world->hohOn = 0;
    marker->setX(markerHome + 100000);
    scrollTo(seat, 30, 1);
    EXPECT_TRUE(maid->playing());
    EXPECT_EQ(seat.playing1, 1);
}

TEST_F(Sections, AGhostInADemonsZoneStepsItForwardAndAwayFromItBack) {
    PerspectiveScrubber& road = section("tutroad2");
    engine::Clip* demon = road.child("iphone");
    ASSERT_NE(demon, nullptr);
    const engine::Clip* hit = demon->child("demonHit");
    ASSERT_NE(hit, nullptr);
    setFlags(0, 1, 0, 0, 0);
    game::PhysicsBody& body = *root().stats;
    game::AnimationState& guts = *root().guts;
    // The body stands on the street; its core is in the zone when it stands at the demon's x.
    const auto standIn = [&](bool inZone) { body.setX(road.x() + demon->x() + (inZone ? 0 : 2000)); };
    // Alive: the demon keeps its frame.
    standIn(true);
    ASSERT_TRUE(body.child("core")->hitTest(*hit));
    scrollTo(road, 0, 0);
    EXPECT_EQ(demon->currentFrame(), 1);
    guts.dead = 1;
    const int expected[] = {2, 3, 4, 5};
    for (int f : expected) {
        scrollTo(road, 0, 0);
        EXPECT_EQ(demon->currentFrame(), f);
    }
    standIn(false);
    for (int f : {4, 3, 2, 1, 1}) {
        scrollTo(road, 0, 0);
        EXPECT_EQ(demon->currentFrame(), f);
    }
    standIn(true);
    for (int i = 0; i < 20; ++i) {
        scrollTo(road, 0, 0);
    }
    EXPECT_EQ(demon->currentFrame(), demon->totalFrames()) << "stays on its last frame";
    // Reborn: the demon stays where it stands.
    guts.dead = 0;
    standIn(false);
    scrollTo(road, 0, 0);
    EXPECT_EQ(demon->currentFrame(), demon->totalFrames());
}

} // namespace
