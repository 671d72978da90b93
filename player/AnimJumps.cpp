// The animation clip's airborne segments: the running leap (42-85), the standing jump with its falling
// half (370-410), the walk-off fall (414-431), the head-bump fall during a leap (434-448), the ledge drop
// with the hold "idled" (451-470), the hop (472-513), the steerable free fall (516-560) and the ghost's
// landing from it with the hold "idledd" (561-569).
//
// The frames that several falls share in kind (the landing tests, the settling after a landing, the
// standing jump's crouch that may turn into a hop) are tables; each jump's other frames are a function of
// its own.
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "player/FrameTable.h"
#include "player/PlayerHead.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using Voice = SoundBank::EventVoice;

/// A landing test frame: landed at a fall step of at most `limit`; some also wait while hanging, some
/// freeze the motors when they pass and some also switch the catches and bumps off.
struct LandingTest {
    int frame;
    double limit;
    bool waitWhileHanging;
    bool freezes;
    bool clearsChecks;
    const char* hold;
};
constexpr std::array<LandingTest, 6> kLandingTests{{
    {68, 3.5, false, false, false, "jump3hold"},
    {395, 2, true, true, true, "jump1hold"},
    {422, 2, true, true, true, "comingdown0hold"},
    {437, 2, false, true, false, "comingdown2hold"},
    {457, 2, false, true, false, "comingdown3hold"},
    {501, 3.5, true, true, false, "jump2hold"},
}};

/// The rest of a landing, which every fall but the leap shares: the landing voice, sound and fists,
/// the jump state back, the cap, the hands released and the freeze lifted into a hold.
struct Settle {
    int landFrame;  ///< voice, sound, fists
    bool plainStep; ///< the landing frame plays a footstep rather than a landing sound
    int readyFrame; ///< `jumpstate` standing and the cap 2
    int releaseFrame;
    int endFrame; ///< `DONTMOOF` 0 and the jump to the hold
    const char* hold;
};
constexpr std::array<Settle, 3> kSettles{{
    {400, true, 405, 409, 410, "idlec"},
    {438, false, 443, 447, 448, "idlec"},
    {458, false, 463, 467, 468, "idled"},
}};

/// The hop's crouch: a direction seen on these frames of the standing jump turns it into the hop.
struct HopSwitch {
    int frame;
    const char* label;
};
constexpr std::array<HopSwitch, 6> kHopSwitches{{
    {370, "jump2"},
    {371, "jump2"},
    {372, "jump2switch1"},
    {373, "jump2switch1"},
    {374, "jump2switch2"},
    {375, "jump2switch3"},
}};

// The last frame of each jump's segment.
constexpr int kLeapLast = 85;
constexpr int kStandingJumpLast = 410;
constexpr int kWalkOffLast = 431;
constexpr int kBumpFallLast = 448;
constexpr int kLedgeDropLast = 470;
constexpr int kHopLast = 513;

} // namespace

void AnimationClip::jumpScript(int frame) {
    if (frame >= kSpinFirst && frame <= kSpinLast) {
        freeFallSpin(frame);
    } else if (const HopSwitch* hop = rowOnFrame(kHopSwitches, frame)) {
        standingCrouch(frame, hop->label);
    } else if (const LandingTest* test = rowOnFrame(kLandingTests, frame)) {
        if (landingTest(test->limit, test->waitWhileHanging, test->freezes, test->hold)) {
            if (test->clearsChecks) {
                hangCheck = 0;
                blockCheck = 0;
            }
            if (frame == 68) {
                landingSound();
            }
        }
    } else if (!settleFrame(frame)) {
        if (frame <= kLeapLast) {
            leapFrame(frame);
        } else if (frame <= kStandingJumpLast) {
            standingJumpFrame(frame);
        } else if (frame <= kWalkOffLast) {
            walkOffFrame(frame);
        } else if (frame <= kBumpFallLast) {
            if (frame == 434) {
                enterFall(0);
            }
        } else if (frame <= kLedgeDropLast) {
            ledgeDropFrame(frame);
        } else if (frame <= kHopLast) {
            hopFrame(frame);
        } else if (frame <= kFreeFallLast) {
            freeFallWrap(frame);
        } else {
            ghostLandingFrame(frame);
        }
    }
}

bool AnimationClip::settleFrame(int frame) {
    for (const Settle& s : kSettles) {
        if (frame == s.landFrame) {
            if (frame == 400) {
                findOn = 0;
            }
            voice(Voice::Landing);
            s.plainStep ? footstep() : landingSound();
            handsFist(true);
            if (frame == 458) {
                hangCheck = 0;
            }
            return true;
        }
        if (frame == s.readyFrame) {
            jumpstate = JumpState::Standing;
            setCap(2);
            if (frame == 405) {
                cameraYoverride(0);
            }
            return true;
        }
        if (frame == s.releaseFrame) {
            handsRelease();
            return true;
        }
        if (frame == s.endFrame) {
            freeze(0);
            gotoAndPlay(s.hold);
            return true;
        }
    }
    return false;
}

void AnimationClip::enterFall(std::optional<int> catches) {
    findOn = 0;
    handsPose("open");
    if (catches) {
        hangCheck = *catches;
    }
    movestate = MoveState::Airborne;
    hanging = 0;
}

void AnimationClip::raiseBrows() {
    if (PlayerHead* h = head()) {
        h->raiseBrows("up1");
    }
}

void AnimationClip::leapFrame(int frame) {
    switch (frame) {
    case 42:
        hangCheck = 0;
        break;
    case 43:
        findOn = 0;
        handsPose("open");
        jumpstate = JumpState::None;
        movestate = MoveState::Airborne;
        leaping = 1;
        hopping = 0;
        freefalling = 0;
        break;
    case 49:
        takeoff(10);
        break;
    case 50:
        raiseBrows();
        hangCheck = 1;
        blockCheck = 1;
        break;
    case 53:
        voice(Voice::Jump3);
        break;
    case 69:
        blockCheck = 0;
        hangCheck = 0;
        break;
    case 74:
        cameraYoverride(0);
        jumpstate = JumpState::Running;
        movestate = MoveState::Running;
        break;
    case 79:
        voice(Voice::Landing);
        landingSound();
        break;
    case 83: // on into the run with a direction held, else a stop
        if (directionHeld()) {
            jumpstate = JumpState::Running;
            movestate = MoveState::Running;
            turningleft = 0;
            turningright = 0;
            runback = 0;
            findOn = 1;
            freeze(0, 4);
            handsFist(false);
            gotoAndPlay("jumpreturn1");
        } else {
            gotoAndPlay("stopping2");
        }
        break;
    default:
        break;
    }
}

void AnimationClip::standingCrouch(int frame, const char* hopLabel) {
    if (frame == 370) {
        findOn = 0;
        handsPose("open");
        hangCheck = 0;
    }
    if (directionHeld()) {
        gotoAndPlay(hopLabel);
    }
    if (frame == 370) {
        jumpstate = JumpState::None;
        movestate = MoveState::Airborne;
        onestep = 0;
        leaping = 0;
        hopping = 0;
        freefalling = 0;
        setCap(2);
    }
}

void AnimationClip::standingJumpFrame(int frame) {
    switch (frame) {
    case 376:
        voice(Voice::Jump1);
        takeoff(10);
        freeze(0);
        break;
    case 379:
        raiseBrows();
        blockCheck = 1;
        break;
    case 383:
        hangCheck = 1;
        break;
    case 392: // the falling half, also entered after a head bump
        enterFall(std::nullopt);
        break;
    case 393:
        blockCheck = 0;
        hangCheck = 1;
        break;
    case 394:
        handsRelease();
        break;
    case 399:
        hangCheck = 0;
        break;
    default:
        break;
    }
}

void AnimationClip::walkOffFrame(int frame) {
    switch (frame) {
    case 414:
        enterFall(1);
        break;
    case 418: // its voice and landing sound come before its landing test
        voice(Voice::Landing);
        landingSound();
        break;
    case 423:
        hangCheck = 0;
        break;
    case 426:
        setCap(2);
        break;
    case 430:
        handsRelease();
        break;
    case 431:
        freeze(0);
        gotoAndPlay("idlec");
        break;
    default:
        break;
    }
}

void AnimationClip::ledgeDropFrame(int frame) {
    switch (frame) {
    case 451:
        enterFall(0);
        break;
    case 454: // a lower ledge may catch
        hangCheck = 1;
        break;
    case 469: // the hold "idled"
        idleReset(true);
        break;
    case 470:
        gotoAndPlay("idled");
        break;
    default:
        break;
    }
}

void AnimationClip::hopFrame(int frame) {
    switch (frame) {
    case 472:
        findOn = 0;
        handsPose("open");
        hangCheck = 0;
        [[fallthrough]];
    case 477:
    case 478:
    case 479:
        jumpstate = JumpState::None;
        movestate = MoveState::Airborne;
        onestep = 0;
        leaping = 0;
        hopping = 1;
        freefalling = 0;
        setCap(4.5);
        break;
    case 473:
        voice(Voice::Jump2);
        break;
    case 481:
        raiseBrows();
        takeoff(9);
        freeze(0);
        break;
    case 488:
    case 499:
        hangCheck = 1;
        break;
    case 503:
        voice(Voice::Landing);
        landingSound();
        hangCheck = 0;
        setCap(2);
        cameraYoverride(0);
        break;
    case 508:
        jumpstate = JumpState::Standing;
        break;
    case 511:
        footstep(true);
        break;
    case 513:
        freeze(0);
        gotoAndPlay("idled");
        break;
    default:
        break;
    }
}

void AnimationClip::freeFallSpin(int frame) {
    // Every frame of the rotation cycle writes the body-angle class it shows.
    freefallangle = frame >= kAngle2First && frame <= kAngle2Last ? 2 : 1;
    if (frame == kSpinFirst) {
        findOn = 0;
    }
    if (frame == frameOf("freefall3")) {
        findOn = 0;
        freefalling = 1;
        jumpstate = JumpState::None;
        movestate = MoveState::Airborne;
        leaping = 1;
        hopping = 0;
        hangCheck = 0;
        blockCheck = 0;
        if (PhysicsBody* b = body()) {
            b->DONTMOOF = 1;
        }
    }
}

void AnimationClip::freeFallWrap(int frame) {
    // The frames just outside the rotation cycle wrap it round.
    if (frame == 516 || frame == 517) {
        gotoAndStop("freefall3b");
    } else if (frame == 559 || frame == 560) {
        gotoAndStop("freefall3a");
    }
}

void AnimationClip::ghostLandingFrame(int frame) {
    PhysicsBody* b = body();
    switch (frame) {
    case 566:
        freefalling = 0;
        if (b) {
            b->DONTMOOF = 1;
        }
        if (engine::Clip* shadowClip = shadow()) {
            shadowClip->setVisible(false);
        }
        if (b && b->parent()) {
            if (engine::Clip* hell = hellSound_.get(*b->parent()); hell && hell->currentFrame() == 1) {
                hell->gotoAndStop(2);
            }
        }
        break;
    case 568: // the hold "idledd"
        idleReset(true);
        break;
    case 569:
        gotoAndPlay("idledd");
        break;
    default:
        break;
    }
}

} // namespace game
