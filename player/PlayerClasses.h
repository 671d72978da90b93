// The player clip classes, registered under their symbols' class names.
#pragma once

#include "engine/ClipRegistry.h"

namespace game {

void registerPlayerClasses(engine::ClipRegistry& registry);

} // namespace game
