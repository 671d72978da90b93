// SpeechBank (`soundbankspeak_23`): the player's eleven spoken lines, the sound bank's child `speak`.
//
// Frame 1 is its resting frame (its script stops the bank). Each line (kLines) lies on its own frames
// under its own label, its recorded speech streamed from its first frame. The one request is a jump
// to a line's label and play (SoundBank::startLine), at any time: the asked line starts from its first
// frame at once, and the line it cuts off stops sounding and does nothing more of what it would still
// have done (no medal, no "evil1", no credits).
//
// A line follows the voice take protocol: on its first frame a mouth jumps to the line's label and
// plays and the sound bank's `speaking` becomes 1; on its second frame the mouth gets the label + "x"
// and `speaking` is set to 1 again; on its last frame `speaking` goes to 0, "billboard2" and "pabst01"
// unlock their medal, and the bank stops. The mouth is the player's (GameRoot's `trendleMouf`) for ten
// lines and the end pose's (the `mouth` of the head of the animation clip's `endnest`) for "obsolete",
// which also plays GameRoot's `credits` on its 127th frame. "tantrum1" and "pabst01" turn the player's
// head evil; "blackonblonde" quiets the world's song `porno` under the line by 5 points on each of its
// first ten frames and restores it by 5 on each of its 85th to 94th; cut off before that, it takes
// back at once what it had added, so the song never keeps anything of an interrupted run.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "player/DuckedSound.h"

#include <array>
#include <string_view>

namespace game {

class PlayerMouth;

class SpeechBank : public engine::Clip {
public:
    static constexpr const char* kSymbol = "soundbankspeak_23";
    static constexpr int kFrames = 4349;

    struct Line {
        std::string_view label; ///< the line's label here and its mouth label
        int first;
        int last;
        int evilAt;    ///< bank frame on which the player's head plays "evil1", or 0
        int medal;     ///< medal unlocked on the last frame, or 0
        int creditsAt; ///< bank frame on which GameRoot's `credits` play, or 0 (also: the end pose speaks)

        constexpr int frames() const { return last - first + 1; }
    };

    // clang-format off
    static constexpr std::array<Line, 11> kLines{{
        {"glasses",       2,    201,  0,    0, 0},
        {"billboard2",    202,  538,  0,    5, 0},
        {"blackonblonde", 539,  640,  0,    0, 0},
        {"spraycan",      641,  840,  0,    0, 0},
        {"billboard1",    841,  1098, 0,    0, 0},
        {"tantrum1",      1099, 1823, 1770, 0, 0},
        {"strave1",       1824, 2374, 0,    0, 0},
        {"moustache",     2375, 2569, 0,    0, 0},
        {"billboard3",    2570, 3979, 0,    0, 0},
        {"pabst01",       3980, 4187, 4126, 2, 0},
        {"obsolete",      4198, 4349, 0,    0, 4324},
    }};
    // clang-format on

    /// The duck of the porno song under "blackonblonde": `step` on each frame of the two ramps.
    static constexpr std::string_view kDuckLine = "blackonblonde";
    static constexpr std::string_view kDuckClip = "porno";
    static constexpr double kDuckStep = 5;
    static constexpr int kDuckUpFirst = 539;
    static constexpr int kDuckUpLast = 548;
    static constexpr int kDuckDownFirst = 623;
    static constexpr int kDuckDownLast = 632;

    /// The line holding `frame`, or nullptr (the resting frame and the gap before "obsolete").
    static const Line* lineAt(int frame);
    /// The line labelled `label`, or nullptr.
    static const Line* lineNamed(std::string_view label);

    /// The line shown on the current frame, or nullptr.
    const Line* currentLine() const { return lineAt(currentFrame()); }
    /// What the current run of "blackonblonde" has added to the porno song's cut and not taken back.
    double duckHeld() const { return duckHeld_; }

protected:
    void frameScript(int frame) override;

private:
    engine::PathRef<DuckedSound> porno_{DuckedSound::pathInWorld(kDuckClip)}; ///< below the root
    void setSpeaking(int value);
    PlayerMouth* mouthFor(const Line& line) const;
    void duckPorno(double delta);

    double duckHeld_ = 0;
};

} // namespace game
