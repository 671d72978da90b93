/*
 * Picks the cards of the random feeds and hands each card's gesture and typing length to the root.
 * RandomFeed remembers what it has shown and walks forward to an unshown card, while the two
 * smaller feeds roll afresh on frame 1 and keep no marks.
 */
#include "feed/RandomFeed.h"

#include "state/GameState.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

void writePair(const engine::Clip& card, CardPair pair) {
    GameState& root = rootOf(card);
    root.tweetgesture = pair.gesture;
    root.tweetlength = pair.length;
}

} // namespace

void RandomFeed::pick(double roll) {
    arriveAt(static_cast<int>(roll) + 1);
}

void RandomFeed::arriveAt(int card) {
    GameState& root = rootOf(*this);
    // The final card is out of range here too and becomes 1, so it is reached only by walking past
    // card 100.
    int n = card < 1 || card > kCards ? 1 : card;
    // The count and the marks go up together, so the wrap to card 1 comes at most once; the bound only
    // guards against a count that something else has moved.
    for (int step = 0; step <= 2 * (kCards + 1); ++step) {
        if (n == kFinal) {
            if (root.randomtweettimer >= kCards) {
                break;
            }
            n = 1;
            continue;
        }
        // With 99 and 100 marked and 1 free, a roll of 98.4 starts at 99, steps to 101, wraps and
        // shows card 1.
        if (shown(n)) {
            ++n;
            continue;
        }
        shown_[static_cast<std::size_t>(n - 1)] = true;
        ++root.randomtweettimer;
        gotoAndStop(n);
        writePair(*this, pairOf(n));
        return;
    }
    gotoAndStop(kFinal);
    writePair(*this, kFinalPair);
}

void RandomFeed::frameScript(int) {
    stop();
}

void RandomFeed::dumpFields(nlohmann::json& out) const {
    int marked = 0;
    for (bool s : shown_) {
        marked += s ? 1 : 0;
    }
    out["marked"] = marked;
}

void HotTubCards::frameScript(int frame) {
    stop();
    if (frame == 1) {
        dice = stage().random().uniform() * kCards;
        // A dice of 7.3 gives frame 9, whose pair is {3, 7}.
        gotoAndStop(static_cast<int>(dice) + kFirstCard);
    } else if (frame >= kFirstCard && frame < kFirstCard + kCards) {
        writePair(*this, pairOn(frame));
    }
}

void CreditsCards::frameScript(int frame) {
    stop();
    if (frame == 1) {
        dice = stage().random().uniform() * kFrames;
        gotoAndStop(static_cast<int>(dice) + 1);
    }
}

} // namespace game
