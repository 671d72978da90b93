// The body clip classes, registered under their symbols' class names.
#pragma once

#include "engine/ClipRegistry.h"

namespace game {

void registerBodyClasses(engine::ClipRegistry& registry);

} // namespace game
