/*
 * Checks the mouth and head timelines frame by frame, along with what their frames change
 * elsewhere: song cuts, the camera framing, the brows and the wag request. A voice take sends the
 * mouth a label and, one frame later, the label's twin with an "x" added. The segment then plays
 * by itself and rests, holds or loops. The head runs an idle loop from frame 1 that expressions
 * interrupt and return to. Many cases come from the kSegments and kExpressions tables, and two
 * tests compare those tables with the loaded symbols, so the tables and the timelines must change
 * together. Expected frames are counted from the command, with run(1) moving one frame on.
 */
#include "CaseName.h"
#include "VoiceFixture.h"

namespace playertest {
namespace {

using game::PlayerHead;
using game::PlayerMouth;

// ---- The mouth -------------------------------------------------------------------------------------

class MouthSegments : public VoiceFixture, public ::testing::WithParamInterface<PlayerMouth::Segment> {};

// Google Test uses this as the case name, so segment labels must be unique and made of letters,
// digits or underscores.
std::string segmentName(const ::testing::TestParamInfo<PlayerMouth::Segment>& info) {
    return std::string(info.param.label);
}

// A take's two commands: the label lands on the segment's first frame, the twin one frame later finds
// the mouth on the twin's frame already; the segment then plays to its last frame and rests on frame 2,
// holds its last picture, or loops.
TEST_P(MouthSegments, ALabelAndItsTwinLandOnTheSegmentsFirstTwoFramesAndItEndsByItsKind) {
    const PlayerMouth::Segment& s = GetParam();
    const std::string label(s.label);
    mouth().gotoAndPlay(label);
    EXPECT_EQ(mouth().currentFrame(), s.first);
    run(1);
    EXPECT_EQ(mouth().currentFrame(), s.first + 1);
    if (s.twin) {
        // The twin's label sits on the second frame, which the mouth has just reached by playing,
        // so the command leaves it in place. A twin that came a frame late would pull the mouth
        // back.
        EXPECT_EQ(mouth().frameOfLabel(label + "x"), s.first + 1);
        mouth().gotoAndPlay(label + "x");
        EXPECT_EQ(mouth().currentFrame(), s.first + 1);
    }
    // One frame has already been run, so this many more lands on s.last. A segment on frames 10 to
    // 20 would need 20 - 10 - 1 = 9 here.
    run(std::uint64_t(s.last - s.first - 1));
    // Indexed by the number of the End value, so the entries must keep the order in which End
    // declares its values.
    const int after[] = {PlayerMouth::kRestFrame, s.last, PlayerMouth::kLoopFrame}; // Rest, Hold, Loop
    EXPECT_EQ(mouth().currentFrame(), after[int(s.end)]) << "once the last frame's script has run";
    switch (s.end) {
    case PlayerMouth::End::Rest:
    case PlayerMouth::End::Hold:
        EXPECT_FALSE(mouth().playing());
        run(5);
        EXPECT_EQ(mouth().currentFrame(), s.end == PlayerMouth::End::Rest ? PlayerMouth::kRestFrame : s.last);
        break;
    case PlayerMouth::End::Loop:
        // The script of the last frame has already sent the mouth to kLoopFrame, so one more frame
        // gives kLoopFrame + 1.
        run(1);
        EXPECT_EQ(mouth().currentFrame(), PlayerMouth::kLoopFrame + 1) << "plays on from the loop label";
        run(200);
        EXPECT_TRUE(mouth().playing()) << "the banana dance never ends by itself";
        EXPECT_GE(mouth().currentFrame(), PlayerMouth::kLoopFrame);
        EXPECT_LE(mouth().currentFrame(), s.last);
        break;
    }
    // Every duck a segment raised is taken back by its end.
    for (const char* clip : {"dromacousticsound", "gentry"}) {
        EXPECT_EQ(cut(clip), 0) << clip;
    }
}

INSTANTIATE_TEST_SUITE_P(AllSegments, MouthSegments, ::testing::ValuesIn(PlayerMouth::kSegments),
                         segmentName);

TEST_F(VoiceFixture, TheCommittedMouthTimelineHasEverySegmentAndOneShapeKeyPerChange) {
    const engine::Symbol* symbol = symbols().find(PlayerMouth::kSymbol);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->frames, PlayerMouth::kFrames);
    EXPECT_EQ(symbol->frameOf("idle"), PlayerMouth::kRestFrame);
    EXPECT_EQ(symbol->frameOf(PlayerMouth::kLoopLabel), PlayerMouth::kLoopFrame);
    for (const auto& s : PlayerMouth::kSegments) {
        EXPECT_EQ(symbol->frameOf(s.label), s.first) << s.label;
        // Compares both ways: a segment marked with a twin must have the "x" label, and one marked
        // without must not have it.
        EXPECT_EQ(symbol->frameOf(std::string(s.label) + "x").has_value(), s.twin) << s.label;
    }
    ASSERT_EQ(symbol->layers.size(), 2u);
    const engine::Layer& shapes = symbol->layers[0];
    EXPECT_GT(shapes.keys.size(), 500u) << "the talking moves the mouth";
    EXPECT_LT(shapes.keys.size(), std::size_t(PlayerMouth::kFrames / 3))
        << "keys only where the shape changes";
    for (std::size_t i = 1; i < shapes.keys.size(); ++i) {
        // Neighbouring keys must differ in scaleY, since a key that repeats the one before it
        // would change nothing in the mouth's shape. The loop starts at 1 because each key is
        // compared with its predecessor.
        EXPECT_NE(shapes.keys[i].transform.scaleY, shapes.keys[i - 1].transform.scaleY)
            << "key on frame " << shapes.keys[i].frame;
    }
    const engine::Layer& moustache = symbol->layers[1];
    EXPECT_EQ(moustache.name, "moustache");
    EXPECT_EQ(moustache.from, 1);
    EXPECT_EQ(moustache.to, PlayerMouth::kFrames);
}

TEST_F(VoiceFixture, ACommandDuringASegmentStartsItsOwnAtOnceAndTheTwinPutsItBackIntoTheTake) {
    voice("scream").play();
    run(5);
    ASSERT_EQ(mouth().currentLabel(), "scream1x");
    voice("jump1").play();
    // The jump's take has sent its label by now but not its twin, which is due on the next frame.
    // The climb2 command below falls into that gap.
    run(1);
    EXPECT_EQ(mouth().currentFrame(), PlayerMouth::segmentNamed("jump1a")->first);
    // Another command between a take's label and its twin: the twin puts the mouth back into the take.
    mouth().gotoAndPlay("climb2");
    run(1);
    EXPECT_EQ(mouth().currentFrame(), PlayerMouth::segmentNamed("jump1a")->first + 1);
    EXPECT_TRUE(voice("scream").playing()) << "the scream's take goes on without the mouth";
    run(45);
    EXPECT_EQ(mouth().currentFrame(), PlayerMouth::kRestFrame)
        << "the jump take's segment ended, not the scream's";
}

// The ducking ramps, sampled at the frames around each step, and the twin of a take that runs no ramp
// step twice.
struct DuckCase {
    const char* label;
    const char* clip;
    // Counted from the label's frame, so for "glasses", which opens on 1223, an offset of 10 means
    // frame 1233.
    int offset; ///< frames run after the label command
    double cut;
};

class MouthDucks : public VoiceFixture, public ::testing::WithParamInterface<DuckCase> {};

// Each ramp step changes the cut by 2, so 32 steps make 64. "glasses" raises first on 1233, which
// gives 2 at offset 10, and for the 32nd time on 1264, which gives 64 at offset 41. "spraycan"
// steps from its first frame and reads 4 at offset 1; if the twin ran the second frame's step
// again, it would read 6.
TEST_P(MouthDucks, ASpeechSegmentQuietsItsSongBy64AndGivesItBack) {
    const DuckCase& c = GetParam();
    if (std::string_view(c.label) == "billboard2") {
        // billboard2 lowers a cut it did not raise itself, so the 64 has to be in place before the
        // segment starts. The cast to a reference throws if the clip is not a TestDuck.
        dynamic_cast<TestDuck&>(*cam().find("main.pilk")).cut = 64; // the billboard scene's raise
    }
    mouth().gotoAndPlay(c.label);
    run(1);
    mouth().gotoAndPlay(std::string(c.label) + "x");
    // The frame between the label and its twin counts towards the offset, so offset 1 runs nothing
    // more here.
    run(std::uint64_t(c.offset - 1));
    EXPECT_EQ(cut(c.clip), c.cut) << c.label << " +" << c.offset;
}

INSTANTIATE_TEST_SUITE_P(
    Ramps, MouthDucks,
    ::testing::Values(
        // "glasses" opens on 1223: raises on 1233-1264, lowers on 1345-1376.
        DuckCase{"glasses", "dromacousticsound", 9, 0}, DuckCase{"glasses", "dromacousticsound", 10, 2},
        DuckCase{"glasses", "dromacousticsound", 41, 64}, DuckCase{"glasses", "dromacousticsound", 121, 64},
        DuckCase{"glasses", "dromacousticsound", 122, 62}, DuckCase{"glasses", "dromacousticsound", 153, 0},
        DuckCase{"spraycan", "gentry", 1, 4}, DuckCase{"spraycan", "gentry", 31, 64},
        DuckCase{"spraycan", "gentry", 168, 62}, DuckCase{"spraycan", "gentry", 200, 0},
        DuckCase{"billboard1", "pilk", 31, 64}, DuckCase{"billboard1", "pilk", 257, 0},
        DuckCase{"billboard2", "pilk", 316, 64}, DuckCase{"billboard2", "pilk", 317, 62},
        DuckCase{"billboard2", "pilk", 349, 0}, DuckCase{"billboard3", "pilk", 31, 64},
        DuckCase{"billboard3", "pilk", 1376, 64}, DuckCase{"billboard3", "pilk", 1409, 0}),
    [](const ::testing::TestParamInfo<DuckCase>& c) {
        // The offset has to be part of the name, because several rows share both label and clip
        // and Google Test needs unique names.
        return casename::join(c.param.label, c.param.clip, "after", c.param.offset);
    });

// Leaving a segment must undo just the steps taken so far, or the song would stay quiet for good.
// The second half leaves "glasses" in the middle of its raise and enters it again, which counts as
// leaving even though the label is the same.
TEST_F(VoiceFixture, ASegmentLeftBeforeItsLoweringTakesBackWhatItRaised) {
    mouth().gotoAndPlay("billboard3");
    run(100);
    ASSERT_EQ(cut("pilk"), 64);
    mouth().gotoAndPlay("scream3");
    EXPECT_EQ(cut("pilk"), 0) << "at the moment the segment is left";
    mouth().gotoAndPlay("glasses");
    run(20);
    // After 20 frames the mouth is on 1243, and the steps from 1233 to 1243 are 11, each worth 2.
    ASSERT_EQ(cut("dromacousticsound"), 2 * 11);
    mouth().gotoAndPlay("glasses"); // the same line once more: starts over from its own first frame
    EXPECT_EQ(cut("dromacousticsound"), 0);
    run(200);
    EXPECT_EQ(cut("dromacousticsound"), 0);
}

// The close-up begins on the segment's second frame, not its first, which is why cinematic is
// still 0 straight after the command. It is then set for 80 frames: 79 more still show 1 and the
// next one clears it.
TEST_F(VoiceFixture, TheBlackOnBlondeSegmentTakesTheCameraFor80FramesAndGivesTheHeadHam3) {
    head().gotoAndPlay("swat1");
    mouth().gotoAndPlay("blackonblonde");
    EXPECT_EQ(head().currentLabel(), "ham3") << "on the segment's first frame";
    EXPECT_EQ(guts().cinematic, 0);
    run(1);
    EXPECT_EQ(guts().cinematic, 1);
    EXPECT_EQ(cam().SETSCALE, 200);
    EXPECT_EQ(cam().SETVADJUST, 335);
    run(79);
    EXPECT_EQ(guts().cinematic, 1);
    run(1);
    EXPECT_EQ(guts().cinematic, 0) << "80 frames after it was set";
    // Left in the middle of the close-up, the segment gives the framing back.
    mouth().gotoAndPlay("blackonblonde");
    run(10);
    ASSERT_EQ(guts().cinematic, 1);
    mouth().gotoAndPlay("jump2b");
    EXPECT_EQ(guts().cinematic, 0);
}

TEST_F(VoiceFixture, TheCongratulationsTwinSentAloneStartsOnTheSecondFrameAndRaisesTheBrows) {
    endMouth().gotoAndPlay("congratulationsx");
    EXPECT_EQ(endMouth().currentFrame(), 6435);
    // Runs from 6435 to 6846, the frame before the brows rise, to show that they do not move
    // early.
    run(6846 - 6435);
    EXPECT_EQ(endHead().child("Lbrow")->currentFrame(), 1);
    run(1);
    EXPECT_EQ(endMouth().currentFrame(), PlayerMouth::kBrowsUp);
    for (const char* brow : {"Lbrow", "Rbrow"}) {
        EXPECT_EQ(endHead().child(brow)->currentFrame(), endHead().child(brow)->frameOfLabel("up3")) << brow;
    }
    EXPECT_EQ(head().child("Lbrow")->currentFrame(), 1) << "only the head that carries the mouth";
    // The last frame, 6919, is less than 200 frames away, so the mouth has stopped there by now
    // and holds it instead of going to the rest frame.
    run(200);
    EXPECT_EQ(endMouth().currentFrame(), 6919);
    EXPECT_FALSE(endMouth().playing());
}

TEST_F(VoiceFixture, TheMoustacheStartsOffAndKeepsItsFrameThroughEveryJumpOfTheMouth) {
    engine::Clip* moustache = mouth().child("moustache");
    ASSERT_NE(moustache, nullptr);
    EXPECT_EQ(moustache->currentFrame(), 2);
    // Moves the moustache away from its starting frame, so that a clip rebuilt or reset by a jump
    // of the mouth would show up as frame 2 again.
    moustache->gotoAndStop(1);
    for (const char* label : {"jump1a", "banana", "obsolete", "scream14", "congratulations", "idle"}) {
        mouth().gotoAndPlay(label);
        run(3);
        EXPECT_EQ(mouth().child("moustache"), moustache) << label << ": the same clip";
        EXPECT_EQ(moustache->currentFrame(), 1) << label;
    }
    for (const char* name : {"glasses1", "glasses2", "glasses3"}) {
        EXPECT_EQ(head().child(name)->currentFrame(), 2) << name << " off on a new head";
        EXPECT_FALSE(head().child(name)->playing());
    }
}

// ---- The head --------------------------------------------------------------------------------------

class HeadExpressions : public VoiceFixture, public ::testing::WithParamInterface<PlayerHead::Expression> {};

// Google Test rejects an empty name, so an expression without a label gets a fixed one. As names
// must also be unique, this serves only one such entry in the table.
std::string expressionName(const ::testing::TestParamInfo<PlayerHead::Expression>& info) {
    return info.param.label.empty() ? std::string("unlabelled") : std::string(info.param.label);
}

TEST_P(HeadExpressions, AnExpressionClearsIdleOnItsIdleFrameAndReturnsToTheLoopAfterItsLastFrame) {
    const PlayerHead::Expression& e = GetParam();
    run(30); // some way into the idle loop
    if (e.label.empty()) {
        head().gotoAndPlay(e.first);
    } else {
        head().gotoAndPlay(e.label);
    }
    EXPECT_EQ(head().currentFrame(), e.first);
    // idle drops on idleFrame, which may come later than the first frame. Only when the two are
    // the same has it been cleared by the jump itself; otherwise it stays 1 until the run below,
    // which is zero frames long in the first case.
    EXPECT_EQ(head().idle, e.idleFrame == e.first ? 0 : 1);
    run(std::uint64_t(e.idleFrame - e.first));
    EXPECT_EQ(head().idle, 0);
    run(std::uint64_t(e.last - e.idleFrame));
    EXPECT_EQ(head().currentFrame(), 1) << "back to the loop on its last frame";
    EXPECT_EQ(head().idle, 1);
    run(1);
    EXPECT_EQ(head().currentFrame(), 2);
}

INSTANTIATE_TEST_SUITE_P(All, HeadExpressions, ::testing::ValuesIn(PlayerHead::kExpressions), expressionName);

TEST_F(VoiceFixture, TheCommittedHeadTimelineHasTheExpressionLabelsWhereTheScriptsExpect) {
    const engine::Symbol* symbol = symbols().find(PlayerHead::kSymbol);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->frames, PlayerHead::kFrames);
    EXPECT_EQ(symbol->frameOf("idle"), 1);
    std::size_t labelled = 0;
    for (const auto& e : PlayerHead::kExpressions) {
        if (!e.label.empty()) {
            ++labelled;
            EXPECT_EQ(symbol->frameOf(e.label), e.first) << e.label;
        }
    }
    // Counting the labelled entries catches a row that lost its label, since the loop skips
    // unlabelled ones without checking them.
    EXPECT_EQ(labelled, 15u) << "fourteen expression labels and the wag";
    EXPECT_EQ(symbol->frameOf("banana"), PlayerHead::kBananaFirst);
    EXPECT_EQ(symbol->frameOf("bananaloop"), PlayerHead::kBananaLoop);
    const engine::Symbol* brow = symbols().find(PlayerHead::kBrowSymbol);
    ASSERT_NE(brow, nullptr);
    for (const char* raise : {"up1", "up2", "up3"}) {
        EXPECT_TRUE(brow->frameOf(raise).has_value()) << raise;
    }
}

// When a wag request is honoured: the frame of the loop it is made on (or the expression it is made
// during) decides how long it waits for frame 20.
struct WagCase {
    const char* name;
    const char* expression; ///< played in the same frame as the request, or nullptr
    int loopFrame;          ///< the loop frame the request is made on (no expression)
    int framesToWag;        ///< frames run until the head enters "wag1"
};

class WagRequests : public VoiceFixture, public ::testing::WithParamInterface<WagCase> {};

std::string wagName(const ::testing::TestParamInfo<WagCase>& param) {
    return std::string(param.param.name);
}

// playwag1 is only looked at when the loop passes frame 20, so a request made later waits for the
// next round. It is cleared at the end of wag1, not at its start, and therefore a second request
// during the wag is absorbed by the one being played.
TEST_P(WagRequests, AWagRequestPlaysWag1TheNextTimeTheLoopPassesFrame20AndIsConsumedByIt) {
    const WagCase& c = GetParam();
    head().gotoAndPlay(c.loopFrame);
    if (c.expression) {
        // Replaces the jump to loopFrame made just above, so loopFrame has no effect on a case
        // that names an expression.
        head().gotoAndPlay(c.expression);
    }
    head().playwag1 = 1;
    int n = 0;
    // The limit is far above the longest expected wait of 124 frames, so a wag that never comes
    // ends as a wrong count and not as an endless loop.
    while (head().currentLabel() != "wag1" && n < 400) {
        run(1);
        ++n;
    }
    EXPECT_EQ(n, c.framesToWag);
    EXPECT_EQ(head().playwag1, 1) << "the request stands until wag1 ends";
    head().playwag1 = 1; // asked again during the wag: consumed by this wag all the same
    // wag1 runs from frame 904 to 967, and on reaching the last one the head clears the request
    // and goes back to frame 1.
    run(std::uint64_t(967 - 904));
    EXPECT_EQ(head().playwag1, 0);
    EXPECT_EQ(head().currentFrame(), 1);
    run(130);
    EXPECT_EQ(head().idle, 1) << "no second wag";
    EXPECT_NE(head().currentLabel(), "wag1");
}

// From frame 5 the head needs 15 frames to reach 20. From frame 21 it has just missed the check:
// 105 frames bring it back to frame 1 and 19 more to frame 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, WagRequests,
    ::testing::Values(WagCase{"BeforeFrame20", nullptr, 5, 15},
                      WagCase{"AfterFrame20", nullptr, 21, 105 + 19},
                      // swat1: frames 127-140, back to frame 1 on 140, then 19 frames to frame 20
                      WagCase{"DuringAnExpression", "swat1", 1, 13 + 19}),
    wagName);

// The banana keeps the head out of the idle loop, so frame 20 is not passed and the wag request
// stays pending for as long as the dance goes on. Unlike the expressions, it leaves idle at 1.
TEST_F(VoiceFixture, BananaStartsTheMouthsDanceLoopsForeverAndLeavesIdleAndTheWagRequestAlone) {
    head().gotoAndPlay("banana");
    head().playwag1 = 1;
    run(1);
    EXPECT_EQ(mouth().currentLabel(), "banana");
    run(400);
    EXPECT_GE(head().currentFrame(), PlayerHead::kBananaLoop);
    EXPECT_LE(head().currentFrame(), PlayerHead::kBananaLast);
    EXPECT_EQ(head().idle, 1);
    EXPECT_EQ(head().playwag1, 1) << "the request waits";
    EXPECT_TRUE(mouth().playing());
    head().gotoAndPlay("ham2"); // frames 220-256
    // From 220 to 256 is 36 frames, and the last of them returns the head to frame 1. Another 19
    // reach frame 20, where the waiting request is taken up.
    run(36);
    EXPECT_EQ(head().currentFrame(), 1);
    run(19);
    EXPECT_EQ(head().currentLabel(), "wag1") << "honoured once the loop passes frame 20";
}

TEST_F(VoiceFixture, TheBrowsRaiseOnceAndComeToRest) {
    for (const char* label : {"up1", "up2", "up3"}) {
        // One call moves both brows. Each must be stopped on frame 1 again before the next label
        // is tried, 41 frames later.
        head().raiseBrows(label);
        run(1);
        EXPECT_EQ(head().child("Rbrow")->currentLabel(), label);
        run(40);
        for (const char* brow : {"Lbrow", "Rbrow"}) {
            EXPECT_EQ(head().child(brow)->currentFrame(), 1) << label;
            EXPECT_FALSE(head().child(brow)->playing());
        }
    }
}

} // namespace
} // namespace playertest
