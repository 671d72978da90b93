#include "shell/SlidingPanel.h"

#include "body/Camera.h"
#include "body/PhysicsBody.h"

namespace game {

void SlidingPanel::updown() {
    GameRoot& root = rootOf(*this);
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
    engine::Clip* content = child(row_.content);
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
            if (engine::Clip* info = content->child("medals")) {
                info->gotoAndStop(1);
            }
            if (content->currentFrame() == 1) {
                content->gotoAndStop(2);
            }
        }
        if (engine::Clip* close = child("buttOut")) {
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
    if (auto* cam = dynamic_cast<Camera*>(rootOf(*this).find("cam"))) {
        cam->SETSCALEADJUST = value;
    }
}

bool SlidingPanel::playerWithinFollowBounds() const {
    const PhysicsBody* body = rootOf(*this).stats.get();
    return body && body->x() > kFollowLeft && body->x() < kFollowRight;
}

void SlidingPanel::sendEffects(int frame) const {
    if (engine::Clip* effects = rootOf(*this).find("soundbankmedals.effects")) {
        effects->gotoAndStop(frame);
    }
}

} // namespace game
