// The game's clip classes, registered with the engine under their symbols' class names.
#pragma once

#include "engine/ClipRegistry.h"
#include "shell/PreCacheLoader.h"

#include <vector>

namespace game {

/// Registers every clip class of the game. Call once, before the stage starts.
void registerGameClasses(engine::ClipRegistry& registry);

/// The art that the game's clips rasterise into the bitmap cache themselves when they are created,
/// once each, in the order of their classes.
std::vector<PreCacheEntry> artCachedOnCreation();

} // namespace game
