#include "characters/CharacterClasses.h"

#include "characters/BillboardCutScene.h"
#include "characters/Maiden.h"
#include "characters/PilkSound.h"
#include "characters/PositionalSound.h"
#include "world/RestingClip.h"

namespace game {

void registerCharacterClasses(engine::ClipRegistry& registry) {
    for (const PositionalSoundRow& row : kPositionalSounds) {
        registry.add(row.symbol, [&row] { return std::make_unique<PositionalSound>(row); });
    }
    registry.add<Maiden>(Maiden::kSymbol);
    // The billboard's painting, the musician's song, and the jetpack flight resting until it is built.
    registry.add<BillboardCutScene>(BillboardCutScene::kSymbol);
    registry.add<PilkSound>(PilkSound::kSymbol);
    registry.add<RestingClip>("jetpacksound_900");
}

} // namespace game
