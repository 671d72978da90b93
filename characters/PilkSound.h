// PilkSound (`pilksound_409`): the musician's song at the party, the world's `pilk`. Its volume in
// percent is 100 minus the distance terms of the player to the clip, minus GameRoot's `deadfade`,
// minus its own `pilkfade` (which the player's scenes and the billboard cut-scene raise and lower to
// duck the song under speech), clamped to 0 .. 100; it is recomputed in every frame while the upper
// floors are live. The song's own file comes with the musician; until then the clip keeps the volume
// its channel would take.
#pragma once

#include "engine/Clip.h"

namespace game {

class PilkSound : public engine::Clip {
public:
    static constexpr const char* kSymbol = "pilksound_409";
    static constexpr double kXDivisor = 18;
    static constexpr double kYDivisor = 15;

    /// Points taken off the song's volume while the player speaks over it.
    double pilkfade = 0;
    /// The volume of the last recompute, 0 .. 100.
    double volume = 0;

    /// The volume for a player at (dx, dy) from the clip, with `deadfade` and `pilkfade`.
    static double volumeFor(double dx, double dy, double deadfade, double pilkfade);
    /// The per-frame recompute.
    void sounder();

protected:
    void frameScript(int frame) override;
};

} // namespace game
