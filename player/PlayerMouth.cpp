#include "player/PlayerMouth.h"

namespace game {

void PlayerMouth::frameScript(int frame) {
    if (frame == 1 && !started_) {
        started_ = true;
        if (engine::Clip* moustache = child("moustache")) {
            moustache->gotoAndStop(2);
        }
    }
    OneShotClip::frameScript(frame);
}

} // namespace game
