// The tweet scene and the second tablet scene in the real game: the card the overlay picks, the taps
// typed for its length, the gesture, the card shown until a press, and the return to "idle".
#include "body/Camera.h"
#include "feed/RandomFeed.h"
#include "feed/Tweeter.h"
#include "player/AnimFixture.h"
#include "player/PlayerHead.h"
#include "world/World.h"

#include <algorithm>
#include <string>

using namespace animtest;

namespace {

using game::AnimationClip;
using game::RandomFeed;
using game::Tweeter;

class SceneTweet : public Player {
protected:
    void SetUp() override {
        startPlaying();
        body().leftpressed = 0;
        body().rightpressed = 0;
    }
    engine::Clip& tweeter() { return *root().find("tweeter"); }
    engine::Clip& feed() { return *root().find("tweeter.biggie"); }
    game::PlayerHead& head() { return *root().trendleHead.get(); }
    game::Camera& cam() { return *dynamic_cast<game::Camera*>(root().find("cam")); }

    /// The tablet's lock, as "ipad" leaves it, then the scene's label.
    /// The start floor writes its own card in every frame: `card` (when given) is set just before.
    void startScene(const char* label, int card = 0) {
        placeAt(-2800, 0);
        anim().gotoAndPlay("ipad");
        tweeter().gotoAndStop(1); // as the last scene's end leaves it
        run(2);
        if (card > 0) {
            root().SETtweet = card;
        }
        anim().gotoAndPlay(label);
    }
    /// Runs until the clip shows `frame`.
    void runToFrame(int frame, int limit = 600) {
        ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == frame; }, limit)) << "frame " << frame;
    }
    /// Tap sounds played since audio record `from`.
    int tapsSince(std::size_t from) const {
        int n = 0;
        for (const std::string& f : filesPlayedSince(from)) {
            n += f == "ipad_tap.mp3" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(SceneTweet, TheTweetEntryLocksFramesTheCameraAndPicksTheFloorsCard) {
    startScene("tweet1", 5);
    EXPECT_EQ(anim().currentFrame(), 1020);
    EXPECT_EQ(anim().findOn, 0);
    EXPECT_EQ(anim().cinematic, 1);
    EXPECT_EQ(anim().movestate, game::MoveState::Locked);
    EXPECT_EQ(anim().jumpstate, game::JumpState::None);
    EXPECT_EQ(body().DONTMOOF, 1);
    EXPECT_EQ(cam().SETSCALE, 150);
    EXPECT_EQ(cam().SETVADJUST, 460);
    EXPECT_EQ(tweeter().currentFrame(), 5);
    EXPECT_EQ(root().tweetgesture, Tweeter::cardOn(5).gesture);
    EXPECT_EQ(root().tweetlength, Tweeter::cardOn(5).length);
    EXPECT_FALSE(tweeter().visible()) << "the card stays hidden until frame 1130";
}

TEST_F(SceneTweet, TheTypingTapsOnceForEachKeyAndOnceMoreAtTheBlindChecks) {
    struct Case {
        int length;
        int counted;
    };
    // The checks see `typed` after the 1st, 3rd, 4th and 5th tap of each pass of five.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 3}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 8}, {10, 10}, {12, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tweetlength " + std::to_string(c.length));
        startScene("tweet1", 3);
        const std::size_t from = audio.records.size();
        root().tweetlength = c.length; // read at each check, long after the card set it
        runToFrame(1117);
        EXPECT_EQ(anim().typed, c.counted);
        EXPECT_EQ(tapsSince(from), c.counted + 4) << "four taps before the count";
        runToFrame(1129);
        EXPECT_EQ(anim().typed, c.counted);
    }
}

TEST_F(SceneTweet, TheGestureFollowsTheCardAndAnyOtherValueMakesNone) {
    const std::pair<int, const char*> cases[] = {{1, "ham4"}, {2, "evil1"}, {3, "sad1"}, {4, "ham3"},
                                                 {5, "wag1"}, {6, "ham2"},  {0, "idle"}, {7, "idle"}};
    for (const auto& [gesture, label] : cases) {
        SCOPED_TRACE("tweetgesture " + std::to_string(gesture));
        startScene("tweet1", 3);
        root().tweetlength = 1;
        head().gotoAndPlay("idle");
        runToFrame(1128);
        root().tweetgesture = gesture;
        head().gotoAndPlay("idle");
        run(1);
        ASSERT_EQ(anim().currentFrame(), 1129);
        EXPECT_EQ(std::string(head().currentLabel()), label);
    }
}

TEST_F(SceneTweet, AShownOnceOnlyCardGivesWayToTheRandomFeed) {
    // Card frame 6 is shown once only; card 19 gives way to card 25 instead.
    ASSERT_TRUE(Tweeter::cardOn(6).once);
    startScene("tweet1", 6);
    EXPECT_EQ(tweeter().currentFrame(), 6);
    const int timer = root().randomtweettimer;

    startScene("tweet1", 6);
    ASSERT_EQ(tweeter().currentFrame(), Tweeter::kRandomFeed);
    const int card = feed().currentFrame();
    ASSERT_GE(card, 1);
    ASSERT_LE(card, RandomFeed::kCards);
    EXPECT_EQ(card, static_cast<int>(anim().dice) + 1);
    EXPECT_EQ(root().tweetgesture, RandomFeed::pairOf(card).gesture);
    EXPECT_EQ(root().tweetlength, RandomFeed::pairOf(card).length);
    EXPECT_EQ(root().randomtweettimer, timer + 1);

    ASSERT_TRUE(Tweeter::cardOn(19).once);
    startScene("tweet1", 19);
    EXPECT_EQ(tweeter().currentFrame(), 19);
    startScene("tweet1", 19);
    EXPECT_EQ(tweeter().currentFrame(), 25);
    EXPECT_EQ(root().tweetlength, Tweeter::cardOn(25).length);
}

TEST_F(SceneTweet, TheRandomFeedShowsTheFirstCardNotShownYetFromItsStart) {
    auto ask = [&](int from) {
        tweeter().gotoAndStop(1);
        tweeter().gotoAndStop(Tweeter::kRandomFeed);
        dynamic_cast<RandomFeed&>(feed()).arriveAt(from);
        return feed().currentFrame();
    };
    EXPECT_EQ(ask(40), 40);
    EXPECT_EQ(ask(40), 41);
    EXPECT_EQ(ask(40), 42);
    EXPECT_EQ(ask(100), 100);
    EXPECT_EQ(ask(100), 1) << "it goes on from 100 to 1";
    EXPECT_EQ(root().tweetlength, RandomFeed::pairOf(1).length);
    const int timer = root().randomtweettimer;
    for (int i = 0; i < RandomFeed::kCards - 5; ++i) {
        ask(7);
    }
    EXPECT_EQ(root().randomtweettimer, timer + RandomFeed::kCards - 5);
    EXPECT_EQ(ask(7), RandomFeed::kFinal) << "all shown: it rests on the final card";
    EXPECT_EQ(root().randomtweettimer, timer + RandomFeed::kCards - 5);
}

TEST_F(SceneTweet, APressDuringTheTypingIsSeenOnlyOnceTheCardShowsAndEndsTheScene) {
    startScene("tweet1", 3);
    root().tweetlength = 3;
    body().rightpressed = 1; // held from the start of the scene
    runToFrame(1129);
    EXPECT_FALSE(tweeter().visible());
    run(1);
    EXPECT_EQ(anim().currentFrame(), 1206) << "left through the check on the card loop's first frame";
    EXPECT_TRUE(tweeter().visible()) << "the card was still made visible on that frame";
    EXPECT_EQ(head().playwag1, 1);
    body().rightpressed = 0;
    runToFrame(1207);
    EXPECT_FALSE(tweeter().visible());
    EXPECT_EQ(tweeter().currentFrame(), 1);
    runToFrame(1215);
    EXPECT_EQ(anim().cinematic, 0);
    EXPECT_EQ(body().DONTMOOF, 1);
    runToFrame(750);
    EXPECT_EQ(body().DONTMOOF, 0);
    EXPECT_EQ(anim().movestate, game::MoveState::Idle);
    EXPECT_EQ(anim().jumpstate, game::JumpState::Standing);
    EXPECT_EQ(anim().findOn, 1);
}

TEST_F(SceneTweet, TheCardStaysUpThroughItsLoopUntilAPress) {
    startScene("tweet1", 3);
    root().tweetlength = 1;
    runToFrame(1204);
    runTraced(200);
    EXPECT_TRUE(tweeter().visible());
    EXPECT_GE(anim().currentFrame(), 1130);
    EXPECT_LE(anim().currentFrame(), 1205);
    EXPECT_EQ(anim().cinematic, 1);
    pad().upPressed = 1;
    run(1);
    EXPECT_EQ(anim().currentFrame(), 1206);
    pad().upPressed = 0;
}

TEST_F(SceneTweet, TheSecondTabletSceneTapsReactsAndWatchesUntilAPress) {
    anim().cinematic = 1; // as it finds it: it leaves it alone until frame 1352
    startScene("porn1");
    const std::size_t from = audio.records.size();
    EXPECT_EQ(anim().findOn, 0);
    buttons().jumpPressed = 1; // held early: seen only from frame 1269
    runToFrame(1268);
    EXPECT_EQ(tapsSince(from), 3);
    EXPECT_EQ(std::string(head().currentLabel()), "ham3");
    run(1);
    EXPECT_EQ(anim().currentFrame(), 1345);
    buttons().jumpPressed = 0;
    EXPECT_EQ(anim().cinematic, 1);
    runToFrame(1352);
    EXPECT_EQ(anim().cinematic, 0);
    EXPECT_EQ(body().DONTMOOF, 1);
    EXPECT_EQ(tweeter().visible(), false);
    runToFrame(750);
    EXPECT_EQ(body().DONTMOOF, 0);
    EXPECT_EQ(anim().movestate, game::MoveState::Idle);
}

TEST_F(SceneTweet, Porn1OutTurnsTheHeadEvilOnlyWhenItIsIdle) {
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "head busy" : "head idle");
        startScene("porn1");
        runToFrame(1343);
        head().gotoAndPlay(busy ? "fart1" : "idle");
        if (busy) {
            run(1); // the expression's idle frame clears `idle`
            ASSERT_EQ(head().idle, 0);
        }
        anim().gotoAndPlay("porn1out");
        EXPECT_EQ(std::string(head().currentLabel()), busy ? "fart1" : "evil1");
    }
}

TEST_F(SceneTweet, TheIdleTabletLeadsToATweetThatIsTypedAndShown) {
    // Standing on a street floor that names a card: the idle counter brings the tablet out, the
    // tablet's timer starts the tweet, the typing taps for the card's length and the card shows.
    const engine::Rect floor = body().parent()->child("floorflat2tweet8_17")->parentBounds();
    auto& world = *dynamic_cast<game::World*>(body().parent());
    world.tutOn = 0;
    world.mainOn = 1; // the main street is live
    placeAt((floor.left + floor.right) / 2, floor.top - 20);
    const bool onCardFloor =
        runUntil([&] { return root().tweetmove == 1 && anim().movestate == game::MoveState::Idle; }, 200);
    ASSERT_TRUE(onCardFloor) << "tweetmove " << root().tweetmove << " at " << body().x() << ", "
                             << body().y();
    const int card = root().SETtweet;
    ASSERT_GE(card, Tweeter::kFirstCard);
    ASSERT_LE(card, Tweeter::kLastCard);
    const std::size_t from = audio.records.size();
    startTrace();
    ASSERT_TRUE(runTracedUntil([&] { return anim().currentFrame() == 1130; }, 3000))
        << ::testing::PrintToString(trace) << root().tweetmove;
    for (const char* label :
         {"idleloop", "ipad", "ipadloop", "tweet1", "typeloop", "typeout", "tweet1loop"}) {
        EXPECT_NE(std::find(trace.begin(), trace.end(), label), trace.end()) << label;
    }
    EXPECT_EQ(tweeter().currentFrame(), card);
    EXPECT_TRUE(tweeter().visible());
    const int length = Tweeter::cardOn(card).length;
    EXPECT_GE(anim().typed, length);
    EXPECT_LE(anim().typed, length + 1);
    EXPECT_EQ(tapsSince(from), anim().typed + 4);
    EXPECT_EQ(root().tweetlength, length);
}

} // namespace
