// PanelToggle: the two buttons that open and close the screens, the settings button (`uitoggle_1180`,
// GameRoot's `uibutt`, at the left screen edge) and the medals button (`medaltoggle_1173`,
// `medalbutt`, at the right edge). A press on the child `buttUp` opens the button's screen and
// clears the other screen's flag, or closes its screen when it is wanted; the panels follow the flags.
#pragma once

#include "engine/Clip.h"
#include "state/GameState.h"

#include <array>

namespace game {

struct PanelToggleRow {
    const char* symbol;
    int GameState::*flag;
    int GameState::*otherFlag;
};

inline constexpr std::array<PanelToggleRow, 2> kPanelToggles = {{
    {"uitoggle_1180", &GameState::settingsShow, &GameState::medalshow},
    {"medaltoggle_1173", &GameState::medalshow, &GameState::settingsShow},
}};

class PanelToggle : public engine::Clip {
public:
    explicit PanelToggle(const PanelToggleRow& row) : row_(row) {}

    /// The press on `buttUp`.
    void goUpTouch();

protected:
    void frameScript(int frame) override;

private:
    const PanelToggleRow& row_;
};

} // namespace game
