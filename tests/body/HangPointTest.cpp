/*
 * Checks which ledges catch the body, which hang label results and what a catch changes. The
 * table-driven test places one member, sets area, flags, facing and position after `start()`, then
 * runs one frame and reads the labels the animation clip received. A separate test calls the label
 * function directly for each mix of jump flags and sensor, and the last one puts two ledges within
 * reach to show that a catch disarms the next.
 */
#include "body/HangPoint.h"

#include "ControlFixture.h"

namespace {

using controltest::ControlFixture;
using game::Area;

// The hang point stands at (300, -140), its box 285..315 x -155..-125. Facing left, the hands reach
// (from the body's x) OUT -70..-50, hanger -50..-30, IN -30..-10, all at y -150..-130; the body x that
// puts one sensor (or several) on the box:
constexpr double kOnlyOut = 375;    // OUT 305..325
constexpr double kOnlyIn = 305;     // IN 275..295
constexpr double kAllThree = 340;   // OUT 270..290, hanger 290..310, IN 310..330
constexpr double kOutAndHand = 352; // OUT 282..302, hanger 302..322
constexpr double kNone = 600;

struct HangCase {
    const char* symbol;
    // The one area whose flag is 1 during the row; the test sets the flags of the other four areas
    // to 0.
    Area live;
    int hottub;
    int hangCheck;
    int facing;
    double bodyX; ///< for facing right the hands are mirrored: the test mirrors the offset too
    int leaping;
    int hopping;
    const char* label; ///< "" when nothing catches
};

// Each row with an empty label breaks a single condition of a setup that would otherwise catch:
// facing, area, `hangCheck`, hot tub or sensor contact. A new gate should get such a row too, so
// that a failure points at one cause.
const HangCase kCases[] = {
    {"grabber1_1002", Area::UpperFloors, 0, 1, 2, kAllThree, 0, 0, "hang1"},
    {"grabber1_1002", Area::UpperFloors, 0, 1, 1, kAllThree, 0, 0, ""}, // facing the wrong way
    {"grabber1_1002", Area::Main, 0, 1, 2, kAllThree, 0, 0, ""},
    {"grabber1_1002", Area::UpperFloors, 0, 0, 2, kAllThree, 0, 0, ""}, // no hangCheck
    {"grabber1mainOn_36", Area::Main, 0, 1, 2, kOnlyOut, 1, 0, "hang2OUT"},
    {"grabber1tutOn_34", Area::Tutorial, 0, 1, 2, kOnlyIn, 0, 1, "hang3IN"},
    {"grabber1tutOn_34", Area::Tutorial, 0, 1, 2, kNone, 0, 0, ""},
    {"grabber2_1003", Area::UpperFloors, 0, 1, 1, kOutAndHand, 1, 1, "hang2"}, // hanger beats OUT; leap row
    {"grabber2_1003", Area::UpperFloors, 0, 1, 2, kAllThree, 0, 0, ""},
    {"grabber2hottub_1017", Area::UpperFloors, 1, 1, 1, kOnlyOut, 0, 1, "hang3OUT"},
    {"grabber2hottub_1017", Area::UpperFloors, 0, 1, 1, kAllThree, 0, 0, ""}, // before the hot tub opens
    {"grabber2mainOn_37", Area::Main, 0, 1, 1, kOnlyIn, 1, 0, "hang2IN"},
    {"grabber2mainOn_37", Area::UpperFloors, 0, 1, 1, kOnlyIn, 0, 0, ""},
    {"grabber2tutOn_33", Area::Tutorial, 0, 1, 1, kOnlyOut, 0, 0, "hang1OUT"},
};

class HangPointTest : public ControlFixture, public ::testing::WithParamInterface<HangCase> {};

TEST_P(HangPointTest, CatchesOnlyThroughItsGateAndFacingWithTheLabelOfSensorAndJump) {
    const HangCase& c = GetParam();
    place(c.symbol, "ledge", 300, -140);
    start();
    for (Area a : {Area::Tutorial, Area::Main, Area::UpperFloors, Area::HallEntrance, Area::Hall}) {
        world().flag(a) = a == c.live ? 1 : 0;
    }
    root().hottub = c.hottub;
    guts().hangCheck = c.hangCheck;
    guts().blockCheck = 1;
    guts().leaping = c.leaping;
    guts().hopping = c.hopping;
    facing().gotoAndStop(c.facing);
    // Facing right puts the hands on the other side, so the offset is mirrored about the ledge at
    // x 300. For `kAllThree`, 600 - 340 = 260, which brings the hanger to 290..310, the same
    // overlap as facing left at 340.
    body().setX(c.facing == 1 ? c.bodyX : 600 - c.bodyX);
    body().setY(0);
    // Gravity 7 and a playing fall loop are starting values that a catch must change, to 1 and to
    // stopped. Starting from the caught values would let the checks pass without a catch.
    body().gravity = 7;
    gravity().gotoAndPlay("comingdown");
    tick();

    const bool catches = *c.label != 0;
    EXPECT_EQ(takeLabels(), catches ? std::vector<std::string>{c.label} : std::vector<std::string>{});
    EXPECT_EQ(guts().hangCheck, catches ? 0 : c.hangCheck);
    EXPECT_EQ(guts().blockCheck, catches ? 0 : 1);
    EXPECT_EQ(guts().hanging, catches ? 1 : 0);
    EXPECT_EQ(body().DONTMOOF, catches ? 1 : 0);
    EXPECT_EQ(body().gravity, catches ? 1 : 7);
    EXPECT_EQ(gravity().playing(), !catches);
    if (catches) {
        // The hang height is the ledge's y plus 138, here -2, while x is taken from the ledge
        // unchanged.
        EXPECT_EQ(body().HANGHEIGHT, -140 + 138);
        EXPECT_EQ(body().HANGX, 300);
        EXPECT_EQ(body().x(), c.facing == 1 ? c.bodyX : 600 - c.bodyX) << "a catch does not move the body";
    }
}

// Several rows share a symbol, so the row index is appended to keep the test names unique, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Members, HangPointTest, ::testing::ValuesIn(kCases), [](const auto& row) {
    return std::string(row.param.symbol) + "_case" + std::to_string(row.index);
});

// Sensor 0 is the hanger, 1 is OUT and 2 is IN. With both flags set the leap row wins, so leaping
// and hopping on sensor 1 gives "hang2OUT", not "hang3OUT".
TEST(HangLabel, RowsGoByLeapingFirstThenHoppingAndColumnsBySensor) {
    const char* expected[3][3] = {
        {"hang2", "hang2OUT", "hang2IN"}, {"hang3", "hang3OUT", "hang3IN"}, {"hang1", "hang1OUT", "hang1IN"}};
    for (int sensor = 0; sensor < 3; ++sensor) {
        EXPECT_EQ(game::HangPoint::hangLabel(true, true, sensor), expected[0][sensor]);
        EXPECT_EQ(game::HangPoint::hangLabel(true, false, sensor), expected[0][sensor]);
        EXPECT_EQ(game::HangPoint::hangLabel(false, true, sensor), expected[1][sensor]);
        EXPECT_EQ(game::HangPoint::hangLabel(false, false, sensor), expected[2][sensor]);
    }
}

class HangPointCatchTest : public ControlFixture {};

// The boxes, y -155..-125 and -150..-120, both overlap the hands at -150..-130, so either ledge
// could catch. One label after three frames shows that the first catch shuts out the second; the
// lower ledge would have left a height of -135 + 138 = 3.
TEST_F(HangPointCatchTest, DuringTheHangNoSecondLedgeCatches) {
    place("grabber2tutOn_33", "upper", 300, -140);
    place("grabber2tutOn_33", "lower", 300, -135);
    start();
    guts().hangCheck = 1;
    body().setX(kAllThree);
    tick(3);
    EXPECT_EQ(takeLabels(), std::vector<std::string>{"hang1"});
    EXPECT_EQ(body().HANGHEIGHT, -2) << "the first ledge in the world's order caught";
}

} // namespace
