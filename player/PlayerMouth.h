// PlayerMouth (`vorpslitMOUFopen_18`): the player's lip-sync mouth, the head's child `mouth`, bound
// by GameRoot as `trendleMouf`. Voice takes drive it by label.
#pragma once

#include "engine/Clip.h"

namespace game {

class PlayerMouth : public engine::Clip {
public:
    static constexpr const char* kSymbol = "vorpslitMOUFopen_18";
};

} // namespace game
