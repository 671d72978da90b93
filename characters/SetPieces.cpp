/*
 * Frame scripts that hide, show, step or loop clips, some of them by testing the player's body
 * sensors. The pole's movement is split: a controller child finds which zone the foot touches,
 * asks the static step function for the target frame and moves its parent. The demon takes the
 * player's state from the root and leaves a flag there, which its own later frames read to choose
 * between looping and playing on.
 */
#include "characters/SetPieces.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

#include <algorithm>

namespace game {

// A foot on both zones counts as `hit1`. The elevator only matters below half: from 2 on `hit2` it
// gives 2 instead of 3, while 6 still relaxes to 5.
int FlagPole::step(int frame, bool onHit1, bool onHit2, bool elevatorGoing) {
    if (onHit1) {
        return std::min(frame + 1, kBent);
    }
    if (onHit2) {
        if (frame < kHalf) {
            return elevatorGoing ? frame : frame + 1;
        }
        return frame > kHalf ? frame - 1 : frame;
    }
    return std::max(frame - 1, kStraight);
}

void FlagPole::frameScript(int frame) {
    if (frame == 1) {
        if (engine::Clip* control = child("bendyflagcontrol")) {
            control->setVisible(false);
        }
    }
    stop();
}

void FlagPoleControl::frameScript(int frame) {
    if (frame == 1) {
        addFrameHandler("fControl", [this] { fControl(); });
    }
    stop();
}

void FlagPoleControl::fControl() {
    engine::Clip* pole = parent();
    const GameState& root = rootOf(*this);
    const PhysicsBody* body = root.stats.get();
    const engine::Clip* foot = body != nullptr ? body->gravityClip() : nullptr;
    // With no foot sensor the pole keeps its frame; it does not spring back.
    if (pole == nullptr || foot == nullptr) {
        return;
    }
    const engine::Clip* hit1 = child("hit1");
    const engine::Clip* hit2 = child("hit2");
    const bool on1 = hit1 != nullptr && foot->hitTest(*hit1);
    const bool on2 = !on1 && hit2 != nullptr && foot->hitTest(*hit2);
    const int from = pole->currentFrame();
    const int to = FlagPole::step(from, on1, on2, root.elevatorgoing == 1);
    if (to > from) {
        pole->nextFrame();
    } else if (to < from) {
        pole->prevFrame();
    }
}

void ShootableDemon::frameScript(int frame) {
    GameState& root = rootOf(*this);
    engine::Clip* hit = child("demonHit");
    if (frame == 1 && hit != nullptr) {
        hit->setVisible(false);
    }
    // Only these frames test for a touch, so one that begins and ends between them goes unnoticed.
    if (std::find(kShotFrames.begin(), kShotFrames.end(), frame) != kShotFrames.end() && hit != nullptr) {
        const AnimationState* guts = root.guts.get();
        const PhysicsBody* body = root.stats.get();
        const engine::Clip* core = body != nullptr ? body->coreSensor() : nullptr;
        if (guts != nullptr && guts->dead == 1 && core != nullptr && core->hitTest(*hit)) {
            root.demonshot = 1;
        }
    }
    // A touch on frame 33 leaves `demonshot` at 1, so frame 67 no longer jumps and the timeline
    // runs on into 68.
    if (frame == kIdleEnd && root.demonshot != 1) {
        gotoAndPlay(1);
    }
    if (frame == kFrames) {
        gotoAndPlay("looper");
    }
}

void Ravers::frameScript(int frame) {
    if (frame == 1) {
        if (engine::Clip* hit = child("demonHit")) {
            hit->setVisible(false);
        }
        stop();
    }
}

void RaverHead::frameScript(int frame) {
    // Only exact frames match: 43 shows the mouth, 44 to 74 leave it alone, 75 hides it.
    const auto* it =
        std::find_if(kMouth.begin(), kMouth.end(), [frame](const auto& m) { return m.first == frame; });
    if (it == kMouth.end()) {
        return;
    }
    if (engine::Clip* mouth = child("mouth")) {
        mouth->setVisible(it->second);
    }
}

} // namespace game
