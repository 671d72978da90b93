// DebugOutline: how a backend draws the outline of an invisible box when debug outlines are on.
//
// The engine knows nothing of what a box is for; the application passes an OutlineStyler that looks at
// each clip with box content and gives its outline's colour and the label written beside it (empty:
// none). Called on the drawing thread, between ticks, once per box per draw.
#pragma once

#include "engine/Timeline.h"

#include <functional>
#include <string>

namespace engine {

class Clip;

struct OutlineStyle {
    Color colour{255, 0, 255, 255};
    std::string label;
};

using OutlineStyler = std::function<OutlineStyle(const Clip& box)>;

} // namespace engine
