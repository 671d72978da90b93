#include "shell/GameClasses.h"

namespace game {

void registerGameClasses(engine::ClipRegistry& registry) {
    (void)registry;
}

} // namespace game
