// OneShotClip: a clip that rests stopped on frame 1 and, jumped to one of its labels and played, plays
// that label's stretch once and goes back to rest. A stretch ends on the frame before the next label
// or on the last frame; a label whose next label is its own name + "x" plays on into that twin first.
// The brows are such clips.
#pragma once

#include "engine/Clip.h"

namespace game {

class OneShotClip : public engine::Clip {
public:
    /// True when `frame` is the last frame of its label's stretch (see above).
    bool endsStretch(int frame) const;

protected:
    void frameScript(int frame) override;
};

} // namespace game
