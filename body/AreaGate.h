// The gate of an invisible clip of the town: the area flag of the world that switches it on, or none.
#pragma once

#include "body/WorldAreas.h"
#include "engine/PathRef.h"

#include <optional>

namespace game {

using AreaGate = std::optional<Area>;

/// True when the world's flag of `gate` is 1, or when there is no gate. A clip outside a world is
/// never live.
inline bool gateOpen(AreaGate gate, const WorldAreas* world) {
    return world != nullptr && (!gate || world->flag(*gate) == 1);
}

} // namespace game
