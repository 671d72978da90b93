/*
 * Tests the head sensor against this ceiling in each frame and, on a bump, drives the gravity
 * clip, the animation clip and the motors together. The cheap state checks come first, the hit
 * test last.
 */
#include "body/CeilingBlocker.h"

#include "body/AnimationState.h"
#include "body/Motor.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

namespace game {

namespace {

// Each motor may be absent, and is reset independently of the other.
void resetMotors(PhysicsBody& body) {
    if (Motor* right = body.rightMotor()) {
        right->speed = 1;
    }
    if (Motor* left = body.leftMotor()) {
        left->speed = 1;
    }
}

} // namespace

void CeilingBlocker::frameScript(int frame) {
    if (frame == 1) {
        addFrameHandler("blocker", [this] { blocker(); });
        if (member_.hidesItself) {
            setVisible(false);
        }
        stop();
    }
}

void CeilingBlocker::blocker() {
    GameState& root = rootOf(*this);
    PhysicsBody* body = root.stats.get();
    AnimationState* guts = root.guts.get();
    if (body == nullptr || guts == nullptr || !gateOpen(member_.gate, world_.get(*this)) ||
        guts->blockCheck != 1) {
        return;
    }
    if (member_.condition == Condition::FacingRight && body->facingFrame() != 2) {
        return;
    }
    const engine::Clip* head = guts->headSensor();
    if (head == nullptr || !head->hitTest(*this)) {
        return;
    }
    if (engine::Clip* gravity = body->gravityClip()) {
        gravity->gotoAndPlay("comingdown");
    }
    // A label's first frame runs inside `gotoAndPlay`, so the order decides whether that frame
    // sees the motors already at speed 1. Here they are reset before it, in the common path after
    // it.
    if (member_.leapFall) {
        resetMotors(*body);
        guts->gotoAndPlay(guts->leaping == 1 ? "comingdown2" : "comingdown1");
        return;
    }
    guts->gotoAndPlay("comingdown1");
    resetMotors(*body);
}

} // namespace game
