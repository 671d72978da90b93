// VoiceBank: one of the sound bank's ten voice clips (jump, landing, climb, hit and scream voices).
//
// A bank rests stopped on its frame 1. Played on, it plays its next take and stops at the take's end;
// played on while a take still plays it changes nothing (it is already playing). Take k (from 1)
// fills frames 2 + (k - 1) * takeFrames to 1 + k * takeFrames, its sound placed on its first frame.
// Each take sends the player's mouth (GameRoot's `trendleMouf`) to the take's label on its first
// frame and to the label + "x" on its second. The banks of hits and screams set the sound bank's
// `speaking` to 1 on a take's first two frames and to 0 on its last. After the last take the hit
// banks go on to their first take at the next play; the scream banks go back to rest on frame 1.
#pragma once

#include "engine/Clip.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

/// One row of the bank table.
struct VoiceBankKind {
    std::string_view instance; ///< the child's name in the sound bank
    std::string_view symbol;
    std::string_view labelPrefix; ///< take k is labelled prefix + k ("scream3")
    int takes;
    int takeFrames;
    bool holdsSpeaking;
    bool restsAfterLast;

    constexpr int firstFrameOf(int take) const { return 2 + (take - 1) * takeFrames; }
    constexpr int lastFrameOf(int take) const { return 1 + take * takeFrames; }
    constexpr int frames() const { return 1 + takes * takeFrames; }
};

inline constexpr std::array<VoiceBankKind, 10> kVoiceBanks{{
    {"jump1", "soundbankjump1_2", "jumpa", 3, 12, false, false},
    {"jump2", "soundbankjump2_3", "jumpb", 3, 10, false, false},
    {"jump3", "soundbankjump3_4", "jumpc", 3, 14, false, false},
    {"jumpdown", "soundbankjumpdown_5", "jumpdown", 5, 10, false, false},
    {"climb", "soundbankclimb_6", "climb", 4, 18, false, false},
    {"hitfront", "soundbankhitfront_19", "hitfront", 5, 20, true, false},
    {"hitback", "soundbankhitback_20", "hitback", 5, 20, true, false},
    {"hitlightning", "soundbankhitlightning_18", "hitlightning", 1, 30, true, false},
    {"scream", "soundbankscream_21", "scream", 13, 45, true, true},
    {"screamB", "soundbankscreamB_22", "screamB", 7, 45, true, true},
}};

/// The row for `instance`, or nullptr.
const VoiceBankKind* voiceBankNamed(std::string_view instance);

class VoiceBank : public engine::Clip {
public:
    explicit VoiceBank(const VoiceBankKind& kind) : kind_(kind) {}

    const VoiceBankKind& kind() const { return kind_; }
    /// The label of take `take` (1 to takes).
    std::string takeLabel(int take) const;
    /// The take shown on the current frame, 0 on the resting frame.
    int currentTake() const;

protected:
    void frameScript(int frame) override;

private:
    void setSpeaking(int value);

    const VoiceBankKind& kind_;
    bool rested_ = false; ///< the first pass of frame 1 (at creation) rests; a later pass goes on
};

} // namespace game
