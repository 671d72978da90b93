/*
 * Drives the player's two hands through their pose timeline and checks where it stops, when it
 * moves on and what handfist holds. pose() plays from a label to a hold frame, the hand stays
 * there until release(), and release() lets it play back into the idle loop that ends at kIdleEnd.
 * handfist is cleared by certain frames the hand passes, not by the change of pose itself. The
 * last test ties the frame numbers used here to the symbols the hands are built from.
 */
#include "CaseName.h"
#include "VoiceFixture.h"

namespace playertest {
namespace {

using game::Hand;

struct PoseCase {
    const char* label;
    int hold;
    int fistWhileHeld;
};

class HandPoses : public VoiceFixture, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(HandPoses, APosePlaysIntoItsHoldAndAReleasePlaysBackToIdle) {
    const PoseCase& c = GetParam();
    for (const char* name : {"FrontHand", "BackHand"}) {
        Hand& h = hand(name);
        h.pose(c.label);
        // The cap of 200 frames ends the loop if a pose never stops, so the expectations below
        // fail instead of the test hanging.
        for (int n = 0; h.playing() && n < 200; ++n) {
            run(1);
        }
        EXPECT_EQ(h.currentFrame(), c.hold) << name;
        EXPECT_TRUE(h.held());
        EXPECT_EQ(h.handfist, c.fistWhileHeld) << name;
        run(30);
        EXPECT_EQ(h.currentFrame(), c.hold) << "the hold lasts until a release";
        h.release();
        int back = 0;
        while (h.currentFrame() > Hand::kIdleEnd && back < 60) {
            run(1);
            ++back;
        }
        EXPECT_LT(back, 60) << name << " returns to its idle loop";
        EXPECT_TRUE(h.playing());
        EXPECT_EQ(h.handfist, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, HandPoses,
                         ::testing::Values(PoseCase{"open", 147, 0}, PoseCase{"fist", 222, 1},
                                           PoseCase{"hang", 253, 0}, PoseCase{"lookingup1", 281, 0}),
                         [](const ::testing::TestParamInfo<PoseCase>& c) {
                             return casename::join(c.param.label);
                         });

TEST_F(VoiceFixture, TheIdleLoopPlaysByItselfAndAReleaseThereChangesNothing) {
    Hand& h = hand("FrontHand");
    // Running longer than the loop shows that it wraps, and the 20 extra frames leave the hand
    // well before kIdleEnd, so frame + 1 below cannot fall on the wrap.
    run(Hand::kIdleEnd + 20);
    EXPECT_TRUE(h.playing());
    EXPECT_LE(h.currentFrame(), Hand::kIdleEnd);
    const int frame = h.currentFrame();
    h.release();
    EXPECT_EQ(h.currentFrame(), frame);
    run(1);
    EXPECT_EQ(h.currentFrame(), frame + 1);
}

TEST_F(VoiceFixture, AFistLeftForAnotherPoseKeepsHandfistUntilTheHandPassesAClearingFrame) {
    Hand& h = hand("FrontHand");
    h.pose("fist");
    run(40);
    ASSERT_EQ(h.handfist, 1);
    h.gotoAndStop("palm");
    EXPECT_EQ(h.handfist, 1) << "the still frame does not clear it";
    h.pose("hang");
    run(30);
    EXPECT_EQ(h.currentFrame(), 253);
    EXPECT_EQ(h.handfist, 1) << "the hang segment passes none of 1, 137, 233";
    h.pose("open");
    run(30);
    EXPECT_EQ(h.handfist, 0) << "the open segment passes 137";
}

TEST_F(VoiceFixture, AFistPosedAgainRestartsFromItsLabel) {
    Hand& h = hand("FrontHand");
    h.pose("fist");
    run(40);
    ASSERT_EQ(h.currentFrame(), 222);
    h.pose("fist");
    EXPECT_EQ(h.currentFrame(), h.frameOfLabel("fist"));
    EXPECT_TRUE(h.playing());
}

TEST_F(VoiceFixture, AHandStoppedOnIdleStaysFrozenUntilReleased) {
    Hand& h = hand("BackHand");
    h.pose("open");
    run(10);
    h.gotoAndStop("idle");
    run(20);
    EXPECT_EQ(h.currentFrame(), 1);
    // A release also restarts a hand that was stopped inside the idle range: from frame 1, three
    // frames lead to 4.
    h.release();
    run(3);
    EXPECT_EQ(h.currentFrame(), 4);
}

TEST_F(VoiceFixture, TheHandTimelinesHaveTheFramesTheScriptsUse) {
    for (const char* symbolName : Hand::kSymbols) {
        const engine::Symbol* s = symbols().find(symbolName);
        ASSERT_NE(s, nullptr) << symbolName;
        EXPECT_EQ(s->frames, Hand::kFrames);
        EXPECT_LE(s->frameOf("idle").value_or(999), Hand::kIdleEnd);
        // A missing label reads as 999 and fails the upper bound. Together the two bounds put the
        // label between 158 and kFistOn.
        const int fist = s->frameOf("fist").value_or(999);
        EXPECT_LE(fist, Hand::kFistOn);
        EXPECT_GT(fist, 157) << "the fist segment is the one that holds at 222";
        for (const char* label : {"open", "hang", "lookingup1", "palm"}) {
            EXPECT_TRUE(s->frameOf(label).has_value()) << label;
        }
    }
}

} // namespace
} // namespace playertest
