// SpeechBank (`soundbankspeak_23`): the player's spoken lines, the sound bank's child `speak`.
//
// Frame 1 is its resting frame; the lines follow one after another, each under its own label, with
// its sound streamed from its first frame: a jump to another line stops the line still sounding, and
// nothing that the first line would still have done happens. A line lip-syncs the mouth (its label on
// its first frame, label + "x" on its second), sets the sound bank's `speaking` to 1 on its first two
// frames and to 0 on its last, and stops there. Some lines do more on given frames (see kLines).
#pragma once

#include "engine/Clip.h"

#include <array>
#include <string_view>

namespace game {

class PlayerMouth;

class SpeechBank : public engine::Clip {
public:
    static constexpr const char* kSymbol = "soundbankspeak_23";

    /// What a line does besides speaking, on the frame of the line given (1 = its first frame).
    enum class Extra {
        None,
        HeadEvil,        ///< the head plays "evil1" on frame `at`
        MedalAtEnd,      ///< the last frame unlocks medal `medal`
        DuckPorno,       ///< the world's song `porno` lowered under the line
        EndPoseCredits,  ///< lip-syncs the end pose's mouth; GameRoot's `credits` play on frame `at`
        HeadEvilAndMedal ///< "evil1" on frame `at`, and medal `medal` on the last frame
    };

    struct Line {
        std::string_view label;
        int frames;
        Extra extra;
        int at;    ///< the line's frame for HeadEvil / EndPoseCredits, else 0
        int medal; ///< for MedalAtEnd, else 0
    };

    static constexpr std::array<Line, 11> kLines{{
        {"glasses", 200, Extra::None, 0, 0},
        {"moustache", 195, Extra::None, 0, 0},
        {"spraycan", 200, Extra::None, 0, 0},
        {"pabst01", 208, Extra::HeadEvilAndMedal, 147, 2},
        {"billboard1", 258, Extra::None, 0, 0},
        {"billboard2", 337, Extra::MedalAtEnd, 0, 5},
        {"billboard3", 1410, Extra::None, 0, 0},
        {"tantrum1", 725, Extra::HeadEvil, 672, 0},
        {"strave1", 551, Extra::None, 0, 0},
        {"blackonblonde", 102, Extra::DuckPorno, 0, 0},
        {"obsolete", 152, Extra::EndPoseCredits, 127, 0},
    }};
    /// "blackonblonde": `pornofade` rises by this on each of the line's first kDuckFrames frames and
    /// falls by it on each of its last kDuckFrames frames.
    static constexpr double kDuckStep = 5;
    static constexpr int kDuckFrames = 10;

    /// The first frame of line `index` on this timeline.
    static constexpr int firstFrameOf(std::size_t index) {
        int frame = 2;
        for (std::size_t i = 0; i < index; ++i) {
            frame += kLines[i].frames;
        }
        return frame;
    }
    static constexpr int frames() { return firstFrameOf(kLines.size()) - 1; }

    /// The line shown on the current frame, or nullptr on the resting frame.
    const Line* currentLine() const;

protected:
    void frameScript(int frame) override;

private:
    void setSpeaking(int value);
    PlayerMouth* mouthFor(const Line& line) const;
    /// Hook: the world's song clip `porno` and its `pornofade` come with the world's music; until
    /// then the ducking of "blackonblonde" has nothing to move.
    void addPornoFade(double delta);
};

} // namespace game
