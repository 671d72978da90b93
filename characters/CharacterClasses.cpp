#include "characters/CharacterClasses.h"

#include "characters/PositionalSound.h"
#include "world/RestingClip.h"

namespace game {

void registerCharacterClasses(engine::ClipRegistry& registry) {
    for (const PositionalSoundRow& row : kPositionalSounds) {
        registry.add(row.symbol, [&row] { return std::make_unique<PositionalSound>(row); });
    }
    // The maiden rests on frame 1 until her rebirth ceremony is built.
    registry.add<RestingClip>("maiden_1059");
}

} // namespace game
