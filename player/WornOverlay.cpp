/*
 * Moves off frame 1 only while playing() holds; otherwise just stops.
 */
#include "player/WornOverlay.h"

namespace game {

void WornOverlay::frameScript(int frame) {
    if (frame == kWorn && playing()) {
        gotoAndStop(kOff);
    } else {
        stop();
    }
}

} // namespace game
