// Tweeter (`tweeter_1150`): the tweet feed overlay, GameRoot's child `tweeter`, one page per frame. The
// player's tweet scene sends it to the page its floor chose, types the card's length, makes the card's
// gesture and shows it until the pad is pressed; the billboard speech shows pages 100 to 110 and the
// credits send it to their pages 30 and 31.
//
// Page 1 rests (stopped, nothing shown). Page 2 holds the random feed `biggie` (RandomFeed.h), page 29
// the hot-tub cards, pages 30 and 31 the credits' cards, 100 to 110 the billboard speech's. Pages 3 to
// 27 are the fixed cards: arriving at one writes its gesture and typing length into GameRoot's
// `tweetgesture` and `tweetlength`. Most are shown once per launch (their mark `tweetN` is set on
// arrival, before any typing); arriving at one already marked goes on to its repeat page instead (the
// random page, or card 25 for card 19), whose own rule then runs, so the pair in force is the shown
// card's. The marks are never saved and nothing clears them, the credits included.
//
// Three cards carry a store button (`itunesButt` on 7, `itunesButt2` on 26, `itunesButt3` on 27). A
// touch-down on one opens a musician's artist page through the platform's open-URL service: the
// button's handler (`goAppStore`, `goAppStore2`, `goAppStore3`) is connected when its card arrives and
// stays connected once; it changes nothing in the game. The addresses are settings (StoreLinks).
#pragma once

#include "engine/Clip.h"

#include <array>
#include <string>

namespace game {

/// The artist pages the store buttons open.
struct StoreLinks {
    std::string gorv = "https://music.example.com/artist/gorv";
    std::string vesk = "https://music.example.com/artist/vesk";
};

class Tweeter : public engine::Clip {
public:
    static constexpr const char* kSymbol = "tweeter_1150";
    static constexpr int kFrames = 110;
    static constexpr int kRest = 1;
    static constexpr int kRandomFeed = 2;
    static constexpr int kFirstCard = 3;
    static constexpr int kLastCard = 27;
    static constexpr int kHotTub = 29;
    static constexpr int kCreditsFirst = 30;
    static constexpr int kCreditsLast = 31;
    static constexpr int kBillboardFirst = 100;
    static constexpr int kBillboardLast = 110;

    /// Which artist page a card's store button opens.
    enum class Store { None, Gorv, Vesk };

    /// A fixed card: its gesture and length, whether it is shown once per launch, the page an arrival
    /// goes on to once it has been shown, and its store button.
    struct Card {
        int gesture;
        int length;
        bool once;
        int repeat;
        Store store;
    };
    // clang-format off
    static constexpr std::array<Card, kLastCard - kFirstCard + 1> kCards{{
        /* 3 */ {1, 6, true, 2, Store::None},    /* 4 */ {1, 9, true, 2, Store::None},
        /* 5 */ {5, 15, true, 2, Store::None},   /* 6 */ {3, 8, true, 2, Store::None},
        /* 7 */ {1, 24, false, 0, Store::Gorv},  /* 8 */ {1, 14, false, 0, Store::None},
        /* 9 */ {2, 19, true, 2, Store::None},   /* 10 */ {1, 8, true, 2, Store::None},
        /* 11 */ {5, 7, true, 2, Store::None},   /* 12 */ {6, 9, true, 2, Store::None},
        /* 13 */ {1, 8, true, 2, Store::None},   /* 14 */ {6, 4, true, 2, Store::None},
        /* 15 */ {3, 7, true, 2, Store::None},   /* 16 */ {3, 9, true, 2, Store::None},
        /* 17 */ {2, 9, true, 2, Store::None},   /* 18 */ {4, 4, true, 2, Store::None},
        /* 19 */ {4, 21, true, 25, Store::None}, /* 20 */ {6, 4, false, 0, Store::None},
        /* 21 */ {4, 14, false, 0, Store::None}, /* 22 */ {1, 6, true, 2, Store::None},
        /* 23 */ {3, 7, false, 0, Store::None},  /* 24 */ {4, 3, true, 2, Store::None},
        /* 25 */ {4, 10, true, 2, Store::None},  /* 26 */ {1, 10, false, 0, Store::Vesk},
        /* 27 */ {1, 10, false, 0, Store::Vesk},
    }};
    // clang-format on
    /// The card on `frame` (kFirstCard .. kLastCard).
    static constexpr const Card& cardOn(int frame) {
        return kCards[static_cast<std::size_t>(frame - kFirstCard)];
    }

    /// The store button on card `frame` and its handler's name, or nullptrs.
    struct StoreButton {
        int page;
        const char* button;
        const char* handler;
    };
    static constexpr std::array<StoreButton, 3> kStoreButtons{{
        {7, "itunesButt", "goAppStore"},
        {26, "itunesButt2", "goAppStore2"},
        {27, "itunesButt3", "goAppStore3"},
    }};

    /// Whether once-card `frame` has been shown (its mark `tweetN`).
    bool marked(int frame) const { return marks_[static_cast<std::size_t>(frame - kFirstCard)]; }

    /// The addresses the store buttons open; settings of the game.
    const StoreLinks& storeLinks() const { return links_; }
    void setStoreLinks(StoreLinks links) { links_ = std::move(links); }

    /// The store buttons' touch-down handlers: each opens its artist page in the system's browser.
    void goAppStore();
    void goAppStore2();
    void goAppStore3();

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    void connectStoreButton(int frame);

    std::array<bool, kCards.size()> marks_{};
    StoreLinks links_;
};

} // namespace game
