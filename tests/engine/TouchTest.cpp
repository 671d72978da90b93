// Touch: begin, end, roll over and roll out, per finger, on clips that take touches.
#include "StageFixture.h"

using namespace enginetest;
using engine::Clip;
using engine::TouchEvent;

namespace {

// Turns touches into log lines such as "left begin", so that a test can compare the whole sequence
// of events, including those that must not come.
class Touch : public StageFixture {
protected:
    // Two 100x100 buttons side by side, `left` at x 0 and `right` at x 100, and an overlay that covers
    // both but takes no touches.
    void pad() {
        symbol(R"({"symbol":"Root","frames":1,"layers":[
            {"symbol":"Button","name":"left","x":0},{"symbol":"Button","name":"right","x":100},
            {"symbol":"Button","name":"overlay","x":0}]})");
        symbol(R"({"symbol":"Button","frames":1,"layers":[{"kind":"rect","w":100,"h":100}]})");
        // Both symbols have to be added before the stage starts, since Root places three Buttons.
        start("Root");
        for (const char* name : {"left", "right"}) {
            Clip& b = at(name);
            // The handlers run long after this loop, so each lambda keeps its own copy of the
            // name.
            const std::string n = name;
            b.addTouchHandler(TouchEvent::Begin, "down", [this, n] { log.push_back(n + " begin"); });
            b.addTouchHandler(TouchEvent::End, "up", [this, n] { log.push_back(n + " end"); });
            b.addTouchHandler(TouchEvent::RollOver, "over", [this, n] { log.push_back(n + " over"); });
            b.addTouchHandler(TouchEvent::RollOut, "out", [this, n] { log.push_back(n + " out"); });
        }
        at("overlay").setTouchEnabled(false);
        // The handler is there to give the overlay away: if a touch reached it, "overlay" would
        // turn up in the log.
        at("overlay").addTouchHandler(TouchEvent::Begin, "x", [this] { log.push_back("overlay"); });
        // Throws away whatever the frame scripts logged during the start, which leaves only touch
        // events for the test.
        takeLog();
    }
};

TEST_F(Touch, ABeginAndEndOnOneButtonSendNoRollEvents) {
    pad();
    stage().touchBegin(0, {50, 50});
    stage().touchEnd(0, {50, 50});
    EXPECT_EQ(takeLog(), (Log{"left begin", "left end"}));
}

// The move to x 60 stays on `left` and logs nothing; x 150 crosses to `right`. At y 300 the finger
// is below both buttons, so there is an out without an over. It lifts on `right`, which gets the
// end although the touch began on `left`.
TEST_F(Touch, SlidingAcrossButtonsRollsOutAndOverAndTheEndGoesWhereTheFingerLifts) {
    pad();
    stage().touchBegin(0, {50, 50});
    stage().touchMove(0, {60, 50});
    stage().touchMove(0, {150, 50});
    stage().touchMove(0, {150, 300});
    stage().touchMove(0, {120, 20});
    stage().touchEnd(0, {120, 20});
    EXPECT_EQ(takeLog(),
              (Log{"left begin", "left out", "right over", "right out", "right over", "right end"}));
}

// The calls of the two fingers are interleaved. If they shared one state, finger 2 would cause
// roll events or take the end of finger 1.
TEST_F(Touch, TwoFingersAreTrackedApart) {
    pad();
    stage().touchBegin(1, {150, 50});
    stage().touchBegin(2, {10, 10});
    stage().touchMove(2, {20, 20});
    stage().touchEnd(2, {20, 20});
    stage().touchMove(1, {160, 60});
    stage().touchEnd(1, {160, 60});
    EXPECT_EQ(takeLog(), (Log{"right begin", "left begin", "left end", "right end"}));
}

TEST_F(Touch, HiddenAndTouchDisabledClipsAndTheirChildrenTakeNoTouches) {
    pad();
    at("left").setVisible(false);
    stage().touchBegin(0, {50, 50});
    stage().touchEnd(0, {50, 50});
    // `right` itself is still enabled; disabling the root is enough to shut out what is inside it.
    root().setTouchEnabled(false);
    stage().touchBegin(0, {150, 50});
    stage().touchEnd(0, {150, 50});
    EXPECT_EQ(takeLog(), Log{});
    root().setTouchEnabled(true);
    EXPECT_EQ(stage().touchTargetAt({150, 50}), &at("right"));
    // `right` spans x 100 to 200, so 250 hits nothing and the target is null.
    EXPECT_EQ(stage().touchTargetAt({250, 50}), nullptr);
}

TEST_F(Touch, AHandlerThatRemovesItselfRunsOnce) {
    pad();
    Clip& left = at("left");
    int runs = 0;
    // The handler is removed while it is being called, so the stage must cope with the list of
    // handlers changing under it.
    left.addTouchHandler(TouchEvent::Begin, "once", [&] {
        ++runs;
        left.removeTouchHandler(TouchEvent::Begin, "once");
    });
    stage().touchBegin(0, {50, 50});
    stage().touchEnd(0, {50, 50});
    // This second begin is the real check: with the handler still attached, `runs` would be 2.
    stage().touchBegin(0, {50, 50});
    EXPECT_EQ(runs, 1);
}

} // namespace
