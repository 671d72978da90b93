/*
 * Runs a panel as a small state machine whose position is the current frame and whose direction is
 * a flag on the root. updown reads the flag each frame and steps one way or the other, and the
 * frame scripts do the work tied to a position. Buttons only write flags, so a press during a
 * slide just turns it round.
 */
#include "shell/SlidingPanel.h"

#include "body/Camera.h"
#include "body/PhysicsBody.h"

namespace game {

void SlidingPanel::updown() {
    GameState& root = rootOf(*this);
    if (root.*row_.flag == 1) {
        setVisible(true);
        if (playerWithinFollowBounds() && root.*row_.otherFlag != 1) {
            setScaleAdjust(row_.openScaleAdjust);
        }
        nextFrame();
    } else if (currentFrame() > kClosedFrame) {
        if (root.*row_.otherFlag != 1) {
            setScaleAdjust(kClosedScaleAdjust);
        }
        prevFrame();
    }
}

void SlidingPanel::goAway() {
    rootOf(*this).*row_.flag = 0;
}

void SlidingPanel::frameScript(int frame) {
    engine::Clip* content = content_.get(*this);
    switch (frame) {
    case 1:
        addFrameHandler("updown", [this] { updown(); });
        setVisible(false);
        stop();
        break;
    case kClosedFrame:
        setVisible(false);
        if (content) {
            content->setTouchEnabled(false);
        }
        if (row_.holdsMedalBoard && content) {
            if (engine::Clip* info = medalsInfo_.get(*content)) {
                info->gotoAndStop(1);
            }
            // Only a board still on its start frame is sent on, so later closings do not send it
            // there again.
            if (content->currentFrame() == 1) {
                content->gotoAndStop(2);
            }
        }
        if (engine::Clip* close = closeButton_.get(*this)) {
            close->addTouchHandler(engine::TouchEvent::Begin, "goAway", [this] { goAway(); });
        }
        break;
    case kOpeningSoundFrame:
        if (rootOf(*this).*row_.flag == 1) {
            sendEffects(2);
        }
        break;
    case kClosingSoundFrame:
        if (content) {
            // An opening passes here too, with touches still off until the next frame; the flag
            // test keeps it silent.
            content->setTouchEnabled(false);
        }
        if (rootOf(*this).*row_.flag == 0) {
            sendEffects(3);
        }
        break;
    case kOpenFrame:
        if (content) {
            content->setTouchEnabled(true);
        }
        break;
    default:
        break;
    }
}

void SlidingPanel::setScaleAdjust(double value) const {
    if (Camera* cam = camera_.get(rootOf(*this))) {
        cam->SETSCALEADJUST = value;
    }
}

bool SlidingPanel::playerWithinFollowBounds() const {
    // With no body the answer is false and the zoom is left alone. The bounds themselves count as
    // outside.
    const PhysicsBody* body = rootOf(*this).stats.get();
    return body && body->x() > kFollowLeft && body->x() < kFollowRight;
}

void SlidingPanel::sendEffects(int frame) const {
    if (engine::Clip* effects = effects_.get(rootOf(*this))) {
        effects->gotoAndStop(frame);
    }
}

} // namespace game
