// The characters clip classes, registered under their symbols' class names.
#pragma once

#include "engine/ClipRegistry.h"

namespace game {

void registerCharacterClasses(engine::ClipRegistry& registry);

} // namespace game
