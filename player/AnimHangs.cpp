// The animation clip's ledge hangs and the climb (frames 1370-1785): seven grab segments, each pinning
// the body where the catching hang point told it to hang and playing into one of the two hanging loops,
// and the climb "climb1", which lifts the body 140 px, edges it toward the facing and drops it onto the
// ledge's floor.
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

/// One grab segment: its entry frame, the frames of its grab sound (0: none), and its loop end.
struct Grab {
    int entry;
    std::array<int, 2> grabSounds;
    int loopEnd;
    const char* loopLabel;
};
constexpr std::array<Grab, 7> kGrabs{{
    {1375, {1380, 0}, 1543, "hang1hanging"},
    {1547, {1555, 0}, 1588, "hang2return"},
    {1591, {1599, 0}, 1632, "hang2return"},
    {1635, {1642, 0}, 1669, "hang2return"},
    {1672, {1682, 0}, 1709, "hang2return"},
    {1713, {1719, 1722}, 1725, "hang1hanging"},
    {1729, {1735, 1738}, 1741, "hang1hanging"},
}};

constexpr int kClimbFirst = 1745;
constexpr int kClimbLiftLast = 1749;
constexpr double kClimbLift = 28;
constexpr int kClimbVoice = 1750;
constexpr int kClimbRelease = 1762;
constexpr int kClimbEdgeFirst = 1771;
constexpr int kClimbLast = 1781;
constexpr double kClimbEdge = 1.2;

} // namespace

void AnimationClip::hangScript(int frame) {
    PhysicsBody* b = body();
    for (const Grab& g : kGrabs) {
        if (frame == g.entry) {
            findOn = 0;
            handsPose("hang");
            movestate = MoveState::Hanging;
            jumpstate = JumpState::None;
            hanging = 1;
            play();
            if (b) {
                b->setY(b->HANGHEIGHT);
                b->setX(b->HANGX);
                if (engine::Clip* loop = b->gravityClip()) {
                    loop->stop();
                }
                b->gravity = 1;
            }
            return;
        }
        if (std::find(g.grabSounds.begin(), g.grabSounds.end(), frame) != g.grabSounds.end()) {
            if (SoundBank* sb = bank()) {
                sb->playChild("grab");
            }
            return;
        }
        if (frame == g.loopEnd) {
            gotoAndPlay(g.loopLabel);
            return;
        }
    }
    if (frame == 1387 || frame == 1493) {
        findOn = 0;
        return;
    }
    // The climb.
    if (frame == kClimbFirst) {
        findOn = 0;
        movestate = MoveState::Hanging;
        hanging = 0;
        motorsRest();
    }
    if (b && frame >= kClimbFirst && frame <= kClimbLiftLast) {
        b->setY(b->y() - kClimbLift);
    }
    if (frame == kClimbVoice) {
        voice(SoundBank::EventVoice::Climb);
    }
    if (frame == kClimbRelease) {
        handsRelease();
    }
    if (b && frame >= kClimbEdgeFirst && frame <= kClimbLast) {
        b->setX(b->x() + kClimbEdge * facingSign());
    }
    if (frame == kClimbLast) {
        if (b) {
            b->DONTMOOFLEFT = 0;
            b->DONTMOOFRIGHT = 0;
        }
        hanging = 0;
        if (b) {
            if (engine::Clip* loop = b->gravityClip()) {
                loop->gotoAndPlay("comingdown");
            }
        }
        gotoAndPlay("idle");
    }
}

} // namespace game
