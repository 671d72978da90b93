// PhysicsBody (`charbrightness_154`): the player's physics body, the world's child `trendle`.
//
// Its own timeline has the labels "alive" and "dead"; its child `nugget` is the flip clip (frame 1
// faces left, frame 2 right) holding the animation clip `char`. GameRoot binds it as `stats` and
// `soul`. Motors, sensors and gravity are added by the body's own code.
#pragma once

#include "engine/Clip.h"

namespace game {

class PhysicsBody : public engine::Clip {
public:
    static constexpr const char* kSymbol = "charbrightness_154";
};

} // namespace game
