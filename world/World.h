// World (`capsule_8`): the town, the camera's child `main`. It holds the body `trendle`, the floors,
// walls, ceilings, hang points, zones, hotspots, sound clips and roads as direct children, all in world
// pixels. Its area flags say which parts of the town are live; the camera alone moves it.
//
// Frame 1 sets `footlocker` and the area flags (only the tutorial street live) and hides `speaker1`
// and the hotspots; the frames up to 30 hide its sound clips; frame 30 stops it.
#pragma once

#include "engine/Clip.h"

namespace game {

/// The parts of the town that an area flag switches on.
enum class Area { Tutorial, Main, UpperFloors, HallEntrance, Hall };

class World : public engine::Clip {
public:
    static constexpr const char* kSymbol = "capsule_8";
    static constexpr int kFrames = 30;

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

protected:
    void frameScript(int frame) override;
};

} // namespace game
