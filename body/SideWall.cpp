/*
 * Switches the body's sideways freezes when one of its sensors touches an invisible wall. Frame 1
 * registers `hitFloor`, which checks the member's gate, sensor and condition in turn before
 * applying its effect. Motor::move obeys the flags written here, and PhysicsBody::going clears the
 * one opposite to the pressed side.
 */
#include "body/SideWall.h"

#include "body/AnimationState.h"
#include "body/Motor.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

namespace game {

namespace {

bool conditionHolds(SideWall::Condition condition, const AnimationState& guts, int facing) {
    switch (condition) {
    case SideWall::Condition::None:
        return true;
    case SideWall::Condition::NotFreeFalling:
        return guts.freefalling != 1;
    case SideWall::Condition::FacingOrTurningLeft:
        // A turn under way counts as facing its goal, so a player still shown facing right but
        // turning left is blocked already.
        return facing == 1 || guts.turningleft == 1;
    case SideWall::Condition::FacingOrTurningRight:
        return facing == 2 || guts.turningright == 1;
    case SideWall::Condition::AliveFacingRight:
        return guts.dead != 1 && facing == 2;
    }
    return false;
}

} // namespace

void SideWall::frameScript(int frame) {
    if (frame == 1) {
        addFrameHandler("hitFloor", [this] { hitFloor(); });
        setVisible(false);
        stop();
    }
}

void SideWall::hitFloor() {
    GameState& root = rootOf(*this);
    PhysicsBody* body = root.stats.get();
    AnimationState* guts = root.guts.get();
    if (body == nullptr || guts == nullptr || !gateOpen(member_.gate, world_.get(*this))) {
        return;
    }
    const engine::Clip* sensor = member_.sensor == Sensor::Left    ? body->leftSensor()
                                 : member_.sensor == Sensor::Right ? body->rightSensor()
                                                                   : body->gravityClip();
    if (sensor == nullptr || !sensor->hitTest(*this) ||
        !conditionHolds(member_.condition, *guts, body->facingFrame())) {
        return;
    }
    switch (member_.effect) {
    case Effect::BlockLeft:
        body->DONTMOOFLEFT = 1;
        if (Motor* motor = body->leftMotor(); motor != nullptr && member_.holdsMotor) {
            // Motor's rise looks at `DONTMOOF` but not at the side's freeze, so a motor pushing
            // against the wall would build up speed and burst off once the freeze is lifted.
            motor->speed = 1;
        }
        break;
    case Effect::BlockRight:
        body->DONTMOOFRIGHT = 1;
        if (Motor* motor = body->rightMotor(); motor != nullptr && member_.holdsMotor) {
            motor->speed = 1;
        }
        break;
    case Effect::Unblock:
        // Lifts the two side freezes; the general `DONTMOOF` stays as it is.
        body->DONTMOOFLEFT = 0;
        body->DONTMOOFRIGHT = 0;
        break;
    }
}

} // namespace game
