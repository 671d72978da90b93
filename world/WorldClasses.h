// The world clip classes, registered under their symbols' class names.
#pragma once

#include "engine/ClipRegistry.h"

namespace game {

void registerWorldClasses(engine::ClipRegistry& registry);

} // namespace game
