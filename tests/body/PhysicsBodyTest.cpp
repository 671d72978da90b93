// The body's direction entry points (the cases of goingleft) and its own alive / dead timeline.
#include "BodyFixture.h"

using namespace bodytest;

namespace {

using game::MoveState;

class Body : public BodyFixture {
protected:
    // Five frames let the animation clip finish its start-up before it is parked on "idle", the
    // label from which every row below starts.
    void SetUp() override {
        build(0, 0, {{"floorflat_21", -500, -54, 1000, 80}});
        tick(5);
        anim().gotoAndStop("idle");
    }
};

// Facing 1 is left and 2 is right. Several conditions can hold at once, so the order decides:
// stopping while facing right gives "idleturn" (c), although a stop facing left would run back
// (e). No frame runs between the call and the checks, so they see the effect of `goingleft()`
// alone.
TEST_F(Body, GoingLeftPicksTheFirstCaseThatHolds) {
    struct Case {
        const char* what;
        int facing, movestate, turningleft, turningright, blockedLeft, onestep;
        // "idle" can also mean that no jump happened, so the columns after it separate such rows;
        // case e differs from the airborne row by `runback` 1.
        const char* label; // the animation clip's label afterwards
        int dontmoof, turningleftAfter, turningrightAfter, runback;
    };
    const Case cases[] = {
        {"running left: only the motor", 1, MoveState::Running, 0, 0, 0, 0, "idle", 0, 0, 0, 0},
        {"a: run turn", 2, MoveState::Running, 0, 0, 0, 0, "runturn", 0, 1, 0, 0},
        // Running left with a turn to the right pending: the running-left test comes first, so the
        // turn goes on.
        {"running left, turn pending", 1, MoveState::Running, 0, 1, 0, 0, "idle", 0, 0, 1, 0},
        {"c: turn from standing", 2, MoveState::Idle, 0, 0, 0, 0, "idleturn", 1, 1, 0, 0},
        {"c before e while stopping", 2, MoveState::Stopping, 0, 0, 0, 0, "idleturn", 1, 1, 0, 0},
        {"d: a turn from standing called off", 1, MoveState::TurningFromIdle, 0, 1, 0, 0, "idle", 1, 0, 0, 0},
        {"e: a stop runs back", 1, MoveState::Stopping, 0, 0, 0, 0, "idle", 0, 0, 0, 1},
        {"f: a run starts", 1, MoveState::Idle, 0, 0, 0, 0, "run", 0, 0, 0, 0},
        {"blocked on the left: no run", 1, MoveState::Idle, 0, 0, 1, 0, "idle", 0, 0, 0, 0},
        {"after a single step: no run", 1, MoveState::Idle, 0, 0, 0, 1, "idle", 0, 0, 0, 0},
        {"airborne: nothing", 2, MoveState::Airborne, 0, 0, 0, 0, "idle", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        body()->facingClip()->gotoAndStop(c.facing);
        anim().gotoAndStop("idle");
        // Set after the jump to "idle", so that nothing done on arrival there can replace the
        // row's state. The rows share one body, so every input is written again; a `DONTMOOF` of 1
        // left by case c would otherwise reach the next row.
        anim().movestate = c.movestate;
        anim().turningleft = c.turningleft;
        anim().turningright = c.turningright;
        anim().runback = 0;
        anim().onestep = c.onestep;
        body()->DONTMOOF = 0;
        body()->DONTMOOFLEFT = c.blockedLeft;
        // Starts blocked in every row because the call must lift the right-hand freeze even when
        // it does nothing else, as in the airborne row.
        body()->DONTMOOFRIGHT = 1;
        body()->goingleft();
        EXPECT_EQ(anim().currentLabel(), c.label);
        EXPECT_EQ(body()->DONTMOOF, c.dontmoof);
        EXPECT_EQ(anim().turningleft, c.turningleftAfter);
        EXPECT_EQ(anim().turningright, c.turningrightAfter);
        EXPECT_EQ(anim().runback, c.runback);
        EXPECT_EQ(body()->DONTMOOFRIGHT, 0);
        EXPECT_EQ(leftMotor().currentFrame(), game::Motor::kStartFrame);
        // A run turn also sends the opposite motor into its decay, so the old movement fades while
        // the left motor starts.
        if (std::string(c.label) == "runturn") {
            EXPECT_EQ(rightMotor().currentFrame(), game::Motor::kDecayFrame);
        }
    }
}

TEST_F(Body, ItsTimelineRestsOnAliveAndTheDeadLabelMakesAGhost) {
    tick(10); // fourteen frames after it was created
    EXPECT_EQ(body()->currentLabel(), "alive");
    EXPECT_FALSE(body()->playing());
    EXPECT_EQ(anim().dead, 0);
    // Arriving on "dead" sets the flag at once, without a frame passing, and stopping there keeps
    // the ghost state. Playing on from the same label is what brings the body back and clears the
    // flag.
    body()->gotoAndStop("dead");
    EXPECT_EQ(anim().dead, 1);
    body()->gotoAndPlay("dead"); // the rebirth plays on from "dead" back to "alive"
    tick(14);
    EXPECT_EQ(body()->currentLabel(), "alive");
    EXPECT_EQ(anim().dead, 0);
}

} // namespace
