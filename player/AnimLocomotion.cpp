// The animation clip's ground locomotion: the run start and the run loop, the single step, the run turn
// and its release into idle, the turn from standing and its turn into a run, the four stopping variants
// with their six run-ups, and the holds "idleb" and "idlec" (frames 5-41 and 86-369).
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "player/FrameTable.h"

#include <array>

namespace game {

namespace {

/// A release test of the run loop: on `frame`, with no direction held (or, where `wall`, a wall ahead)
/// the run ends in the stopping variant `variant`, which follows the phase of the stride.
struct StopTest {
    int frame;
    const char* variant;
    bool wall;
};
constexpr std::array<StopTest, 11> kRunLoopStops{{
    {18, "stopping4a", true},
    {20, "stopping4a", true},
    {22, "stopping3a", true},
    {24, "stopping3a", false},
    {26, "stopping3a", false},
    {28, "stopping5a", true},
    {30, "stopping5a", true},
    {32, "stopping5a", true},
    {34, "stopping5a", true},
    {36, "stopping5a", true},
    {38, "stopping4a", true},
}};

/// A run-up test of a stopping variant: on `frame`, a `runback` of 1 breaks into `runup`.
struct RunUpTest {
    int frame;
    const char* runup;
};
// clang-format off
constexpr std::array<RunUpTest, 66> kRunUpTests{{
    // first variant (188-209)
    {189, "runup5"}, {191, "runup5"}, {193, "runup5"}, {195, "runup5"},
    {197, "runup1"}, {199, "runup1"}, {201, "runup1"}, {203, "runup1"}, {205, "runup1"}, {207, "runup1"},
    // second variant (212-258)
    {213, "runup6"}, {215, "runup6"}, {217, "runup6"}, {219, "runup6"},
    {221, "runup1"}, {223, "runup1"}, {225, "runup1"}, {227, "runup1"}, {229, "runup1"}, {231, "runup1"},
    {233, "runup1"},
    {235, "runup2"}, {237, "runup2"}, {239, "runup2"}, {241, "runup2"},
    {243, "runup3"}, {245, "runup3"}, {247, "runup3"}, {249, "runup3"}, {251, "runup3"}, {253, "runup3"},
    {255, "runup3"}, {257, "runup3"},
    // third variant (261-282)
    {262, "runup5"}, {264, "runup5"}, {266, "runup5"}, {268, "runup5"},
    {270, "runup1"}, {272, "runup1"}, {274, "runup1"}, {276, "runup1"}, {278, "runup1"}, {280, "runup1"},
    // fourth variant (285-310)
    {286, "runup4"}, {288, "runup4"}, {290, "runup4"}, {292, "runup4"}, {294, "runup4"},
    {296, "runup1"}, {298, "runup1"}, {300, "runup1"}, {302, "runup1"}, {304, "runup1"}, {306, "runup1"},
    {308, "runup2"},
}};
// clang-format on

/// A footstep of the stopping variants; `plainOnly` plays it only on plain floors.
struct StopStep {
    int frame;
    bool plainOnly;
};
constexpr std::array<StopStep, 7> kStopSteps{{
    {196, false},
    {208, true},
    {221, false},
    {232, true},
    {268, false},
    {288, false},
    {300, true},
}};

/// The ends of the stopping variants and the label each jumps to.
struct StopEnd {
    int frame;
    const char* label;
};
constexpr std::array<StopEnd, 4> kStopEnds{{{209, "idlea"}, {258, "idlea"}, {282, "idleb"}, {310, "idleb"}}};

constexpr std::array<int, 4> kStopEntries{188, 212, 261, 285};
constexpr std::array<int, 6> kRunUpEntries{313, 323, 333, 343, 353, 363};
constexpr int kRunUpLength = 6; ///< from a run-up's entry to its last scripted frame

// The last frame of each segment: the run start and loop, the single step, the run turn with its release
// into idle, the turn from standing with its turn into a run, and the stopping variants with the hold
// "idleb"; the run-ups and the hold "idlec" follow.
constexpr int kRunLast = 41;
constexpr int kOneStepLast = 105;
constexpr int kRunTurnLast = 142;
constexpr int kIdleTurnLast = 185;
constexpr int kStoppingLast = 310;

} // namespace

void AnimationClip::locomotionScript(int frame) {
    if (frame <= kRunLast) {
        runFrame(frame);
    } else if (frame <= kOneStepLast) {
        oneStepFrame(frame);
    } else if (frame <= kRunTurnLast) {
        runTurnFrame(frame);
    } else if (frame <= kIdleTurnLast) {
        idleTurnFrame(frame);
    } else if (frame <= kStoppingLast) {
        stoppingFrame(frame);
    } else {
        runUpFrame(frame);
    }
}

void AnimationClip::runFrame(int frame) {
    if (const StopTest* stop = rowOnFrame(kRunLoopStops, frame)) {
        if (frame == 28) {
            footstep();
        }
        if (!directionHeld() || (stop->wall && wallAhead())) {
            gotoAndPlay(stop->variant);
        }
        return;
    }
    switch (frame) {
    case 5: // "run"
        hangCheck = 0;
        blockCheck = 0;
        jumpstate = JumpState::Standing;
        movestate = MoveState::Running;
        turnFlagsOff();
        runback = 0;
        onestep = 0;
        timer = 0;
        freeze(0, 2);
        break;
    case 10:
        jumpstate = JumpState::Running;
        runback = 0;
        break;
    case 11:
        if (!directionHeld()) {
            gotoAndPlay("onestep");
        }
        break;
    case 12:
        handsFist(false);
        setCap(3);
        break;
    case 16:
        handsFist(false);
        break;
    case 17: // "runloop"
        footstep();
        jumpstate = JumpState::Running;
        movestate = MoveState::Running;
        turnFlagsOff();
        runback = 0;
        freeze(0, 4);
        break;
    case 39:
        gotoAndPlay("runloop");
        break;
    default:
        break;
    }
}

void AnimationClip::oneStepFrame(int frame) {
    if (frame == 86) { // "onestep"
        findOn = 1;
        handsPose("open");
        jumpstate = JumpState::Standing;
        movestate = MoveState::Idle;
        turnFlagsOff();
        onestep = 1;
        freeze(1, 2);
    } else if (frame >= 87 && frame <= 97) {
        // One pixel a frame toward the facing.
        if (PhysicsBody* b = body()) {
            b->setX(b->x() + facingSign());
        }
        if (frame == 92) {
            footstep();
        }
    } else if (frame == 105) {
        gotoAndPlay("idlea");
    }
}

void AnimationClip::turnIntoRun() {
    flip();
    jumpstate = JumpState::Running;
    movestate = MoveState::Running;
    setCap(4);
    findOn = 1;
    handsFist(false);
    gotoAndPlay("runloop");
}

void AnimationClip::runTurnFrame(int frame) {
    switch (frame) {
    case 108: // "runturn"
        findOn = 1;
        halfturn = 0;
        jumpstate = JumpState::Standing;
        movestate = MoveState::Running;
        break;
    case 113:
        halfturn = 1;
        break;
    case 115:
        findOn = 1;
        if (!directionHeld()) {
            gotoAndPlay("runturnidle");
        }
        break;
    case 123:
        turnIntoRun();
        break;
    case 126: // "runturnidle"
        findOn = 1;
        jumpstate = JumpState::Standing;
        movestate = MoveState::Running;
        setCap(2);
        break;
    case 142:
        flip();
        gotoAndPlay("idlea");
        break;
    default:
        break;
    }
}

void AnimationClip::idleTurnFrame(int frame) {
    switch (frame) {
    case 145: // "idleturn"
        findOn = 1;
        jumpstate = JumpState::Standing;
        movestate = MoveState::TurningFromIdle;
        onestep = 0;
        break;
    case 152:
        findOn = 1;
        if (directionHeld()) {
            freeze(0);
            gotoAndPlay("idleturnrun");
        }
        break;
    case 170:
        flip();
        gotoAndPlay("idlea");
        break;
    case 173: // "idleturnrun"
        findOn = 1;
        halfturn = 1;
        jumpstate = JumpState::Standing;
        movestate = MoveState::Running;
        break;
    case 185:
        turnIntoRun();
        break;
    default:
        break;
    }
}

void AnimationClip::stopEntry() {
    findOn = 1;
    jumpstate = JumpState::Standing;
    movestate = MoveState::Stopping;
    turnFlagsOff();
    setCap(2);
}

void AnimationClip::stoppingFrame(int frame) {
    if (isOneOf(frame, kStopEntries)) {
        stopEntry();
        return;
    }
    if (const StopStep* step = rowOnFrame(kStopSteps, frame)) {
        footstep(step->plainOnly);
    }
    if (const RunUpTest* test = rowOnFrame(kRunUpTests, frame)) {
        if (runback == 1) {
            gotoAndPlay(test->runup);
        }
    } else if (const StopEnd* end = rowOnFrame(kStopEnds, frame)) {
        gotoAndPlay(end->label);
    } else if (frame == 283) { // "idleb"
        idleReset(false);
    } else if (frame == 284) {
        gotoAndPlay("idleb");
    }
}

void AnimationClip::runUpFrame(int frame) {
    if (isOneOf(frame, kRunUpEntries)) {
        stopEntry();
    } else if (isOneOf(frame - kRunUpLength, kRunUpEntries)) {
        runback = 0;
        if (frame == 339) {
            findOn = 1;
        }
        gotoAndPlay("runback");
    } else if (frame == 360) { // "idlec"
        idleReset(false);
    } else if (frame == 361) {
        gotoAndPlay("idlec");
    }
}

} // namespace game
