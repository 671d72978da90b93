/*
 * Leaves frame 1 by itself just once, remembered in `started_`; otherwise it stops.
 */
#include "body/FacingClip.h"

namespace game {

void FacingClip::frameScript(int frame) {
    if (frame == kFacesLeft && !started_) {
        started_ = true;
        gotoAndStop(kFacesRight);
        return;
    }
    stop();
}

} // namespace game
