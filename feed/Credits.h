// Credits (`TMPt7bjfcmhst`): the credits overlay, GameRoot's child `credits`. It rests stopped on its
// frame 1 until the player's last speech line plays it; then it runs on from frame 2. What the credits
// show and do on their way (the reset for a new run and the rest) comes with the ending; for now the
// clip runs through its frames once and holds its last one.
#pragma once

#include "engine/Clip.h"

namespace game {

class Credits : public engine::Clip {
public:
    static constexpr const char* kSymbol = "TMPt7bjfcmhst";

    /// True once the credits have left their resting frame.
    bool rolling() const { return currentFrame() > 1; }

protected:
    void frameScript(int frame) override;
};

} // namespace game
