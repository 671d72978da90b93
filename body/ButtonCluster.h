// ButtonCluster (`garbagebuttonFITUP_1175`): the jump and action buttons, GameRoot's `Faction`.
//
// `buttJump` is the jump button's touch area and `jumpButt` its look (frame 1 released, frame 2
// pressed); `stance00` is the action button's touch area; `stance04visual` is a look laid over the
// cluster. The cluster's only frame script attaches the three handlers and stops it there for good.
#pragma once

#include "engine/Clip.h"

namespace game {

class ButtonCluster : public engine::Clip {
public:
    static constexpr const char* kSymbol = "garbagebuttonFITUP_1175";

    int jumpPressed = 0; ///< 1 from a touch begin on the jump button until a touch end on it

    /// Touch begin on `buttJump`: the jump decision, then the pressed look.
    void goJumpTouch();
    /// Touch end on `buttJump`: the released look.
    void stopJumpTouch();
    /// Touch begin on `stance00`: the action button.
    void goStance00();

protected:
    void frameScript(int frame) override;

private:
    void showJumpLook(int frame);
};

} // namespace game
