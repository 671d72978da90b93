#include "body/Gravity.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "body/WorldAreas.h"
#include "state/GameState.h"

namespace game {

PhysicsBody* Gravity::body() const {
    return body_.get(*this);
}

void Gravity::gravityStep() {
    PhysicsBody* b = body();
    if (!b) {
        return;
    }
    if (const WorldAreas* world = world_.get(*b); world && world->footlocker != 0) {
        return;
    }
    if (b->gravity < kGravityCap) {
        b->gravity *= b->velocity;
    }
    const AnimationState* anim = guts_.get();
    if (!anim || anim->movestate != MoveState::Hanging) {
        b->setY(b->y() + b->gravity / b->slowmo);
    }
}

void Gravity::frameScript(int frame) {
    if (frame == 1) {
        if (AnimationState* anim = rootOf(*this).guts.get()) {
            guts_.bind(*anim);
        }
        return;
    }
    // A hang point that catches the body stops this clip from its per-frame handler, after the
    // advance has already queued this frame's script, and the hang entry has pinned the body: the
    // stopped clip neither rises, falls nor loops, so the body stays where the hang put it.
    if (const AnimationState* anim = guts_.get();
        anim && anim->movestate == MoveState::Hanging && !playing()) {
        return;
    }
    PhysicsBody* b = body();
    if (frame == 2 || frame == 3) {
        gravityStep();
        if (frame == 3) {
            gotoAndPlay(kLoopFrame);
        }
        return;
    }
    if (!b) {
        return;
    }
    if (frame == 8) {
        b->jumpheight /= 1.02;
    } else if (frame >= 9) {
        b->jumpheight /= 1.1;
    }
    b->setY(b->y() - b->jumpheight);
    if (frame == kArcLast) {
        b->jumpheight = b->startjumpheight;
        gotoAndPlay("comingdown");
    }
}

} // namespace game
