// The body clip classes, registered under their symbols' class names.
#pragma once

#include "engine/ClipRegistry.h"

namespace game {

void registerBodyClasses(engine::ClipRegistry& registry);

/// The on-screen controls and the town's walls, ceilings, hang points and trigger zones.
void registerControlClasses(engine::ClipRegistry& registry);

} // namespace game
