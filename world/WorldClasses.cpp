#include "world/WorldClasses.h"

#include "world/World.h"

namespace game {

void registerWorldClasses(engine::ClipRegistry& registry) {
    registry.add<World>(World::kSymbol);
}

} // namespace game
