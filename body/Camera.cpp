/*
 * Places the camera and the world in frame 1, then eases both a little further in each frame. The
 * step reads the body's position, gravity and facing, and moves by a fraction of the remaining
 * distance, so a larger divisor means a slower move. Scale and the camera's own y use the `speed`
 * left by the previous step; the world's y uses the new one.
 */
#include "body/Camera.h"

#include "body/AnimationState.h"
#include "body/FacingClip.h"
#include "body/PhysicsBody.h"
#include "body/WorldAreas.h"
#include "state/GameState.h"

#include <nlohmann/json.hpp>

namespace game {

void Camera::frameScript(int frame) {
    if (frame != 1) {
        return;
    }
    // Resets only the fields part of the object; the clip itself and its path references are
    // untouched.
    static_cast<CameraFields&>(*this) = CameraFields{};
    // Must be read before `setX` below, or the look-ahead would be measured from `kStartX`.
    startpush = x();
    engine::Clip* world = child("main");
    newx = world ? world->x() : 0;
    setScale(kStartScale);
    if (const PhysicsBody* body = rootOf(*this).stats.get(); body && world) {
        // Jumps straight to the body, so the first view needs no easing: a body at y 500 puts the
        // world at 130 - 500 = -370.
        world->setX(-body->x());
        world->setY(VLOOK - body->y());
    }
    setX(kStartX);
    setY(kStartY);
    addFrameHandler("mainEngine", [this] { mainEngine(); });
    stop();
}

void Camera::mainEngine() {
    WorldAreas* world = world_.get(*this);
    const PhysicsBody* body = rootOf(*this).stats.get();
    if (!world || !body) {
        return;
    }
    engine::Clip* tint = tint_.get(rootOf(*this));
    oldx = world->x();

    // With the defaults 100 * 1.2 / 100 = 1.2, so the zoom eases down from the starting 1.6.
    const double target = SETSCALE * SETSCALEADJUST / 100;
    setScale(scaleX() + (target - scaleX()) / (speed + slowscale));

    setY(y() + (SETVADJUST - y()) / speed / 4 / slowmo);
    if (tint) {
        tint->setY(y());
    }

    const AnimationState* anim = body->animation();
    const bool turnLeft = anim && anim->turningleft == 1;
    const bool turnRight = anim && anim->turningright == 1;
    const int facing = body->facingFrame();
    const double leftPush = startpush + pushdistance;
    const double rightPush = startpush - (pushdistanceright + endpush);
    // A flagged turn outranks the frame shown, so the view starts to shift before the flip. With
    // the defaults the targets are `startpush` + 105 and `startpush` - 185.
    if (turnLeft) {
        push = leftPush;
    } else if (turnRight) {
        push = rightPush;
    } else if (facing == FacingClip::kFacesLeft) {
        push = leftPush;
    } else if (facing == FacingClip::kFacesRight) {
        push = rightPush;
    }
    const bool towardRight = facing == FacingClip::kFacesRight || turnRight;
    const bool towardLeft = facing == FacingClip::kFacesLeft || turnLeft;
    const double bx = body->x();
    const bool held = (bx < kLookLeft && towardRight) || (bx > kLookRight && towardLeft);
    if (!held) {
        setX(x() + (push - x()) / 30);
        if (tint) {
            tint->setX(x());
        }
    }

    // Faster falls tighten the follow: gravity 1 gives about 9.86, gravity 35 gives 5. Above 59.5
    // the floor of 1.5 applies, which keeps the divisor from reaching zero or overshooting.
    speed = 10 - body->gravity / 7;
    if (speed < 1.5) {
        speed = 1.5;
    }

    if (Yoverride != 1) {
        world->setY(world->y() + ((VLOOK - body->y()) - world->y()) / speed);
    }

    // Past a limit the world eases slowly to that limit's position. Exactly on a limit no branch
    // runs and x stays.
    if (bx > kFollowLeft && bx < kFollowRight) {
        world->setX(world->x() + (-bx - world->x()) / 6);
    } else if (bx < kFollowLeft) {
        world->setX(world->x() + (-kFollowLeft - world->x()) / 30);
    } else if (bx > kFollowRight) {
        world->setX(world->x() + (-kFollowRight - world->x()) / 30);
    }

    newx = world->x();
    world->footlocker = 0;
}

void Camera::dumpFields(nlohmann::json& out) const {
    out["SETSCALE"] = SETSCALE;
    out["SETSCALEADJUST"] = SETSCALEADJUST;
    out["SETVADJUST"] = SETVADJUST;
    out["slowscale"] = slowscale;
    out["slowmo"] = slowmo;
    out["speed"] = speed;
    out["push"] = push;
    out["Yoverride"] = Yoverride;
    out["lockjump"] = lockjump;
    out["oldx"] = oldx;
    out["newx"] = newx;
}

} // namespace game
