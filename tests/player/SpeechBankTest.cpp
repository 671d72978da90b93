#include "../shell/GameFixture.h"
#include "VoiceFixture.h"

namespace playertest {
namespace {

using game::SpeechBank;

class SpeechLines : public VoiceFixture, public ::testing::WithParamInterface<std::size_t> {};

std::string lineName(const ::testing::TestParamInfo<std::size_t>& info) {
    return std::string(SpeechBank::kLines[info.param].label);
}

TEST_P(SpeechLines, ALineSpeaksLipSyncsHoldsSpeakingAndStopsOnItsLastFrame) {
    const SpeechBank::Line& line = SpeechBank::kLines[GetParam()];
    const int first = SpeechBank::firstFrameOf(GetParam());
    const std::string label(line.label);
    const bool playerMouth = line.extra != SpeechBank::Extra::EndPoseCredits;
    bank().startLine(label);
    EXPECT_EQ(speak().currentFrame(), first);
    EXPECT_EQ(bank().speaking, 1) << "the line's first frame runs at once";
    const auto sounds = plays("line_");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].file, "line_" + label + ".mp3");
    EXPECT_EQ(mouth().currentLabel(), playerMouth ? label : "rest");
    run(1);
    EXPECT_EQ(mouth().currentLabel(), playerMouth ? label + "x" : "rest");
    run(std::uint64_t(line.frames - 3));
    EXPECT_EQ(bank().speaking, 1) << "still speaking on the frame before the last";
    run(1);
    EXPECT_EQ(bank().speaking, 0);
    EXPECT_EQ(speak().currentFrame(), first + line.frames - 1);
    EXPECT_FALSE(speak().playing());
    run(3);
    EXPECT_EQ(speak().currentFrame(), first + line.frames - 1);
    EXPECT_EQ(mouth().currentFrame(), 1) << "the mouth has shut again";
}

INSTANTIATE_TEST_SUITE_P(AllLines, SpeechLines, ::testing::Range<std::size_t>(0, SpeechBank::kLines.size()),
                         lineName);

TEST_F(VoiceFixture, TheCommittedSpeechTimelineHasTheLinesAtTheirLengths) {
    const engine::Symbol* symbol = symbols().find(SpeechBank::kSymbol);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->frames, SpeechBank::frames());
    ASSERT_EQ(symbol->labels.size(), SpeechBank::kLines.size());
    for (std::size_t i = 0; i < SpeechBank::kLines.size(); ++i) {
        const auto& line = SpeechBank::kLines[i];
        EXPECT_EQ(symbol->frameOf(line.label), SpeechBank::firstFrameOf(i)) << line.label;
        const auto& s = symbol->sounds[i];
        EXPECT_EQ(s.frame, SpeechBank::firstFrameOf(i));
        EXPECT_EQ(s.sync, engine::SoundSync::Stream);
        EXPECT_LE(audio.durationMs(s.file), (line.frames - 1) * 1000.0 / 30) << s.file;
    }
}

TEST_F(VoiceFixture, ALineStartedWhileAnotherPlaysCutsItOff) {
    bank().startLine("billboard1");
    run(40);
    const auto first = plays("line_billboard1");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(stopped(first[0].channel));
    bank().startLine("glasses");
    EXPECT_TRUE(stopped(first[0].channel)) << "the streamed line stops at the jump";
    EXPECT_EQ(plays("line_glasses").size(), 1u);
    EXPECT_EQ(bank().speaking, 1);
    EXPECT_EQ(mouth().currentLabel(), "glasses");
    // The first line's end never comes: speaking drops at the new line's end only.
    run(std::uint64_t(SpeechBank::kLines[0].frames - 2));
    EXPECT_EQ(bank().speaking, 1);
    run(1);
    EXPECT_EQ(bank().speaking, 0);
}

TEST_F(VoiceFixture, ALineStartsWhateverSpeakingHoldsAndAHitTakeEndingUnderItClearsTheFlag) {
    voice("hitfront").play();
    run(2);
    ASSERT_EQ(bank().speaking, 1);
    bank().startLine("moustache");
    EXPECT_EQ(plays("line_moustache").size(), 1u);
    run(std::uint64_t(game::voiceBankNamed("hitfront")->takeFrames));
    EXPECT_EQ(bank().speaking, 0) << "the hit take's last frame clears it while the line goes on";
    EXPECT_TRUE(speak().playing());
}

struct EvilCase {
    const char* line;
    int frameOfLine;
};

class EvilLines : public VoiceFixture, public ::testing::WithParamInterface<EvilCase> {};

TEST_P(EvilLines, TheHeadTurnsEvilOnTheLinesFrame) {
    bank().startLine(GetParam().line);
    run(std::uint64_t(GetParam().frameOfLine - 2));
    EXPECT_NE(head().currentLabel(), "evil1");
    run(1);
    EXPECT_EQ(head().currentLabel(), "evil1");
    EXPECT_EQ(head().currentFrame(), head().frameOfLabel("evil1"));
}

INSTANTIATE_TEST_SUITE_P(Lines, EvilLines,
                         ::testing::Values(EvilCase{"pabst01", 147}, EvilCase{"tantrum1", 672}));

// The medals need the real GameRoot with its saved store.
class SpeechMedals : public gametest::GameFixture {
protected:
    game::SoundBank& bank() { return *dynamic_cast<game::SoundBank*>(root().child("soundbank")); }
    void toPlay() {
        launch();
        ASSERT_TRUE(runUntil([&] { return root().currentFrame() >= 5 && root().child("soundbank"); }, 1500));
    }
};

TEST_F(SpeechMedals, TheEndOfTheBeerAndBillboardLinesUnlockTheirMedals) {
    toPlay();
    ASSERT_NE(dynamic_cast<game::SoundBank*>(root().child("soundbank")), nullptr);
    bank().startLine("pabst01");
    run(206);
    EXPECT_EQ(root().medal[1], 0);
    run(1);
    EXPECT_EQ(root().medal[1], 1);
    bank().startLine("billboard2");
    run(336);
    EXPECT_EQ(root().medal[4], 1);
    EXPECT_EQ(root().mySO->find("medal05").value_or(-1), 1);
}

TEST_F(SpeechMedals, ALineCutOffBeforeItsEndUnlocksNothing) {
    toPlay();
    bank().startLine("billboard2");
    run(300);
    bank().startLine("glasses");
    run(400);
    EXPECT_EQ(root().medal[4], 0);
    EXPECT_EQ(root().mySO->find("medal05").value_or(-1), 0);
}

} // namespace
} // namespace playertest
