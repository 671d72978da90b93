// The town's background figures: each roll's choice either side of its thresholds, and on the real game
// the wine couple waiting for each other, the girl's wait for the guy, the walking man's stop and walk
// on, and the hot-tub maiden resting until her scrubber first plays her.
#include "characters/TownFigures.h"

#include "support/RealGame.h"

#include <string>

namespace {

std::string said(const char* label) {
    return label != nullptr ? label : "play on";
}

struct Roll {
    int frame;
    double dice;
    const char* expected;
};

TEST(TownFigureRolls, TheHotTubMaidenChoosesByHerFramesThresholds) {
    const Roll rolls[] = {
        {45, 80, "play on"},  {45, 80.01, "gorv01"},   {100, 80, "loop"}, {100, 80.01, "play on"},
        {100, 90, "play on"}, {100, 90.01, "laugh01"}, {145, 90, "loop"}, {145, 90.01, "laugh01"},
        {190, 90, "loop"},    {190, 90.01, "play on"}, {145, 0, "loop"},  {190, 99.99, "play on"},
    };
    for (const Roll& r : rolls) {
        EXPECT_EQ(said(game::hotTubChoice(r.frame, r.dice)), r.expected)
            << "frame " << r.frame << " roll " << r.dice;
    }
}

TEST(TownFigureRolls, TheWineCoupleChoosesByTheirFramesThresholds) {
    const Roll girl[] = {
        {33, 70, "play on"}, {33, 70.01, "drink1"}, {33, 80, "drink1"}, {33, 80.01, "drink2"},
        {33, 90, "drink2"},  {33, 90.01, "drink3"}, {69, 80, "idle"},   {69, 80.01, "toast2"},
        {69, 90, "toast2"},  {69, 90.01, "toast1"},
    };
    for (const Roll& r : girl) {
        EXPECT_EQ(said(game::wineGirlChoice(r.frame, r.dice)), r.expected)
            << "girl frame " << r.frame << " roll " << r.dice;
    }
    const Roll guy[] = {
        {30, 75, "play on"}, {30, 75.01, "andyou"},    {77, 75, "idle"},     {77, 75.01, "drink1"},
        {77, 90, "drink1"},  {77, 90.01, "breakdown"}, {269, 90, "play on"}, {269, 90.01, "humper"},
    };
    for (const Roll& r : guy) {
        EXPECT_EQ(said(game::wineGuyChoice(r.frame, r.dice)), r.expected)
            << "guy frame " << r.frame << " roll " << r.dice;
    }
}

TEST(TownFigureRolls, TheWalkingManStopsOnARollAboveEightyAndDespairsAboveSeventy) {
    EXPECT_EQ(said(game::walkingManStop(80, 99)), "play on");
    EXPECT_EQ(said(game::walkingManStop(80.01, 70)), "watch");
    EXPECT_EQ(said(game::walkingManStop(80.01, 70.01)), "despair");
}

class TownFigures : public support::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch(3));
        ASSERT_TRUE(
            runUntil([&] { return find("cam.main.gentrybillboard.gentry.winegirl") != nullptr; }, 600));
    }
    game::WineGirl& girl() { return at<game::WineGirl>("cam.main.gentrybillboard.gentry.winegirl"); }
    game::WineGuy& guy() { return at<game::WineGuy>("cam.main.gentrybillboard.gentry.wineguy"); }
    game::WalkingManPath& path() { return at<game::WalkingManPath>("cam.main.section1.peeps.cuckold"); }
    engine::Clip& man() { return *path().child("whiteguy"); }
};

TEST_F(TownFigures, NeitherOfTheCoupleStartsASegmentWhileTheOtherIsBusy) {
    // The girl held in her hit-back wait: the guy's rolls at 30 and 77 only loop him.
    girl().gotoAndStop(game::WineGirl::kWait);
    girl().idle = 0;
    guy().gotoAndPlay("idle");
    for (int t = 0; t < 800; ++t) {
        tick();
        ASSERT_LE(guy().currentFrame(), 77) << "tick " << t;
        EXPECT_EQ(guy().idle, 1);
    }
    // And the other way round: the guy held in his breakdown, the girl loops.
    guy().gotoAndStop(game::WineGuy::kBreakdownLoop);
    guy().idle = 0;
    girl().gotoAndPlay("idle");
    for (int t = 0; t < 800; ++t) {
        tick();
        ASSERT_LE(girl().currentFrame(), 69) << "tick " << t;
    }
}

TEST_F(TownFigures, TheGirlWaitsAtHerStopUntilTheGuysHitBackPlaysHer) {
    guy().gotoAndPlay("idle");
    girl().gotoAndPlay("drink3");
    ASSERT_TRUE(runUntil([&] { return girl().currentFrame() == 462; }, 200));
    EXPECT_EQ(girl().idle, 0);
    // Her frame 462 sent him into his hit back, which runs on to his frame 523.
    EXPECT_GE(guy().currentFrame(), game::WineGuy::kHitback);
    EXPECT_LT(guy().currentFrame(), 523);
    ASSERT_TRUE(
        runUntil([&] { return girl().currentFrame() == game::WineGirl::kWait && !girl().playing(); }, 300));
    // She waits while he has not reached 523 ...
    while (guy().currentFrame() < 523 && guy().currentFrame() >= game::WineGuy::kHitback) {
        EXPECT_EQ(girl().currentFrame(), game::WineGirl::kWait);
        tick();
    }
    // ... and his 523 played her on, while he went back to his idle loop.
    tick();
    EXPECT_TRUE(girl().playing());
    EXPECT_GT(girl().currentFrame(), game::WineGirl::kWait);
    EXPECT_LE(guy().currentFrame(), 77);
}

TEST_F(TownFigures, TheWalkingManFinishesHisStopAndPlaysHisPathOnFromTheFrameAfterIt) {
    path().gotoAndStop(94);
    man().gotoAndPlay("despair");
    ASSERT_TRUE(runUntil([&] { return man().currentFrame() == 1; }, 200));
    EXPECT_TRUE(path().playing()) << "the end of the stop plays the path on";
    EXPECT_EQ(path().currentFrame(), 94);
    tick();
    EXPECT_EQ(path().currentFrame(), 95);
    // His walk cycle: frames 1 to 9 and round again.
    for (int t = 0; t < 30; ++t) {
        tick();
        EXPECT_LE(man().currentFrame(), game::WalkingMan::kWalkEnd);
    }
}

TEST_F(TownFigures, TheWalkingMansWatchAndDespairEachRunToTheirLastFrameAndGoBackToHisWalk) {
    struct Case {
        const char* stop;
        int first, last; ///< the frames the stop shows
    };
    for (const Case c : {Case{"watch", 10, 82}, Case{"despair", 84, 177}}) {
        SCOPED_TRACE(c.stop);
        path().gotoAndStop(94);
        man().gotoAndPlay(c.stop);
        const int from = man().currentFrame();
        int last = from;
        for (int t = 0; t < 200 && man().currentFrame() != 1; ++t) {
            last = man().currentFrame();
            tick();
        }
        EXPECT_EQ(from, c.first);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(man().currentFrame(), 1);
        EXPECT_TRUE(path().playing()) << "the end of the stop plays the path on";
    }
}

TEST_F(TownFigures, TheHotTubMaidenRestsOnHerFirstFrameUntilHerScrubberPlaysHer) {
    auto& maiden = at<game::HotTubMaiden>("cam.main.hottubBack.maiden");
    run(200);
    EXPECT_EQ(maiden.currentFrame(), 1);
    EXPECT_FALSE(maiden.playing());
    maiden.play();
    // Played on she runs her loop, and her frames keep to her three segments' ways.
    for (int t = 0; t < 2000; ++t) {
        tick();
        ASSERT_GE(maiden.currentFrame(), 2);
        ASSERT_LE(maiden.currentFrame(), game::HotTubMaiden::kFrames);
    }
}

} // namespace
