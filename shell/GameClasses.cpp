#include "shell/GameClasses.h"

#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "shell/GameRoot.h"
#include "shell/PreCacheLoader.h"
#include "shell/TapToStart.h"
#include "shell/TitleSong.h"
#include "world/World.h"

namespace game {

void registerGameClasses(engine::ClipRegistry& registry) {
    registry.add<GameRoot>("GameRoot");
    registry.add<PreCacheLoader>(PreCacheLoader::kSymbol);
    registry.add<TapToStart>(TapToStart::kSymbol);
    registry.add<TitleSong>(TitleSong::kSymbol);
    registry.add<Camera>(Camera::kSymbol);
    registry.add<World>(World::kSymbol);
    registry.add<PhysicsBody>(PhysicsBody::kSymbol);
    registry.add<AnimationClip>(AnimationClip::kSymbol);
    registry.add<PlayerHead>(PlayerHead::kSymbol);
    registry.add<PlayerMouth>(PlayerMouth::kSymbol);
}

} // namespace game
