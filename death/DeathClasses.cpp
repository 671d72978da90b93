#include "death/DeathClasses.h"

#include "death/CorpseManager.h"
#include "death/DeadTint.h"

namespace game {

void registerDeathClasses(engine::ClipRegistry& registry) {
    registry.add<CorpseManager>(CorpseManager::kSymbol);
    registry.add<DeadTint>(DeadTint::kSymbol);
}

} // namespace game
