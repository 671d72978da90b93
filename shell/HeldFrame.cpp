/*
 * Stops on whichever frame is entered; the number plays no part.
 */
#include "shell/HeldFrame.h"

namespace game {

void HeldFrame::frameScript(int frame) {
    (void)frame;
    stop();
}

} // namespace game
