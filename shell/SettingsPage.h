// SettingsPage (`settingsnest2_1124`): the settings panel's `settings` (see SlidingPanel.h), a page of
// one frame with ten step buttons `butt01` .. `butt10` (five sizes, five opacities of the on-screen
// controls), two previews of the controls `hollownav` and `hollownav2`, and two highlights,
// `highlights01` (size, frames 1 to 5) and `highlights02` (opacity, frames 1 to 5).
//
// Its one frame script arms the buttons and puts the highlights on the steps GameRoot loaded at
// start-up; the previews keep their placed look until the first press. A press sets both previews to
// the step, moves that step's highlight, and calls GameRoot's setter, which applies the step to the
// controls at once, saves it and flushes the store.
#pragma once

#include "engine/Clip.h"

namespace game {

class SettingsPage : public engine::Clip {
public:
    static constexpr const char* kSymbol = "settingsnest2_1124";
    static constexpr int kSteps = 10; ///< buttons 1 to 5 size, 6 to 10 opacity

    /// The press on button `step` (1 to 10).
    void go(int step);

protected:
    void frameScript(int frame) override;
};

} // namespace game
