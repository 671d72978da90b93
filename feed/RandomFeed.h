// The tweet overlay's random cards.
//
// RandomFeed (`tweetsbigrandom_1151`): the random feed `biggie` on the overlay's page 2, a hundred cards
// on its frames 1 to 100 and the final card on frame 101. A pick draws a card; a card already shown in
// this launch gives way to the next one (past card 100 to the final frame, which, while fewer than a
// hundred have been shown, goes on to card 1). The card it comes to rest on is marked, counted in
// GameRoot's `randomtweettimer` and writes its gesture and typing length into `tweetgesture` and
// `tweetlength`. Once all hundred are marked every pick rests on the final card. The marks and the
// count live as long as the application: nothing clears them.
//
// HotTubCards (`tweetsbigrandomhottub_1154`): the overlay's page 29, created anew at each arrival; it
// rolls one of its ten cards (frames 2 to 11) at once, and that card writes its pair.
//
// CreditsCards (`tweetsbigrandomcredits_1155`): on the credits' pages; it rolls one of its ten frames
// when it is created and writes nothing.
#pragma once

#include "engine/Clip.h"
#include "player/CardPick.h"

#include <array>

namespace game {

/// A card's head gesture (1 to 6) and typing length (in counted taps).
struct CardPair {
    int gesture;
    int length;
};

class RandomFeed : public engine::Clip, public CardPick {
public:
    static constexpr const char* kSymbol = "tweetsbigrandom_1151";
    static constexpr int kCards = 100;
    static constexpr int kFinal = 101;
    static constexpr CardPair kFinalPair{1, 3};

    // clang-format off
    static constexpr std::array<int, kCards> kGestures{
        1, 1, 1, 5, 3, 1, 1, 2, 1, 5,   6, 1, 6, 3, 3, 2, 4, 3, 6, 4,   1, 6, 1, 1, 1, 5, 3, 1, 1, 2,
        1, 5, 6, 1, 1, 2, 2, 6, 6, 3,   1, 1, 1, 1, 1, 2, 3, 1, 2, 2,   2, 3, 2, 2, 4, 1, 2, 1, 2, 2,
        1, 1, 1, 4, 1, 1, 6, 1, 1, 1,   3, 2, 1, 1, 2, 2, 2, 3, 2, 3,   1, 6, 6, 6, 4, 4, 2, 5, 2, 4,
        5, 1, 4, 2, 6, 6, 3, 3, 5, 5};
    static constexpr std::array<int, kCards> kLengths{
        8, 20, 23, 24, 29, 19, 13, 25, 23, 15,   18, 27, 28, 15, 21, 22, 19, 21, 24, 20,
        23, 26, 28, 18, 16, 28, 28, 25, 21, 24,  30, 26, 18, 22, 17, 26, 26, 26, 25, 5,
        25, 12, 27, 29, 25, 26, 25, 28, 22, 21,  20, 16, 28, 23, 10, 13, 24, 21, 20, 19,
        17, 28, 18, 32, 17, 20, 19, 21, 23, 19,  12, 20, 8, 28, 9, 3, 21, 10, 23, 34,
        3, 4, 3, 3, 5, 6, 5, 4, 6, 4,            5, 3, 7, 6, 5, 5, 4, 4, 6, 7};
    // clang-format on

    /// The pair of card `card` (1 .. 100, or the final card kFinal).
    static constexpr CardPair pairOf(int card) {
        if (card == kFinal) {
            return kFinalPair;
        }
        const auto i = static_cast<std::size_t>(card - 1);
        return {kGestures[i], kLengths[i]};
    }

    /// Whether card `card` (1 .. 100) has been shown since the application started.
    bool shown(int card) const { return shown_[static_cast<std::size_t>(card - 1)]; }

    /// CardPick: arrives at card int(roll) + 1.
    void pick(double roll) override;
    /// Arrives at card `card` (1 .. 100), also when the feed already rests on it, and goes on from
    /// there to the card it shows.
    void arriveAt(int card);

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    std::array<bool, kCards> shown_{};
};

class HotTubCards : public engine::Clip {
public:
    static constexpr const char* kSymbol = "tweetsbigrandomhottub_1154";
    static constexpr int kFirstCard = 2;
    static constexpr int kCards = 10;
    static constexpr std::array<CardPair, kCards> kPairs{
        {{5, 1}, {5, 1}, {6, 13}, {4, 4}, {3, 10}, {3, 2}, {5, 7}, {3, 7}, {3, 7}, {3, 7}}};

    static constexpr CardPair pairOn(int frame) {
        return kPairs[static_cast<std::size_t>(frame - kFirstCard)];
    }

    double dice = 0;

protected:
    void frameScript(int frame) override;
};

class CreditsCards : public engine::Clip {
public:
    static constexpr const char* kSymbol = "tweetsbigrandomcredits_1155";
    static constexpr int kFrames = 10;

    double dice = 0;

protected:
    void frameScript(int frame) override;
};

} // namespace game
