/*
 * Halts on every frame, with the last one rewinding to frame 1.
 */
#include "player/SoundClip.h"

namespace game {

void SoundClip::frameScript(int frame) {
    if (frame > 1 && frame == totalFrames()) {
        gotoAndStop(1);
    } else {
        stop();
    }
}

} // namespace game
