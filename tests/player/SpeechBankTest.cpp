/*
 * Checks the player's spoken lines by starting each one and counting ticks to the frames where
 * something happens. A request jumps the speech clip to the line's first frame and runs it at
 * once, so n ticks later the line shows its frame n + 1, and the tick counts in the tests rest on
 * that. From its frames a line drives other parts: a mouth, the head, the shared `speaking` flag,
 * a song's volume, the credits and the medals. Starting another line cuts all that is still to
 * come, which several tests check by what then does not happen. The medal tests run on the
 * launched game, the others on the lighter voice fixture.
 */
#include "../shell/GameFixture.h"
#include "CaseName.h"
#include "VoiceFixture.h"

namespace playertest {
namespace {

using game::SpeechBank;

class SpeechLines : public VoiceFixture, public ::testing::WithParamInterface<SpeechBank::Line> {};

std::string lineName(const ::testing::TestParamInfo<SpeechBank::Line>& info) {
    return std::string(info.param.label);
}

// Each line from a request: it starts on its first frame at once, lip-syncs its mouth (the end pose's
// for "obsolete", the player's for the rest) with its label and twin, holds `speaking` from its first
// to its last frame, and stops there.
TEST_P(SpeechLines, ALineStartsOnItsFrameLipSyncsItsMouthHoldsSpeakingAndStopsOnItsLastFrame) {
    const SpeechBank::Line& line = GetParam();
    const std::string label(line.label);
    // A line with a credits frame is the one spoken by the end pose, so this picks the mouth that
    // must move and the one that must rest.
    const bool endPose = line.creditsAt != 0;
    game::PlayerMouth& speaker = endPose ? endMouth() : mouth();
    game::PlayerMouth& silent = endPose ? mouth() : endMouth();
    bank().startLine(label);
    EXPECT_EQ(speak().currentFrame(), line.first);
    EXPECT_EQ(bank().speaking, 1) << "the line's first frame runs at once";
    EXPECT_EQ(speaker.currentFrame(), speaker.frameOfLabel(label));
    const auto sounds = plays("line_");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].file, "line_" + label + ".mp3");
    run(1);
    // The mouth has two labels for each line, and the second, with an "x" added, is reached one
    // tick after the first.
    EXPECT_EQ(speaker.currentLabel(), label + "x");
    // The tick above has brought the second frame, so the flag is checked on each frame up to the
    // one before the last, and the final tick of the loop lands on the last frame.
    for (int f = line.first + 1; f < line.last; ++f) {
        ASSERT_EQ(bank().speaking, 1) << "frame " << f;
        run(1);
    }
    EXPECT_EQ(bank().speaking, 0);
    EXPECT_EQ(speak().currentFrame(), line.last);
    EXPECT_FALSE(speak().playing());
    EXPECT_EQ(silent.currentFrame(), game::PlayerMouth::kRestFrame) << "the other mouth is not touched";
    run(3);
    EXPECT_EQ(speak().currentFrame(), line.last);
}

INSTANTIATE_TEST_SUITE_P(AllLines, SpeechLines, ::testing::ValuesIn(SpeechBank::kLines), lineName);

TEST_F(VoiceFixture, TheCommittedSpeechTimelineHasTheLinesAndTheirStreamedRecordingsFit) {
    const engine::Symbol* symbol = symbols().find(SpeechBank::kSymbol);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->frames, SpeechBank::kFrames);
    ASSERT_EQ(symbol->sounds.size(), SpeechBank::kLines.size());
    for (std::size_t i = 0; i < SpeechBank::kLines.size(); ++i) {
        const auto& line = SpeechBank::kLines[i];
        EXPECT_EQ(symbol->frameOf(line.label), line.first) << line.label;
        const auto& s = symbol->sounds[i];
        EXPECT_EQ(s.frame, line.first);
        EXPECT_EQ(s.sync, engine::SoundSync::Stream);
        // At 30 frames a second a recording may be one to four frames shorter than its line: for
        // 100 frames it must last between 3200 and 3300 ms. A longer one would run past the frame
        // on which the clip stops.
        const double ms = audio.durationMs(s.file);
        EXPECT_LE(ms, (line.frames() - 1) * 1000.0 / 30) << s.file;
        EXPECT_GE(ms, (line.frames() - 4) * 1000.0 / 30) << s.file << ": fitted to its line";
    }
    EXPECT_EQ(SpeechBank::lineAt(4190), nullptr) << "the frames after pabst01 hold no line";
}

TEST_F(VoiceFixture, ALineStartedWhileAnotherPlaysCutsItsSoundAndItsRemainingScriptsOff) {
    bank().startLine("pabst01");
    run(100);
    const auto first = plays("line_pabst01");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(stopped(first[0].channel));
    bank().startLine("glasses");
    // Checked before any tick, so the sound has to stop within the call itself.
    EXPECT_TRUE(stopped(first[0].channel)) << "the streamed line stops at the jump";
    EXPECT_EQ(mouth().currentLabel(), "glasses");
    // The cut line had 101 of its frames behind it and turns the head on its 147th, so 300 ticks
    // would have shown the change if it had still been running.
    run(300);
    EXPECT_NE(head().currentLabel(), "evil1") << "the cut line's evil1 never came";
    EXPECT_EQ(bank().speaking, 0) << "cleared by the line that took over, at its end";
    EXPECT_EQ(speak().currentFrame(), SpeechBank::lineNamed("glasses")->last);
}

TEST_F(VoiceFixture, ALineStartsWhateverSpeakingHoldsAndAHitTakeEndingUnderItClearsTheFlag) {
    voice("hitfront").play();
    run(2);
    ASSERT_EQ(bank().speaking, 1);
    bank().startLine("moustache");
    EXPECT_EQ(plays("line_moustache").size(), 1u);
    // One flag serves hits and lines alike and does not count its holders, so whichever ends first
    // clears it.
    run(std::uint64_t(game::voiceBankNamed("hitfront")->takes[0].frames()));
    EXPECT_EQ(bank().speaking, 0) << "the hit take's last frame clears it while the line goes on";
    EXPECT_TRUE(speak().playing());
}

struct EvilCase {
    const char* line;
    // Counted from 1 at the line's first frame.
    int frameOfLine;
};

class EvilLines : public VoiceFixture, public ::testing::WithParamInterface<EvilCase> {};

TEST_P(EvilLines, TheHeadTurnsEvilOnTheLinesFrameWhateverItPlays) {
    bank().startLine(GetParam().line);
    // For 147 this is 144 ticks and brings frame 145. The head is then sent to "ham4", still shows
    // it on 146, and turns on 147.
    run(std::uint64_t(GetParam().frameOfLine - 3));
    head().gotoAndPlay("ham4");
    run(1);
    EXPECT_EQ(head().currentLabel(), "ham4");
    run(1);
    EXPECT_EQ(head().currentFrame(), head().frameOfLabel("evil1"));
    EXPECT_EQ(endHead().currentLabel(), "idle") << "the player's head only";
}

INSTANTIATE_TEST_SUITE_P(Lines, EvilLines,
                         ::testing::Values(EvilCase{"pabst01", 147}, EvilCase{"tantrum1", 672}),
                         [](const ::testing::TestParamInfo<EvilCase>& c) {
                             return casename::join(c.param.line);
                         });

// The porno song's cut over the line "blackonblonde": frame of the line (1 = its first) and the cut.
TEST_F(VoiceFixture, BlackOnBlondeQuietsThePornoSongBy50AndGivesItAllBack) {
    // The cut grows by 5 a frame to 50 on frame 10, holds to frame 84, and shrinks by 5 a frame
    // from 85 until it is gone on 94.
    const std::vector<std::pair<int, double>> expected{{1, 5},   {2, 10},  {9, 45}, {10, 50}, {11, 50},
                                                       {84, 50}, {85, 45}, {93, 5}, {94, 0},  {102, 0}};
    bank().startLine("blackonblonde");
    int at = 1;
    for (const auto& [frame, value] : expected) {
        // Runs just the distance from the pair before; for the first pair that is no tick at all,
        // as frame 1 ran with the request.
        run(std::uint64_t(frame - at));
        at = frame;
        EXPECT_EQ(cut("porno"), value) << "frame " << frame << " of the line";
    }
    EXPECT_FALSE(speak().playing());
}

TEST_F(VoiceFixture, ARepeatedTouchRestartsBlackOnBlondeAndTheSongEndsAsLoudAsBefore) {
    dynamic_cast<TestDuck&>(*cam().find("main.porno")).cut = 7; // someone else's cut stays as it is
    bank().startLine("blackonblonde");
    run(30);
    ASSERT_EQ(cut("porno"), 57);
    bank().startLine("blackonblonde");
    EXPECT_EQ(cut("porno"), 12) << "the cut run's 50 taken back, the new run's first 5 added";
    // Leaves the cut at 7 + 30 on the line's frame 6, so the restart below has to give back a part
    // and not the full 50.
    run(5);
    bank().startLine("blackonblonde"); // in the middle of the raise
    EXPECT_EQ(cut("porno"), 12);
    run(200);
    EXPECT_EQ(cut("porno"), 7);
    bank().startLine("blackonblonde");
    run(40);
    // The run's 50 is given back within the call, which leaves the 7 that this line never added.
    bank().startLine("spraycan"); // cut by another line
    EXPECT_EQ(cut("porno"), 7);
    EXPECT_EQ(speak().duckHeld(), 0);
}

TEST_F(VoiceFixture, ObsoleteLipSyncsTheEndPoseAndStartsTheCredits126FramesAfterItsMouth) {
    ASSERT_EQ(credits().currentFrame(), 1);
    ASSERT_FALSE(credits().playing());
    bank().startLine("obsolete");
    EXPECT_EQ(endMouth().currentLabel(), "obsolete");
    // Brings the line's frame 126, one before the credits start.
    run(125);
    EXPECT_FALSE(credits().playing());
    run(1);
    EXPECT_TRUE(credits().playing()) << "on the line's 127th frame";
    run(1);
    EXPECT_TRUE(credits().rolling());
    // With the two single ticks above this makes 25 ticks after frame 127, the end of the line.
    run(24);
    EXPECT_EQ(speak().currentFrame(), SpeechBank::lineNamed("obsolete")->last) << "25 frames more";
    EXPECT_EQ(endMouth().currentFrame(), 154) << "the end pose's mouth holds its last picture";
    EXPECT_EQ(mouth().currentFrame(), game::PlayerMouth::kRestFrame);
}

TEST_F(VoiceFixture, ObsoleteCutOffBeforeItsFrame127StartsNoCredits) {
    bank().startLine("obsolete");
    // Stops on the line's frame 121, six short of the one that starts the credits.
    run(120);
    bank().startLine("glasses");
    run(300);
    EXPECT_FALSE(credits().playing());
    EXPECT_EQ(credits().currentFrame(), 1);
}

// The medals need the real GameRoot with its saved store.
class SpeechMedals : public gametest::GameFixture {
protected:
    game::SoundBank& bank() { return *dynamic_cast<game::SoundBank*>(root().child("soundbank")); }
    void toPlay() {
        launch();
        // Waits for the sound bank as well as for the frame, since bank() relies on that child
        // being there.
        ASSERT_TRUE(runUntil([&] { return root().currentFrame() >= 5 && root().child("soundbank"); }, 1500));
    }
};

TEST_F(SpeechMedals, TheEndsOfTheBeerAndSecondBillboardLinesUnlockMedals2And5) {
    toPlay();
    bank().startLine("pabst01");
    run(206);
    // `medal` counts from 0 while the saved keys count from 1, so index 1 goes with "medal02" and
    // index 4 with "medal05".
    EXPECT_EQ(root().medal[1], 0) << "not before the line's last frame";
    run(1);
    EXPECT_EQ(root().medal[1], 1);
    // The fallback of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(root().mySO->find("medal02").value_or(-1), 1);
    EXPECT_EQ(root().medal[4], 0);
    bank().startLine("billboard2");
    run(335);
    EXPECT_EQ(root().medal[4], 0);
    run(1);
    EXPECT_EQ(root().medal[4], 1);
    EXPECT_EQ(root().mySO->find("medal05").value_or(-1), 1);
    bank().startLine("billboard2"); // once more: saved again, nothing else changes
    run(400);
    EXPECT_EQ(root().mySO->find("medal05").value_or(-1), 1);
}

TEST_F(SpeechMedals, ALineCutOffBeforeItsEndUnlocksNothing) {
    toPlay();
    bank().startLine("billboard2");
    // The line unlocks its medal 336 ticks after its start, so this cuts it 36 ticks early.
    run(300);
    bank().startLine("glasses");
    run(400);
    EXPECT_EQ(root().medal[4], 0);
    // Expects a stored 0 and not the fallback: the key is there from the beginning, still locked.
    EXPECT_EQ(root().mySO->find("medal05").value_or(-1), 0);
}

} // namespace
} // namespace playertest
