// JumpButton: the jump decision of the cluster's `buttJump` (the touch begin).
//
// It picks one of the animation clip's three jumps from its `jumpstate`, the pad's direction flags on
// the body and the stopping state, or starts nothing:
//   1. jumpstate 1 and a direction held  -> finish a pending turn, freeze the motors, "jump2" (hop)
//   2. jumpstate 1 and stopping          -> freeze the motors, "jump1"; a pending turn stays pending
//   3. jumpstate 1                       -> finish a pending turn, freeze the motors, "jump1"
//   4. jumpstate 3                       -> finish a pending turn, "jump3" (running leap)
// Nothing starts while the animation clip's `NOJUMP` is 1.
#pragma once

#include <string_view>

namespace game {

class GameState;

class JumpButton {
public:
    /// Runs the decision; returns the label the animation clip was sent to, or "" when none.
    static std::string_view decide(GameState& root);
};

} // namespace game
