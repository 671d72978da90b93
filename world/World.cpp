#include "world/World.h"

namespace game {

namespace {

/// The hotspot zones of the town: hidden on the world's first frame and never shown.
constexpr const char* kHotspots[] = {"xglasses",   "xmoustache",     "xspraycan", "xpabst01",
                                     "xbillboard", "xblackonblonde", "xstrave",   "xmaiden"};

} // namespace

void World::frameScript(int frame) {
    if (frame == 1) {
        footlocker = 0;
        tutOn = 1;
        mainOn = 0;
        upfloorsOn = 0;
        hohOn = 0;
        hohenterOn = 0;
        if (Clip* speaker = child("speaker1")) {
            speaker->setVisible(false);
        }
        for (const char* name : kHotspots) {
            if (Clip* spot = child(name)) {
                spot->setVisible(false);
            }
        }
    }
    if (frame == 30) {
        stop();
    }
}

} // namespace game
