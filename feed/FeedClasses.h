// The feed clip classes, registered under their symbols' class names.
#pragma once

#include "engine/ClipRegistry.h"

namespace game {

void registerFeedClasses(engine::ClipRegistry& registry);

} // namespace game
