/*
 * Runs the fixed cards of the tweet overlay. Arriving at a card writes its gesture and length to
 * the root, then either marks a once-only card, sends a repeated one elsewhere, or connects the
 * store button of a card that may repeat. Pages outside the fixed range only stop.
 */
#include "feed/Tweeter.h"

#include "state/GameState.h"

#include <nlohmann/json.hpp>

namespace game {

void Tweeter::frameScript(int frame) {
    stop();
    if (frame < kFirstCard || frame > kLastCard) {
        return;
    }
    const Card& card = cardOn(frame);
    GameState& root = rootOf(*this);
    root.tweetgesture = card.gesture;
    root.tweetlength = card.length;
    if (!card.once) {
        connectStoreButton(frame);
        return;
    }
    bool& mark = marks_[static_cast<std::size_t>(frame - kFirstCard)];
    if (mark) {
        // The repeat page can redirect again: card 19 goes to 25, and if 25 is marked too, that
        // one goes on to page 2.
        gotoAndStop(card.repeat);
        return;
    }
    mark = true;
}

void Tweeter::connectStoreButton(int frame) {
    for (const StoreButton& b : kStoreButtons) {
        if (b.page != frame) {
            continue;
        }
        engine::Clip* button = child(b.button);
        if (button == nullptr) {
            return;
        }
        // The handler is chosen by page number, so a new row in kStoreButtons needs its own case
        // here or it falls to goAppStore3.
        void (Tweeter::*handler)() = frame == 7    ? &Tweeter::goAppStore
                                     : frame == 26 ? &Tweeter::goAppStore2
                                                   : &Tweeter::goAppStore3;
        // The same id replaces nothing twice: one touch-down opens the page once.
        if (!button->hasTouchHandlers()) {
            button->addTouchHandler(engine::TouchEvent::Begin, b.handler,
                                    [this, handler] { (this->*handler)(); });
        }
    }
}

void Tweeter::goAppStore() {
    stage().platform().openUrl(links_.gorv);
}

void Tweeter::goAppStore2() {
    stage().platform().openUrl(links_.vesk);
}

void Tweeter::goAppStore3() {
    stage().platform().openUrl(links_.vesk);
}

void Tweeter::dumpFields(nlohmann::json& out) const {
    nlohmann::json marks = nlohmann::json::array();
    for (int f = kFirstCard; f <= kLastCard; ++f) {
        if (cardOn(f).once && marked(f)) {
            marks.push_back(f);
        }
    }
    out["shown"] = marks;
}

} // namespace game
