/*
 * Steps the body sideways by `speed` and ramps that speed through the clip's own frames.
 * PhysicsBody::going enters at frame 2, or at frame 4 for the motor being turned away from. Frame
 * 3 loops while the direction is held, and frame 5 loops until the speed is back to 1.
 */
#include "body/Motor.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"

namespace game {

PhysicsBody* Motor::body() const {
    return body_.get(*this);
}

void Motor::move() {
    PhysicsBody* b = body();
    if (!b || b->DONTMOOF == 1) {
        return;
    }
    if (side_ == Side::Left) {
        if (b->DONTMOOFLEFT != 1) {
            b->setX(b->x() - speed);
        }
    } else if (b->DONTMOOFRIGHT != 1) {
        b->setX(b->x() + speed);
    }
}

void Motor::frameScript(int frame) {
    PhysicsBody* b = body();
    switch (frame) {
    case 1:
        speed = 1;
        stop();
        break;
    case 2:
        if (speed < 1) {
            speed = 1;
        }
        move();
        break;
    case 3: {
        if (speed < 1) {
            speed = 1;
        }
        move();
        const bool left = side_ == Side::Left;
        const int held = b ? (left ? b->leftpressed : b->rightpressed) : 0;
        const int wanted = left ? 1 : 2;
        if (b && held == 1 && b->facingFrame() == wanted) {
            // The limit is tested before the rise, so a speed can end slightly above it: 7.65
            // against a `topspeed` of 8 becomes 8.15.
            if (speed < b->topspeed && b->DONTMOOF != 1) {
                speed += kRise;
            }
            gotoAndPlay(kStartFrame);
        }
        break;
    }
    case 4: {
        const AnimationState* anim = b ? b->animation() : nullptr;
        // During a turn to the other side the speed is held until `halfturn` is 1, so the body
        // slides on at its old pace.
        const int otherTurn = anim ? (side_ == Side::Left ? anim->turningright : anim->turningleft) : 0;
        const bool held = anim && otherTurn == 1 && anim->halfturn != 1;
        if (!held) {
            // From 2 the speed goes 1.65, 1.3, then 0.95, which is raised to 1.
            speed -= kDecay;
            if (speed < 1) {
                speed = 1;
            }
        }
        move();
        break;
    }
    case 5:
        move();
        if (speed > 1) {
            gotoAndPlay(kDecayFrame);
        }
        break;
    default:
        break;
    }
}

} // namespace game
