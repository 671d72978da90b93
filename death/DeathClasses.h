// The death clip classes, registered under their symbols' class names.
#pragma once

#include "engine/ClipRegistry.h"

namespace game {

void registerDeathClasses(engine::ClipRegistry& registry);

} // namespace game
