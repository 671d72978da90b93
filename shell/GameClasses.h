// The game's clip classes, registered with the engine under their symbols' class names.
#pragma once

#include "engine/ClipRegistry.h"

namespace game {

/// Registers every clip class of the game. Call once, before the stage starts.
void registerGameClasses(engine::ClipRegistry& registry);

} // namespace game
