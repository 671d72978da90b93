// DebugOutlines: the colour and label of each invisible box when the game runs with --debug-outlines.
// One colour per kind of box (floor, side wall, ceiling, hang point, trigger zone, hotspot), the
// owning clip's instance name beside it; the other boxes (the body's sensors, the root's zones) in
// grey, unlabelled.
#pragma once

#include "engine/DebugOutline.h"

namespace app {

/// The style of `box`, a clip with box content, by the kind of the clip that holds it.
engine::OutlineStyle debugOutlineStyle(const engine::Clip& box);

} // namespace app
