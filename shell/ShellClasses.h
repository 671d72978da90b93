// The shell clip classes, registered under their symbols' class names.
#pragma once

#include "engine/ClipRegistry.h"

namespace game {

void registerShellClasses(engine::ClipRegistry& registry);

} // namespace game
