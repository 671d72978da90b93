// Tweeter (`tweeter_1150`): the tweet feed overlay, GameRoot's child `tweeter`, one card per frame.
//
// Frame 1 rests (stopped) and puts the random feed `biggie` aside on its frame 101, so that the next
// card asked of it always runs its script. Frame 2 holds the random feed (RandomFeed.h). Frames 3 to 27
// are fixed cards: each sets GameRoot's `tweetgesture` (the head gesture, 1 to 6) and `tweetlength`
// (keys to type) for its card; a card shown once only that has been shown before in this launch moves
// the overlay on instead, to frame 2 (card 19 to frame 25). Frame 29 (the hot tub's) has no script;
// frames 30 and 31 are the credits' cards and 100 to 110 the billboard's, without scripts.
#pragma once

#include "engine/Clip.h"

#include <array>

namespace game {

class Tweeter : public engine::Clip {
public:
    static constexpr const char* kSymbol = "tweeter_1150";
    static constexpr int kFrames = 110;
    static constexpr int kRest = 1;
    static constexpr int kRandomFeed = 2;
    static constexpr int kFirstCard = 3;
    static constexpr int kLastCard = 27;

    /// A fixed card: its gesture, its length, whether it is shown once only, and where the overlay
    /// moves on to when such a card has been shown already.
    struct Card {
        int gesture;
        int length;
        bool once;
        int movesTo;
    };
    // clang-format off
    static constexpr std::array<Card, kLastCard - kFirstCard + 1> kCards{{
        {1, 6, false, 2}, {2, 4, false, 2}, {3, 9, false, 2}, {4, 3, true, 2},  {5, 7, false, 2},
        {6, 5, false, 2}, {1, 8, true, 2},  {2, 2, false, 2}, {3, 10, false, 2}, {4, 6, false, 2},
        {5, 4, true, 2},  {6, 11, false, 2}, {1, 5, false, 2}, {2, 7, false, 2}, {3, 3, true, 2},
        {4, 9, false, 2}, {5, 6, true, 25}, {6, 8, false, 2}, {1, 4, false, 2}, {2, 12, false, 2},
        {3, 5, false, 2}, {4, 7, false, 2}, {5, 3, false, 2}, {6, 6, false, 2}, {1, 9, false, 2},
    }};
    // clang-format on
    /// The card on `frame` (kFirstCard .. kLastCard).
    static constexpr const Card& cardOn(int frame) {
        return kCards[static_cast<std::size_t>(frame - kFirstCard)];
    }

protected:
    void frameScript(int frame) override;

private:
    std::array<bool, kCards.size()> shown_{};
};

} // namespace game
