// World (`capsule_8`): the town, the camera's child `main`. It holds the body `trendle`, the floors,
// walls, ceilings, hang points, zones, hotspots, sound clips and roads as direct children, all in world
// pixels. Its area flags (WorldAreas, body/WorldAreas.h) say which parts of the town are live; the
// camera alone moves it.
//
// Frame 1 sets `footlocker` and the area flags (only the tutorial street live) and hides `speaker1`,
// the pickup zones and two sound clips; frames 2, 4, 6, 10, 28 and 30 hide the elevator ride and the
// other sound clips, frame 4 also sets `tracker` 0, and frame 30 stops it for good. Only the floors, the
// elevator's car floor and the credits write the area flags; only the death spike's section writes
// `tracker`.
#pragma once

#include "body/WorldAreas.h"
#include "engine/Clip.h"

namespace game {

class World : public WorldAreas {
public:
    static constexpr const char* kSymbol = "capsule_8";
    static constexpr int kFrames = 30;

protected:
    void frameScript(int frame) override;
};

} // namespace game
