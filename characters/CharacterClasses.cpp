#include "characters/CharacterClasses.h"

namespace game {

void registerCharacterClasses(engine::ClipRegistry& registry) {
    // Nothing yet: the clips of this subsystem that exist so far have no behaviour of their own.
    (void)registry;
}

} // namespace game
