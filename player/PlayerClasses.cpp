/*
 * Tells the clip registry which class to build for each player symbol. Classes that serve several
 * symbols are added in loops over their own symbol tables, so a new symbol there needs no change
 * here.
 */
#include "player/PlayerClasses.h"

#include "player/AnimationClip.h"
#include "player/Hand.h"
#include "player/OneShotClip.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "player/SoundBank.h"
#include "player/SoundClip.h"
#include "player/SpeechBank.h"
#include "player/VoiceBank.h"
#include "player/WornOverlay.h"
#include "state/GameState.h"

namespace game {

void registerPlayerClasses(engine::ClipRegistry& registry) {
    registry.add<AnimationClip>(AnimationClip::kSymbol);
    // The animation clip the root's `guts` refers to.
    registry.addDumpPoint("guts", [](const engine::Clip& root) -> const engine::Clip* {
        // The cast is unchecked: the clip passed in must be the GameState root.
        return static_cast<const GameState&>(root).guts.get();
    });
    registry.add<PlayerHead>(PlayerHead::kSymbol);
    registry.add<PlayerMouth>(PlayerMouth::kSymbol);
    // The sound bank with its children, the hands and the brows.
    registry.add<SoundBank>(SoundBank::kSymbol);
    registry.add<SpeechBank>(SpeechBank::kSymbol);
    for (const char* symbol : SoundBank::kSoundClipSymbols) {
        registry.add<SoundClip>(symbol);
    }
    for (const VoiceBankKind& kind : kVoiceBanks) {
        // A VoiceBank needs its kind when built, hence a factory for each row. The capture refers
        // to the table's row, not to a loop local, so it stays valid as long as kVoiceBanks does.
        registry.add(kind.symbol, [&kind] { return std::make_unique<VoiceBank>(kind); });
    }
    for (const char* symbol : Hand::kSymbols) {
        registry.add<Hand>(symbol);
    }
    registry.add<OneShotClip>(PlayerHead::kBrowSymbol);
    for (const char* symbol : WornOverlay::kSymbols) {
        registry.add<WornOverlay>(symbol);
    }
}

} // namespace game
