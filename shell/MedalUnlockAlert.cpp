/*
 * Plays the popup announcing a medal through frame scripts, with sounds sent to clips found below
 * the root. The caller must set the badge through showBadge before the speech frame, because that
 * frame reads the medal number back from the badge's own position.
 */
#include "shell/MedalUnlockAlert.h"

#include "shell/GameRoot.h"

namespace game {

engine::Clip* MedalUnlockAlert::badge() const {
    return badge_.get(*this);
}

void MedalUnlockAlert::showBadge(int n) {
    if (engine::Clip* b = badge()) {
        b->gotoAndStop(n);
    }
}

int MedalUnlockAlert::badgeFrame() const {
    const engine::Clip* b = badge();
    return b ? b->currentFrame() : 0;
}

void MedalUnlockAlert::frameScript(int frame) {
    engine::Clip* animation = badgeAnimation();
    switch (frame) {
    case 1:
        setVisible(false);
        if (animation) {
            animation->setTouchEnabled(false);
            animation->gotoAndStop(1);
        }
        stop();
        break;
    case kOpenFrame:
        if (engine::Clip* effects = effects_.get(gameRootOf(*this))) {
            effects->gotoAndStop(2);
        }
        setVisible(true);
        if (animation) {
            animation->setTouchEnabled(false);
        }
        break;
    case kSpeechFrame:
        if (engine::Clip* speech = speech_.get(gameRootOf(*this))) {
            // Badge frame 5 selects speech frame 6. With no badge, badgeFrame gives 0 and the
            // strip goes to frame 1.
            speech->gotoAndStop(badgeFrame() + 1);
        }
        if (animation) {
            animation->gotoAndPlay(1);
        }
        break;
    case kCloseFrame:
        if (engine::Clip* effects = effects_.get(gameRootOf(*this))) {
            effects->gotoAndStop(3);
        }
        break;
    default:
        break;
    }
}

} // namespace game
