// The frame: advance, then per-frame handlers, then the scripts of the frames entered.
#include "StageFixture.h"

using namespace enginetest;
using engine::Clip;

namespace {

class FrameLoop : public StageFixture {};

// start() already runs frame 1's script, before any tick. The four ticks then enter 2, 3, 1 and 2,
// so the wrap from the last frame runs frame 1's script again.
TEST_F(FrameLoop, AThreeFrameClipPlaysItsScriptsAndLoops) {
    symbol(R"({"symbol":"Root","frames":3})");
    start("Root");
    EXPECT_EQ(takeLog(), (Log{"Root:1"}));
    for (int i = 0; i < 4; ++i) {
        stage().tick();
    }
    EXPECT_EQ(takeLog(), (Log{"Root:2", "Root:3", "Root:1", "Root:2"}));
    EXPECT_EQ(root().currentFrame(), 2);
}

// cam's frame 1 script runs before pad's, so "step" is attached first and runs first. Both
// handlers come before even Root's script, though Root is their parent.
TEST_F(FrameLoop, HandlersRunBeforeEnteredFrameScriptsInAttachOrder) {
    symbol(
        R"({"symbol":"Root","frames":2,"layers":[{"symbol":"Cam","name":"cam"},{"symbol":"Pad","name":"pad"}]})");
    symbol(R"({"symbol":"Cam","frames":2})");
    symbol(R"({"symbol":"Pad","frames":2})");
    on("cam", 1, [this](Probe& c) { c.addFrameHandler("step", [this] { log.push_back("cam.step"); }); });
    on("pad", 1, [this](Probe& c) { c.addFrameHandler("press", [this] { log.push_back("pad.press"); }); });
    start("Root");
    EXPECT_EQ(takeLog(), (Log{"Root:1", "cam:1", "pad:1"}));
    stage().tick();
    EXPECT_EQ(takeLog(), (Log{"cam.step", "pad.press", "Root:2", "cam:2", "pad:2"}));
}

// The name identifies a handler within its clip, and the first function attached under it stays:
// had the second replaced it, runs would be 100, and with both kept 101.
TEST_F(FrameLoop, AttachingAHandlerTwiceAddsNothingAndANewOneWaitsForTheNextTick) {
    symbol(R"({"symbol":"Root","frames":1})");
    int runs = 0;
    on("Root", 1, [&](Probe& c) {
        c.addFrameHandler("h", [&] { ++runs; });
        c.addFrameHandler("h", [&] { runs += 100; });
    });
    start("Root");
    stage().tick();
    EXPECT_EQ(runs, 1);
    // A handler attached by a handler does not run in the tick that attached it.
    bool late = false;
    // "adder" runs in each tick and attaches "late" again each time; from the second tick on the
    // name is taken, so that changes nothing.
    root().addFrameHandler("adder", [&] { root().addFrameHandler("late", [&] { late = true; }); });
    stage().tick();
    EXPECT_FALSE(late);
    stage().tick();
    EXPECT_TRUE(late);
}

// "first" was attached earlier, so it removes "second" before its turn in the very first tick. In
// the second tick it removes a name that is no longer there, which must do no harm.
TEST_F(FrameLoop, ARemovedHandlerDoesNotRunAgainEvenLaterInTheSameLoop) {
    symbol(R"({"symbol":"Root","frames":1})");
    start("Root");
    int second = 0;
    root().addFrameHandler("first", [&] { root().removeFrameHandler("second"); });
    root().addFrameHandler("second", [&] { ++second; });
    stage().tick();
    stage().tick();
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(root().hasFrameHandler("second"));
}

// A new handler under a removed one's name must not take over its turn in the running loop. In the
// first tick "old" is already gone and "new" still waits, so nothing is logged; the next two ticks
// run "new" once each. "swap" also removes itself while it runs, or it would replace "h" in every
// tick.
TEST_F(FrameLoop, AHandlerRemovedAndAttachedAgainInOneLoopRunsOnlyAsTheNewOne) {
    symbol(R"({"symbol":"Root","frames":1})");
    start("Root");
    Log runs;
    root().addFrameHandler("swap", [&] {
        root().removeFrameHandler("h");
        root().addFrameHandler("h", [&] { runs.push_back("new"); });
        root().removeFrameHandler("swap");
    });
    root().addFrameHandler("h", [&] { runs.push_back("old"); });
    stage().tick();
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(root().hasFrameHandler("h"));
    EXPECT_FALSE(root().hasFrameHandler("swap"));
    stage().tick();
    stage().tick();
    EXPECT_EQ(runs, (Log{"new", "new"}));
}

TEST_F(FrameLoop, AClipMadeInTheTickAnotherIsDestroyedAttachesItsOwnHandlerOfTheSameName) {
    symbol(R"({"symbol":"Root","frames":2,"layers":[
        {"symbol":"Sensor","name":"before","to":1},{"symbol":"Sensor","name":"after","from":2}]})");
    symbol(R"({"symbol":"Sensor","frames":1})");
    Log runs;
    // Both clips come from the symbol Sensor and use the handler name "hit", so only the logged
    // name tells whose function ran. who is captured by value because the loop variable changes
    // before the handlers run.
    for (const char* who : {"before", "after"}) {
        on(who, 1,
           [&runs, who](Probe& c) { c.addFrameHandler("hit", [&runs, who] { runs.push_back(who); }); });
    }
    // Without the stop Root would loop back to frame 1 on the next tick and end the span of
    // "after".
    on("Root", 2, [](Probe& c) { c.stop(); });
    start("Root");
    stage().tick(); // "before" goes, "after" comes and attaches "hit" in the same tick
    Clip& after = at("after");
    EXPECT_TRUE(after.hasFrameHandler("hit"));
    runs.clear();
    stage().tick();
    stage().tick();
    EXPECT_EQ(runs, (Log{"after", "after"}));
}

// The advance puts motor on frame 2 and leaves that frame's script waiting until the handlers are
// done. The jump makes it out of date, so "motor:2" must not appear.
TEST_F(FrameLoop, AQueuedScriptIsDroppedWhenAHandlerJumpedItsClip) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Motor","name":"motor"}]})");
    symbol(R"({"symbol":"Motor","frames":3})");
    start("Root");
    Clip* motor = &at("motor");
    root().addFrameHandler("pad", [&] { motor->gotoAndStop(1); });
    takeLog();
    stage().tick(); // advance to 2 is queued, the handler jumps back to 1: only frame 1's script runs
    EXPECT_EQ(takeLog(), (Log{"motor:1"}));
}

// Each tick enters frame 2, whose script jumps back to 1, and frame 1's script follows once that
// script has ended. The clip is on frame 1 again when the next tick starts, so the pair repeats.
TEST_F(FrameLoop, ATwoFrameLoopRunsBothScriptsInEveryTick) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Gravity","name":"gravity"}]})");
    symbol(R"({"symbol":"Gravity","frames":2})");
    on("gravity", 2, [](Probe& c) { c.gotoAndPlay(1); });
    start("Root");
    takeLog();
    stage().tick();
    stage().tick();
    EXPECT_EQ(takeLog(), (Log{"gravity:2", "gravity:1", "gravity:2", "gravity:1"}));
}

// With one frame there is no other frame to enter, so the ticks run no script again, yet the clip
// still counts as playing.
TEST_F(FrameLoop, APlayingOneFrameTimelineRunsItsScriptOnce) {
    symbol(R"({"symbol":"Root","frames":1})");
    start("Root");
    for (int i = 0; i < 3; ++i) {
        stage().tick();
    }
    EXPECT_EQ(takeLog(), (Log{"Root:1"}));
    EXPECT_TRUE(root().playing());
}

// The order goes depth first: body, a child of cam, comes before pad, cam's sibling in the next
// layer. Going level by level would give cam, pad, body. Both the start and a later tick keep to
// it.
TEST_F(FrameLoop, WorldScriptsRunBeforeControlScriptsAndParentsBeforeChildren) {
    symbol(R"({"symbol":"Root","frames":2,"layers":[
        {"symbol":"Cam","name":"cam"},{"symbol":"Pad","name":"pad"}]})");
    symbol(R"({"symbol":"Cam","frames":2,"layers":[{"symbol":"Body","name":"body"}]})");
    symbol(R"({"symbol":"Body","frames":2})");
    symbol(R"({"symbol":"Pad","frames":2})");
    start("Root");
    EXPECT_EQ(takeLog(), (Log{"Root:1", "cam:1", "body:1", "pad:1"}));
    stage().tick();
    EXPECT_EQ(takeLog(), (Log{"Root:2", "cam:2", "body:2", "pad:2"}));
}

// The tick that takes Root to frame 2 creates kid and runs its frame 1 script, but must not
// advance it as well, or its first frame would be passed over at once. The second tick moves it to
// 2.
TEST_F(FrameLoop, AClipCreatedInATickFirstAdvancesOnTheNextTick) {
    symbol(R"({"symbol":"Root","frames":3,"layers":[{"symbol":"Kid","name":"kid","from":2}]})");
    symbol(R"({"symbol":"Kid","frames":5})");
    start("Root");
    stage().tick();
    EXPECT_EQ(at("kid").currentFrame(), 1);
    EXPECT_EQ(takeLog(), (Log{"Root:1", "Root:2", "kid:1"}));
    stage().tick();
    EXPECT_EQ(at("kid").currentFrame(), 2);
}

TEST_F(FrameLoop, TheFrameRateIsTheGamesToSet) {
    symbol(R"({"symbol":"Root","frames":1})");
    // The rate is set from a script that runs inside start(), so it has to hold as soon as start()
    // returns.
    on("Root", 1, [this](Probe&) { stage().setFrameRate(60); });
    start("Root");
    EXPECT_EQ(stage().frameRate(), 60);
    stage().setFrameRate(30);
    EXPECT_EQ(stage().frameRate(), 30);
    stage().setFrameRate(0); // nonsense is ignored
    EXPECT_EQ(stage().frameRate(), 30);
}

} // namespace
