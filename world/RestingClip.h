// RestingClip: a clip that stops on its first frame and waits to be played or jumped. The world's
// stand-ins for clips whose own behaviour comes later (the elevator ride, its sound clip, the maiden)
// use it so that they rest instead of looping their frames.
#pragma once

#include "engine/Clip.h"

namespace game {

class RestingClip : public engine::Clip {
protected:
    void frameScript(int frame) override {
        if (frame == 1) {
            stop();
        }
    }
};

} // namespace game
