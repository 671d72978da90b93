// SoundClip: a code-less sound child of the sound bank (steps, landings, grab, tablet tap, impacts).
//
// Frame 1 is its resting frame and carries no sound; every later frame carries one sound. Played on
// or stepped, it moves to its next frame, sounds, and stops there; the next play or step sounds the
// next frame's sound, and after the last one it goes back to rest, so one call gives one sound.
#pragma once

#include "engine/Clip.h"

namespace game {

class SoundClip : public engine::Clip {
protected:
    void frameScript(int frame) override;
};

} // namespace game
