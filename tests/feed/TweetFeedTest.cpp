// The tweet overlay in the real game: the card each page gives and what a second arrival gives, the
// random feed's hundred cards and its final card, the hot-tub and credits pickers, and the store
// buttons, which open their artist pages through the platform.
#include "feed/RandomFeed.h"
#include "feed/Tweeter.h"
#include "shell/GameFixture.h"

#include <set>
#include <sstream>
#include <vector>

using namespace gametest;

namespace {

using game::RandomFeed;
using game::Tweeter;

class TweetFeed : public GameFixture {
protected:
    void SetUp() override { launchToPlay(); }

    Tweeter& tweeter() { return *dynamic_cast<Tweeter*>(root().find("tweeter")); }
    RandomFeed& feed() { return *dynamic_cast<RandomFeed*>(root().find("tweeter.biggie")); }
    /// The overlay sent to `page` as the tweet scene sends it (from its resting page).
    int arrive(int page) {
        tweeter().gotoAndStop(Tweeter::kRest);
        tweeter().gotoAndStop(page);
        return tweeter().currentFrame();
    }
    /// The pair in force now.
    std::pair<int, int> pair() { return {root().tweetgesture, root().tweetlength}; }
};

// Each fixed card's gesture and length, and where its second arrival goes (0: it is shown every time).
struct FixedCase {
    int page, gesture, length, repeat;
};
const std::vector<FixedCase> kFixed{
    {3, 1, 6, 2},  {4, 1, 9, 2},    {5, 5, 15, 2},  {6, 3, 8, 2},   {7, 1, 24, 0},
    {8, 1, 14, 0}, {9, 2, 19, 2},   {10, 1, 8, 2},  {11, 5, 7, 2},  {12, 6, 9, 2},
    {13, 1, 8, 2}, {14, 6, 4, 2},   {15, 3, 7, 2},  {16, 3, 9, 2},  {17, 2, 9, 2},
    {18, 4, 4, 2}, {19, 4, 21, 25}, {20, 6, 4, 0},  {21, 4, 14, 0}, {22, 1, 6, 2},
    {23, 3, 7, 0}, {24, 4, 3, 2},   {25, 4, 10, 2}, {26, 1, 10, 0}, {27, 1, 10, 0},
};

TEST_F(TweetFeed, EachFixedCardWritesItsPairAndARepeatOfAOnceCardGoesToItsRepeatPage) {
    for (const FixedCase& c : kFixed) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        root().tweetgesture = 0;
        root().tweetlength = 0;
        EXPECT_EQ(arrive(c.page), c.page);
        EXPECT_EQ(pair(), std::make_pair(c.gesture, c.length));
    }
    // Card 25 has been shown above, so card 19's repeat goes on through 25 to the random page.
    for (const FixedCase& c : kFixed) {
        SCOPED_TRACE("second arrival at page " + std::to_string(c.page));
        root().tweetgesture = 0;
        root().tweetlength = 0;
        const int shown = arrive(c.page);
        if (c.repeat == 0) {
            EXPECT_EQ(shown, c.page);
            EXPECT_EQ(pair(), std::make_pair(c.gesture, c.length));
        } else {
            EXPECT_EQ(shown, Tweeter::kRandomFeed);
            // A card writes its pair before it moves on (card 19 through card 25, which writes its own);
            // the random page writes none until the pick.
            const auto expected =
                c.repeat == 25 ? std::make_pair(4, 10) : std::make_pair(c.gesture, c.length);
            EXPECT_EQ(pair(), expected);
        }
    }
}

TEST_F(TweetFeed, CardNineteenThreeTimesGivesItselfThenCardTwentyFiveThenTheRandomPage) {
    EXPECT_EQ(arrive(19), 19);
    EXPECT_EQ(pair(), std::make_pair(4, 21));
    EXPECT_EQ(arrive(19), 25);
    EXPECT_EQ(pair(), std::make_pair(4, 10)) << "the pair of the card that ends up shown";
    EXPECT_EQ(arrive(19), Tweeter::kRandomFeed);
    EXPECT_EQ(arrive(25), Tweeter::kRandomFeed);
}

TEST_F(TweetFeed, EachOfTheHundredRandomCardsSetsTheGestureAndLengthOfItsRow) {
    // Ten cards a row: their gestures, then their lengths.
    const char* const rows[][2] = {
        {"1 1 1 5 3 1 1 2 1 5", "8 20 23 24 29 19 13 25 23 15"},
        {"6 1 6 3 3 2 4 3 6 4", "18 27 28 15 21 22 19 21 24 20"},
        {"1 6 1 1 1 5 3 1 1 2", "23 26 28 18 16 28 28 25 21 24"},
        {"1 5 6 1 1 2 2 6 6 3", "30 26 18 22 17 26 26 26 25 5"},
        {"1 1 1 1 1 2 3 1 2 2", "25 12 27 29 25 26 25 28 22 21"},
        {"2 3 2 2 4 1 2 1 2 2", "20 16 28 23 10 13 24 21 20 19"},
        {"1 1 1 4 1 1 6 1 1 1", "17 28 18 32 17 20 19 21 23 19"},
        {"3 2 1 1 2 2 2 3 2 3", "12 20 8 28 9 3 21 10 23 34"},
        {"1 6 6 6 4 4 2 5 2 4", "3 4 3 3 5 6 5 4 6 4"},
        {"5 1 4 2 6 6 3 3 5 5", "5 3 7 6 5 5 4 4 6 7"},
    };
    arrive(Tweeter::kRandomFeed);
    int card = 0;
    for (const auto& row : rows) {
        std::istringstream gestures(row[0]);
        std::istringstream lengths(row[1]);
        int gesture = 0;
        int length = 0;
        while (gestures >> gesture && lengths >> length) {
            ++card;
            SCOPED_TRACE("card " + std::to_string(card));
            // Picked in order, each card is still unshown when its pick names it.
            feed().pick(card - 0.5);
            ASSERT_EQ(feed().currentFrame(), card);
            EXPECT_EQ(pair(), std::make_pair(gesture, length));
        }
    }
    EXPECT_EQ(card, RandomFeed::kCards);
}

TEST_F(TweetFeed, TheRandomFeedShowsTheFirstUnshownCardFromThePickAndThenTheFinalCard) {
    arrive(Tweeter::kRandomFeed);
    struct Case {
        double roll;
        int card, gesture, length;
    };
    // A fresh feed shows the card picked, card 1 included; a shown card gives way to the next unshown
    // one, past card 100 back to card 1.
    const std::vector<Case> cases{
        {0.0, 1, 1, 8},    {36.5, 37, 2, 26}, {37.9, 38, 6, 26}, {36.0, 39, 6, 25}, {0.4, 2, 1, 20},
        {99.9, 100, 5, 7}, {99.2, 3, 1, 23},  {4.0, 5, 3, 29},   {4.99, 6, 1, 19},  {36.1, 40, 3, 5},
    };
    int count = root().randomtweettimer;
    for (const Case& c : cases) {
        SCOPED_TRACE("roll " + std::to_string(c.roll));
        feed().pick(c.roll);
        EXPECT_EQ(feed().currentFrame(), c.card);
        EXPECT_EQ(pair(), std::make_pair(c.gesture, c.length));
        EXPECT_EQ(root().randomtweettimer, ++count);
    }
    // A pick that names the card the feed rests on moves on like any pick of a shown card.
    feed().pick(39.0);
    EXPECT_EQ(feed().currentFrame(), 41);

    // The rest of the hundred, each once; then every pick ends on the final card.
    std::set<int> seen;
    while (root().randomtweettimer < RandomFeed::kCards) {
        feed().pick(50.0);
        EXPECT_TRUE(seen.insert(feed().currentFrame()).second)
            << "card " << feed().currentFrame() << " twice";
    }
    EXPECT_EQ(seen.size(), 100u - cases.size() - 1);
    for (double roll : {0.0, 50.0, 99.99}) {
        feed().pick(roll);
        EXPECT_EQ(feed().currentFrame(), RandomFeed::kFinal);
        EXPECT_EQ(pair(), std::make_pair(1, 3));
        EXPECT_EQ(root().randomtweettimer, RandomFeed::kCards) << "the count stops at a hundred";
    }
}

TEST_F(TweetFeed, PastCardOneHundredTheRandomFeedComesRoundToCardOneWhenItIsUnshown) {
    arrive(Tweeter::kRandomFeed);
    feed().pick(99.9);
    ASSERT_EQ(feed().currentFrame(), RandomFeed::kCards);
    feed().pick(99.5);
    EXPECT_EQ(feed().currentFrame(), 1);
    EXPECT_EQ(pair(), std::make_pair(1, 8));
}

TEST_F(TweetFeed, TheRandomFeedKeepsItsMarksWhenTheOverlayLeavesItsPage) {
    arrive(Tweeter::kRandomFeed);
    feed().pick(10.0);
    arrive(3);
    arrive(Tweeter::kRest);
    arrive(Tweeter::kRandomFeed);
    ASSERT_TRUE(feed().shown(11));
    feed().pick(10.0);
    EXPECT_EQ(feed().currentFrame(), 12);
}

TEST_F(TweetFeed, TheHotTubPageRollsOneOfItsTenCardsAtEachArrivalAndItWritesItsPair) {
    const std::vector<std::pair<int, int>> pairs{{5, 1}, {5, 1}, {6, 13}, {4, 4}, {3, 10},
                                                 {3, 2}, {5, 7}, {3, 7},  {3, 7}, {3, 7}};
    std::set<int> frames;
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(arrive(Tweeter::kHotTub), Tweeter::kHotTub);
        const engine::Clip* cards = tweeter().child("hottub");
        ASSERT_NE(cards, nullptr);
        const int frame = cards->currentFrame();
        ASSERT_GE(frame, 2);
        ASSERT_LE(frame, 11);
        EXPECT_EQ(pair(), pairs[static_cast<std::size_t>(frame - 2)]) << "frame " << frame;
        frames.insert(frame);
    }
    EXPECT_EQ(frames.size(), 10u) << "each of the ten comes up";
}

TEST_F(TweetFeed, TheCreditsPagesRollALineAndWriteNoPair) {
    std::set<int> frames;
    root().tweetgesture = 9;
    root().tweetlength = 9;
    for (int i = 0; i < 200; ++i) {
        arrive(i % 2 == 0 ? Tweeter::kCreditsFirst : Tweeter::kCreditsLast);
        const engine::Clip* line = tweeter().child("creditscards");
        ASSERT_NE(line, nullptr);
        frames.insert(line->currentFrame());
    }
    EXPECT_EQ(*frames.begin(), 1);
    EXPECT_EQ(*frames.rbegin(), 10);
    EXPECT_EQ(frames.size(), 10u);
    EXPECT_EQ(pair(), std::make_pair(9, 9));
}

TEST_F(TweetFeed, AStoreButtonOpensItsMusiciansPageOncePerTouchAndAHiddenCardTakesNoTouch) {
    const game::StoreLinks links;
    struct Case {
        int page;
        const char* button;
        std::string url;
    };
    const std::vector<Case> cases{
        {7, "itunesButt", links.gorv}, {26, "itunesButt2", links.vesk}, {27, "itunesButt3", links.vesk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        platform.openedUrls.clear();
        tweeter().setVisible(false);
        arrive(c.page);
        arrive(c.page); // a second arrival connects nothing twice
        tap(std::string("tweeter.") + c.button);
        EXPECT_TRUE(platform.openedUrls.empty()) << "the overlay is hidden";
        tweeter().setVisible(true);
        tap(std::string("tweeter.") + c.button);
        ASSERT_EQ(platform.openedUrls.size(), 1u);
        EXPECT_EQ(platform.openedUrls[0], c.url);
        EXPECT_EQ(tweeter().currentFrame(), c.page) << "the card stays up";
    }
    tweeter().setVisible(false);
}

TEST_F(TweetFeed, TheStoreAddressesAreSettings) {
    tweeter().setStoreLinks({"https://a.example/g", "https://a.example/v"});
    tweeter().setVisible(true);
    arrive(7);
    tap("tweeter.itunesButt");
    arrive(27);
    tap("tweeter.itunesButt3");
    EXPECT_EQ(platform.openedUrls, (std::vector<std::string>{"https://a.example/g", "https://a.example/v"}));
    tweeter().setVisible(false);
}

} // namespace
