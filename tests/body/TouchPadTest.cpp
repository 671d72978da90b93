/*
 * Checks how touches on the direction pad become held flags, repeated direction calls, climbs and
 * drops, and how the press visuals follow those flags. A touch acts immediately, while the repeat
 * and its end run on the pad's own frames, so the tests look both before and after a `tick()`.
 * With the move state locked, the motors' restart counters stand in for the number of direction
 * calls. Left and right exclude each other, and the latest press wins.
 */
#include "body/TouchPad.h"

#include "ControlFixture.h"

namespace {

using controltest::ControlFixture;

class TouchPadTest : public ControlFixture {
protected:
    void SetUp() override {
        start();
        // Locked: `goingleft` / `goingright` only restart their motor, so the restarts count the calls.
        guts().movestate = game::MoveState::Locked;
        // Lets one frame pass in the locked state, so that the tests count from a pad at rest.
        tick();
    }
    game::TouchPad& touchPad() { return static_cast<game::TouchPad&>(pad()); }
};

// The press itself makes two calls and leaves the pad on frame 3, then each held frame adds one: 2
// + 4 = 6. The release clears the flag at once, but the pad returns to frame 1 on the next frame,
// and that frame must not add a seventh call.
TEST_F(TouchPadTest, LeftIsCalledTwiceInThePressFrameThenOncePerFrameAndNeverAfterTheRelease) {
    touchBegin(1, "control.buttLeft");
    EXPECT_EQ(leftMotor().restarts, 2);
    EXPECT_EQ(body().leftpressed, 1);
    EXPECT_EQ(pad().currentFrame(), 3);
    for (int frame = 1; frame <= 4; ++frame) {
        tick();
        EXPECT_EQ(leftMotor().restarts, 2 + frame) << "frame " << frame;
    }
    touchEnd(1, "control.buttLeft");
    EXPECT_EQ(body().leftpressed, 0);
    tick();
    EXPECT_EQ(leftMotor().restarts, 6);
    EXPECT_EQ(pad().currentFrame(), 1);
    EXPECT_FALSE(pad().playing());
    tick(3);
    EXPECT_EQ(leftMotor().restarts, 6);
    EXPECT_EQ(rightMotor().restarts, 0);
}

// Left stops at 3 restarts, two from its press and one from a held frame, because the right press
// clears `leftpressed` and moves the pad to its own repeat. Lifting the left finger later must not
// disturb the direction now held.
TEST_F(TouchPadTest, RightPressedWhileLeftIsHeldTakesOverAndItsReleaseEndsTheRepeat) {
    touchBegin(1, "control.buttLeft");
    tick();
    touchBegin(2, "control.buttRight");
    EXPECT_EQ(body().rightpressed, 1);
    EXPECT_EQ(body().leftpressed, 0);
    EXPECT_EQ(rightMotor().restarts, 2);
    EXPECT_EQ(pad().currentFrame(), 5);
    tick();
    EXPECT_EQ(rightMotor().restarts, 3);
    EXPECT_EQ(leftMotor().restarts, 3);

    touchEnd(1, "control.buttLeft"); // left was no longer the direction held: nothing changes
    EXPECT_EQ(body().rightpressed, 1);
    tick();
    EXPECT_EQ(rightMotor().restarts, 4);

    touchEnd(2, "control.buttRight");
    tick();
    EXPECT_EQ(rightMotor().restarts, 4);
    EXPECT_EQ(leftMotor().restarts, 3);
    EXPECT_EQ(pad().currentFrame(), 1);
}

TEST_F(TouchPadTest, SlidingFromLeftOntoRightReleasesLeftAndPressesRight) {
    touchBegin(1, "control.buttLeft");
    tick();
    touchMove(1, "control.buttRight");
    EXPECT_EQ(body().leftpressed, 0);
    EXPECT_EQ(body().rightpressed, 1);
    EXPECT_EQ(pad().currentFrame(), 5);
    tick();
    EXPECT_EQ(rightMotor().restarts, 3);
    touchMove(1, "control.buttUp"); // off right, onto up
    EXPECT_EQ(body().rightpressed, 0);
    EXPECT_EQ(touchPad().upPressed, 1);
}

TEST_F(TouchPadTest, LeftAndRightAreNeverBothSetWhateverTheOrderOfTouches) {
    // The order overlaps three fingers and lifts them out of sequence, so a release often comes
    // from a finger whose direction has already been replaced. "-" lifts the finger far away from
    // the buttons.
    const std::vector<std::pair<int, std::string>> steps = {{1, "Left"}, {2, "Right"}, {3, "Left"}, {1, "-"},
                                                            {2, "-"},    {4, "Right"}, {3, "-"},    {4, "-"}};
    for (const auto& [finger, button] : steps) {
        if (button == "-") {
            stage().touchEnd(finger, {-1000, -1000});
        } else {
            touchBegin(finger, "control.butt" + button);
        }
        EXPECT_FALSE(body().leftpressed == 1 && body().rightpressed == 1);
        tick();
        // Checked again because the pad's frame may also write the flags, not just the touch.
        EXPECT_FALSE(body().leftpressed == 1 && body().rightpressed == 1);
    }
}

TEST_F(TouchPadTest, TheEndOfARepeatClearsUpAlthoughUpIsStillHeld) {
    touchBegin(1, "control.buttUp");
    touchBegin(2, "control.buttRight");
    // A running repeat leaves `upPressed` alone; it is the pad's return to rest after the release
    // that clears both vertical flags. A flag of 0 therefore does not prove that no finger is on
    // the button.
    tick();
    EXPECT_EQ(touchPad().upPressed, 1);
    touchEnd(2, "control.buttRight");
    tick();
    EXPECT_EQ(touchPad().upPressed, 0);
    EXPECT_EQ(touchPad().downPressed, 0);
}

// The climb is decided when the touch begins, and holding is not looked at again. A finger already
// on up when the hang starts has to lift and press once more.
TEST_F(TouchPadTest, UpClimbsOnlyWhenPressedWhileHanging) {
    touchBegin(1, "control.buttUp");
    EXPECT_EQ(touchPad().upPressed, 1);
    EXPECT_TRUE(takeLabels().empty());
    guts().hanging = 1; // a hang starts while up is still held: no climb
    tick();
    EXPECT_TRUE(takeLabels().empty());
    touchEnd(1, "control.buttUp");
    EXPECT_EQ(touchPad().upPressed, 0);
    touchBegin(1, "control.buttUp");
    EXPECT_EQ(takeLabels(), std::vector<std::string>{"climb1"});
    EXPECT_TRUE(guts().arrivedPlaying);
}

TEST_F(TouchPadTest, DownWhileHangingRestartsTheFallLoopBeforeTheDrop) {
    std::string gravityLabelAtDrop;
    // The callback runs as the animation clip reaches the label, so it records what the fall loop
    // was doing at that moment. Looking after the touch would show the same label whichever came
    // first.
    guts().onLabel["comingdown3"] = [&](controltest::GutsProbe&) {
        gravityLabelAtDrop = std::string(gravity().currentLabel());
    };
    // Parks the fall loop on frame 1, so that "comingdown" can come from nothing but the press
    // while hanging.
    gravity().gotoAndStop(1);
    touchBegin(1, "control.buttDown");
    EXPECT_TRUE(takeLabels().empty()) << "not hanging: only the flag";
    EXPECT_EQ(gravity().currentFrame(), 1);
    touchEnd(1, "control.buttDown");
    guts().hanging = 1;
    touchBegin(1, "control.buttDown");
    EXPECT_EQ(touchPad().downPressed, 1);
    EXPECT_EQ(takeLabels(), std::vector<std::string>{"comingdown3"});
    EXPECT_EQ(gravityLabelAtDrop, "comingdown");
    EXPECT_TRUE(gravity().playing());
}

// The visual rests on frame 2 and is fully pressed on 15, which is 13 steps either way. The rim
// shows from frame 3 on and is hidden again at 2. The flag is set directly, since the visual
// follows the flag and not the touch.
TEST_F(TouchPadTest, APressVisualTakesThirteenFramesEachWayAndShowsItsRimOnlyWhilePressed) {
    engine::Clip& visual = at("control.rightG");
    engine::Clip& edge = at("control.rightG.edge");
    tick(3);
    ASSERT_EQ(visual.currentFrame(), 2);
    EXPECT_FALSE(edge.visible());
    body().rightpressed = 1;
    for (int frame = 1; frame <= 13; ++frame) {
        tick();
        EXPECT_EQ(visual.currentFrame(), 2 + frame);
        EXPECT_TRUE(edge.visible()) << "frame " << visual.currentFrame();
    }
    tick(2);
    EXPECT_EQ(visual.currentFrame(), 15);
    body().rightpressed = 0;
    for (int frame = 1; frame <= 13; ++frame) {
        tick();
        EXPECT_EQ(visual.currentFrame(), 15 - frame);
    }
    EXPECT_FALSE(edge.visible());
    tick(2);
    EXPECT_EQ(visual.currentFrame(), 2);
    EXPECT_FALSE(at("control.upG").touchEnabled());
}

// Four frames bring the visual from 2 to 6, and the release steps it to 5 instead of finishing the
// way to 15. Ten more frames are more than the three it needs, which shows that it stops at 2.
TEST_F(TouchPadTest, AShortTapTurnsTheVisualBackFromWhereItGot) {
    engine::Clip& visual = at("control.upG");
    tick(3);
    touchBegin(1, "control.buttUp");
    tick(4);
    EXPECT_EQ(visual.currentFrame(), 6);
    touchEnd(1, "control.buttUp");
    tick();
    EXPECT_EQ(visual.currentFrame(), 5);
    tick(10);
    EXPECT_EQ(visual.currentFrame(), 2);
}

} // namespace
