// DeadTint (`deadtintfancy_1116`): the dark-screen overlay over the ghost's town, GameState's child
// `deadtint`, laid out around its own origin so that, placed at the camera's x and y, it covers the
// view.
//
// Timeline (40 frames): frame 1 hides it and stops; "dark" (frame 2) shows it and its keys darken it up
// to frame 20, where it holds, stopped; "light" (frame 21) lightens it up to frame 40, after which the
// timeline wraps to frame 1, hidden and stopped. The camera carries it; nothing scales it, so its box
// (in its timeline) is large enough for any window the stage is fitted into.
//
// DeadTintRender (`deadtintrender_1117`): the overlay's one child, which draws the tint. The tint bitmap
// `deadtint` is not on the start-up loader's list: each renderer rasterises it into the root's bitmap
// cache on its frame 1, replacing the entry, places its top-left corner at (-745, -745) and stops. The
// overlay's timeline stretches the renderer so that the bitmap covers its box, and fades it.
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

class DeadTintRender : public engine::Clip {
public:
    static constexpr const char* kSymbol = "deadtintrender_1117";
    static constexpr const char* kArt = "deadtint";
    /// The bitmap's top-left corner in the renderer's own space.
    static constexpr double kArtX = -745;
    static constexpr double kArtY = -745;

protected:
    void frameScript(int frame) override;
};

} // namespace game
