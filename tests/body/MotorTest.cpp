// The motors: speed rises by 0.5 once per held frame up to the body's topspeed and the body moves by
// speed twice per frame; a release decays speed by 0.35 a frame, still moving twice.
#include "BodyFixture.h"

using namespace bodytest;

namespace {

class Motors : public BodyFixture {
protected:
    // The body stands on a long street floor, facing right (the flip clip's start).
    void SetUp() override {
        build(0, 0, {{"floorflat2_22", -5000, -54, 10000, 80}});
        tick(5); // the animation clip's start-up
    }
    // What the pad does while right is held: the flag and one call per frame.
    void holdRight() {
        body()->rightpressed = 1;
        body()->leftpressed = 0;
        body()->goingright();
    }
};

TEST_F(Motors, HeldRightRaisesSpeedByHalfOncePerFrameUpToTopspeedAndMovesTwice) {
    struct Case {
        double topspeed;
        std::vector<double> speeds; // after each held frame
    };
    const Case cases[] = {
        {2, {1.5, 2, 2, 2}},
        {4, {1.5, 2, 2.5, 3, 3.5, 4, 4, 4}},
        {4.5, {1.5, 2, 2.5, 3, 3.5, 4, 4.5, 4.5}},
        {3.2, {1.5, 2, 2.5, 3, 3.5, 3.5}}, // rises stop once at or above the cap: ends above it
    };
    // The motor alone: the animation clip, held on its script-less frame 1, sets no speed caps.
    anim().gotoAndStop(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topspeed);
        body()->setX(0);
        rightMotor().speed = 1;
        body()->topspeed = c.topspeed;
        holdRight(); // the press: the motor restarts on frame 2 and moves once at speed 1
        double x = 1;
        EXPECT_DOUBLE_EQ(body()->x(), x);
        double before = 1;
        for (double expected : c.speeds) {
            tick();
            holdRight();
            EXPECT_DOUBLE_EQ(rightMotor().speed, expected);
            x += before + expected; // frame 3 moves at the old speed, frame 2 at the new one
            EXPECT_DOUBLE_EQ(body()->x(), x);
            before = expected;
        }
        body()->rightpressed = 0;
        tick(20);
    }
}

TEST_F(Motors, AReleaseDecaysSpeedByAThirdOfAPixelPerFrameWhileStillMovingTwice) {
    body()->topspeed = 4;
    holdRight();
    for (int i = 0; i < 8; ++i) {
        tick();
        holdRight();
    }
    ASSERT_DOUBLE_EQ(rightMotor().speed, 4);
    body()->rightpressed = 0;
    tick(); // frame 3 finds the direction released and plays on
    const double start = body()->x();
    tick(); // frame 4: the first decay, one move
    EXPECT_NEAR(rightMotor().speed, 4 - 0.35, 1e-9);
    EXPECT_NEAR(body()->x(), start + 3.65, 1e-9);
    const double before = body()->x();
    tick(); // frame 5 moves, loops to 4: decay and a second move
    EXPECT_NEAR(rightMotor().speed, 3.3, 1e-9);
    EXPECT_NEAR(body()->x(), before + 3.65 + 3.3, 1e-9);
    tick(20);
    EXPECT_DOUBLE_EQ(rightMotor().speed, 1);
    EXPECT_EQ(rightMotor().currentFrame(), 1);
    EXPECT_FALSE(rightMotor().playing());
}

TEST_F(Motors, FreezesStopTheMovesButTheFrozenMotorStillRisesOnlyWhenNotFullyFrozen) {
    body()->topspeed = 4;
    body()->DONTMOOFRIGHT = 1; // a wall on the right: no move, but the rise goes on
    holdRight();
    body()->DONTMOOFRIGHT = 1;
    const double x = body()->x();
    for (int i = 0; i < 3; ++i) {
        tick();
        body()->rightpressed = 1; // held, without the pad's call that would clear the left freeze only
    }
    EXPECT_DOUBLE_EQ(body()->x(), x);
    EXPECT_DOUBLE_EQ(rightMotor().speed, 2.5);
    body()->DONTMOOF = 1; // fully frozen: neither moves nor rises
    tick(3);
    EXPECT_DOUBLE_EQ(body()->x(), x);
    EXPECT_DOUBLE_EQ(rightMotor().speed, 2.5);
}

TEST_F(Motors, RightIsRestartedOnlyWhenTheFacingMatches) {
    // Facing left (flip clip on frame 1), a held right still moves at 1 but never rises.
    body()->facingClip()->gotoAndStop(1);
    anim().movestate = game::MoveState::Locked; // locked: goingright does nothing beyond the restart
    body()->topspeed = 4;
    for (int i = 0; i < 4; ++i) {
        holdRight();
        tick();
    }
    EXPECT_DOUBLE_EQ(rightMotor().speed, 1);
}

} // namespace
