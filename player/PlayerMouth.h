// PlayerMouth (`vorpslitMOUFopen_18`): the player's lip-sync mouth, the head's child `mouth`, bound
// by GameRoot as `trendleMouf`.
//
// It rests shut on frame 1 ("rest"). The voice takes and speech lines drive it by label: the take's
// label on the take's first frame (the mouth opens) and the label + "x" one frame later (it talks for
// the take's length), after which it shuts and rests again. A new label cuts off the one playing.
// Its child `moustache` is the worn-moustache overlay (frame 1 worn, frame 2 not worn); the mouth
// starts with it off, on frame 2.
#pragma once

#include "player/OneShotClip.h"

namespace game {

class PlayerMouth : public OneShotClip {
public:
    static constexpr const char* kSymbol = "vorpslitMOUFopen_18";

protected:
    void frameScript(int frame) override;

private:
    bool started_ = false;
};

} // namespace game
