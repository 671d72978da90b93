#include "VoiceFixture.h"

namespace playertest {
namespace {

using game::PlayerHead;

TEST_F(VoiceFixture, TheMouthTakesALabelThenItsXTwinAndShutsAfterTheTake) {
    const auto& kind = *game::voiceBankNamed("climb");
    voice("climb").play();
    run(1);
    const int labelFrame = mouth().frameOfLabel("climb1");
    EXPECT_EQ(mouth().currentFrame(), labelFrame);
    run(1);
    EXPECT_EQ(mouth().currentFrame(), labelFrame + 1);
    EXPECT_EQ(mouth().currentLabel(), "climb1x");
    run(std::uint64_t(kind.takeFrames - 2));
    EXPECT_EQ(mouth().currentFrame(), 1);
    EXPECT_FALSE(mouth().playing());
}

TEST_F(VoiceFixture, AMouthCommandInterruptsTheOnePlaying) {
    voice("scream").play();
    run(5);
    ASSERT_EQ(mouth().currentLabel(), "scream1x");
    voice("jump1").play();
    run(1);
    EXPECT_EQ(mouth().currentLabel(), "jumpa1");
    run(1);
    EXPECT_EQ(mouth().currentLabel(), "jumpa1x");
    // The scream bank's take goes on; its mouth is taken over until a later command.
    EXPECT_TRUE(voice("scream").playing());
}

TEST_F(VoiceFixture, TheMoustacheAndGlassesStartOffAndStayWhereTheyAreStopped) {
    engine::Clip* moustache = mouth().child("moustache");
    ASSERT_NE(moustache, nullptr);
    run(3);
    EXPECT_EQ(moustache->currentFrame(), 2);
    moustache->gotoAndStop(1);
    run(3);
    EXPECT_EQ(moustache->currentFrame(), 1);
    for (const char* name : {"glasses1", "glasses2", "glasses3"}) {
        engine::Clip* g = head().child(name);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_EQ(g->currentFrame(), 2) << name;
        EXPECT_FALSE(g->playing());
    }
}

TEST_F(VoiceFixture, EveryExpressionPlaysOnceAndReturnsToTheIdleLoop) {
    for (std::string_view expression : PlayerHead::kExpressions) {
        head().gotoAndPlay(std::string(expression));
        EXPECT_EQ(head().idle, 1) << expression << ": still 1 on the expression's first frame";
        run(1);
        EXPECT_EQ(head().idle, 0) << expression;
        int n = 0;
        while (head().idle == 0 && n < 100) {
            run(1);
            ++n;
        }
        EXPECT_LT(n, 100) << expression << " never came back";
        EXPECT_LE(head().currentFrame(), PlayerHead::kIdleFrames);
    }
}

TEST_F(VoiceFixture, AWagRequestPlaysWag1WhenTheIdleLoopReachesItsFrame20) {
    run(25); // past frame 20 of the loop
    head().playwag1 = 1;
    int n = 0;
    while (head().currentLabel() != "wag1" && n < 60) {
        run(1);
        ++n;
    }
    ASSERT_LT(n, 60);
    EXPECT_EQ(head().playwag1, 1) << "the request stands until wag1 ends";
    while (head().idle == 0 || head().currentLabel() == "wag1") {
        run(1);
    }
    EXPECT_EQ(head().playwag1, 0);
    run(60);
    EXPECT_EQ(head().idle, 1) << "no second wag without a new request";
}

TEST_F(VoiceFixture, TheBrowsRaiseOnceAndComeToRest) {
    engine::Clip* brow = head().child("Lbrow");
    ASSERT_NE(brow, nullptr);
    for (const char* label : {"up1", "up2"}) {
        brow->gotoAndPlay(label);
        run(30);
        EXPECT_EQ(brow->currentFrame(), 1) << label;
        EXPECT_FALSE(brow->playing());
    }
}

} // namespace
} // namespace playertest
