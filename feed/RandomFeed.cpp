#include "feed/RandomFeed.h"

#include "feed/Tweeter.h"
#include "state/GameState.h"

namespace game {

void RandomFeed::frameScript(int frame) {
    stop();
    const engine::Clip* overlay = parent();
    if (frame < 1 || frame > kCards || overlay == nullptr ||
        overlay->currentFrame() != Tweeter::kRandomFeed) {
        return;
    }
    // The first card not shown yet, from this frame on (wrapping from 100 to 1).
    int card = frame;
    for (int n = 0; n < kCards && shown(card); ++n) {
        card = card % kCards + 1;
    }
    if (shown(card)) {
        gotoAndStop(kAside);
        return;
    }
    if (card != frame) {
        gotoAndStop(card);
        return;
    }
    shown_[static_cast<std::size_t>(card - 1)] = true;
    GameState& root = rootOf(*this);
    root.tweetgesture = gestureOf(card);
    root.tweetlength = lengthOf(card);
    ++root.randomtweettimer;
}

} // namespace game
