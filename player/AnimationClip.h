// AnimationClip (`TMP3gfn9co5qo`): the player's animation clip, `nugget`'s child `char`, bound by
// GameRoot as `guts`. Its frame labels are the interface through which the body, the controls and the
// rest of the town drive the player.
#pragma once

#include "engine/Clip.h"

namespace game {

class AnimationClip : public engine::Clip {
public:
    static constexpr const char* kSymbol = "TMP3gfn9co5qo";
};

} // namespace game
