// MedalUnlockAlert (`medalsunlockalert_1142`): GameRoot's child `medalsunlock`, the popup that
// announces a medal won for the first time.
//
// It rests hidden and stopped on frame 1. An unlock plays it on and puts its badge on the medal's
// frame; frame 2 sounds the opening and shows it, frame 30 speaks the medal's name and starts the badge
// animation, frame 103 sounds the closing; it plays on to its last frame and wraps to frame 1, which
// hides and stops it. Its child `medals` is the badge animation, whose child `medals` is the badge.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"

namespace game {

class MedalUnlockAlert : public engine::Clip {
public:
    static constexpr const char* kSymbol = "medalsunlockalert_1142";
    static constexpr int kOpenFrame = 2;
    static constexpr int kSpeechFrame = 30;
    static constexpr int kCloseFrame = 103;

    /// Puts the badge on medal `n` (1 to 20) and holds it there.
    void showBadge(int n);
    /// The medal the badge shows (its frame), 0 when there is no badge.
    int badgeFrame() const;

protected:
    void frameScript(int frame) override;

private:
    engine::Clip* badgeAnimation() const { return badgeAnimation_.get(*this); }
    engine::Clip* badge() const;

    engine::PathRef<> badgeAnimation_{"medals"};
    engine::PathRef<> badge_{"medals.medals"};
    engine::PathRef<> effects_{"soundbankmedals.effects"}; ///< below the root
    engine::PathRef<> speech_{"soundbankmedals.speech"};   ///< below the root
};

} // namespace game
