/*
 * Ends each pose by stopping on its hold or returning to idle, and keeps `handfist` current.
 */
#include "player/Hand.h"

#include <algorithm>

namespace game {

bool Hand::held() const {
    // A hand playing through frame 222 is not held; it must have stopped there.
    return !playing() && std::find(kHolds.begin(), kHolds.end(), currentFrame()) != kHolds.end();
}

void Hand::frameScript(int frame) {
    switch (frame) {
    case 1:
    case 137:
        handfist = 0;
        break;
    case 110:
    case 157:
    case 260:
    case 288:
        gotoAndPlay("idle");
        break;
    case 147:
    case 222:
    case 253:
    case 281:
        stop();
        break;
    case 212:
        handfist = 1;
        break;
    case 233:
        handfist = 0;
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

} // namespace game
