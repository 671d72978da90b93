// The animation clip's ground locomotion: the run start and the run loop, the single step, the run turn
// and its release into idle, the turn from standing and its turn into a run, the four stopping variants
// with their six run-ups, and the holds "idleb" and "idlec" (frames 5-41 and 86-369).
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "player/FrameTable.h"

#include <algorithm>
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

bool contains(const auto& frames, int frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

} // namespace

void AnimationClip::locomotionScript(int frame) {
    PhysicsBody* b = body();
    // The run loop's release tests.
    if (const StopTest* stop = rowOnFrame(kRunLoopStops, frame)) {
        if (frame == 28) {
            footstep();
        }
        if (!directionHeld() || (stop->wall && wallAhead())) {
            gotoAndPlay(stop->variant);
        }
        return;
    }
    // The stopping variants.
    if (contains(kStopEntries, frame) || contains(kRunUpEntries, frame)) {
        findOn = 1;
        jumpstate = JumpState::Standing;
        movestate = MoveState::Stopping;
        turningleft = 0;
        turningright = 0;
        setCap(2);
        return;
    }
    if (const StopStep* step = rowOnFrame(kStopSteps, frame)) {
        footstep(step->plainOnly);
    }
    if (const RunUpTest* test = rowOnFrame(kRunUpTests, frame)) {
        if (runback == 1) {
            gotoAndPlay(test->runup);
        }
        return;
    }
    if (const StopEnd* end = rowOnFrame(kStopEnds, frame)) {
        gotoAndPlay(end->label);
        return;
    }
    // The last frame of each run-up.
    if (contains(kRunUpEntries, frame - kRunUpLength)) {
        runback = 0;
        if (frame == 339) {
            findOn = 1;
        }
        gotoAndPlay("runback");
        return;
    }
    // The single step moves the body one pixel a frame toward the facing.
    if (frame >= 87 && frame <= 97) {
        if (b) {
            b->setX(b->x() + facingSign());
        }
        if (frame == 92) {
            footstep();
        }
        return;
    }
    switch (frame) {
    // Run start and run loop.
    case 5:
        hangCheck = 0;
        blockCheck = 0;
        jumpstate = JumpState::Standing;
        movestate = MoveState::Running;
        turningleft = 0;
        turningright = 0;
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
    case 17:
        footstep();
        jumpstate = JumpState::Running;
        movestate = MoveState::Running;
        turningleft = 0;
        turningright = 0;
        runback = 0;
        freeze(0, 4);
        break;
    case 39:
        gotoAndPlay("runloop");
        break;
    // Single step.
    case 86:
        findOn = 1;
        handsPose("open");
        jumpstate = JumpState::Standing;
        movestate = MoveState::Idle;
        turningleft = 0;
        turningright = 0;
        onestep = 1;
        freeze(1, 2);
        break;
    case 105:
        gotoAndPlay("idlea");
        break;
    // Run turn and its release into idle.
    case 108:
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
    case 185: // the end of the run turn and of the turn into a run
        flip();
        jumpstate = JumpState::Running;
        movestate = MoveState::Running;
        setCap(4);
        findOn = 1;
        handsFist(false);
        gotoAndPlay("runloop");
        break;
    case 126:
        findOn = 1;
        jumpstate = JumpState::Standing;
        movestate = MoveState::Running;
        setCap(2);
        break;
    case 142:
    case 170: // the turns that come back to a stand
        flip();
        gotoAndPlay("idlea");
        break;
    // Turn from standing and the turn into a run.
    case 145:
        findOn = 1;
        jumpstate = JumpState::Standing;
        movestate = MoveState::TurningFromIdle;
        onestep = 0;
        break;
    case 152:
        findOn = 1;
        if (directionHeld()) {
            if (b) {
                b->DONTMOOF = 0;
            }
            gotoAndPlay("idleturnrun");
        }
        break;
    case 173:
        findOn = 1;
        halfturn = 1;
        jumpstate = JumpState::Standing;
        movestate = MoveState::Running;
        break;
    // The holds.
    case 283:
    case 360:
        idleReset(false);
        break;
    case 284:
        gotoAndPlay("idleb");
        break;
    case 361:
        gotoAndPlay("idlec");
        break;
    default:
        break;
    }
}

} // namespace game
