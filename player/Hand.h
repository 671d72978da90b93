// Hand: the player's hands `FrontHand` and `BackHand`, children of the animation clip. One class
// serves both hand classes of the timelines (`nurohand2_5`, `zombiehand1_303`).
//
// Timeline: an idle loop ("idle", frames 1 to 110, looping by itself), four poses that play into a
// hold and, once played on again, back to "idle" ("open" holds on 147, "fist" on 222, "hang" on 253,
// "lookingup1" on 281), and the still frame "palm". The animation clip poses a hand by jumping it to a
// pose label and playing, releases it by playing it on, and stops it on "palm" or "idle".
#pragma once

#include "engine/Clip.h"

#include <array>

namespace game {

class Hand : public engine::Clip {
public:
    static constexpr std::array<const char*, 2> kSymbols{"nurohand2_5", "zombiehand1_303"};
    static constexpr int kFrames = 289;
    static constexpr int kIdleEnd = 110;
    static constexpr int kFistOn = 212;
    static constexpr std::array<int, 4> kHolds{147, 222, 253, 281};

    /// 1 while the fist is held: set on frame 212, cleared on 233, 137 and 1.
    int handfist = 0;

    /// Pose, release and still frame, as the animation clip drives them.
    void pose(const char* label) { gotoAndPlay(label); }
    void release() { play(); }
    /// True while the hand stands on one of its four holds.
    bool held() const;

protected:
    void frameScript(int frame) override;
};

} // namespace game
