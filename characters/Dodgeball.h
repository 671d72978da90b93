// The dodgeball and its thrower on the upper floors. The ball (`dodgeballmoofie_1078`, the world's
// `ballNest.ball1`) plays from load and never stops: its timeline is the clock of the throw.
//
//   1        `dice` 0 (load only)
//   2        the thrower jumps to frame 2 and plays (the two stay in step: 129 frames a cycle)
//   10       with the root's `balldropstopper` 1: back to frame 2 (the throw held off)
//   20, 22 .. 104, 105, 106   hit test (45 a throw)
//   29       the bounce sound's `fader` 0 and the first bounce; 46, 60, 77 bounces 2 to 4
//   106      bounce 5, hit test, the roll-away draw: `dice` in [0, 100), one path per 14 (the last 16)
//   107-274  seven roll-away paths of 24 frames ("rollaway2" .. "rollaway7"; path 1 plays on from 106);
//            each swaps the world's `ballNest` and `ballswap` twice (the ball rolls away at the other
//            depth), bounces once at half level (`fader` 50) and ends back on frame 2
//
// A hit: a living player, not free-falling, not in a reaction, his `core` in the ball's `main`, and no
// stopper: he is knocked to the right ("moosehit").
// Thrower `balldropper_319` (the upper street section's `brisko`, 130 frames): 1 shows his ball and
// rests; 2 shows it; 16 with the upper floors live plays his voice's next line; 21 hides the ball (the
// throw); 130 shows it and stops. His voice `briskosound_173` (the world's `briskovoice`) speaks its six
// lines one per play, in turn.
#pragma once

#include "characters/Knock.h"
#include "characters/PositionalSound.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <array>

namespace game {

class Dodgeball : public engine::Clip {
public:
    static constexpr const char* kSymbol = "dodgeballmoofie_1078";
    static constexpr int kFrames = 274;
    static constexpr int kHold = 10;
    static constexpr int kDraw = 106;
    static constexpr std::array<int, 4> kBounces{29, 46, 60, 77};
    /// A roll-away path: its first frame, its depth swap, its bounce, its last frame (swap and back to 2).
    struct Path {
        const char* label; ///< nullptr for path 1, which plays on from the draw
        int first, swap, bounce, last;
    };
    static constexpr std::array<Path, 7> kPaths{{{nullptr, 107, 112, 119, 130},
                                                 {"rollaway2", 131, 135, 143, 154},
                                                 {"rollaway3", 155, 161, 167, 178},
                                                 {"rollaway4", 179, 185, 191, 202},
                                                 {"rollaway5", 203, 208, 215, 226},
                                                 {"rollaway6", 227, 233, 239, 250},
                                                 {"rollaway7", 251, 256, 263, 274}}};

    /// The roll-away path (1 to 7) of a draw in [0, 100).
    static int pathOf(double dice) { return dice < 84 ? int(dice / 14) + 1 : 7; }
    static bool testsOn(int frame) {
        return (frame >= 20 && frame <= 104 && frame % 2 == 0) || frame == 105 || frame == 106;
    }

    double dice = 0;
    KnockLog knocks;
    int throws = 0; ///< throws that reached the draw (a record for the state dump)

    /// The hit test.
    void hitLeft();

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    void bounce(double fader);
    void swapDepth();

    engine::PathRef<> main_{"main"};
    engine::PathRef<> thrower_{"cam.main.section3.brisko"};         ///< below the root
    engine::PathRef<PositionalSound> sound_{"cam.main.ball1sound"}; ///< below the root
    engine::PathRef<> nest_{"cam.main.ballNest"};                   ///< below the root
    engine::PathRef<> swap_{"cam.main.ballswap"};                   ///< below the root
};

class BallThrower : public engine::Clip {
public:
    static constexpr const char* kSymbol = "balldropper_319";
    static constexpr int kFrames = 130;
    static constexpr int kLine = 16;
    static constexpr int kThrow = 21;

protected:
    void frameScript(int frame) override;

private:
    void showBall(bool shown);
    engine::PathRef<> voice_{"cam.main.briskovoice"}; ///< below the root
};

class BallThrowerVoice : public PositionalSound {
public:
    static constexpr const char* kSymbol = "briskosound_173";
    static constexpr int kFrames = 320;
    /// The six lines: first frame, the head's label and the frame it is sent, last frame.
    struct Line {
        int first;
        const char* head;
        int headFrame;
        int last;
    };
    static constexpr std::array<Line, 6> kLines{{{2, "talk1", 3, 60},
                                                 {61, "talk2", 61, 106},
                                                 {107, "talk3", 107, 170},
                                                 {171, "talk4", 171, 230},
                                                 {231, "talk5", 231, 278},
                                                 {279, "talk6", 279, 320}}};

    using PositionalSound::PositionalSound;
    int lines = 0; ///< lines started (a record for the state dump)

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    engine::PathRef<> head_{"cam.main.section3.brisko.head"}; ///< below the root
};

} // namespace game
