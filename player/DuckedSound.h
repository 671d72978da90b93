// DuckedSound: what a positional sound clip of the world offers the player's voice: a volume cut (in
// points of the clip's 0-100 level) that the clip subtracts from its level, and that the player's
// speech raises while he talks over its music and lowers again afterwards.
//
// The sound clips that carry a cut implement this; the voice finds them as the world's children by
// instance name (`dromacousticsound`, `pilk`, `gentry`, `porno`) and moves their cut in its frame
// scripts. A clip that is not there (or carries no cut) is skipped: the voice then quiets nothing.
#pragma once

#include "engine/Clip.h"

#include <string>
#include <string_view>

namespace game {

class DuckedSound {
public:
    virtual ~DuckedSound() = default;

    /// The cut in force now; 0 when nobody ducks the clip.
    virtual double volumeCut() const = 0;
    /// Adds `delta` (negative to lower it) to the cut.
    virtual void addVolumeCut(double delta) = 0;

    /// The world's child `name` (GameRoot's `cam.main.<name>`) as a ducked sound, or nullptr when the
    /// world has no such child or the child carries no cut. Valid for the current frame only.
    static DuckedSound* inWorld(const engine::Clip& anyClip, std::string_view name);
    /// The path of the world's child `name` below GameRoot, for a reference bound once
    /// (engine::PathRef<DuckedSound>) by code that ducks on every frame.
    static std::string pathInWorld(std::string_view name) { return "cam.main." + std::string(name); }
};

} // namespace game
