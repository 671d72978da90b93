// The real game, headless, in play: the player's animation clip with the body, the pad and the jump
// button of the real town, and a trace of the labels the clip passes through.
#pragma once

#include "player/AnimationClip.h"
#include "shell/GameFixture.h"

#include <string>
#include <vector>

namespace animtest {

class Player : public gametest::GameFixture {
protected:
    /// From launch to play, standing idle on the start floor.
    void startPlaying() {
        ASSERT_NO_FATAL_FAILURE(launchToPlay());
        ASSERT_TRUE(
            runUntil([&] { return anim().movestate == game::MoveState::Idle && body().y() == 0; }, 400));
    }

    int facingFrame() { return body().facingFrame(); }

    /// Puts the standing player at (x, y) of the town, facing right (2) or left (1), in "idle".
    void placeAt(double x, double y, int facing = 2) {
        body().setX(x);
        body().setY(y);
        root().facing.get()->gotoAndStop(facing);
        anim().gotoAndPlay("idle");
        run(3);
    }

    /// Runs `n` ticks, recording every label the clip shows after a tick (repeats folded).
    void runTraced(int n) {
        for (int i = 0; i < n; ++i) {
            run(1);
            note();
        }
    }
    template <class F> bool runTracedUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            runTraced(1);
        }
        return done();
    }
    void note() {
        const std::string label(anim().currentLabel());
        if (trace.empty() || trace.back() != label) {
            trace.push_back(label);
        }
    }
    /// Starts a new trace at the label shown now.
    void startTrace() {
        trace.clear();
        note();
    }

    static bool anyStartsWith(const std::vector<std::string>& files, const std::string& prefix) {
        for (const std::string& f : files) {
            if (f.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> trace;
};

} // namespace animtest
