#include "death/DeathClasses.h"

namespace game {

void registerDeathClasses(engine::ClipRegistry& registry) {
    // Nothing yet: the clips of this subsystem that exist so far have no behaviour of their own.
    (void)registry;
}

} // namespace game
