#include "feed/Tweeter.h"

#include "feed/RandomFeed.h"
#include "state/GameState.h"

namespace game {

void Tweeter::frameScript(int frame) {
    if (frame == kRest) {
        stop();
        if (engine::Clip* feed = child("biggie")) {
            feed->gotoAndStop(RandomFeed::kAside);
        }
        return;
    }
    if (frame < kFirstCard || frame > kLastCard) {
        return;
    }
    const Card& card = cardOn(frame);
    bool& shown = shown_[static_cast<std::size_t>(frame - kFirstCard)];
    if (card.once && shown) {
        gotoAndStop(card.movesTo);
        return;
    }
    shown = true;
    GameState& root = rootOf(*this);
    root.tweetgesture = card.gesture;
    root.tweetlength = card.length;
}

} // namespace game
