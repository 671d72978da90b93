// Camera (`scalenest_7`): GameRoot's child `cam`; its child `main` is the world. The camera moves
// and scales the world so that the body stays in view.
#pragma once

#include "engine/Clip.h"

namespace game {

class Camera : public engine::Clip {
public:
    static constexpr const char* kSymbol = "scalenest_7";
};

} // namespace game
