/*
 * Turns the pad's direction calls and the current fall step into motor, freeze and animation
 * changes. `going` restarts the pressed side's motor, then reacts according to `movestate`, the
 * facing frame and the turn flags. `fallGuy`, registered on frame 1, breaks off walking when
 * `gravity` passes its limit. Both work by sending the animation clip to a label, and both share
 * its two turn flags.
 */
#include "body/PhysicsBody.h"

#include "body/AnimationState.h"
#include "body/FacingClip.h"
#include "body/Motor.h"
#include "state/GameState.h"

#include <nlohmann/json.hpp>

namespace game {

Motor* PhysicsBody::leftMotor() const {
    return leftMotor_.get(*this);
}

Motor* PhysicsBody::rightMotor() const {
    return rightMotor_.get(*this);
}

engine::Clip* PhysicsBody::facingClip() const {
    return facing_.get(*this);
}

AnimationState* PhysicsBody::animation() const {
    return animation_.get(*this);
}

engine::Clip* PhysicsBody::gravityClip() const {
    return gravity_.get(*this);
}

int PhysicsBody::facingFrame() const {
    const engine::Clip* flip = facingClip();
    // 0 equals neither side's frame, so a caller comparing it with a side gets no match.
    return flip ? flip->currentFrame() : 0;
}

void PhysicsBody::goingleft() {
    going(true);
}

void PhysicsBody::goingright() {
    going(false);
}

// One routine for both directions: `toLeft` picks the motor, the facing and the flags of that side.
void PhysicsBody::going(bool toLeft) {
    // A wall does not clear the freeze it sets, so pressing away from it lifts it here: going left
    // clears `DONTMOOFRIGHT`. This happens even when the motor or the animation clip is absent.
    Motor* own = toLeft ? leftMotor() : rightMotor();
    Motor* other = toLeft ? rightMotor() : leftMotor();
    if (own) {
        // Frame 2 keeps a speed already above 1, so the pad's repeated calls do not throw away
        // what the motor has built up.
        own->gotoAndPlay(Motor::kStartFrame);
    }
    (toLeft ? DONTMOOFRIGHT : DONTMOOFLEFT) = 0;
    AnimationState* anim = animation();
    if (!anim) {
        return;
    }
    const int towardFrame = toLeft ? FacingClip::kFacesLeft : FacingClip::kFacesRight;
    const bool facingToward = facingFrame() == towardFrame;
    // References, so the branches below write the animation clip's own flags.
    int& turnToward = toLeft ? anim->turningleft : anim->turningright;
    int& turnAway = toLeft ? anim->turningright : anim->turningleft;
    const int blockedToward = toLeft ? DONTMOOFLEFT : DONTMOOFRIGHT;
    const int ms = anim->movestate;
    if (facingToward && ms == MoveState::Running) {
        return;
    }
    if (!facingToward && turnToward != 1 && ms == MoveState::Running) { // a: a run turn
        anim->gotoAndPlay("runturn");
        // The pad repeats the call while the direction is held; without this flag the turn would
        // restart at its label each time.
        turnToward = 1;
        if (other) {
            // The old side's motor goes to its decay, where it holds its speed until the turn's
            // `halfturn`, so the body skids before it reverses.
            other->gotoAndPlay(Motor::kDecayFrame);
        }
    } else if (facingToward && turnAway == 1 && ms == MoveState::Running) { // b: a run turn called off
        turnAway = 0;
    } else if (!facingToward && turnToward != 1 &&
               (ms == MoveState::Idle || ms == MoveState::Stopping)) { // c: a turn from standing
        // The body stands still while it turns; the freeze also stops Motor from raising its speed
        // meanwhile.
        DONTMOOF = 1;
        turnToward = 1;
        anim->gotoAndPlay("idleturn");
    } else if (ms == MoveState::TurningFromIdle && turnToward != 1) { // d: a turn from standing called off
        DONTMOOF = 1;
        turnAway = 0;
    } else if (ms == MoveState::Stopping && blockedToward != 1) { // e: the stop turns back into a run
        anim->runback = 1;
    } else if (ms == MoveState::Idle && blockedToward != 1 && anim->onestep != 1) { // f: a run starts
        // Lifts the general freeze that a turn from standing or a standing jump sets; otherwise
        // the run would play on the spot.
        DONTMOOF = 0;
        anim->gotoAndPlay("run");
    }
}

void PhysicsBody::fallGuy() {
    AnimationState* anim = animation();
    // A step of exactly 12 does not start a fall. The airborne test keeps a fall under way from
    // being restarted on each call.
    if (!anim || !(gravity > kFallStartGravity) || anim->movestate == MoveState::Airborne ||
        anim->movestate == MoveState::Hanging || anim->dead == 1) {
        return;
    }
    anim->SMACKED = 0;
    anim->gotoAndPlay("comingdown0");
    if (engine::Clip* loop = gravityClip()) {
        // The gravity clip has its own fall label and must be sent along with the animation, as in
        // TouchPad::goDownTouch.
        loop->gotoAndPlay("comingdown");
    }
    engine::Clip* flip = facingClip();
    if (anim->turningright == 1) {
        if (flip) {
            flip->gotoAndStop(FacingClip::kFacesRight);
        }
        anim->turningright = 0;
    } else if (anim->turningleft == 1) {
        if (flip) {
            flip->gotoAndStop(FacingClip::kFacesLeft);
        }
        anim->turningleft = 0;
    }
}

void PhysicsBody::frameScript(int frame) {
    switch (frame) {
    case 1:
        // Assigning the base part resets those fields at once and leaves `leftpressed` and
        // `rightpressed` alone, since they are declared outside it.
        static_cast<PhysicsBodyFields&>(*this) = PhysicsBodyFields{};
        addFrameHandler("fallGuy", [this] { fallGuy(); });
        // Hidden but kept, because SideWall and TriggerZone test against these clips as sensors.
        for (const char* name : {"core", "left", "right", "jump"}) {
            if (engine::Clip* c = child(name)) {
                c->setVisible(false);
            }
        }
        break;
    case kAliveFrame:
        if (AnimationState* anim = animation()) {
            anim->dead = 0;
        }
        stop();
        break;
    case kDeadFrame:
        if (AnimationState* anim = animation()) {
            anim->dead = 1;
        }
        stop();
        break;
    case kFrames:
        // Without this jump the timeline would play on to frame 1 and reset the fields.
        gotoAndStop("alive");
        break;
    default:
        break;
    }
}

void PhysicsBody::dumpFields(nlohmann::json& out) const {
    out["gravity"] = gravity;
    out["topspeed"] = topspeed;
    // An absent motor is written as 0, so the key is present either way.
    out["leftSpeed"] = leftMotor() ? leftMotor()->speed : 0.0;
    out["rightSpeed"] = rightMotor() ? rightMotor()->speed : 0.0;
    out["facing"] = facingFrame();
    out["DONTMOOF"] = DONTMOOF;
    out["DONTMOOFLEFT"] = DONTMOOFLEFT;
    out["DONTMOOFRIGHT"] = DONTMOOFRIGHT;
    out["footsound"] = footsound;
    out["slowmo"] = slowmo;
}

} // namespace game
