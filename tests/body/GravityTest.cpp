// The gravity loop (two steps per displayed frame, the step x1.3 while below 32, divided by slowmo) and
// the jump arc (frames 4 to 20).
#include "BodyFixture.h"

#include <cmath>

using namespace bodytest;

namespace {

using game::MoveState;

class Gravity : public BodyFixture {
protected:
    // A body high above an empty town.
    void SetUp() override { build(0, -5000, {}); }
};

TEST_F(Gravity, AFallFromRestTakesTheStepsOfTheTable) {
    // The steps of a fall that starts from a gravity of 1.
    const double steps[] = {1.3,     1.69,    2.197,   2.8561,  3.7129,  4.8268,  6.2749, 8.1573,
                            10.6045, 13.7858, 17.9216, 23.2981, 30.2875, 39.3738, 39.3738};
    tick(4);
    anim().gotoAndStop(1);                        // held still, so that no segment rewrites `movestate`
    anim().movestate = game::MoveState::Airborne; // airborne: the walk-off test leaves the loop alone
    body()->gravity = 1;
    body()->setY(-5000);
    gravityClip().gotoAndStop(1);
    gravityClip().gotoAndPlay("comingdown"); // entering the loop takes one step at once
    double y = -5000 + 1.3;
    EXPECT_NEAR(body()->gravity, steps[0], 1e-4);
    EXPECT_NEAR(body()->y(), y, 1e-4);
    for (size_t i = 1; i + 1 < std::size(steps); i += 2) {
        tick();
        EXPECT_NEAR(body()->gravity, steps[i + 1], 1e-4) << "after step " << i + 2;
        y += body()->gravity; // checked below against the two steps of this frame
        EXPECT_NEAR(
            body()->y(),
            -5000 +
                [&] {
                    double sum = 0;
                    for (size_t k = 0; k <= i + 1; ++k) {
                        sum += steps[k];
                    }
                    return sum;
                }(),
            1e-3);
    }
}

TEST_F(Gravity, TheCapIsTestedBeforeTheStepAndSlowmoDividesOnlyTheMove) {
    struct Case {
        double start, slowmo;
        double gravityAfter; // after one step
        double moved;
    };
    const Case cases[] = {
        {31.9, 1, 41.47, 41.47}, {41.47, 1, 41.47, 41.47}, {2, 2, 2.6, 1.3}, {32, 1, 32, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        body()->gravity = c.start;
        body()->slowmo = c.slowmo;
        body()->setY(-5000);
        gravityClip().gotoAndStop(1);
        gravityClip().gotoAndStop("comingdown");
        EXPECT_NEAR(body()->gravity, c.gravityAfter, 1e-9);
        EXPECT_NEAR(body()->y(), -5000 + c.moved, 1e-9);
    }
}

TEST_F(Gravity, AHangingBodyGainsGravityButDoesNotMove) {
    tick(4); // the animation clip's start-up has run
    anim().movestate = game::MoveState::Hanging;
    body()->gravity = 1;
    const double y = body()->y();
    tick(4);
    EXPECT_DOUBLE_EQ(body()->y(), y);
    EXPECT_GT(body()->gravity, 5);
}

TEST_F(Gravity, TheArcRisesByTheTableAndHandsOverToTheLoop) {
    const double from10[] = {10,     10,     10,    10,     9.8039, 8.9127, 8.1024, 7.3658, 6.6962,
                             6.0875, 5.5341, 5.031, 4.5736, 4.1578, 3.7798, 3.4362, 3.1238};
    const double from9[] = {9,      9,      9,      9,      8.8235, 8.0214, 7.2922, 6.6292, 6.0266,
                            5.4787, 4.9807, 4.5279, 4.1162, 3.742,  3.4019, 3.0926, 2.8114};
    struct Case {
        double height;
        const double* rises;
        double total;
    };
    const Case cases[] = {{10, from10, 116.605}, {9, from9, 104.944}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        body()->setY(-5000);
        body()->gravity = 1;
        body()->jumpheight = c.height;
        world().footlocker = 1; // the arc never reads it
        gravityClip().gotoAndPlay("jumping");
        double risen = c.rises[0];
        EXPECT_NEAR(-5000 - body()->y(), risen, 1e-3);
        for (int f = 1; f < 16; ++f) {
            tick();
            risen += c.rises[f];
            EXPECT_NEAR(-5000 - body()->y(), risen, 2e-3) << "arc frame " << f + 4;
        }
        tick(); // frame 20: the last rise, then the loop's first step of 1.3
        EXPECT_NEAR(-5000 - body()->y(), c.total - 1.3, 2e-3);
        EXPECT_DOUBLE_EQ(body()->jumpheight, 10);
        EXPECT_EQ(gravityClip().currentFrame(), 2);
    }
}

TEST_F(Gravity, AWalkerWhoseStepPassesTwelveIsSentIntoTheFall) {
    tick(4);
    struct Case {
        double gravity;
        int movestate;
        int dead;
        bool falls;
    };
    const Case cases[] = {{12, MoveState::Idle, 0, false},     {12.01, MoveState::Idle, 0, true},
                          {20, MoveState::Airborne, 0, false}, {20, MoveState::Hanging, 0, false},
                          {20, MoveState::Running, 1, false},  {13, MoveState::Running, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gravity);
        anim().gotoAndStop("idle");
        anim().movestate = c.movestate;
        anim().dead = c.dead;
        anim().SMACKED = 1;
        body()->gravity = c.gravity;
        body()->fallGuy();
        EXPECT_EQ(anim().currentLabel() == "comingdown0", c.falls);
        EXPECT_EQ(anim().SMACKED, c.falls ? 0 : 1);
    }
}

} // namespace
