// TapToStart (`loadgraphic_1118`): the unnamed child of GameRoot shown on the title frame. Its
// button `butt` is armed on its frame 30; the first touch on it plays the root on into the fade and
// play, and disarms and hides the clip for the rest of the run.
#pragma once

#include "engine/Clip.h"

namespace game {

class TapToStart : public engine::Clip {
public:
    static constexpr const char* kSymbol = "loadgraphic_1118";
    static constexpr int kArmFrame = 30;
    static constexpr int kRestFrame = 51;

    /// The touch-begin handler of `butt`.
    void goGameTouch();

protected:
    void frameScript(int frame) override;
};

} // namespace game
