/*
 * Drives ceiling clips against the body's head sensor on the control stage and checks when a jump
 * is cut short. The table-driven test places one ceiling, sets the world's area flags and the
 * animation clip's state by hand, ticks once, then reads the outcome from the recorded labels, the
 * gravity clip and both motors. The remaining tests cover which ceilings stay visible and how a
 * bump repeats. Ceilings have to be placed before start(), because start() builds the world from
 * the placed layers.
 */
#include "body/CeilingBlocker.h"

#include "ControlFixture.h"

namespace {

using controltest::ControlFixture;

// The ceiling's underside is at y -190 over x -120..120; the head sensor (-200..-180) reaches into it
// with the body at y 0 and misses it with the body at y 100.
struct CeilingCase {
    const char* symbol;
    game::Area live; ///< the one area flag set to 1
    int blockCheck;
    // Frame of the facing clip: 1 faces left, 2 faces right.
    int facing;
    int leaping;
    double bodyY;
    const char* label; ///< "" when the jump goes on
};

using game::Area;
const CeilingCase kCases[] = {
    {"blocker1_1005", Area::UpperFloors, 1, 1, 0, 0, "comingdown1"},
    {"blocker1_1005", Area::Main, 1, 1, 0, 0, ""},
    {"blocker1_1005", Area::UpperFloors, 0, 1, 0, 0, ""}, // a hop or a fall passes
    {"blocker1_1005", Area::UpperFloors, 1, 1, 0, 100, ""},
    {"blocker1hohOn_1036", Area::Hall, 1, 2, 1, 0, "comingdown1"},
    {"blocker1hohOn_1036", Area::HallEntrance, 1, 2, 0, 0, ""},
    {"blocker1mainOn_38", Area::Main, 1, 1, 0, 0, "comingdown1"},
    {"blocker1mainOn_38", Area::Tutorial, 1, 1, 0, 0, ""},
    {"blocker1tutOn_35", Area::Tutorial, 1, 2, 1, 0, "comingdown1"},
    {"blocker1tutOn_35", Area::UpperFloors, 1, 2, 0, 0, ""},
    {"blocker1special1_1007", Area::UpperFloors, 1, 1, 1, 0, "comingdown2"},
    {"blocker1special1_1007", Area::UpperFloors, 1, 1, 0, 0, "comingdown1"},
    {"blocker1special1_1007", Area::Main, 1, 1, 1, 0, ""},
    {"blocker1special2_1010", Area::UpperFloors, 1, 2, 0, 0, "comingdown1"},
    {"blocker1special2_1010", Area::UpperFloors, 1, 1, 0, 0, ""},
};

class CeilingBlockerTest : public ControlFixture, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(CeilingBlockerTest, EndsAJumpOnlyWhenItsGateBlockCheckConditionAndHeadHold) {
    const CeilingCase& c = GetParam();
    place(c.symbol, "ceiling", 0, -190);
    start();
    // Runs after start(), which sets tutOn to 1; without this reset the tutorial area would stay
    // live in every row.
    for (Area a : {Area::Tutorial, Area::Main, Area::UpperFloors, Area::HallEntrance, Area::Hall}) {
        world().flag(a) = a == c.live ? 1 : 0;
    }
    guts().blockCheck = c.blockCheck;
    guts().leaping = c.leaping;
    facing().gotoAndStop(c.facing);
    body().setY(c.bodyY);
    gravity().gotoAndStop(1);
    // The two speeds differ from each other and from 1, so a reset of either motor shows.
    // CountingMotor leaves `speed` alone, so 3 and 4 survive a tick without a bump.
    leftMotor().speed = 3;
    rightMotor().speed = 4;
    tick();
    // An empty label starts with the terminating zero, so such a row expects no bump.
    const bool bumps = *c.label != 0;
    EXPECT_EQ(takeLabels(), bumps ? std::vector<std::string>{c.label} : std::vector<std::string>{});
    EXPECT_EQ(gravity().currentLabel(), bumps ? "comingdown" : "");
    EXPECT_EQ(gravity().playing(), bumps);
    EXPECT_EQ(leftMotor().speed, bumps ? 1 : 3);
    EXPECT_EQ(rightMotor().speed, bumps ? 1 : 4);
}

INSTANTIATE_TEST_SUITE_P(Members, CeilingBlockerTest, ::testing::ValuesIn(kCases), [](const auto& row) {
    // Symbols recur in the table, so the row index keeps the test names unique, as GoogleTest
    // requires: the first row becomes blocker1_1005_case0.
    return std::string(row.param.symbol) + "_case" + std::to_string(row.index);
});

class CeilingBlockerLookTest : public ControlFixture {};

TEST_F(CeilingBlockerLookTest, OnlyTheUpperFloorAndHallCeilingsStayVisible) {
    for (const auto& m : game::CeilingBlocker::kMembers) {
        // At x 5000 the ceilings are far from the body at the origin.
        place(m.symbol, m.symbol, 5000, 0);
    }
    start();
    for (const auto& m : game::CeilingBlocker::kMembers) {
        EXPECT_EQ(at(std::string("main.") + m.symbol).visible(), !m.hidesItself) << m.symbol;
    }
    // The loop compares the clips with the same table they come from; these fixed symbols also pin
    // what the table says.
    EXPECT_TRUE(at("main.blocker1_1005").visible());
    EXPECT_TRUE(at("main.blocker1hohOn_1036").visible());
    EXPECT_FALSE(at("main.blocker1tutOn_35").visible());
}

TEST_F(CeilingBlockerLookTest, TheBumpRepeatsWhileBlockCheckStaysSet) {
    place("blocker1tutOn_35", "ceiling", 0, -190);
    start();
    // No area flag is set here: the tutorial ceiling relies on the tutOn of 1 that start() leaves.
    guts().blockCheck = 1;
    tick();
    // Frame 1 carries no label, so the rewind records nothing itself and lets the next bump count
    // as a new arrival.
    guts().gotoAndStop(1); // the bump fall moves on; blockCheck is not cleared yet
    tick();
    EXPECT_EQ(takeLabels(), (std::vector<std::string>{"comingdown1", "comingdown1"}));
    // The head still touches the ceiling, so clearing blockCheck is the one change that ends the
    // bumps.
    guts().blockCheck = 0;
    guts().gotoAndStop(1);
    tick(2);
    EXPECT_TRUE(takeLabels().empty());
}

} // namespace
