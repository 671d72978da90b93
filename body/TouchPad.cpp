/*
 * Turns touches on the four buttons into pressed flags, motor calls and ledge moves. A left or
 * right press sets the body's flags, calls its entry point and jumps to that side's loop, which
 * repeats the call until both flags are 0. A release clears its flag and leaves the timeline
 * alone; the loop's second frame then finds its way back to rest. Up and down act once per press
 * on the animation clip, without moving the pad's timeline.
 */
#include "body/TouchPad.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

namespace game {

namespace {

// Each loop is two frames long: the named frame makes the call, and the one after it decides
// whether to go round again.
constexpr int kRestFrame = 1;
constexpr int kBackToRestFrame = 2;
constexpr int kLeftLoopFrame = 3;
constexpr int kRightLoopFrame = 5;

} // namespace

void TouchPad::frameScript(int frame) {
    GameState& root = rootOf(*this);
    switch (frame) {
    case kRestFrame:
        // The loops end here too, so letting go of left also clears an up or down flag still set.
        upPressed = 0;
        downPressed = 0;
        if (PhysicsBody* body = root.stats.get()) {
            body->leftpressed = 0;
            body->rightpressed = 0;
        }
        attachButton("buttUp", &TouchPad::goUpTouch, &TouchPad::stopUpTouch);
        attachButton("buttDown", &TouchPad::goDownTouch, &TouchPad::stopDownTouch);
        attachButton("buttLeft", &TouchPad::goLeftTouch, &TouchPad::stopLeftTouch);
        attachButton("buttRight", &TouchPad::goRightTouch, &TouchPad::stopRightTouch);
        for (const char* visual : {"upG", "downG", "leftG", "rightG"}) {
            if (engine::Clip* v = child(visual)) {
                // The visuals lie over the buttons and would otherwise take the touches meant for
                // them.
                v->setTouchEnabled(false);
            }
        }
        stop();
        break;
    case kBackToRestFrame:
        // Frame 1 has to be entered again for its script to clear the flags and stop the pad.
        gotoAndPlay(kRestFrame);
        break;
    case kLeftLoopFrame:
        if (PhysicsBody* body = root.stats.get()) {
            body->goingleft();
        }
        break;
    case kLeftLoopFrame + 1:
        repeatOrRest(kLeftLoopFrame);
        break;
    case kRightLoopFrame:
        if (PhysicsBody* body = root.stats.get()) {
            body->goingright();
        }
        break;
    case kRightLoopFrame + 1:
        repeatOrRest(kRightLoopFrame);
        break;
    default:
        break;
    }
}

void TouchPad::repeatOrRest(int loopFrame) {
    const PhysicsBody* body = rootOf(*this).stats.get();
    // Either flag keeps the loop going, and a missing body ends it.
    if (body == nullptr || (body->leftpressed == 0 && body->rightpressed == 0)) {
        gotoAndStop(kBackToRestFrame);
    } else {
        gotoAndPlay(loopFrame);
    }
}

void TouchPad::attachButton(std::string_view button, void (TouchPad::*press)(), void (TouchPad::*release)()) {
    // A missing button is skipped and the others are still attached.
    engine::Clip* b = child(button);
    if (b == nullptr) {
        return;
    }
    // The handlers go with the button; they reach the pad through a reference, never a kept pointer.
    engine::ClipRef<TouchPad> self;
    self.bind(*this);
    // Wraps a member function as a handler with its own copy of the reference; when that gives no
    // pad, the touch does nothing.
    auto call = [self](void (TouchPad::*fn)()) {
        return [self, fn] {
            if (TouchPad* pad = self.get()) {
                (pad->*fn)();
            }
        };
    };
    // A finger sliding from left to right without lifting releases the one button and presses the
    // other.
    b->addTouchHandler(engine::TouchEvent::Begin, "press", call(press));
    b->addTouchHandler(engine::TouchEvent::RollOver, "press", call(press));
    b->addTouchHandler(engine::TouchEvent::End, "release", call(release));
    b->addTouchHandler(engine::TouchEvent::RollOut, "release", call(release));
}

void TouchPad::goUpTouch() {
    // Set before the clip is looked at, so PressVisual shows the press even when there is nothing
    // to climb.
    upPressed = 1;
    GameState& root = rootOf(*this);
    AnimationState* guts = root.guts.get();
    if (guts != nullptr && guts->hanging == 1) {
        guts->gotoAndPlay("climb1");
    }
}

void TouchPad::stopUpTouch() {
    upPressed = 0;
}

void TouchPad::goDownTouch() {
    downPressed = 1;
    GameState& root = rootOf(*this);
    AnimationState* guts = root.guts.get();
    if (guts == nullptr || guts->hanging != 1) {
        return;
    }
    if (PhysicsBody* body = root.stats.get()) {
        // The drop takes two clips: the gravity clip to bring the body down and the animation clip
        // to show it.
        if (engine::Clip* gravity = body->child("jump")) {
            gravity->gotoAndPlay("comingdown");
        }
    }
    guts->gotoAndPlay("comingdown3");
}

void TouchPad::stopDownTouch() {
    downPressed = 0;
}

void TouchPad::goLeftTouch() {
    PhysicsBody* body = rootOf(*this).stats.get();
    if (body == nullptr) {
        return;
    }
    // The newest press wins: with right held at 1, pressing left gives left 1 and right 0. Motor's
    // frame 3 and `repeatOrRest` both read these flags.
    body->leftpressed = 1;
    body->rightpressed = 0;
    body->goingleft();
    gotoAndPlay(kLeftLoopFrame);
}

void TouchPad::stopLeftTouch() {
    if (PhysicsBody* body = rootOf(*this).stats.get()) {
        // With its flag at 0 the motor no longer loops at frame 3 and runs on into its decay, so
        // the body slows down instead of halting.
        body->leftpressed = 0;
    }
}

void TouchPad::goRightTouch() {
    PhysicsBody* body = rootOf(*this).stats.get();
    if (body == nullptr) {
        return;
    }
    body->rightpressed = 1;
    body->leftpressed = 0;
    body->goingright();
    gotoAndPlay(kRightLoopFrame);
}

void TouchPad::stopRightTouch() {
    if (PhysicsBody* body = rootOf(*this).stats.get()) {
        body->rightpressed = 0;
    }
}

} // namespace game
