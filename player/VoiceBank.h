// VoiceBank: one of the sound bank's ten voice clips (jump, landing, climb, hit and scream voices).
//
// Timeline: frame 1 is the resting frame (its script stops the bank); the takes lie end to end from
// frame 2, take k on frames first..last with its voice sound placed on its first frame; eight banks
// end with a wrap frame after their last take, whose script jumps straight back to frame 2 and plays.
//
// The take protocol: played on, a stopped bank advances into its next take (from rest into take 1,
// from the last frame of take k into take k + 1, from the last take through the wrap frame into take
// 1); played on while a take plays, nothing changes (the request is lost). On a take's first frame the
// player's mouth (GameRoot's `trendleMouf`) jumps to the take's label and plays, on its second frame
// to the label + "x"; the hit and scream banks set the sound bank's `speaking` to 1 on both frames and
// to 0 on the take's last frame. The bank stops on that last frame, except after the last take of the
// two scream banks, which go back to rest on frame 1.
#pragma once

#include "engine/Clip.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// One recorded take: its mouth label and its frames on the bank's timeline.
struct VoiceTake {
    std::string_view label;
    int first;
    int last;

    constexpr int frames() const { return last - first + 1; }
};

/// One row of the bank table.
struct VoiceBankKind {
    std::string_view instance; ///< the child's name in the sound bank
    std::string_view symbol;
    std::span<const VoiceTake> takes;
    bool holdsSpeaking;
    int wrapFrame; ///< the frame after the last take that leads back to take 1; 0 for the scream banks

    constexpr int frames() const { return wrapFrame != 0 ? wrapFrame : takes.back().last; }
    constexpr int takeCount() const { return int(takes.size()); }
};

// clang-format off
inline constexpr std::array<VoiceTake, 3> kJump1Takes{{
    {"jump1a", 2, 14}, {"jump1b", 15, 28}, {"jump1c", 29, 42}}};
inline constexpr std::array<VoiceTake, 3> kJump2Takes{{
    {"jump2a", 2, 43}, {"jump2b", 44, 77}, {"jump2c", 78, 112}}};
inline constexpr std::array<VoiceTake, 3> kJump3Takes{{
    {"jump3a", 2, 19}, {"jump3b", 20, 40}, {"jump3c", 41, 64}}};
inline constexpr std::array<VoiceTake, 5> kJumpdownTakes{{
    {"jumpdown1", 2, 17}, {"jumpdown2", 18, 38}, {"jumpdown3", 39, 51}, {"jumpdown4", 52, 73},
    {"jumpdown5", 74, 89}}};
inline constexpr std::array<VoiceTake, 4> kClimbTakes{{
    {"climb1", 2, 28}, {"climb2", 29, 74}, {"climb3", 75, 121}, {"climb4", 122, 161}}};
inline constexpr std::array<VoiceTake, 1> kHitlightningTakes{{{"hitlightning1", 2, 57}}};
inline constexpr std::array<VoiceTake, 5> kHitfrontTakes{{
    {"hitfront1", 2, 27}, {"hitfront2", 28, 55}, {"hitfront3", 56, 73}, {"hitfront4", 74, 95},
    {"hitfront5", 96, 117}}};
inline constexpr std::array<VoiceTake, 5> kHitbackTakes{{
    {"hitback1", 2, 23}, {"hitback2", 24, 43}, {"hitback3", 44, 66}, {"hitback4", 67, 88},
    {"hitback5", 89, 110}}};
inline constexpr std::array<VoiceTake, 13> kScreamTakes{{
    {"scream1", 2, 101}, {"scream2", 102, 145}, {"scream3", 146, 193}, {"scream4", 194, 260},
    {"scream5", 261, 342}, {"scream6", 343, 386}, {"scream7", 387, 484}, {"scream8", 485, 599},
    {"scream9", 600, 722}, {"scream10", 723, 777}, {"scream11", 778, 833}, {"scream12", 834, 919},
    {"scream13", 920, 1013}}};
inline constexpr std::array<VoiceTake, 7> kScreamBTakes{{
    {"scream5", 2, 83}, {"scream6", 84, 127}, {"scream7", 128, 225}, {"scream9", 226, 348},
    {"scream10", 349, 403}, {"scream12", 404, 489}, {"scream14", 490, 555}}};

inline constexpr std::array<VoiceBankKind, 10> kVoiceBanks{{
    {"jump1", "soundbankjump1_2", kJump1Takes, false, 43},
    {"jump2", "soundbankjump2_3", kJump2Takes, false, 113},
    {"jump3", "soundbankjump3_4", kJump3Takes, false, 65},
    {"jumpdown", "soundbankjumpdown_5", kJumpdownTakes, false, 90},
    {"climb", "soundbankclimb_6", kClimbTakes, false, 162},
    {"hitlightning", "soundbankhitlightning_18", kHitlightningTakes, true, 58},
    {"hitfront", "soundbankhitfront_19", kHitfrontTakes, true, 118},
    {"hitback", "soundbankhitback_20", kHitbackTakes, true, 111},
    {"scream", "soundbankscream_21", kScreamTakes, true, 0},
    {"screamB", "soundbankscreamB_22", kScreamBTakes, true, 0},
}};
// clang-format on

/// The row for `instance`, or nullptr.
const VoiceBankKind* voiceBankNamed(std::string_view instance);

/// The sound file of the take labelled `label` ("voice_jump1a.mp3"); the two scream banks share the
/// files of the labels they share.
std::string voiceFileOf(std::string_view label);

class VoiceBank : public engine::Clip {
public:
    explicit VoiceBank(const VoiceBankKind& kind) : kind_(kind) {}

    const VoiceBankKind& kind() const { return kind_; }
    /// The take (from 1) holding `frame`, or 0 on the resting frame and the wrap frame.
    int takeAt(int frame) const;
    /// The take shown on the current frame, 0 at rest.
    int currentTake() const { return takeAt(currentFrame()); }

protected:
    void frameScript(int frame) override;

private:
    void setSpeaking(int value);

    const VoiceBankKind& kind_;
};

} // namespace game
