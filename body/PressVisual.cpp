/*
 * Plays a button's press look forward or back, one frame per call of `updown`, following a flag it
 * looks up afresh each time.
 */
#include "body/PressVisual.h"

#include "body/PhysicsBody.h"
#include "body/TouchPad.h"
#include "state/GameState.h"

namespace game {

void PressVisual::frameScript(int frame) {
    switch (frame) {
    case 1:
        addFrameHandler("updown", [this] { updown(); });
        showEdge(false);
        break;
    case kReleasedFrame:
        showEdge(false);
        break;
    case kReleasedFrame + 1:
        // Passing frame 3 on the way up shows the rim and reaching frame 2 on the way back hides
        // it, so the frames between need no script.
        showEdge(true);
        break;
    default:
        break;
    }
}

void PressVisual::updown() {
    const int pressed = flag();
    // A release partway turns back from the frame reached: from 7 the next is 6.
    if (pressed == 1 && currentFrame() < kPressedFrame) {
        nextFrame();
    } else if (pressed == 0 && currentFrame() > kReleasedFrame) {
        prevFrame();
    }
}

int PressVisual::flag() const {
    if (follows_ == Follows::Up || follows_ == Follows::Down) {
        const TouchPad* pad = pad_.get(*this);
        // Without its pad the look counts as released and steps back.
        if (pad == nullptr) {
            return 0;
        }
        return follows_ == Follows::Up ? pad->upPressed : pad->downPressed;
    }
    const PhysicsBody* body = rootOf(*this).stats.get();
    if (body == nullptr) {
        return 0;
    }
    return follows_ == Follows::Left ? body->leftpressed : body->rightpressed;
}

void PressVisual::showEdge(bool shown) {
    if (engine::Clip* edge = edge_.get(*this)) {
        edge->setVisible(shown);
    }
}

} // namespace game
