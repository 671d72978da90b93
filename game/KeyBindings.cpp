#include "game/KeyBindings.h"

namespace game {

namespace {

constexpr const char* kPadLeft = "control.buttLeft";
constexpr const char* kPadRight = "control.buttRight";
constexpr const char* kPadUp = "control.buttUp";
constexpr const char* kPadDown = "control.buttDown";
// The jump, action and settings keys press the tap-to-start button while it is armed, so that the
// game starts from the keys too; after that button they hold their control.
constexpr const char* kJump = "(loadgraphic_1118).butt|Faction.buttJump";
constexpr const char* kAction = "(loadgraphic_1118).butt|Faction.stance00";
constexpr const char* kSettings = "(loadgraphic_1118).butt|uibutt.buttUp";

} // namespace

std::vector<engine::KeyBinding> keyboardBindings() {
    using engine::InputKey;
    return {
        {InputKey::Left, kPadLeft}, {InputKey::A, kPadLeft}, {InputKey::Right, kPadRight},
        {InputKey::D, kPadRight},   {InputKey::Up, kPadUp},  {InputKey::W, kPadUp},
        {InputKey::Down, kPadDown}, {InputKey::S, kPadDown}, {InputKey::Space, kJump},
        {InputKey::Z, kJump},       {InputKey::E, kAction},  {InputKey::Enter, kAction},
        {InputKey::X, kAction},
    };
}

std::vector<engine::KeyBinding> gamepadBindings() {
    using engine::InputKey;
    return {
        {InputKey::PadLeft, kPadLeft}, {InputKey::PadRight, kPadRight}, {InputKey::PadUp, kPadUp},
        {InputKey::PadDown, kPadDown}, {InputKey::StickLeft, kPadLeft}, {InputKey::StickRight, kPadRight},
        {InputKey::StickUp, kPadUp},   {InputKey::StickDown, kPadDown}, {InputKey::PadSouth, kJump},
        {InputKey::PadWest, kAction},  {InputKey::PadStart, kSettings}, {InputKey::PadBack, kSettings},
    };
}

} // namespace game
