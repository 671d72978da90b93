#include "world/DeedPlaque.h"

namespace game {

void DeedPlaque::frameScript(int frame) {
    stop();
    if (frame != kFrames) {
        return;
    }
    // The plaque sits in its hall niche, a child of the world.
    engine::Clip* niche = parent();
    engine::Clip* world = niche != nullptr ? niche->parent() : nullptr;
    if (engine::Clip* launcher = world != nullptr ? world->child("endlauncher") : nullptr) {
        launcher->gotoAndStop(kArmedFrame);
    }
}

} // namespace game
