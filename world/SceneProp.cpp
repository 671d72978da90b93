#include "world/SceneProp.h"

#include "shell/GameRoot.h"

namespace game {

const std::array<ScenePropRow, 6>& sceneProps() {
    static constexpr std::array<ScenePropRow, 6> kProps{{
        {"roofGlasses", &GameRoot::doneglasses, true, false},
        {"streetMoustache", &GameRoot::donemoustache, true, false},
        {"billboardSprayCan", &GameRoot::donespraycan, true, false},
        {"sprayCanSpin", nullptr, false, false},
        {"pabstCan", nullptr, true, true},
        {"pilkGleam", &GameRoot::donepolaroid, false, false},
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
    if ((frame == 1 && row_.restsOnFirst) || (frame == totalFrames() && row_.stopsAtEnd)) {
        stop();
    }
}

} // namespace game
