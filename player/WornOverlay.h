// WornOverlay: an item the player wears, drawn over his head: the three glasses overlays of the head
// (`nuroglasses_16`) and the moustache of the mouth (`nuromoustache_25`). Frame 1 shows it worn,
// frame 2 not worn; callers stop it on one of the two.
//
// A new overlay shows the item off: its frame 1, entered while it still plays (nobody has stopped it
// yet), moves it on to frame 2 and stops. An overlay that a caller stopped on frame 1 first (the end
// pose puts glasses and moustache on in the frame that creates them) stays worn.
#pragma once

#include "engine/Clip.h"

#include <array>

namespace game {

class WornOverlay : public engine::Clip {
public:
    static constexpr std::array<const char*, 2> kSymbols{"nuroglasses_16", "nuromoustache_25"};
    static constexpr int kWorn = 1;
    static constexpr int kOff = 2;

protected:
    void frameScript(int frame) override;
};

} // namespace game
