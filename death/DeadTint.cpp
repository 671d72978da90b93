#include "death/DeadTint.h"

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

} // namespace game
