// The keys and gamepad buttons of a desktop player, each held on one of the on-screen controls as a
// finger of its own (engine/KeyFingers.h): the arrows and W/A/S/D the pad's four buttons, Space and Z
// the jump button, E, Enter and X the action button; on a gamepad the d-pad and the left stick the pad,
// the south face button the jump, the west one the action, Start and Back the settings button. On the
// title the jump, action and settings keys press the tap-to-start button while it is armed.
#pragma once

#include "engine/KeyFingers.h"

#include <vector>

namespace game {

/// Keyboard rows, in the order their fingers are numbered.
std::vector<engine::KeyBinding> keyboardBindings();
/// Gamepad rows, in the order their fingers are numbered.
std::vector<engine::KeyBinding> gamepadBindings();

} // namespace game
