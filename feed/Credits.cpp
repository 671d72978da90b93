#include "feed/Credits.h"

namespace game {

void Credits::frameScript(int frame) {
    if (frame == 1 || frame == totalFrames()) {
        stop();
    }
}

} // namespace game
