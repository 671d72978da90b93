// PlayerMouth (`vorpslitMOUFopen_18`): the player's lip-sync mouth, the head's child `mouth`, bound by
// GameRoot as `trendleMouf`; the end pose's head carries a second one.
//
// The timeline (7007 frames) holds the rest position ("idle", frame 2, where the clip stops) and one
// segment for every voice take, speech line and scream, and for the reactions of the ending (kSegments).
// A command is a jump to a label and play: the mouth leaves whatever it played at once and plays the
// new segment; the segment's last frame goes back to rest, holds its last picture, or loops (the
// banana dance). A take sends its label L and, one frame later, L + "x", which marks the segment's
// second frame: by then the mouth shows that frame already and the second command changes nothing.
//
// Scripts inside the segments: the speech segments quiet the music of a nearby sound clip while the
// player talks (kDucks: 32 steps of 2 points up, later 32 down), "blackonblonde" takes the camera for
// a close-up and gives the head "ham3", "spraycan" gives the head "ham3", and the ending raises both
// brows of the head that carries the mouth. A segment left for another label before it has taken its
// ducking back (or ended its close-up) takes back, at the moment it is left, what it had raised.
//
// The child `moustache` (WornOverlay.h) is on every frame and keeps its frame through every jump.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "player/DuckedSound.h"

#include <array>
#include <string_view>

namespace game {

class PlayerMouth : public engine::Clip {
public:
    static constexpr const char* kSymbol = "vorpslitMOUFopen_18";
    static constexpr int kFrames = 7007;
    static constexpr int kRestFrame = 2;

    /// What a segment's last frame does.
    enum class End { Rest, Hold, Loop };

    struct Segment {
        std::string_view label;
        int first;
        int last;
        End end;
        bool twin; ///< the label + "x" marks the second frame
    };

    // clang-format off
    static constexpr std::array<Segment, 57> kSegments{{
        {"obsolete", 3, 154, End::Hold, true},       {"banana", 155, 173, End::Loop, false},
        // The 29 short takes of the voice banks.
        {"jump1a", 174, 218, End::Rest, true},       {"jump1b", 219, 241, End::Rest, true},
        {"jump1c", 242, 262, End::Rest, true},       {"jump2a", 263, 312, End::Rest, true},
        {"jump2b", 313, 354, End::Rest, true},       {"jump2c", 355, 395, End::Rest, true},
        {"jump3a", 396, 418, End::Rest, true},       {"jump3b", 419, 446, End::Rest, true},
        {"jump3c", 447, 474, End::Rest, true},       {"jumpdown1", 475, 505, End::Rest, true},
        {"jumpdown2", 506, 531, End::Rest, true},    {"jumpdown3", 532, 548, End::Rest, true},
        {"jumpdown4", 549, 576, End::Rest, true},    {"jumpdown5", 577, 602, End::Rest, true},
        {"hitfront1", 603, 662, End::Rest, true},    {"hitfront2", 663, 695, End::Rest, true},
        {"hitfront3", 696, 720, End::Rest, true},    {"hitfront4", 721, 749, End::Rest, true},
        {"hitfront5", 750, 779, End::Rest, true},    {"hitback1", 780, 812, End::Rest, true},
        {"hitback2", 813, 840, End::Rest, true},     {"hitback3", 841, 868, End::Rest, true},
        {"hitback4", 869, 897, End::Rest, true},     {"hitback5", 898, 927, End::Rest, true},
        {"hitlightning1", 928, 987, End::Rest, true},{"climb1", 988, 1064, End::Rest, true},
        {"climb2", 1065, 1118, End::Rest, true},     {"climb3", 1119, 1174, End::Rest, true},
        {"climb4", 1175, 1222, End::Rest, true},
        // The speech lines.
        {"glasses", 1223, 1377, End::Rest, true},    {"billboard2", 1378, 1727, End::Rest, true},
        {"blackonblonde", 1742, 1843, End::Rest, true}, {"spraycan", 1844, 2044, End::Rest, true},
        {"billboard1", 2050, 2307, End::Rest, true}, {"tantrum1", 2308, 3038, End::Rest, true},
        {"strave1", 3039, 3493, End::Rest, true},    {"moustache", 3494, 3692, End::Rest, true},
        {"billboard3", 3731, 5140, End::Rest, true}, {"pabst01", 5141, 5355, End::Rest, true},
        // The screams.
        {"scream1", 5356, 5455, End::Rest, true},    {"scream2", 5456, 5499, End::Rest, true},
        {"scream3", 5500, 5547, End::Rest, true},    {"scream4", 5548, 5614, End::Rest, true},
        {"scream5", 5615, 5696, End::Rest, true},    {"scream6", 5697, 5740, End::Rest, true},
        {"scream7", 5741, 5838, End::Rest, true},    {"scream8", 5839, 5953, End::Rest, true},
        {"scream9", 5954, 6076, End::Rest, true},    {"scream10", 6077, 6131, End::Rest, true},
        {"scream11", 6132, 6187, End::Rest, true},   {"scream12", 6188, 6273, End::Rest, true},
        {"scream13", 6274, 6367, End::Rest, true},   {"scream14", 6368, 6433, End::Rest, true},
        // The ending: "elephonereact1" is the last part of "congratulations"; then a held tail.
        {"congratulations", 6434, 6919, End::Hold, true}, {"elephonereact1", 6846, 6919, End::Hold, false},
    }};
    // clang-format on
    static constexpr std::string_view kLoopLabel = "bananaloop";
    static constexpr int kLoopFrame = 157;
    static constexpr int kTailLast = 7007;

    /// The world's sound clips whose volume cut the speech segments move.
    enum class Duck { Drom, Pilk, Gentry };
    static constexpr std::array<std::string_view, 3> kDuckClips{"dromacousticsound", "pilk", "gentry"};
    static constexpr double kDuckStep = 2;

    /// One ramp: on each frame of first..last the cut moves by `step`.
    struct Ramp {
        Duck clip;
        int first;
        int last;
        double step;
    };
    static constexpr std::array<Ramp, 9> kDucks{{
        {Duck::Drom, 1233, 1264, kDuckStep},
        {Duck::Drom, 1345, 1376, -kDuckStep},
        {Duck::Pilk, 1695, 1726, -kDuckStep}, // takes back the billboard scene's own raise
        {Duck::Gentry, 1844, 1875, kDuckStep},
        {Duck::Gentry, 2012, 2043, -kDuckStep},
        {Duck::Pilk, 2050, 2081, kDuckStep},
        {Duck::Pilk, 2275, 2306, -kDuckStep},
        {Duck::Pilk, 3731, 3762, kDuckStep},
        {Duck::Pilk, 5108, 5139, -kDuckStep},
    }};

    // The close-up of "blackonblonde" and the expressions the segments give the head.
    static constexpr int kHam3BlackOnBlonde = 1742;
    static constexpr int kCloseUpOn = 1743;
    static constexpr int kCloseUpOff = 1823;
    static constexpr double kCloseUpScale = 200;
    static constexpr double kCloseUpVAdjust = 335;
    static constexpr int kHam3Spraycan = 1844;
    static constexpr int kBrowsUp = 6847;

    /// The segment whose label opens at `label`, or nullptr.
    static const Segment* segmentNamed(std::string_view label);

    /// What this mouth's current segment has raised and not yet taken back, per sound clip.
    double raisedCut(Duck clip) const { return raised_[std::size_t(clip)]; }

protected:
    void frameScript(int frame) override;

private:
    void duck(Duck clip, double delta);
    void takeBack();
    void setCloseUp(bool on);

    std::array<double, 3> raised_{};
    /// kDuckClips below the root.
    std::array<engine::PathRef<DuckedSound>, 3> ducked_{
        engine::PathRef<DuckedSound>{DuckedSound::pathInWorld(kDuckClips[0])},
        engine::PathRef<DuckedSound>{DuckedSound::pathInWorld(kDuckClips[1])},
        engine::PathRef<DuckedSound>{DuckedSound::pathInWorld(kDuckClips[2])}};
    bool closeUp_ = false;
    int lastScriptFrame_ = 0;
};

} // namespace game
