// World (`capsule_8`): the town, the camera's child `main`. It holds the body, the floors, walls,
// ceilings, hang points, zones, hotspots, sound clips and roads as direct children, all in world
// pixels. Its area flags say which parts of the town are live.
#pragma once

#include "engine/Clip.h"

namespace game {

class World : public engine::Clip {
public:
    static constexpr const char* kSymbol = "capsule_8";

    // Area flags: 1 while that part of the town is live.
    int tutOn = 0;
    int mainOn = 0;
    int upfloorsOn = 0;
    int hohOn = 0;
    int hohenterOn = 0;
    /// 1 in a frame in which a floor landed the body; the camera clears it at the end of its step.
    int footlocker = 0;
    /// The corpses' parallax input.
    double tracker = 0;

protected:
    void frameScript(int frame) override;
};

} // namespace game
