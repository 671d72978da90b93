/*
 * Runs the elevator as a loop between two clips. The car's per-frame check decides whether the
 * body is carried and plays or steps back the ride; the ride's frame scripts then move the
 * pictures and set or release the body's locks. They share `elevatorUP` (armed) and
 * `elevatorgoing` (carrying) on the root.
 */
#include "world/Elevator.h"

#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "state/GameState.h"
#include "world/World.h"

namespace game {

void ElevatorRide::showCar(int frame) {
    if (parent() == nullptr) {
        return;
    }
    // The paths start at the ride's parent; a picture that is not found is skipped.
    for (const engine::PathRef<>& car : pictures_) {
        if (engine::Clip* picture = car.get(*parent())) {
            picture->gotoAndStop(frame);
        }
    }
}

void ElevatorRide::frameScript(int frame) {
    showCar(frame);
    GameState& root = rootOf(*this);
    PhysicsBody* body = root.stats.get();
    AnimationState* guts = root.guts.get();
    switch (frame) {
    case 1:
        stop();
        break;
    case 2:
        if (root.elevatorgoing == 1) {
            root.elevatorused = 1;
            if (guts != nullptr) {
                guts->NOJUMP = 1;
            }
            if (body != nullptr) {
                body->setX(kCarMiddleX);
                body->lockYcam = 0;
            }
        }
        break;
    case 3:
    case 4:
        if (root.elevatorgoing == 1 && body != nullptr) {
            body->lockYcam = 0;
        }
        break;
    case kFrames - 1:
        // The way up passes this frame too, but with `elevatorgoing` at 1, so the car stays armed.
        if (root.elevatorgoing != 1) {
            root.elevatorUP = 0;
            if (engine::Clip* sfx = child("elevatorsfx")) {
                sfx->gotoAndPlay("elevatordown");
            }
        }
        break;
    case kFrames:
        if (body != nullptr) {
            body->DONTMOOFLEFT = 0;
            body->DONTMOOFRIGHT = 0;
        }
        if (guts != nullptr) {
            guts->NOJUMP = 0;
        }
        break;
    default:
        break;
    }
}

void ElevatorCar::frameScript(int frame) {
    if (frame == 1) {
        if (!hasFrameHandler("hitFloor")) {
            addFrameHandler("hitFloor", [this] { hitFloor(); });
        }
        stop();
    }
}

void ElevatorCar::hitFloor() {
    GameState& root = rootOf(*this);
    PhysicsBody* body = root.stats.get();
    AnimationState* guts = root.guts.get();
    engine::Clip* ride = parent();
    if (body == nullptr || guts == nullptr || ride == nullptr) {
        return;
    }
    const engine::Clip* foot = body->gravityClip();
    if (root.elevatorUP != 1 || foot == nullptr || !foot->hitTest(*this)) {
        // Cleared before the steps back, because frame 115 reads it to tell the way down. Two
        // single steps, since a jump from 116 to 114 would miss that frame.
        root.elevatorgoing = 0;
        ride->prevFrame();
        ride->prevFrame();
        return;
    }
    const double surface = ride->y() + y() + kSurface;
    // Y grows downwards. With the surface at 0 and gravity 10, a body at -30 or lower is set on
    // it, one at -31 keeps falling.
    if (surface - body->y() <= body->gravity * 3 && guts->movestate != MoveState::Hanging) {
        body->gravity = 1;
        body->setY(surface);
    }
    if (guts->cinematic != 1) {
        if (Camera* cam = camera_.get(root)) {
            cam->SETVADJUST = kFramingVAdjust;
            cam->SETSCALE = kFramingScale;
        }
    }
    body->footsound = kMetalSteps;
    // On frame 116 the walking locks are left alone, or they would undo the release made by the
    // ride's last frame.
    if (ride->currentFrame() != ElevatorRide::kFrames) {
        ride->play();
        body->DONTMOOFLEFT = 1;
        body->DONTMOOFRIGHT = 1;
        root.elevatorgoing = 1;
    } else {
        ride->stop();
    }
    root.tweetmove = 10;
    if (World* world = world_.get(*ride)) {
        world->upfloorsOn = 1;
    }
    if (engine::Clip* shadow = guts->shadow()) {
        shadow->setVisible(false);
    }
}

void ElevatorGlint::frameScript(int frame) {
    // The flag is read on frame 1 only, so a glint already past it plays on until it enters frame
    // 1 again.
    if (frame == 1 && rootOf(*this).elevatorused == 1) {
        stop();
    } else if (frame == 1) {
        play();
    }
}

} // namespace game
