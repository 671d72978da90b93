#include "player/PlayerHead.h"

#include "engine/Stage.h"

#include <string>

namespace game {

int PlayerHead::expressionEnd(int frame) const {
    // The expression holding `frame` ends on the frame before the next label, or on the last frame.
    const engine::Symbol* symbol = stage().symbols().find(className());
    int end = totalFrames();
    if (symbol) {
        for (const auto& [name, at] : symbol->labels) {
            if (at > frame && at - 1 < end) {
                end = at - 1;
            }
        }
    }
    return end;
}

void PlayerHead::frameScript(int frame) {
    if (frame == 1) {
        if (!started_) {
            started_ = true;
            for (const char* name : {"glasses1", "glasses2", "glasses3"}) {
                if (engine::Clip* glasses = child(name)) {
                    glasses->gotoAndStop(2);
                }
            }
        }
        idle = 1;
        playwag1 = 0;
        return;
    }
    if (frame <= kIdleFrames) {
        if (frame == kWagFrame && playwag1 == 1) {
            gotoAndPlay("wag1");
        } else if (frame == kIdleFrames) {
            gotoAndPlay(2); // loops without entering the loop anew
        }
        return;
    }
    const int start = [&] {
        const engine::Symbol* symbol = stage().symbols().find(className());
        return symbol ? symbol->frameOf(symbol->currentLabel(frame)).value_or(frame) : frame;
    }();
    if (frame == start + 1) {
        idle = 0;
    }
    if (frame == expressionEnd(frame)) {
        if (currentLabel() == "wag1") {
            playwag1 = 0;
        }
        gotoAndPlay("idle");
    }
}

} // namespace game
