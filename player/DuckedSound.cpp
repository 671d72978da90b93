/*
 * Finds a sound among the world's children and returns it only if it can be ducked.
 */
#include "player/DuckedSound.h"

#include "state/GameState.h"

#include <string>

namespace game {

DuckedSound* DuckedSound::inWorld(const engine::Clip& anyClip, std::string_view name) {
    const engine::Clip* world = rootOf(anyClip).find("cam.main");
    if (!world) {
        return nullptr;
    }
    // Casting a null child gives nullptr, so a missing name needs no test.
    return dynamic_cast<DuckedSound*>(world->child(name));
}

} // namespace game
