/*
 * Rests the clip on frame 1 and returns it there when a played stretch ends, using the symbol's
 * labels to find that end.
 */
#include "player/OneShotClip.h"

#include "engine/Stage.h"

#include <string>

namespace game {

bool OneShotClip::endsStretch(int frame) const {
    if (frame >= totalFrames()) {
        return true;
    }
    const engine::Symbol* symbol = stage().symbols().find(className());
    if (!symbol) {
        return false;
    }
    const std::string_view next = symbol->labelOn(frame + 1);
    if (next.empty()) {
        return false;
    }
    const std::string_view here = symbol->currentLabel(frame);
    // With `up1` here, a next label `up1x` gives false and play continues, while `up2` gives true.
    return !(next.size() == here.size() + 1 && next.substr(0, here.size()) == here && next.back() == 'x');
}

void OneShotClip::frameScript(int frame) {
    if (frame == 1) {
        stop();
    } else if (endsStretch(frame)) {
        gotoAndStop(1);
    }
}

} // namespace game
