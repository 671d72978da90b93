/*
 * Hides a prop on its first frame script if its deed is already done, and stops it on its first or
 * last frame as its table row asks.
 */
#include "world/SceneProp.h"

#include "state/GameState.h"

namespace game {

const std::array<ScenePropRow, 6>& sceneProps() {
    static constexpr std::array<ScenePropRow, 6> kProps{{
        {"roofGlasses", &GameState::doneglasses, true, false},
        {"streetMoustache", &GameState::donemoustache, true, false},
        {"billboardSprayCan", &GameState::donespraycan, true, false},
        {"sprayCanSpin", nullptr, false, false},
        {"pabstCan", nullptr, true, true},
        {"pilkGleam", &GameState::donepolaroid, false, false},
    }};
    return kProps;
}

void SceneProp::frameScript(int frame) {
    if (!created_) {
        created_ = true;
        if (row_.gone != nullptr && rootOf(*this).*(row_.gone) == 1) {
            setVisible(false);
        }
    }
    // The end stop compares with the clip's own length, so it follows the timeline if frames are
    // added.
    if ((frame == 1 && row_.restsOnFirst) || (frame == totalFrames() && row_.stopsAtEnd)) {
        stop();
    }
}

} // namespace game
