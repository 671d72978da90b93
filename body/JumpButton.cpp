/*
 * Picks a jump label from `jumpstate`, `movestate` and the body's direction flags, sends the
 * animation clip there and hands the label back. The two standing jumps also freeze the body
 * through `DONTMOOF`, which Motor::move reads.
 */
#include "body/JumpButton.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

namespace game {

namespace {

/// A turn under way ends at once: the flip clip shows the side the turn was heading for.
void finishPendingTurn(AnimationState& guts, engine::Clip& facing) {
    // The flag is cleared along with the frame change; left at 1, it would keep PhysicsBody::going
    // from starting the next turn to that side.
    if (guts.turningright == 1) {
        facing.gotoAndStop(2);
        guts.turningright = 0;
    } else if (guts.turningleft == 1) {
        facing.gotoAndStop(1);
        guts.turningleft = 0;
    }
}

} // namespace

std::string_view JumpButton::decide(GameState& root) {
    AnimationState* guts = root.guts.get();
    PhysicsBody* body = root.stats.get();
    engine::Clip* facing = root.facing.get();
    if (guts == nullptr || body == nullptr || facing == nullptr || guts->NOJUMP == 1) {
        return "";
    }
    std::string_view label;
    // Tested before the stopping case, so a stopping player with a direction held hops instead of
    // jumping on the spot.
    if (guts->jumpstate == JumpState::Standing && (body->leftpressed == 1 || body->rightpressed == 1)) {
        finishPendingTurn(*guts, *facing);
        body->DONTMOOF = 1;
        label = "jump2";
    } else if (guts->jumpstate == JumpState::Standing && guts->movestate == MoveState::Stopping) {
        body->DONTMOOF = 1;
        label = "jump1";
    } else if (guts->jumpstate == JumpState::Standing) {
        finishPendingTurn(*guts, *facing);
        body->DONTMOOF = 1;
        label = "jump1";
    } else if (guts->jumpstate == JumpState::Running) {
        // `DONTMOOF` is left as it is, so a motor already carrying the body keeps doing so through
        // the leap.
        finishPendingTurn(*guts, *facing);
        label = "jump3";
    } else {
        return "";
    }
    guts->gotoAndPlay(label);
    return label;
}

} // namespace game
