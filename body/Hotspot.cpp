/*
 * Parks a hidden clip on frame 1, rewinding play-through members at their end.
 */
#include "body/Hotspot.h"

namespace game {

void Hotspot::frameScript(int frame) {
    if (frame == 1) {
        setVisible(false);
        stop();
    } else if (member_.playsThrough && frame == totalFrames()) {
        gotoAndStop(1);
    }
}

} // namespace game
