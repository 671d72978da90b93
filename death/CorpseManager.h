// CorpseManager (`Timeline_667`): the town's keeper of the dead. It stores itself in GameRoot's
// `deadbodies` on its first frame, and its `deadstop` parks the player at a death: the player is
// locked, the body's fall is reset, the body's own timeline stops on "dead" (which makes him a ghost)
// and the animation clip comes to rest, stopped, on "dead1" by way of "splathold", with the facing clip
// hidden until a corpse plays the death fade on.
//
// The corpses themselves, their slots and the kill and bump tests come with the corpse bodies.
#pragma once

#include "engine/Clip.h"

namespace game {

class CorpseManager : public engine::Clip {
public:
    static constexpr const char* kSymbol = "Timeline_667";

    /// Parks the player at a death (see the class comment for the order).
    void deadstop();

protected:
    void frameScript(int frame) override;
};

} // namespace game
