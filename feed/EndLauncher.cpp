/*
 * Starts the ending and drives the pose the player is held in. EndLauncher checks the player's
 * state from a frame handler and, when everything fits, sends the animation clip to "endnest";
 * EndPose locks the player on its first frame and then moves between its loops by frame number.
 * Both classes write the animation state's cinematic flag, so the order of those writes matters.
 */
#include "feed/EndLauncher.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "player/Hand.h"
#include "player/PlayerHead.h"
#include "player/SoundBank.h"
#include "player/WornOverlay.h"
#include "state/GameState.h"

namespace game {

namespace {

Camera* cameraOf(const engine::Clip& anyClip) {
    return dynamic_cast<Camera*>(rootOf(anyClip).child("cam"));
}

} // namespace

void EndLauncher::frameScript(int frame) {
    stop();
    // Reaching the armed frame again must not attach a second test, so the handler's name is
    // looked up first.
    if (frame == kArmed && !hasFrameHandler("hitFloor")) {
        addFrameHandler("hitFloor", [this] { hitFloor(); });
    }
}

void EndLauncher::hitFloor() {
    GameState& root = rootOf(*this);
    const engine::Clip* plaque = parent() != nullptr ? parent()->find("hoh8.plaque") : nullptr;
    if (plaque == nullptr || plaque->currentFrame() != kPlaqueFull) {
        return;
    }
    PhysicsBody* body = root.stats.get();
    AnimationState* guts = root.guts.get();
    const engine::Clip* core = body != nullptr ? body->coreSensor() : nullptr;
    // The core is null whenever the body is, so this check also covers the body pointer used
    // below.
    if (core == nullptr || guts == nullptr || !core->hitTest(*this)) {
        return;
    }
    if (body->facingFrame() != 2 || guts->dead == 1 || guts->movestate > MoveState::LastOnFeet ||
        root.endtime == 1) {
        return;
    }
    guts->gotoAndStop("endnest");
    // This is the latch: the handler stays attached and keeps running each frame, and endtime at 1
    // makes it return early from now on.
    root.endtime = 1;
    Camera* cam = cameraOf(*this);
    if (cam != nullptr) {
        cam->endpush = kEndPush;
    }
    // Set after the jump to "endnest", because EndPose::lock() writes cinematic to 0 and would
    // undo an earlier 1.
    guts->cinematic = 1;
    if (cam != nullptr) {
        cam->SETSCALE = kZoom;
        cam->slowscale = kSlowZoom;
    }
}

void EndPose::lock() {
    GameState& root = rootOf(*this);
    if (AnimationState* guts = root.guts.get()) {
        guts->findOn = 0;
        guts->cinematic = 0;
        guts->jumpstate = 0;
        guts->movestate = MoveState::Locked;
        guts->turningleft = 0;
        guts->turningright = 0;
    }
    if (PhysicsBody* body = root.stats.get()) {
        body->DONTMOOF = 1;
    }
    for (const char* hand : {"FrontHand", "BackHand"}) {
        if (auto* h = dynamic_cast<Hand*>(child(hand))) {
            h->release();
        }
    }
    if (auto* head = dynamic_cast<PlayerHead*>(child("head"))) {
        head->wearGlasses(true);
        if (engine::Clip* mouth = head->child("mouth")) {
            if (engine::Clip* moustache = mouth->child("moustache")) {
                moustache->gotoAndStop(WornOverlay::kWorn);
            }
            mouth->gotoAndStop(2);
        }
    }
}

void EndPose::frameScript(int frame) {
    auto* head = dynamic_cast<PlayerHead*>(child("head"));
    switch (frame) {
    case 1:
        lock();
        break;
    case 2:
        if (head != nullptr) {
            head->raiseBrows("up1");
            if (engine::Clip* mouth = head->child("mouth")) {
                mouth->gotoAndPlay("congratulations");
            }
        }
        break;
    case 9:
        if (head != nullptr) {
            head->gotoAndPlay("ham3");
        }
        break;
    // The hold and the clap both end by returning to the hold loop, so a clap started from
    // elsewhere plays through once and falls back to holding.
    case kHoldEnd:
    case kClapEnd:
        gotoAndPlay("endholdloop");
        break;
    case 108:
    case 118:
    case 126:
        if (auto* bank = dynamic_cast<SoundBank*>(rootOf(*this).child("soundbank"))) {
            bank->playChild("footsteps");
        }
        break;
    case kDance:
        if (head != nullptr) {
            head->gotoAndPlay("banana");
        }
        break;
    // The dance repeats from its own label, with no way back to the hold from here.
    case kDanceEnd:
        gotoAndPlay("enddanceloop");
        break;
    default:
        break;
    }
}

} // namespace game
