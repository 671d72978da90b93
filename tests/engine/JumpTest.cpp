// Jumps of a timeline: when the arrived frame's script runs, and what a jump leaves behind.
#include "StageFixture.h"

using namespace enginetest;
using engine::Clip;

namespace {

class Jumps : public StageFixture {
protected:
    // A root holding two five-frame clips `a` and `b`, both stopped on frame 1.
    void twoClips() {
        symbol(
            R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Five","name":"a"},{"symbol":"Five","name":"b"}]})");
        symbol(R"({"symbol":"Five","frames":5,"labels":[["three",3]]})");
        // Scripts are registered by instance name, so a and b can behave differently although both
        // are made from Five. The stop keeps them on frame 1 until a test moves them; it runs
        // again whenever a jump returns there.
        on("a", 1, [](Probe& c) { c.stop(); });
        on("b", 1, [](Probe& c) { c.stop(); });
    }
};

// The whole of b's script is nested in a's: the jump returns only after "b on three" is logged, so
// a caller can rely on what the target script did.
TEST_F(Jumps, AJumpByAnotherClipRunsTheTargetScriptBeforeTheCallersNextStatement) {
    twoClips();
    on("a", 5, [this](Probe&) {
        log.push_back("a before");
        at("b").gotoAndStop("three");
        log.push_back("a after");
    });
    on("b", 3, [this](Probe&) { log.push_back("b on three"); });
    start("Root");
    takeLog();
    at("a").gotoAndStop(5);
    EXPECT_EQ(takeLog(), (Log{"a:5", "a before", "b:3", "b on three", "a after"}));
    EXPECT_EQ(at("b").currentFrame(), 3);
    EXPECT_FALSE(at("b").playing());
}

// Unlike a jump of another clip, a self jump moves the frame at once but holds the target's script
// back until the running one has ended. That is why currentFrame() already says 4 while "a:4"
// comes last.
TEST_F(Jumps, ASelfJumpLetsTheScriptFinishThenRunsTheTargetInTheSameTick) {
    twoClips();
    on("a", 2, [this](Probe& c) {
        c.gotoAndStop(4);
        log.push_back("rest of 2, now on " + std::to_string(c.currentFrame()));
    });
    start("Root");
    takeLog();
    at("a").gotoAndStop(2);
    EXPECT_EQ(takeLog(), (Log{"a:2", "rest of 2, now on 4", "a:4"}));
}

// Frame 4's script was still waiting when the second jump replaced its target, so it is dropped.
TEST_F(Jumps, TwoSelfJumpsInOneScriptRunOnlyTheFinalTargetsScript) {
    twoClips();
    on("a", 2, [](Probe& c) {
        c.gotoAndStop(4);
        c.gotoAndStop(5);
    });
    start("Root");
    takeLog();
    at("a").gotoAndStop(2);
    EXPECT_EQ(takeLog(), (Log{"a:2", "a:5"}));
}

// No script of b is running between these calls, so each jump runs its target at once and frame
// 2's script is not skipped, in contrast to two self jumps.
TEST_F(Jumps, TheLaterOfTwoJumpsByAnotherClipWins) {
    twoClips();
    start("Root");
    takeLog();
    at("b").gotoAndStop(2);
    at("b").gotoAndPlay(4);
    EXPECT_EQ(takeLog(), (Log{"b:2", "b:4"}));
    EXPECT_EQ(at("b").currentFrame(), 4);
    EXPECT_TRUE(at("b").playing());
}

TEST_F(Jumps, AJumpToTheCurrentFrameRunsNoScriptButSetsPlayOrStop) {
    twoClips();
    start("Root");
    at("a").gotoAndStop(3);
    takeLog();
    at("a").gotoAndPlay(3);
    EXPECT_EQ(takeLog(), Log{});
    EXPECT_TRUE(at("a").playing());
}

TEST_F(Jumps, AStopDoesNotEndTheScriptThatMakesIt) {
    twoClips();
    on("a", 2, [this](Probe& c) {
        c.stop();
        log.push_back("after stop");
    });
    start("Root");
    takeLog();
    // The jump sets playing before frame 2's script runs; otherwise it would undo the script's
    // stop.
    at("a").gotoAndPlay(2);
    EXPECT_EQ(takeLog(), (Log{"a:2", "after stop"}));
    EXPECT_FALSE(at("a").playing());
}

TEST_F(Jumps, FramesOutOfRangeClampAndUnknownLabelsChangeNothing) {
    twoClips();
    start("Root");
    struct Case {
        int target;
        int expected;
    };
    // The last row leaves a stopped on frame 2, which the checks after the loop rely on.
    for (Case c : {Case{0, 1}, Case{-7, 1}, Case{9, 5}, Case{5, 5}, Case{2, 2}}) {
        at("a").gotoAndStop(c.target);
        EXPECT_EQ(at("a").currentFrame(), c.expected) << "jump to " << c.target;
    }
    // An unknown label must not even change play or stop: this call would otherwise set the clip
    // playing.
    at("a").gotoAndPlay("nowhere");
    at("a").gotoAndStop("nowhere");
    EXPECT_EQ(at("a").currentFrame(), 2);
    EXPECT_FALSE(at("a").playing());
    const std::string report = diagnostics.str();
    EXPECT_NE(report.find("no label \"nowhere\" in Five"), std::string::npos) << report;
    // The first and the last find are the same place, so two failed jumps left a single report.
    EXPECT_EQ(report.find("nowhere"), report.rfind("nowhere")) << "reported once: " << report;
}

TEST_F(Jumps, NextAndPrevFrameStopAndDoNothingAtTheEnds) {
    twoClips();
    start("Root");
    at("a").play();
    takeLog();
    at("a").nextFrame();
    EXPECT_EQ(at("a").currentFrame(), 2);
    EXPECT_FALSE(at("a").playing());
    at("a").prevFrame();
    // Frame 1's script has just stopped the clip, so it is set playing again to show that the next
    // prevFrame() stops it by itself.
    at("a").play();
    at("a").prevFrame(); // on frame 1: stays, runs nothing, but stops
    EXPECT_FALSE(at("a").playing());
    at("a").gotoAndStop(5);
    takeLog();
    at("a").nextFrame();
    EXPECT_EQ(at("a").currentFrame(), 5);
    EXPECT_EQ(takeLog(), (Log{}));
    EXPECT_EQ(at("b").currentLabel(), "");
    at("b").gotoAndStop(4);
    // The current label is the last one at or before the frame: 4 still belongs to "three", while
    // frame 1 lies before any label and gives an empty text.
    EXPECT_EQ(at("b").currentLabel(), "three");
}

// A handler is not a frame script, so nothing has to finish first: the target's script runs inside
// the call, even though the clip jumps itself.
TEST_F(Jumps, AJumpByTheClipsOwnHandlerRunsTheTargetAtOnce) {
    twoClips();
    start("Root");
    Clip* a = &at("a");
    a->addFrameHandler("h", [this, a] {
        a->gotoAndStop(3);
        log.push_back("after");
    });
    takeLog();
    stage().tick();
    EXPECT_EQ(takeLog(), (Log{"a:3", "after"}));
}

TEST_F(Jumps, AScriptMayDestroyItsOwnClipAndFinish) {
    symbol(R"({"symbol":"Root","frames":2,"layers":[{"symbol":"Kid","name":"kid","to":1}]})");
    symbol(R"({"symbol":"Kid","frames":3})");
    // If Root played on, the tick itself would take it to frame 2 and end the kid's span before
    // the kid's script could do so.
    on("Root", 1, [](Probe& c) { c.stop(); });
    on("kid", 2, [this](Probe& c) {
        root().gotoAndStop(2); // ends the kid's span
        log.push_back(c.alive() ? "alive" : "gone");
        // c must stay usable until its script returns, though its clip has left the stage. The
        // missing "kid:3" in the log shows that the jump had no effect.
        c.gotoAndStop(3); // ignored
    });
    start("Root");
    takeLog();
    stage().tick();
    EXPECT_EQ(takeLog(), (Log{"kid:2", "Root:2", "gone"}));
    EXPECT_EQ(root().child("kid"), nullptr);
}

} // namespace
