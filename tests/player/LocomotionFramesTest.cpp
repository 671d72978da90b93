// The ground segments frame by frame, in the real game: a walk records what each frame's script does
// that a player or the body can see (a footstep, the speed cap, the states, a one-pixel step, a flip,
// a jump), and each walk is compared with the frames of its segment's table.
#include "player/AnimFixture.h"

#include <map>
#include <string>
#include <vector>

using namespace animtest;

namespace {

using game::AnimationClip;
using Events = std::vector<std::string>;

class LocomotionFrames : public Player {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startPlaying());
        placeAt(-2800, 0);
    }

    /// Runs `ticks` ticks and records, by frame: "step" when the frame's script asked for a footstep
    /// (it sounds on the next tick); "jumpstate N", "movestate N", "halfturn N", "cap N" when the script
    /// of the frame entered changed them; "x+N" for a step of the body's x (with `trackX`); "flip";
    /// "-> label" when the frame entered sent the clip elsewhere.
    Events walk(int ticks, bool trackX = false) {
        Events events;
        for (int i = 0; i < ticks; ++i) {
            const int shown = anim().currentFrame();
            const int jumpstate = anim().jumpstate;
            const int movestate = anim().movestate;
            const int halfturn = anim().halfturn;
            const double cap = body().topspeed;
            const double x = body().x();
            const int facing = facingFrame();
            const std::size_t from = audio.records.size();
            run(1);
            const std::string at = std::to_string(shown + 1) + " ";
            if (anyStartsWith(filesPlayedSince(from), "step_")) {
                events.push_back(std::to_string(shown) + " step");
            }
            if (anim().jumpstate != jumpstate) {
                events.push_back(at + "jumpstate " + std::to_string(anim().jumpstate));
            }
            if (anim().movestate != movestate) {
                events.push_back(at + "movestate " + std::to_string(anim().movestate));
            }
            if (anim().halfturn != halfturn) {
                events.push_back(at + "halfturn " + std::to_string(anim().halfturn));
            }
            if (body().topspeed != cap) {
                events.push_back(at + "cap " + std::to_string(static_cast<int>(body().topspeed)));
            }
            if (trackX && body().x() != x) {
                events.push_back(at + "x" + (body().x() > x ? "+" : "") +
                                 std::to_string(static_cast<int>(body().x() - x)));
            }
            if (facingFrame() != facing) {
                events.push_back(at + "flip");
            }
            if (anim().currentFrame() != shown + 1) {
                events.push_back(at + "-> " + std::string(anim().currentLabel()));
            }
        }
        return events;
    }

    void runToFrame(int frame, int limit = 80) {
        ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == frame; }, limit)) << "frame " << frame;
    }
};

std::string label(int frame) {
    for (const AnimationClip::LabelFrame& l : AnimationClip::kLabels) {
        if (l.frame == frame) {
            return std::string(l.label);
        }
    }
    return "";
}

TEST_F(LocomotionFrames, EveryFrameOfTheStopsWithRunbackSetBreaksIntoTheRunUpOfItsRow) {
    struct Row {
        const char* runup;
        std::vector<int> frames;
    };
    const Row rows[] = {
        {"runup1", {197, 199, 201, 203, 205, 207, 221, 223, 225, 227, 229, 231, 233,
                    270, 272, 274, 276, 278, 280, 296, 298, 300, 302, 304, 306}},
        {"runup2", {235, 237, 239, 241, 308}},
        {"runup3", {243, 245, 247, 249, 251, 253, 255, 257}},
        {"runup4", {286, 288, 290, 292, 294}},
        {"runup5", {189, 191, 193, 195, 262, 264, 266, 268}},
        {"runup6", {213, 215, 217, 219}},
    };
    std::map<int, std::string> expected;
    for (const Row& r : rows) {
        for (int frame : r.frames) {
            expected[frame] = r.runup;
        }
    }
    std::map<int, std::string> seen;
    for (int frame = 188; frame <= 310; ++frame) {
        anim().runback = 0;
        anim().gotoAndPlay(frame - 1);
        anim().runback = 1; // what the body's goingright sets during a stop
        run(1);
        if (const std::string l = label(anim().currentFrame()); l.rfind("runup", 0) == 0) {
            seen[frame] = l;
        }
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(LocomotionFrames, TheRunStartRaisesTheCapOnItsFramesAndAQuickPressTakesTheSingleStep) {
    pad().goRightTouch();
    ASSERT_NO_FATAL_FAILURE(runToFrame(5));
    const Events run = walk(14);
    pad().stopRightTouch();
    EXPECT_EQ(run, (Events{"10 jumpstate 3", "12 cap 3", "17 cap 4", "17 step"}));

    placeAt(-2800, 0);
    pad().goRightTouch();
    ASSERT_NO_FATAL_FAILURE(runToFrame(5));
    pad().stopRightTouch();
    const Events release = walk(6); // the motors still move the body here
    EXPECT_EQ(release, (Events{"10 jumpstate 3", "11 jumpstate 1", "11 movestate 1", "11 -> onestep"}));
    const Events step = walk(104 - 86, true);
    Events expected;
    for (int frame = 87; frame <= 97; ++frame) {
        expected.push_back(std::to_string(frame) + " x+1");
        if (frame == 92) {
            expected.push_back("92 step");
        }
    }
    EXPECT_EQ(step, expected);
}

TEST_F(LocomotionFrames, EachTurnHalfTurnsFlipsAndLeavesOnTheFramesOfItsTable) {
    struct Row {
        const char* what;
        bool fromRun;  ///< turned in the run loop, else from standing
        int releaseOn; ///< the new direction is let go once the clip shows this frame (0: held)
        int ticks;
        Events events;
    };
    // Frames that follow a jump: the script of the frame jumped to runs in the same tick (frame 126's cap,
    // the idle loop's movestate 1, the turn into a run's movestate 2).
    const Row rows[] = {
        {"run turn, held",
         true,
         0,
         19,
         {"108 jumpstate 1", "108 halfturn 0", "113 halfturn 1", "123 jumpstate 3", "123 flip",
          "123 -> runloop", "17 step"}},
        {"run turn, let go",
         true,
         110,
         40,
         {"108 jumpstate 1", "108 halfturn 0", "113 halfturn 1", "115 cap 2", "115 -> runturnidle",
          "142 movestate 1", "142 flip", "142 -> idlea"}},
        {"turn from standing, held",
         false,
         0,
         20,
         {"152 movestate 2", "152 halfturn 1", "152 -> idleturnrun", "185 jumpstate 3", "185 cap 4",
          "185 flip", "185 -> runloop", "17 step"}},
        {"turn from standing, let go", false, 146, 30, {"170 movestate 1", "170 flip", "170 -> idlea"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        placeAt(-2800, 0);
        anim().halfturn = r.fromRun ? 1 : 0; // so that each turn's own write shows
        if (r.fromRun) {
            pad().goRightTouch();
            ASSERT_NO_FATAL_FAILURE(runToFrame(20));
            pad().stopRightTouch();
        }
        pad().goLeftTouch();
        ASSERT_NO_FATAL_FAILURE(runToFrame(AnimationClip::frameOf(r.fromRun ? "runturn" : "idleturn"), 5));
        Events events;
        for (int i = 0; i < r.ticks; ++i) {
            if (anim().currentFrame() == r.releaseOn) {
                pad().stopLeftTouch();
            }
            const Events more = walk(1);
            events.insert(events.end(), more.begin(), more.end());
        }
        pad().stopLeftTouch();
        EXPECT_EQ(events, r.events);
    }
}

} // namespace
