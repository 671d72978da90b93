#include "world/World.h"

namespace game {

namespace {

/// The hotspot zones of the town: hidden on the world's first frame and never shown.
constexpr const char* kHotspots[] = {"xglasses",   "xmoustache",     "xspraycan", "xpabst01",
                                     "xbillboard", "xblackonblonde", "xstrave",   "xmaiden"};

/// The town's sound clips, hidden by the world's first frames.
constexpr const char* kSoundClips[] = {"citysound",   "gentry",      "party",     "vesk",    "herosound",
                                       "hottubsound", "maidensound", "hellsound", "glorvane"};

} // namespace

int& World::flag(Area area) {
    switch (area) {
    case Area::Tutorial:
        return tutOn;
    case Area::Main:
        return mainOn;
    case Area::UpperFloors:
        return upfloorsOn;
    case Area::HallEntrance:
        return hohenterOn;
    case Area::Hall:
        break;
    }
    return hohOn;
}

int World::flag(Area area) const {
    return const_cast<World*>(this)->flag(area);
}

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
    if (frame <= kFrames) {
        for (const char* name : kSoundClips) {
            if (Clip* sound = child(name)) {
                sound->setVisible(false);
            }
        }
    }
    if (frame == kFrames) {
        stop();
    }
}

} // namespace game
