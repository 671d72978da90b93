#include "world/WorldClasses.h"

#include "world/RestingClip.h"
#include "world/World.h"

namespace game {

void registerWorldClasses(engine::ClipRegistry& registry) {
    registry.add<World>(World::kSymbol);
    // Stand-ins that rest on frame 1 until the world's own elevator clips are built.
    registry.add<RestingClip>("elevatortweener_177");
    registry.add<RestingClip>("elevatorsfx_176");
}

} // namespace game
