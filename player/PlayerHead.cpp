/*
 * Drives the head's timeline: fixed frames handle the idle loop, the wag request and the banana
 * loop, and the expression table handles the rest.
 */
#include "player/PlayerHead.h"

#include <string>

namespace game {

const PlayerHead::Expression* PlayerHead::expressionNamed(std::string_view label) {
    for (const Expression& e : kExpressions) {
        // Without the empty check, an empty `label` would match the unnamed row at frame 1058.
        if (!e.label.empty() && e.label == label) {
            return &e;
        }
    }
    return nullptr;
}

void PlayerHead::raiseBrows(std::string_view label) {
    for (const char* name : {"Lbrow", "Rbrow"}) {
        if (engine::Clip* brow = child(name)) {
            brow->gotoAndPlay(label);
        }
    }
}

void PlayerHead::wearGlasses(bool worn) {
    for (const char* name : {"glasses1", "glasses2", "glasses3"}) {
        if (engine::Clip* glasses = child(name)) {
            glasses->gotoAndStop(worn ? 1 : 2);
        }
    }
}

void PlayerHead::frameScript(int frame) {
    if (frame == 1) {
        idle = 1;
        return;
    }
    if (frame == kWagFrame) {
        // The request is read only here, so one made on frame 21 waits for the next pass of the
        // loop.
        if (playwag1 == 1) {
            gotoAndPlay(kWag);
        }
        return;
    }
    if (frame == kIdleLast) {
        gotoAndPlay("idle");
        return;
    }
    if (frame == kBananaMouth) {
        if (engine::Clip* mouth = child("mouth")) {
            mouth->gotoAndPlay("banana");
        }
        return;
    }
    if (frame == kBananaLast) {
        gotoAndPlay("bananaloop");
        return;
    }
    for (const Expression& e : kExpressions) {
        // For `swat1`, frame 128 clears `idle` and frame 140 jumps to frame 1, which sets it
        // again.
        if (frame == e.idleFrame) {
            idle = 0;
        } else if (frame == e.last) {
            if (e.label == kWag) {
                // Cleared only at the end, so a wag cut short by another expression stays pending
                // and plays again.
                playwag1 = 0;
            }
            gotoAndPlay("idle");
        }
    }
}

} // namespace game
