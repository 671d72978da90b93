// The musician's street copy on the shop front, `section1.peeps.gorv`: his head `gorvhead_214` tells
// him of a song's last frames and, sent back to its first frame, brings a figure past his tuning back
// to "playing"; in the town nothing moves that head, so it stays on its first frame while the main
// building's section plays him on screen.
#include "CaseName.h"
#include "characters/Guitarist.h"
#include "shell/GameFixture.h"
#include "world/World.h"

#include <string>

using namespace gametest;
using game::StreetMusician;

namespace {

constexpr const char* kFigure = "cam.main.section1.peeps.gorv";

class ShopFront : public GameFixture {
protected:
    void SetUp() override {
        launchToPlay();
        world().mainOn = 1; // as the street's floors set it on the way there
        body().setX(-700);
        body().setY(-20);
        run(30);
    }
    StreetMusician& figure() { return at<StreetMusician>(kFigure); }
    engine::Clip& head() { return *figure().child("head"); }
};

TEST_F(ShopFront, OnScreenHePlaysHisOwnLoopAndHisHeadStaysOnItsFirstFrame) {
    ASSERT_TRUE(runUntil([&] { return figure().playing(); }, 60)) << "the section plays him on screen";
    ASSERT_TRUE(runUntil([&] { return figure().currentFrame() > StreetMusician::kLoopEnd - 5; }, 200));
    ASSERT_TRUE(runUntil([&] { return figure().currentFrame() < StreetMusician::kLoopEnd; }, 10));
    EXPECT_GE(figure().currentFrame(), StreetMusician::kPlaying) << "the loop goes back to \"playing\"";
    EXPECT_EQ(head().currentFrame(), 1);
    EXPECT_FALSE(head().playing());
    EXPECT_EQ(figure().stopping, 0);
    body().setX(1800);
    ASSERT_TRUE(runUntil([&] { return !figure().playing(); }, 100)) << "and stops him off screen";
}

struct HeadFrameCase {
    int frame;
    int stopping; ///< what the head leaves in its figure's `stopping`
    bool stops;   ///< the head stops there
};

class StreetHeadFrames : public ShopFront, public ::testing::WithParamInterface<HeadFrameCase> {};

TEST_P(StreetHeadFrames, OnlyTheSongsLastFramesTellHimItIsEnding) {
    const HeadFrameCase& c = GetParam();
    figure().gotoAndStop(40);
    figure().stopping = 0;
    head().gotoAndPlay(c.frame);
    EXPECT_EQ(figure().stopping, c.stopping);
    EXPECT_EQ(head().playing(), !c.stops);
    EXPECT_EQ(figure().currentFrame(), 40) << "the ending leaves his timeline alone";
}

INSTANTIATE_TEST_SUITE_P(Frames, StreetHeadFrames,
                         ::testing::Values(HeadFrameCase{2, 0, false}, HeadFrameCase{4797, 0, false},
                                           HeadFrameCase{4798, 1, false}, HeadFrameCase{4801, 1, false},
                                           HeadFrameCase{4805, 1, false}, HeadFrameCase{4806, 0, false},
                                           HeadFrameCase{4951, 0, false}, HeadFrameCase{4952, 1, true}),
                         [](const auto& param) { return casename::join("frame", param.param.frame); });

struct RestartCase {
    int figureFrame;
    bool restarted; ///< sent to "playing" with `stopping` cleared
};

class StreetHeadRestart : public ShopFront, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(StreetHeadRestart, TheHeadsFirstFrameBringsAFigurePastHisTuningBackToPlaying) {
    const RestartCase& c = GetParam();
    head().gotoAndStop(4800);
    ASSERT_EQ(figure().stopping, 1);
    figure().gotoAndStop(c.figureFrame);
    head().gotoAndStop(1);
    EXPECT_FALSE(head().playing());
    if (c.restarted) {
        EXPECT_EQ(figure().currentFrame(), StreetMusician::kPlaying);
        EXPECT_TRUE(figure().playing());
        EXPECT_EQ(figure().stopping, 0);
    } else {
        EXPECT_EQ(figure().currentFrame(), c.figureFrame);
        EXPECT_FALSE(figure().playing());
        EXPECT_EQ(figure().stopping, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(FigureFrames, StreetHeadRestart,
                         ::testing::Values(RestartCase{1, false}, RestartCase{89, false},
                                           RestartCase{90, true},
                                           RestartCase{StreetMusician::kLoopEnd - 1, true}),
                         [](const auto& param) {
                             return casename::join("figure_on", param.param.figureFrame);
                         });

} // namespace
