// BillboardCutScene (`Timeline_536`): the billboard scene, the `billboard` inside the world's
// `gentrybillboard`: while the player's body clip is hidden, the scene's own hero jumps onto the party
// billboard, sprays his face on it (`face`) and jumps back down where the player stands. The hero's head
// `head` is the board's copy of the player's head; that copy's `head` holds the worn items `glasses1`,
// `glasses2` and `moustache` (frame 1 worn, frame 2 not) and the talking `mouth`.
//
// Frame 1 rests there, or, once GameRoot's `donebillboard` is 1, on the last frame (the painted board),
// without the hand-over that the last frame makes at the end of a run. Jumped to frame 2 and played:
// frames 2 to 33 raise the world's `pilk` song's `pilkfade` by 2 each; frame 2 takes the camera
// (`cinematic` 1, zoom 100), puts on the board's head the items the player has taken (a taken item
// worn; an item not taken is left as it is) and hides the player's `facing`; frame 4 plays the board
// head's mouth from its frame 3; metal landings on frames 7 and 224, metal steps on 61, 72, 97, 113 and 137;
// frame 231 gives the framing back (`cinematic` 0); frame 242 shows `facing`, plays the animation clip on and
// stops. Its child `billboardgleam`, played on, is the gleam of the spray can.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "player/DuckedSound.h"

#include <array>

namespace game {

class BillboardCutScene : public engine::Clip {
public:
    static constexpr const char* kSymbol = "Timeline_536";
    static constexpr int kFrames = 242;
    static constexpr int kStart = 2;
    static constexpr int kDuckLast = 33;
    static constexpr int kMouth = 4;
    static constexpr int kMouthFrom = 3;
    static constexpr double kDuckStep = 2;
    static constexpr int kCameraBack = 231;
    static constexpr std::array<int, 2> kLandings{7, 224};
    static constexpr std::array<int, 5> kSteps{61, 72, 97, 113, 137};

protected:
    void frameScript(int frame) override;

private:
    engine::PathRef<DuckedSound> pilk_{DuckedSound::pathInWorld("pilk")}; ///< below the root
    engine::PathRef<> face_{"head.head"};                                 ///< below this clip
    /// True while frame 1 parks the clip on its last frame.
    bool parking_ = false;
};

} // namespace game
