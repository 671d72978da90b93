#include "player/PlayerClasses.h"

#include "player/AnimationClip.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"

namespace game {

void registerPlayerClasses(engine::ClipRegistry& registry) {
    registry.add<AnimationClip>(AnimationClip::kSymbol);
    registry.add<PlayerHead>(PlayerHead::kSymbol);
    registry.add<PlayerMouth>(PlayerMouth::kSymbol);
}

} // namespace game
