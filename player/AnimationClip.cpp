/*
 * Wires the player's clip to its neighbours at start-up, hands each timeline frame to the function
 * of the segment it lies in, and steers the free fall from a separate per-frame handler. The
 * remaining helpers are shared by the segment scripts. They reach the body, sounds, hands and
 * camera through references bound on frame 3 or looked up by path, and check for a missing target
 * before using it. Left and right are read from the facing clip's current frame.
 */
#include "player/AnimationClip.h"

#include "body/Camera.h"
#include "body/FacingClip.h"
#include "body/Motor.h"
#include "body/PhysicsBody.h"
#include "player/Hand.h"
#include "player/PlayerHead.h"
#include "state/GameState.h"

namespace game {

// With too few rows, the array's tail would be value-initialised to empty labels, and this check
// would fail.
static_assert(AnimationClip::kLabels.back().label == "endnest", "the label table is filled to its end");
static_assert(AnimationClip::frameOf("freefall3a") == AnimationClip::kSpinFirst &&
                  AnimationClip::frameOf("freefall3b") == AnimationClip::kSpinLast,
              "the rotation wraps between its first and last frames");

// ---- Start-up, frames 1 to 4 ------------------------------------------------------------------------

void AnimationClip::startUp() {
    // The handler stays installed from here on; it returns at once outside the free-fall frames.
    addFrameHandler("freefallControl", [this] { freefallControl(); });
    GameState& root = rootOf(*this);
    if (engine::Clip* b = root.find("soundbank")) {
        soundbank.bind(*b);
        // A clip of another class still binds `soundbank` but leaves `bank_` empty, which silences
        // the sound helpers below.
        if (auto* sounds = dynamic_cast<SoundBank*>(b)) {
            bank_.bind(*sounds);
        }
    }
    if (PhysicsBody* b = root.stats.get()) {
        stats.bind(*b);
    }
    if (engine::Clip* flip = root.facing.get()) {
        facing.bind(*flip);
    }
    // Assigns only the AnimationFields part of this object, so the references bound above survive
    // the reset.
    static_cast<AnimationFields&>(*this) = AnimationFields{};
}

void AnimationClip::frameScript(int frame) {
    if (frame == 3) {
        startUp();
    } else if (frame == 4) {
        findOn = 1;
        if (engine::Clip* finder = child("finder")) {
            finder->setVisible(false);
        }
    } else if (frame <= 41 || (frame >= 86 && frame <= 369)) {
        locomotionScript(frame);
    } else if (frame <= 85 || (frame >= 370 && frame <= 569)) {
        // The open lower bounds here lean on the tests before them: `frame <= 85` can only mean 42
        // to 85, and further down `<= 749` means 570 to 749 and `<= 1019` means 750 to 1019.
        // Reordering the branches would misroute frames.
        jumpScript(frame);
    } else if (frame <= 749) {
        hitScript(frame);
    } else if (frame <= 1019) {
        idleScript(frame);
    } else if (frame >= 1370 && frame <= 1785) {
        hangScript(frame);
    } else if (frame >= frameOf("getglasses") && frame < frameOf("endnest")) {
        // The end is exclusive: frame 5961, `endnest`, matches no branch and runs no script.
        sceneScript(frame);
    } else if (frame >= frameOf("tweet1") && frame < 1370) {
        tweetScript(frame);
    } else if (frame >= frameOf("alive1") && frame < frameOf("getglasses")) {
        deathScript(frame);
    }
}

// ---- The steerable free fall ------------------------------------------------------------------------

void AnimationClip::freefallControl() {
    const int frame = currentFrame();
    if (frame < kFreeFallFirst || frame > kFreeFallLast) {
        return;
    }
    PhysicsBody* b = body();
    if (!b || !facing) {
        return;
    }
    // Holding the facing direction steps the rotation back, the other direction steps it on.
    const bool left = facesLeft();
    // Left is tested first, so it wins when both directions are pressed.
    if (b->leftpressed == 1) {
        b->setX(b->x() - kSteer);
        left ? prevFrame() : nextFrame();
    } else if (b->rightpressed == 1) {
        b->setX(b->x() + kSteer);
        left ? nextFrame() : prevFrame();
    }
    // Tested after the steering step, so the jump to the landing has the last word in this call.
    // `cd0land` is frame 566, past kFreeFallLast, which also ends the steering.
    if (b->gravity <= 2 && dead == 1) {
        b->DONTMOOF = 1;
        gotoAndPlay("cd0land");
    }
}

// ---- Conventions shared by the segments -------------------------------------------------------------

PhysicsBody* AnimationClip::body() const {
    return stats.get();
}

SoundBank* AnimationClip::bank() const {
    return bank_.get();
}

Hand* AnimationClip::frontHand() const {
    return frontHand_.get(*this);
}

Hand* AnimationClip::backHand() const {
    return backHand_.get(*this);
}

PlayerHead* AnimationClip::head() const {
    return head_.get(*this);
}

Camera* AnimationClip::camera() const {
    // Unlike the hands and the head, `cam` is a path below the root, so the lookup must start
    // there.
    return camera_.get(rootOf(*this));
}

// Without a facing clip this is false, so the player counts as facing right.
bool AnimationClip::facesLeft() const {
    const engine::Clip* flip = facing.get();
    return flip && flip->currentFrame() == FacingClip::kFacesLeft;
}

bool AnimationClip::directionHeld() const {
    const PhysicsBody* b = body();
    return b && (b->leftpressed == 1 || b->rightpressed == 1);
}

bool AnimationClip::wallAhead() const {
    const PhysicsBody* b = body();
    if (!b) {
        return false;
    }
    // Only the faced side counts: facing left with just `DONTMOOFRIGHT` at 1 gives false.
    return facesLeft() ? b->DONTMOOFLEFT == 1 : b->DONTMOOFRIGHT == 1;
}

void AnimationClip::handsPose(const char* label) {
    for (Hand* hand : {frontHand(), backHand()}) {
        if (hand) {
            hand->pose(label);
        }
    }
}

void AnimationClip::handsRelease() {
    for (Hand* hand : {frontHand(), backHand()}) {
        if (hand) {
            hand->release();
        }
    }
}

void AnimationClip::handsFist(bool always) {
    const Hand* front = frontHand();
    // The front hand decides for both. Its flag is set on frame 212, before the hold on 222, so a
    // fist that is nearly closed is not restarted. A missing front hand counts as open, so the
    // back hand is still posed.
    if (always || !front || front->handfist != 1) {
        handsPose("fist");
    }
}

void AnimationClip::footstep(bool plainOnly) {
    SoundBank* b = bank();
    const PhysicsBody* p = body();
    if (b && p && (!plainOnly || p->footsound == 1)) {
        b->playStep(p->footsound);
    }
}

void AnimationClip::landingSound() {
    if (SoundBank* b = bank(); b && body()) {
        b->playLanding(body()->footsound);
    }
}

void AnimationClip::voice(SoundBank::EventVoice v) {
    if (SoundBank* b = bank(); b && body()) {
        b->playEventVoice(v, dead, body()->y());
    }
}

void AnimationClip::takeoff(double height) {
    PhysicsBody* b = body();
    if (!b) {
        return;
    }
    b->jumpheight = height;
    // The height is set at any speed, but the rise needs gravity below 10: at 12 the body gets the
    // new `jumpheight` and its gravity clip is left as it was.
    if (b->gravity < 10) {
        if (engine::Clip* loop = b->gravityClip()) {
            loop->gotoAndPlay("jumping");
        }
    }
    if (Camera* cam = camera(); cam && cam->lockjump == 1) {
        cam->Yoverride = 1;
    }
}

void AnimationClip::flip() {
    engine::Clip* flipClip = facing.get();
    if (!flipClip) {
        return;
    }
    // Only the flag of the direction now faced is cleared: ending a turn to the left zeroes
    // `turningleft` and leaves `turningright` alone.
    if (flipClip->currentFrame() == FacingClip::kFacesRight) {
        turningleft = 0;
        flipClip->gotoAndStop(FacingClip::kFacesLeft);
    } else {
        turningright = 0;
        flipClip->gotoAndStop(FacingClip::kFacesRight);
    }
}

void AnimationClip::turnFlagsOff() {
    turningleft = 0;
    turningright = 0;
}

void AnimationClip::idleReset(bool finderToo) {
    jumpstate = JumpState::Standing;
    movestate = MoveState::Idle;
    turnFlagsOff();
    onestep = 0;
    SMACKED = 0;
    timer = 0;
    // False leaves `findOn` as it stands; it does not switch the finder off.
    if (finderToo) {
        findOn = 1;
    }
}

void AnimationClip::freeze(int dontmoof, double cap) {
    if (PhysicsBody* b = body()) {
        b->DONTMOOF = dontmoof;
        // Zero is a real cap and is applied; only negative values, such as the default -1, are
        // skipped.
        if (cap >= 0) {
            b->topspeed = cap;
        }
    }
}

void AnimationClip::setCap(double cap) {
    if (PhysicsBody* b = body()) {
        b->topspeed = cap;
    }
}

void AnimationClip::cameraYoverride(int value) {
    if (Camera* cam = camera()) {
        cam->Yoverride = value;
    }
}

void AnimationClip::motorsRest() {
    PhysicsBody* b = body();
    if (!b) {
        return;
    }
    for (Motor* m : {b->leftMotor(), b->rightMotor()}) {
        if (m) {
            m->speed = 1;
        }
    }
}

bool AnimationClip::landingTest(double limit, bool waitWhileHanging, bool freezeOnLanding,
                                std::string_view holdLabel) {
    PhysicsBody* b = body();
    // A missing body never counts as landed, which is why `b` can be used unchecked further down.
    // With a limit of 2, gravity 3 loops back to the hold; gravity 0 does too while `hanging` is 1
    // and `waitWhileHanging` is set.
    const bool landed = b && b->gravity <= limit && !(waitWhileHanging && hanging == 1);
    if (!landed) {
        // On false the playhead has already been sent to the hold label, so a caller should not go
        // on with its landing steps.
        gotoAndPlay(holdLabel);
        return false;
    }
    if (freezeOnLanding) {
        b->DONTMOOF = 1;
        motorsRest();
    }
    return true;
}

} // namespace game
