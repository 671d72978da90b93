/*
 * Poses the hall's props by flags on the root: a table ties each symbol to a flag and a rule, and
 * the frame script reads the flag afresh on each frame it handles, then lets the rule stop, jump
 * or loop the clip.
 */
#include "world/HallProps.h"

#include "state/GameState.h"

namespace game {

const std::array<HallPropRow, 5>& hallProps() {
    static constexpr std::array<HallPropRow, 5> kProps{{
        {"glasses1_471", &GameState::doneglasses, PropRule::WornOverlay},
        {"supermoustachedead_532", &GameState::donemoustache, PropRule::WornOverlay},
        {"glasses_arm2_656", &GameState::doneglasses, PropRule::TakenArm},
        {"glasses_frame_657", &GameState::doneglasses, PropRule::WaitingLoop},
        {"hottubramp_161", &GameState::hottub, PropRule::Opens},
    }};
    return kProps;
}

void HallProp::frameScript(int frame) {
    const bool on = rootOf(*this).*(row_.flag) == 1;
    switch (row_.rule) {
    case PropRule::WornOverlay:
        if (frame == 1) {
            // The reverse of TakenArm: with `doneglasses` at 1 the overlay rests on frame 1 and
            // the arm goes to frame 2.
            on ? stop() : gotoAndStop(2);
        } else {
            stop();
        }
        break;
    case PropRule::TakenArm:
        if (frame == 1 && on) {
            gotoAndStop(2);
        } else {
            stop();
        }
        break;
    case PropRule::WaitingLoop:
        if (frame == 1 && on) {
            gotoAndStop(kTaken);
        } else if (frame == kLoopLast) {
            gotoAndPlay(kLoopFirst);
        } else if (frame == kTaken) {
            stop();
        }
        break;
    case PropRule::Opens:
        // With the flag at 1, frame 1 gives no stop, so the clip plays on and rests on frame 2.
        if (frame != 1 || !on) {
            stop();
        }
        break;
    }
}

} // namespace game
