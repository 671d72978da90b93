// The floors: flat and slanted snap rules, the slant geometry, and the writes of a touched member.
#include "BodyFixture.h"
#include "body/FacingClip.h"

using namespace bodytest;

namespace {

// Checks the slant arithmetic on its own, without a world or a body. The member has left edge 0,
// width 400, height 100 and top 0. From these come elevator = k * width / height, upper = height /
// 5 and shifter = the middle of the width.
TEST(SlantGeometry, ALeftAndARightSlantFollowTheirLines) {
    struct Case {
        game::Surface surface;
        int k;
        double elevator;
        double surfaceAt[3]; // body x 0, 200, 400
    };
    // The surface is top - upper - offset / elevator. A left slant uses shifter - x as the offset,
    // a right slant uses width - (shifter - x). At x 0 the left one gives -20 - 200 / 8 = -45 and
    // the right one -20 - 200 / 64 = -23.125. Since y grows downwards, the left slant falls
    // towards the right and the right slant climbs.
    const Case cases[] = {{game::Surface::LeftSlant, 2, 8, {-45, -20, 5}},
                          {game::Surface::RightSlant, 16, 64, {-23.125, -26.25, -29.375}}};
    for (const Case& c : cases) {
        const game::SlantGeometry g = game::slantGeometry(0, 400, 100, c.k);
        EXPECT_DOUBLE_EQ(g.elevator, c.elevator);
        EXPECT_DOUBLE_EQ(g.upper, 20);
        EXPECT_DOUBLE_EQ(g.shifter, 200);
        const double xs[] = {0, 200, 400};
        for (int i = 0; i < 3; ++i) {
            // The streamed x tells which of the three sample points failed, as the surface values
            // alone don't name it.
            EXPECT_DOUBLE_EQ(game::slantSurface(g, c.surface, 0, 0, 400, xs[i]), c.surfaceAt[i]) << xs[i];
        }
    }
}

TEST(FloorMembers, TheTableHoldsFortySevenMembersFiveOfThemSlanted) {
    int slanted = 0;
    // The loop variable has to be a reference: the lookup is compared by address with the table
    // entry itself. A symbol used by two members would therefore fail here, because the lookup
    // can't return both entries.
    for (const game::FloorMember& m : game::floors::kMembers) {
        slanted += m.surface != game::Surface::Flat;
        EXPECT_EQ(game::findFloorMember(m.symbol), &m);
    }
    EXPECT_EQ(game::kFloorMemberCount, 47u);
    EXPECT_EQ(slanted, 5);
}

class Floors : public BodyFixture {};

// The reach upwards is three times the current gravity, limit included. With gravity 1 a body 3
// above the surface is caught and one 3.5 above is not. Below the surface no limit shows up: at
// -40 the body's origin is already under the box, which ends at y 26, and it is still lifted to 0.
TEST_F(Floors, AFlatMemberCatchesABodyWithinThreeFallStepsOrAnyDistanceBelow) {
    struct Case {
        double above; // how far the body stands above the surface (negative: below)
        bool snapped;
    };
    const Case cases[] = {{3, true}, {3.5, false}, {0, true}, {-20, true}, {-40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.above);
        // The member's origin is at -54 and its surface lies 54 above that, so the surface is y 0
        // and a height above it is simply -y.
        build(0, -c.above, {{"floorflat_21", -200, -54, 400, 80}});
        tick(4);
        // The start-up ticks may already have moved the body or changed its gravity, so both are
        // put back just before the tick under test.
        body()->setY(-c.above);
        body()->gravity = 1;
        tick();
        if (c.snapped) {
            EXPECT_DOUBLE_EQ(body()->y(), 0);
            // Gravity still being 1 shows that the loop took no step in this tick; a single step
            // would have made it 1.3.
            EXPECT_DOUBLE_EQ(body()->gravity, 1);
            tick(3); // and it stays on the surface from frame to frame
            EXPECT_DOUBLE_EQ(body()->y(), 0);
        } else {
            // For 3.5 this is -0.51, which is within reach of the surface. The body is not caught
            // there, so the floor has its turn before the loop does, and a catch could only come
            // in the next tick.
            EXPECT_NEAR(body()->y(), -c.above + 1.3 + 1.69, 1e-9); // two steps of the loop
        }
    }
}

// Unlike a flat member, a slant leaves out the limit itself: with gravity 1, a body exactly 3
// above is missed and one 2.9 above is caught.
TEST_F(Floors, ASlantedMemberCatchesOnlyStrictlyWithinThreeFallSteps) {
    // A right slant 400 wide, 40 tall, k 16, at (-200, -40).
    build(0, -200, {{"floorrightslantlessslope2_1011", -200, -40, 400, 40}});
    tick(4);
    world().upfloorsOn = 1;
    auto& slant = floor("floorrightslantlessslope2_1011");
    EXPECT_DOUBLE_EQ(slant.shifter, 0);
    EXPECT_DOUBLE_EQ(slant.upper, 8);
    EXPECT_DOUBLE_EQ(slant.elevator, 16 * 400 / 40.0);
    // Top -40, upper 8 and 400 / 160 = 2.5 put the surface at -50.5 under a body at x 0. The
    // body's x and the shifter are both 0 here, so the offset is the full width; a body built at
    // another x would need another value.
    const double s = -40 - 8 - 400 / slant.elevator; // YO = 400 - (0 - 0)
    struct Case {
        double above;
        bool snapped;
    };
    for (const Case& c : {Case{3, false}, Case{2.9, true}}) {
        SCOPED_TRACE(c.above);
        body()->setY(s - c.above);
        body()->gravity = 1;
        gravityClip().gotoAndStop(1); // no loop in between: only the floor acts
        tick();
        if (c.snapped) {
            EXPECT_DOUBLE_EQ(body()->y(), s);
        } else {
            // With the gravity clip stopped, a missed body stays exactly where it was put, at
            // -53.5, so a move of any size fails the check.
            EXPECT_DOUBLE_EQ(body()->y(), s - c.above);
        }
    }
}

// Touching is enough for the writes. A hanging body at -60, which is 60 above the surface, is not
// pulled down, yet the camera, steps, tablet and area flag are still set.
TEST_F(Floors, ATouchedMemberWritesFramingStepsTweetAndFlagsLandedOrNot) {
    build(0, 0, {{"floorflat_24", -200, -54, 400, 80}});
    tick(4);
    anim().movestate = game::MoveState::Hanging; // hanging: not moved
    body()->setY(-60);
    // Cleared after the start-up ticks, so that the 1 expected below must come from the tick under
    // test and not from an earlier touch.
    body()->footsound = 0;
    tick();
    EXPECT_DOUBLE_EQ(body()->y(), -60);
    EXPECT_DOUBLE_EQ(camera().SETVADJUST, 350);
    EXPECT_DOUBLE_EQ(camera().SETSCALE, 200);
    EXPECT_EQ(body()->footsound, 1);
    EXPECT_EQ(root().tweetmove, 2);
    EXPECT_EQ(world().mainOn, 1);
    // While a scene owns the camera, the framing is left alone; the rest goes on.
    anim().cinematic = 1;
    // A value that no framing in these tests uses, so a write by the member would show at once.
    // The area flag is cleared next for the same reason: finding it at 1 again proves that the
    // touch was still handled.
    camera().SETSCALE = 123;
    world().mainOn = 0;
    tick();
    EXPECT_DOUBLE_EQ(camera().SETSCALE, 123);
    EXPECT_EQ(world().mainOn, 1);
}

TEST_F(Floors, AnAreaThatIsOffLetsTheBodyFallThrough) {
    build(0, -2, {{"floorflat2_18", -200, -54, 400, 80}}); // gated by mainOn, which is 0 at start
    tick(6);
    // The surface is at 0 and the box ends at 26, so a body past 50 has gone right through the
    // member.
    EXPECT_GT(body()->y(), 50);
}

TEST_F(Floors, ThePigeonMemberKeepsItsHazardFlagOnlyWhileItsAreaIsLive) {
    // The body stands at x 1000 on the second member, which spans 800 to 1200. The pigeon member
    // spans -200 to 200, so it is present but not touched, and the flag can't change through a
    // touch.
    build(1000, 0, {{"floorflat3pigeon_26", -200, -54, 400, 80}, {"floorflat_21", 800, -54, 400, 80}});
    tick(4);
    root().pigeonactive = 1;
    world().mainOn = 0;
    tick();
    EXPECT_EQ(root().pigeonactive, 1); // area off: kept
    world().mainOn = 1;
    tick();
    EXPECT_EQ(root().pigeonactive, 0); // area on, sensor off the member
}

// This member is not in the row table further down because its framing depends on the root's
// current frame; only the case that the fixture's frame selects is checked.
TEST_F(Floors, TheStartFloorFramesByTheRootsFrame) {
    build(0, 0, {{"floorflat2_22", -200, -54, 400, 80}});
    tick(2);
    // The fixture's root stands on its frame 2: neither 5 nor past 27.
    EXPECT_DOUBLE_EQ(camera().SETVADJUST, 640);
    EXPECT_DOUBLE_EQ(camera().SETSCALE, 180);
}

} // namespace

// Rows are filled by position, and the last four fields are plain ints. Reordering them would
// still compile but would give the rows other meanings. A row that stops after `card` faces right
// with no progress made.
struct FramingRow {
    const char* member;
    double vadjust, scale; ///< the camera's targets
    int steps;             ///< the body's `footsound`
    int tweetmove;         ///< 1 card, 2 scene, 10 no tablet
    // Compared only when `tweetmove` is 1; in the other rows the 0 is just a filler.
    int card;
    int facing = game::FacingClip::kFacesRight;
    int doneglasses = 0;
    int hottub = 0;
    int donespraycan = 0;
};

// A member appears more than once where its result depends on state. floorflatvesk5o_985, for
// example, frames with 500 when the body faces left and 350 when it faces right.
TEST_F(Floors, EachFlatMemberFramesTheCameraSetsTheStepsAndPicksTheTabletOfItsRow) {
    // The rows whose framing and tablet do not depend on the game's progress (with none of it made).
    const FramingRow rows[] = {
        {"floorflat_21", 500, 160, 1, 1, 5},
        {"floorflat_23", 350, 180, 1, 1, 14},
        {"floorflat_24", 350, 200, 1, 2, 0},
        {"floorflat_25", 285, 175, 1, 1, 4},
        {"floorflat2_18", 445, 150, 1, 1, 15},
        {"floorflat2belowdrom_19", 430, 130, 1, 2, 0},
        {"floorflat2tweet6_16", 445, 145, 1, 1, 6},
        {"floorflat2tweet7_20", 440, 140, 1, 1, 2}, // before the tantrum
        {"floorflat2tweet8_17", 440, 155, 1, 1, 8}, // before the spray can
        {"floorflat2tweet8_17", 440, 155, 1, 2, 0, game::FacingClip::kFacesRight, 0, 0, 1},
        {"floorflat3pigeon_26", 300, 120, 1, 1, 11},
        {"floorflathoh1_1034", 435, 150, 4, 10, 0},
        {"floorflathoh1copy_31", 435, 150, 4, 1, 22},
        {"floorflathoh1turnvisible_1032", 435, 150, 4, 10, 0},
        {"floorflathoh_27", 435, 125, 4, 1, 22},
        {"floorflathoh_28", 435, 130, 4, 1, 22},
        {"floorflathoh_29", 435, 135, 4, 1, 22},
        {"floorflathoh_30", 435, 140, 4, 1, 22},
        {"floorflathoh3_1035", 435, 150, 3, 10, 0},
        {"floorflathoh3flipper_1033", 435, 150, 3, 10, 0},
        {"floorflat3ipadporn_987", 350, 100, 1, 2, 0},
        {"floorflat3moosehead_990", 375, 150, 1, 10, 0},
        {"floorflat3tweet12_989", 350, 100, 1, 1, 12},
        {"floorflat3tweet14_988", 350, 100, 1, 1, 14},
        {"floorflat3tweet20_1015", 400, 140, 1, 1, 20}, // before the glasses
        {"floorflat3tweet20_1015", 400, 140, 1, 1, 2, game::FacingClip::kFacesRight, 1},
        {"floorflatbillbored2_1019", 375, 130, 1, 1, 23, game::FacingClip::kFacesLeft},
        {"floorflatbillbored2_1019", 375, 130, 1, 1, 2, game::FacingClip::kFacesRight},
        {"floorflatbillbored2_1019", 375, 130, 1, 1, 2, game::FacingClip::kFacesLeft, 0, 1},
        {"floorflatvesk5o_985", 500, 100, 1, 10, 0, game::FacingClip::kFacesLeft},
        {"floorflatvesk5o_985", 350, 100, 1, 10, 0, game::FacingClip::kFacesRight},
        {"floorflat3tweet21_1014", 375, 120, 1, 1, 21},
        {"floorflat3tweet9_992", 365, 100, 1, 1, 9},
        {"floorflatbillbored_991", 375, 100, 1, 1, 10}, // before the billboard
        {"floorflatbillboredhottub_1018", 325, 150, 2, 1, 29},
        {"floorflatgod1_999", 300, 145, 1, 10, 0},
        {"floorflatgod2_994", 250, 150, 1, 10, 0},
        {"floorflatgodstairs1_998", 310, 140, 2, 10, 0},
        {"floorflatgodstairs2_997", 320, 135, 2, 10, 0},
        {"floorflatgodstairs3_996", 330, 130, 2, 10, 0},
        {"floorflatgodstairs4_995", 340, 125, 2, 10, 0},
        {"floorflatgodstairs5_993", 350, 120, 2, 10, 0},
        {"floorflattalvoledges_1001", 300, 120, 1, 10, 0},
        {"floorflatnearbrisko_1000", 350, 130, 1, 1, 26},
        {"floorflattopbigstairs_986", 450, 120, 2, 1, 27},
        {"specialdeathroof_1013", 350, 125, 1, 1, 19},
    };
    for (const FramingRow& r : rows) {
        SCOPED_TRACE(r.member);
        build(0, 0, {{r.member, -200, -54, 400, 80}});
        tick(4);
        game::World& w = world();
        // All five area flags go on, so a row needs no column for the area its member belongs to.
        w.tutOn = w.mainOn = w.upfloorsOn = w.hohOn = w.hohenterOn = 1;
        // The targets, steps and tablet values are zeroed after the start-up ticks, so what is
        // read after the last tick was written by that tick.
        camera().SETVADJUST = camera().SETSCALE = 0;
        body()->footsound = 0;
        root().tweetmove = 0;
        root().SETtweet = 0;
        root().doneglasses = r.doneglasses;
        root().hottub = r.hottub;
        root().donespraycan = r.donespraycan;
        // Facing and progress must be set before the tick, since the member reads them while it
        // handles the touch.
        body()->facingClip()->gotoAndStop(r.facing);
        // Brings the body back to the surface, as it may have dropped during start-up while the
        // member's area was still off.
        body()->setY(0);
        tick();
        EXPECT_DOUBLE_EQ(camera().SETVADJUST, r.vadjust);
        EXPECT_DOUBLE_EQ(camera().SETSCALE, r.scale);
        EXPECT_EQ(body()->footsound, r.steps);
        EXPECT_EQ(root().tweetmove, r.tweetmove);
        if (r.tweetmove == 1) {
            EXPECT_EQ(root().SETtweet, r.card);
        }
    }
}

namespace {

TEST_F(Floors, EachSlantedMemberFramesTheCameraOfItsRow) {
    struct Row {
        const char* member;
        double vadjust, scale;
    };
    const Row rows[] = {{"floorleftslant_1006", 475, 110},
                        {"floorleftslanthottub_1016", 350, 150},
                        {"floorrightslantlessslope2_1011", 400, 110},
                        {"floorrightslantlessslope3_1012", 400, 100}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.member);
        build(0, -200, {{r.member, -200, -40, 400, 40}});
        tick(4);
        world().upfloorsOn = 1;
        root().elevatorgoing = 0;
        camera().SETVADJUST = camera().SETSCALE = 0;
        body()->setY(-30); // inside the member's box
        body()->gravity = 1;
        // Stops the loop, so the body can't be carried out of the 40 tall box before the member
        // has seen it.
        gravityClip().gotoAndStop(1);
        tick();
        EXPECT_DOUBLE_EQ(camera().SETVADJUST, r.vadjust);
        EXPECT_DOUBLE_EQ(camera().SETSCALE, r.scale);
    }
}

// The surface height belongs to the member, not to its box: all rows use the same box, yet
// floorflat2tweet6_16 stands the body at -54 + 50 = -4 and floorflat2tweet7_20 at -2.
TEST_F(Floors, AFlatMemberStandsTheBodyAtItsOwnHeightAboveItsOrigin) {
    struct Row {
        const char* member;
        double top; ///< the surface's height above the member's origin
    };
    const Row rows[] = {
        {"floorflat_21", 54},      {"floorflat2tweet6_16", 50},     {"floorflat2tweet7_20", 52},
        {"floorflatgod2_994", 54}, {"floorflatgodstairs3_996", 54}, {"specialdeathroof_1013", 54}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.member);
        build(0, 0, {{r.member, -200, -54, 400, 80}});
        tick(4);
        game::World& w = world();
        w.tutOn = w.mainOn = w.upfloorsOn = w.hohOn = w.hohenterOn = 1;
        body()->setY(0);
        // Gravity 1 also guards the rows whose surface is 0, where the body already stands: if it
        // were not caught, the loop would drop it by 1.3 + 1.69 in this tick.
        body()->gravity = 1;
        tick();
        EXPECT_DOUBLE_EQ(body()->y(), -54 + r.top);
    }
}

TEST_F(Floors, AMemberWritesItsAreaFlagsAndKeepsTheOthers) {
    // Has to differ from 0 and 1, the values the members write, or a kept flag would look like a
    // written one. floorflatgod1_999 turns hohenterOn to 0, while floorflat3tweet21_1014 leaves it
    // at 7.
    constexpr int kSeen = 7; ///< put in first: a flag the member keeps stays at it
    struct Row {
        const char* member;
        std::array<int, 5> flags; ///< tutOn, mainOn, upfloorsOn, hohenterOn, hohOn after the touch
    };
    const Row rows[] = {
        {"floorflatgod2_994", {kSeen, kSeen, 1, 1, kSeen}},
        {"specialdeathroof_1013", {kSeen, kSeen, 1, 1, kSeen}},
        {"floorflatgod1_999", {kSeen, kSeen, 1, 0, kSeen}},
        {"floorflat3tweet21_1014", {kSeen, kSeen, 1, kSeen, kSeen}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.member);
        build(0, 0, {{r.member, -200, -54, 400, 80}});
        tick(4);
        game::World& w = world();
        w.tutOn = w.mainOn = w.hohenterOn = w.hohOn = kSeen;
        // Stays at 1 instead of the marker because the expected value is 1 in all rows and the
        // area must be on for the touch to count.
        w.upfloorsOn = 1; // their area
        body()->setY(0);
        tick();
        // The array must list the flags in the order of `Row::flags`, with hohenterOn before
        // hohOn. The outer parentheses are needed because the preprocessor would otherwise split
        // the macro's arguments at the commas inside the braces.
        EXPECT_EQ((std::array<int, 5>{w.tutOn, w.mainOn, w.upfloorsOn, w.hohenterOn, w.hohOn}), r.flags);
    }
}

} // namespace
