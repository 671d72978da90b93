/*
 * Stops the overlay on its hidden and its fully dark frame, and has the renderer cache the tint
 * bitmap before placing it.
 */
#include "death/DeadTint.h"

#include "state/GameState.h"

namespace game {

void DeadTint::frameScript(int frame) {
    if (frame == 1) {
        setVisible(false);
        stop();
    } else if (frame == kDark) {
        setVisible(true);
    } else if (frame == kDarkHold) {
        stop();
    }
}

void DeadTintRender::frameScript(int frame) {
    if (frame != 1) {
        return;
    }
    GameState& root = rootOf(*this);
    root.PreCache(kArt);
    root.CacheShit(kArt, kArtX, kArtY, *this);
    stop();
}

} // namespace game
