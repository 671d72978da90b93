// WorldAreas: what the body, the floors and the camera see of the town's world clip (World, world/):
// its area flags, which say which parts of the town are live, and the per-frame fields the body and the
// camera share with it. The world sits above the body; the body reaches it only through this class.
#pragma once

#include "engine/Clip.h"

#include <nlohmann/json_fwd.hpp>

namespace game {

/// The parts of the town that an area flag switches on.
enum class Area { Tutorial, Main, UpperFloors, HallEntrance, Hall };

class WorldAreas : public engine::Clip {
public:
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

    /// The flag of `area`.
    int& flag(Area area);
    int flag(Area area) const;

    void dumpFields(nlohmann::json& out) const override;
};

} // namespace game
