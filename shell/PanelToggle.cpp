/*
 * Turns a press into writes to two flags on the root's state and moves no panel itself.
 */
#include "shell/PanelToggle.h"

namespace game {

void PanelToggle::goUpTouch() {
    GameState& root = rootOf(*this);
    if (root.*row_.flag == 0) {
        root.*row_.flag = 1;
        // Only the opening press clears the other flag; closing leaves it alone.
        root.*row_.otherFlag = 0;
    } else if (root.*row_.flag == 1) {
        root.*row_.flag = 0;
    }
}

void PanelToggle::frameScript(int frame) {
    if (frame != 1) {
        return;
    }
    if (engine::Clip* butt = child("buttUp")) {
        butt->addTouchHandler(engine::TouchEvent::Begin, "goUpTouch", [this] { goUpTouch(); });
    }
}

} // namespace game
