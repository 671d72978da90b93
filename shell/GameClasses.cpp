/*
 * Fills the clip registry by passing it to seven registration functions in turn, one per area of
 * the game, so a new clip class belongs in its area's function.
 */
#include "shell/GameClasses.h"

#include "body/BodyClasses.h"
#include "characters/CharacterClasses.h"
#include "death/DeathClasses.h"
#include "feed/FeedClasses.h"
#include "player/PlayerClasses.h"
#include "shell/ShellClasses.h"
#include "world/WorldClasses.h"

namespace game {

void registerGameClasses(engine::ClipRegistry& registry) {
    registerShellClasses(registry);
    registerBodyClasses(registry);
    registerPlayerClasses(registry);
    registerDeathClasses(registry);
    registerWorldClasses(registry);
    registerCharacterClasses(registry);
    registerFeedClasses(registry);
}

} // namespace game
