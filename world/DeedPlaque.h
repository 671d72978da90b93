// DeedPlaque (`HoHwallendgame_925`): the deed plaque inside the hall's `hoh8`, one frame per deed
// done (frame 1 none, frame 8 all seven). It rests on the frame it is stepped to; its last frame arms
// the ending by sending the world's end trigger `endlauncher` to its frame 2.
#pragma once

#include "engine/Clip.h"

namespace game {

class DeedPlaque : public engine::Clip {
public:
    static constexpr const char* kSymbol = "HoHwallendgame_925";
    static constexpr int kFrames = 8;
    static constexpr int kArmedFrame = 2;

protected:
    void frameScript(int frame) override;
};

} // namespace game
