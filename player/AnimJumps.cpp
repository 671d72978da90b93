// The animation clip's airborne segments: the running leap (42-85), the standing jump with its falling
// half (370-410), the walk-off fall (414-431), the head-bump fall during a leap (434-448), the ledge drop
// with the hold "idled" (451-470), the hop (472-513), the steerable free fall (516-560) and the ghost's
// landing from it with the hold "idledd" (561-569).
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
    int readyFrame; ///< `jumpstate` 1 and the cap 2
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

} // namespace

void AnimationClip::jumpScript(int frame) {
    PhysicsBody* b = body();
    // The free fall's rotation cycle: every frame writes the body-angle class it shows.
    if (frame >= kSpinFirst && frame <= kSpinLast) {
        freefallangle = frame >= kAngle2First && frame <= kAngle2Last ? 2 : 1;
        if (frame == kSpinFirst) {
            findOn = 0;
        }
        if (frame == frameOf("freefall3")) {
            findOn = 0;
            freefalling = 1;
            jumpstate = 0;
            movestate = MoveState::Airborne;
            leaping = 1;
            hopping = 0;
            hangCheck = 0;
            blockCheck = 0;
            if (b) {
                b->DONTMOOF = 1;
            }
        }
        return;
    }
    if (const HopSwitch* hop = rowOnFrame(kHopSwitches, frame)) {
        if (frame == 370) {
            findOn = 0;
            handsPose("open");
            hangCheck = 0;
        }
        if (directionHeld()) {
            gotoAndPlay(hop->label);
        }
        if (frame == 370) {
            jumpstate = 0;
            movestate = MoveState::Airborne;
            onestep = 0;
            leaping = 0;
            hopping = 0;
            freefalling = 0;
            setCap(2);
        }
        return;
    }
    if (const auto* test = rowOnFrame(kLandingTests, frame)) {
        if (landingTest(test->limit, test->waitWhileHanging, test->freezes, test->hold)) {
            if (test->clearsChecks) {
                hangCheck = 0;
                blockCheck = 0;
            }
            if (frame == 68) {
                landingSound();
            }
        }
        return;
    }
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
            return;
        }
        if (frame == s.readyFrame) {
            jumpstate = 1;
            setCap(2);
            if (frame == 405) {
                cameraYoverride(0);
            }
            return;
        }
        if (frame == s.releaseFrame) {
            handsRelease();
            return;
        }
        if (frame == s.endFrame) {
            freeze(0);
            gotoAndPlay(s.hold);
            return;
        }
    }
    switch (frame) {
    // Running leap.
    case 42:
        hangCheck = 0;
        break;
    case 43:
        findOn = 0;
        handsPose("open");
        jumpstate = 0;
        movestate = MoveState::Airborne;
        leaping = 1;
        hopping = 0;
        freefalling = 0;
        break;
    case 49:
        takeoff(10);
        break;
    case 50:
        if (PlayerHead* h = head()) {
            h->raiseBrows("up1");
        }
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
        jumpstate = 3;
        movestate = MoveState::Running;
        break;
    case 79:
        voice(Voice::Landing);
        landingSound();
        break;
    case 83:
        if (directionHeld()) {
            jumpstate = 3;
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
    // Standing jump and its falling half.
    case 376:
        voice(Voice::Jump1);
        takeoff(10);
        freeze(0);
        break;
    case 379:
        if (PlayerHead* h = head()) {
            h->raiseBrows("up1");
        }
        blockCheck = 1;
        break;
    case 383:
        hangCheck = 1;
        break;
    case 392:
    case 414:
    case 434:
    case 451: // the entries of the falling half and of the three falls
        findOn = 0;
        handsPose("open");
        if (frame == 414) {
            hangCheck = 1;
        } else if (frame != 392) {
            hangCheck = 0;
        }
        movestate = MoveState::Airborne;
        hanging = 0;
        break;
    case 393:
        blockCheck = 0;
        hangCheck = 1;
        break;
    case 394:
    case 430:
        handsRelease();
        break;
    case 399:
    case 423:
        hangCheck = 0;
        break;
    // Walk-off fall: its voice and landing sound come before its landing test.
    case 418:
        voice(Voice::Landing);
        landingSound();
        break;
    case 426:
        setCap(2);
        break;
    case 431:
        freeze(0);
        gotoAndPlay("idlec");
        break;
    // Ledge drop: a lower ledge may catch.
    case 454:
        hangCheck = 1;
        break;
    case 469:
    case 568: // the holds "idled" and "idledd"
        idleReset(true);
        break;
    case 470:
        gotoAndPlay("idled");
        break;
    // Hop.
    case 472:
    case 477:
    case 478:
    case 479:
        if (frame == 472) {
            findOn = 0;
            handsPose("open");
            hangCheck = 0;
        }
        jumpstate = 0;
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
        if (PlayerHead* h = head()) {
            h->raiseBrows("up1");
        }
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
        jumpstate = 1;
        break;
    case 511:
        footstep(true);
        break;
    case 513:
        freeze(0);
        gotoAndPlay("idled");
        break;
    // Free fall: the frames just outside the rotation cycle wrap it round.
    case 516:
    case 517:
        gotoAndStop("freefall3b");
        break;
    case 559:
    case 560:
        gotoAndStop("freefall3a");
        break;
    // The ghost's landing from the free fall.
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
    case 569:
        gotoAndPlay("idledd");
        break;
    default:
        break;
    }
}

} // namespace game
