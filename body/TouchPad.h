// TouchPad (`control_1164`): the on-screen direction pad, GameRoot's `control`.
//
// Four touch buttons `buttUp`, `buttDown`, `buttLeft`, `buttRight`, each pressed by a touch begin or a
// roll over and released by a touch end or a roll out, and four press visuals `upG`, `downG`, `leftG`,
// `rightG` laid over them (they take no touches). Left and right keep the body's `leftpressed` and
// `rightpressed` (never both 1) and drive its motors through `goingleft` / `goingright`; up and down keep
// the pad's own flags and, while the player hangs, climb or drop.
//
// The pad's six frames: 1 rest (clears every pressed flag, attaches the handlers, stops), 2 back to rest,
// 3-4 the left repeat, 5-6 the right repeat. A press jumps to its repeat, whose first frame calls the
// motor entry again at once, so the entry is called twice in the frame of the press and once in every
// frame after it while either body flag is set.
#pragma once

#include "engine/Clip.h"

namespace game {

class TouchPad : public engine::Clip {
public:
    static constexpr const char* kSymbol = "control_1164";

    int upPressed = 0;   ///< 1 while up is held; 0 whenever the pad comes to rest
    int downPressed = 0; ///< the same for down

    void goUpTouch();
    void stopUpTouch();
    void goDownTouch();
    void stopDownTouch();
    void goLeftTouch();
    void stopLeftTouch();
    void goRightTouch();
    void stopRightTouch();

protected:
    void frameScript(int frame) override;

private:
    void attachButton(std::string_view button, void (TouchPad::*press)(), void (TouchPad::*release)());
    void repeatOrRest(int loopFrame);
};

} // namespace game
