/*
 * Arms the button on one frame and rests on a later one; the touch handler starts the root, hides
 * the clip and removes itself under the name it was added by.
 */
#include "shell/TapToStart.h"

#include "shell/GameRoot.h"

namespace game {

void TapToStart::frameScript(int frame) {
    if (frame == kArmFrame) {
        if (Clip* butt = child("butt")) {
            butt->addTouchHandler(engine::TouchEvent::Begin, "goGameTouch", [this] { goGameTouch(); });
        }
    } else if (frame == kRestFrame) {
        stop();
    }
}

void TapToStart::goGameTouch() {
    gameRootOf(*this).play();
    setVisible(false);
    setTouchEnabled(false);
    if (Clip* butt = child("butt")) {
        butt->removeTouchHandler(engine::TouchEvent::Begin, "goGameTouch");
    }
}

} // namespace game
