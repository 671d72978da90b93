// DeadTint (`deadtintfancy_1116`): the dark-screen overlay over the ghost's town, GameState's child
// `deadtint`, laid out around its own origin so that, placed at the camera's x and y, it covers the
// view.
//
// Timeline (40 frames): frame 1 hides it and stops; "dark" (frame 2) shows it and its keys darken it up
// to frame 20, where it holds, stopped; "light" (frame 21) lightens it up to frame 40, after which the
// timeline wraps to frame 1, hidden and stopped. The camera carries it; nothing scales it, so its box
// (in its timeline) is large enough for any window the stage is fitted into.
#pragma once

#include "engine/Clip.h"

namespace game {

class DeadTint : public engine::Clip {
public:
    static constexpr const char* kSymbol = "deadtintfancy_1116";
    static constexpr int kFrames = 40;
    static constexpr int kDark = 2;
    static constexpr int kDarkHold = 20;
    static constexpr int kLight = 21;

protected:
    void frameScript(int frame) override;
};

} // namespace game
