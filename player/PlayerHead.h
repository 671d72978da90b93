// PlayerHead (`nurohead_14`): the player's head, the animation clip's child `head`, bound by GameRoot
// as `trendleHead`. Its child `mouth` is the lip-sync mouth.
#pragma once

#include "engine/Clip.h"

namespace game {

class PlayerHead : public engine::Clip {
public:
    static constexpr const char* kSymbol = "nurohead_14";
};

} // namespace game
