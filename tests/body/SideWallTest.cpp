#include "body/SideWall.h"

#include "ControlFixture.h"

namespace {

using controltest::ControlFixture;

// The wall stands at x 100 (its box 88..112). Body x 120 puts the left sensor on it, 70 the right one,
// 100 the foot sensor; -200 puts nothing on it.
struct WallCase {
    const char* symbol;
    double bodyX;
    int tutOn;
    int facing;
    int turningleft;
    int turningright;
    int freefalling;
    int dead;
    int blockedLeft;  ///< DONTMOOFLEFT after two frames (both freezes start at `startFrozen`)
    int blockedRight; ///< DONTMOOFRIGHT after
    double leftSpeed; ///< both motors start at speed 3
    double rightSpeed;
    int startFrozen = 0;
};

const WallCase kCases[] = {
    {"bookendleft_32", 120, 1, 1, 0, 0, 0, 0, 1, 0, 1, 3},
    {"bookendleft_32", 120, 0, 2, 0, 0, 1, 1, 1, 0, 1, 3}, // no gate, no condition
    {"bookendleft_32", 70, 1, 1, 0, 0, 0, 0, 0, 0, 3, 3},  // the right sensor does not count
    {"bookendleft_32", -200, 1, 1, 0, 0, 0, 0, 0, 0, 3, 3},
    {"bookendright_42", 70, 1, 2, 0, 0, 0, 0, 0, 1, 3, 1},
    {"bookendright_42", 120, 1, 2, 0, 0, 0, 0, 0, 0, 3, 3},
    {"bookendrightfreefallspecial_1009", 70, 0, 2, 0, 0, 0, 0, 0, 1, 3, 1},
    {"bookendrightfreefallspecial_1009", 70, 0, 2, 0, 0, 1, 0, 0, 0, 3, 3},
    {"bookendleftspecial1_40", 120, 1, 1, 0, 0, 0, 0, 1, 0, 3, 3},
    {"bookendleftspecial1_40", 120, 1, 2, 1, 0, 0, 0, 1, 0, 3, 3},
    {"bookendleftspecial1_40", 120, 1, 2, 0, 0, 0, 0, 0, 0, 3, 3},
    {"bookendleftspecial1_40", 120, 0, 1, 0, 0, 0, 0, 0, 0, 3, 3},
    {"bookendrightspecial1_41", 70, 1, 2, 0, 0, 0, 0, 0, 1, 3, 3},
    {"bookendrightspecial1_41", 70, 1, 1, 0, 1, 0, 0, 0, 1, 3, 3},
    {"bookendrightspecial1_41", 70, 1, 1, 0, 0, 0, 0, 0, 0, 3, 3},
    {"bookendrightspecial1_41", 70, 0, 2, 0, 0, 0, 0, 0, 0, 3, 3},
    {"bookenddeath_15", 70, 0, 2, 0, 0, 0, 0, 0, 1, 3, 3},
    {"bookenddeath_15", 70, 0, 2, 0, 0, 0, 1, 0, 0, 3, 3}, // a ghost walks through
    {"bookenddeath_15", 70, 0, 1, 0, 1, 0, 0, 0, 0, 3, 3}, // facing left: not held, even turning
    {"bookendspecialunblocker_39", 100, 1, 1, 0, 0, 0, 0, 0, 0, 3, 3, 1},
    {"bookendspecialunblocker_39", 100, 0, 1, 0, 0, 0, 0, 1, 1, 3, 3, 1},
    {"bookendspecialunblocker_39", 200, 1, 1, 0, 0, 0, 0, 1, 1, 3, 3, 1},
};

class SideWallTest : public ControlFixture, public ::testing::WithParamInterface<WallCase> {};

TEST_P(SideWallTest, FreezesItsSideOnlyWhenItsGateSensorAndConditionHold) {
    const WallCase& c = GetParam();
    place(c.symbol, "wall", 100, 0);
    start();
    world().tutOn = c.tutOn;
    facing().gotoAndStop(c.facing);
    guts().turningleft = c.turningleft;
    guts().turningright = c.turningright;
    guts().freefalling = c.freefalling;
    guts().dead = c.dead;
    body().setX(c.bodyX);
    body().DONTMOOFLEFT = c.startFrozen;
    body().DONTMOOFRIGHT = c.startFrozen;
    leftMotor().speed = 3;
    rightMotor().speed = 3;
    tick(2);
    EXPECT_EQ(body().DONTMOOFLEFT, c.blockedLeft);
    EXPECT_EQ(body().DONTMOOFRIGHT, c.blockedRight);
    EXPECT_EQ(leftMotor().speed, c.leftSpeed);
    EXPECT_EQ(rightMotor().speed, c.rightSpeed);
    EXPECT_FALSE(at("main.wall").visible());
}

INSTANTIATE_TEST_SUITE_P(Members, SideWallTest, ::testing::ValuesIn(kCases), [](const auto& row) {
    return std::string(row.param.symbol) + "_case" + std::to_string(row.index);
});

class SideWallContactTest : public ControlFixture {};

TEST_F(SideWallContactTest, TheFreezeOutlastsTheContactAndHoldsTheMotorOnlyWhileTouching) {
    place("bookendleft_32", "wall", 100, 0);
    start();
    body().setX(120);
    leftMotor().speed = 4;
    tick();
    EXPECT_EQ(body().DONTMOOFLEFT, 1);
    EXPECT_EQ(leftMotor().speed, 1);
    body().setX(400); // off the wall, say by a fall: the side stays blocked
    leftMotor().speed = 2.5;
    tick(3);
    EXPECT_EQ(body().DONTMOOFLEFT, 1);
    EXPECT_EQ(leftMotor().speed, 2.5);
}

} // namespace
