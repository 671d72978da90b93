#include "characters/CharacterClasses.h"

#include "characters/BillboardCutScene.h"
#include "characters/Maiden.h"
#include "characters/PositionalSound.h"
#include "world/RestingClip.h"

namespace game {

void registerCharacterClasses(engine::ClipRegistry& registry) {
    for (const PositionalSoundRow& row : kPositionalSounds) {
        registry.add(row.symbol, [&row] { return std::make_unique<PositionalSound>(row); });
    }
    registry.add<Maiden>(Maiden::kSymbol);
    registry.addDumpPoint("cam.main.hohMaiden.maid.maid");
    registry.add<BillboardCutScene>(BillboardCutScene::kSymbol);
    // The walkers' footstep clackers: silent on "no" (frame 1), stepping on "go".
    registry.add<RestingClip>("footclacker");
}

} // namespace game
