#include "engine/MixerAudio.h"

#include "AudioTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using audiotest::fixtures;
using engine::MixerAudio;
using engine::SoundKind;

// What a tick of `ms` does: the game's clock moves on and the device mixes as much (once the worker has
// what was asked of it, as it has long before a device's next buffer).
std::vector<float> mixMs(MixerAudio& audio, double ms) {
    audio.settle();
    audio.advance(ms);
    std::vector<float> out(static_cast<std::size_t>(audiotest::framesOf(ms)) * 2);
    audio.mixer().mix(out.data(), audiotest::framesOf(ms));
    return out;
}

TEST(MixerAudio, PlaysFilesFromItsSoundsFolderAsStreamsOrEffects) {
    MixerAudio audio(fixtures());
    const auto song = audio.play(audiotest::kToneOneSecond, 0.0, true, SoundKind::Stream);
    const auto step = audio.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect);
    audio.setVolume(song, 1.0, -1.0);
    audio.setVolume(step, 1.0, 1.0);
    const auto out = mixMs(audio, 100.0);
    EXPECT_NEAR(audiotest::peak(out, 0), 0.9f, 0.05f);
    EXPECT_NEAR(audiotest::peak(out, 1), 0.9f, 0.05f);
    EXPECT_NEAR(audio.position(song), 100.0, 0.05);
    EXPECT_NEAR(audio.position(step), 100.0, 0.05);
}

TEST(MixerAudio, AnEffectPlayedTwiceSoundsTheSameEachTime) {
    MixerAudio audio(fixtures());
    const auto first = audio.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect);
    const auto once = mixMs(audio, 200.0);
    audio.stop(first);
    audio.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect);
    const auto again = mixMs(audio, 200.0);
    EXPECT_EQ(once, again);
    EXPECT_GT(audiotest::peak(again, 0), 0.5f);
}

TEST(MixerAudio, MutedChannelsAndGlobalMuteGiveSilenceButPositionsGoOn) {
    MixerAudio audio(fixtures());
    const auto quiet = audio.play(audiotest::kToneOneSecond, 0.0, true, SoundKind::Stream);
    audio.setVolume(quiet, 0.0, 0.0);
    const auto loud = audio.play(audiotest::kToneOneSecond, 0.0, true, SoundKind::Stream);
    audio.setGlobalVolume(0.0);
    const auto out = mixMs(audio, 250.0);
    EXPECT_EQ(audiotest::peak(out, 0), 0.0f);
    EXPECT_EQ(audiotest::peak(out, 1), 0.0f);
    EXPECT_NEAR(audio.position(quiet), 250.0, 0.05);
    EXPECT_NEAR(audio.position(loud), 250.0, 0.05);
    audio.setGlobalVolume(1.0);
    mixMs(audio, 30.0); // the unmute ramps in over one buffer
    EXPECT_GT(audiotest::peak(mixMs(audio, 30.0), 0), 0.5f);
}

TEST(MixerAudio, AFailingFileIsSilentAndReportedOnceByName) {
    for (const SoundKind kind : {SoundKind::Stream, SoundKind::Effect}) {
        MixerAudio audio(fixtures());
        testing::internal::CaptureStderr();
        audio.play(audiotest::kNotAudio, 0.0, true, kind);
        audio.play(audiotest::kNotAudio, 0.0, false, kind);
        const auto out = mixMs(audio, 100.0);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(audiotest::peak(out, 0), 0.0f);
        const auto first = errors.find(audiotest::kNotAudio);
        ASSERT_NE(first, std::string::npos) << errors;
        EXPECT_EQ(errors.find(audiotest::kNotAudio, first + 1), std::string::npos) << errors;
    }
}

} // namespace

namespace {

// Two effects that do not fit the budget together: playing the second lets go of the first, but a
// channel still playing the first sounds on all the same (under AddressSanitizer a freed buffer would
// be caught here), and its next play decodes it again.
TEST(MixerAudio, EffectsPastTheBudgetAreLetGoLeastRecentlyPlayedFirstWhileTheirChannelsPlayOn) {
    MixerAudio probe(fixtures());
    probe.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect);
    probe.settle();
    const std::size_t half = probe.keptEffectBytes();
    probe.play(audiotest::kToneOneSecond, 0.0, false, SoundKind::Effect);
    probe.settle();
    const std::size_t one = probe.keptEffectBytes() - half;
    ASSERT_GT(half, 0u);
    ASSERT_GT(one, half);

    MixerAudio audio(fixtures(), MixerAudio::kDefaultSampleRate, one + half / 2);
    const auto first = audio.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect);
    mixMs(audio, 100.0);
    EXPECT_EQ(audio.keptEffects(), 1u);
    const auto second = audio.play(audiotest::kToneOneSecond, 0.0, false, SoundKind::Effect);
    audio.setVolume(second, 0.0, 0.0);
    audio.settle();
    EXPECT_EQ(audio.keptEffects(), 1u) << "the half-second tone is let go";
    EXPECT_EQ(audio.keptEffectBytes(), one);
    const auto rest = mixMs(audio, 300.0);
    EXPECT_GT(audiotest::peak(rest, 0), 0.5f) << "its channel still plays it";
    EXPECT_TRUE(audio.playing(first));

    // Within the budget both stay; the one played last is kept when a third play overflows it.
    MixerAudio roomy(fixtures(), MixerAudio::kDefaultSampleRate, one + half);
    roomy.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect);
    roomy.play(audiotest::kToneOneSecond, 0.0, false, SoundKind::Effect);
    roomy.settle();
    EXPECT_EQ(roomy.keptEffects(), 2u);
    EXPECT_EQ(roomy.keptEffectBytes(), one + half);

    audio.stop(first);
    audio.stop(second);
    audio.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect);
    EXPECT_GT(audiotest::peak(mixMs(audio, 100.0), 0), 0.5f) << "decoded again, it plays";
    audio.settle();
    EXPECT_EQ(audio.keptEffects(), 1u);
    EXPECT_EQ(audio.keptEffectBytes(), half);
}

} // namespace

namespace {

// The device may mix far ahead or lag: the game reads its sound off its own clock, so a run plays the
// same in a window as headless.
TEST(MixerAudio, PositionsAndEndsFollowTheGamesClockNotTheMixing) {
    for (const SoundKind kind : {SoundKind::Stream, SoundKind::Effect}) {
        MixerAudio audio(fixtures());
        audio.measureAll();
        audio.settle();
        const auto line = audio.play(audiotest::kToneHalfSecond, 0.0, false, kind);
        audio.settle();
        std::vector<float> out(static_cast<std::size_t>(audiotest::framesOf(2000.0)) * 2);
        audio.mixer().mix(out.data(), audiotest::framesOf(2000.0));
        EXPECT_GT(audiotest::peak(out, 0), 0.5f) << "it is heard";
        EXPECT_EQ(audio.position(line), 0.0);
        EXPECT_TRUE(audio.playing(line));
        EXPECT_TRUE(audio.takeCompleted().empty()) << "the mixer heard it end, the game has not";
        audio.advance(300.0);
        EXPECT_NEAR(audio.position(line), 300.0, 1e-9);
        EXPECT_TRUE(audio.takeCompleted().empty());
        audio.advance(200.0);
        EXPECT_EQ(audio.takeCompleted(), std::vector<engine::ChannelId>{line});
        EXPECT_FALSE(audio.playing(line));
    }
}

// A worker held up (here by the songs asked for just before) has not measured the line when the tick
// comes: the clock still knows the line's length on that tick, so it ends on the tick it ends on headless.
TEST(MixerAudio, ALineEndsOnItsTickWhenTheWorkerHasNotComeToItYet) {
    for (const double tickMs : {500.0, 700.0}) {
        MixerAudio audio(fixtures());
        for (int i = 0; i < 40; ++i) {
            audio.play(audiotest::kToneOneSecond, 100.0 * i, true, SoundKind::Stream);
        }
        const auto line = audio.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect);
        audio.advance(tickMs);
        EXPECT_EQ(audio.takeCompleted(), std::vector<engine::ChannelId>{line}) << "a tick of " << tickMs;
        EXPECT_FALSE(audio.playing(line));
        EXPECT_DOUBLE_EQ(audio.position(line), 500.0);
        audio.settle();
        audio.advance(100.0);
        EXPECT_TRUE(audio.takeCompleted().empty()) << "it ended once";
    }
}

// Effects are held as 16-bit samples, a mono file in one channel: a quarter of float stereo.
TEST(MixerAudio, KeptEffectsAreCompact) {
    MixerAudio audio(fixtures());
    audio.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect);
    audio.settle();
    EXPECT_EQ(audio.keptEffectBytes(), static_cast<std::size_t>(audiotest::framesOf(500.0)) * 2);
}

TEST(MixerAudio, AFileCutShortPlaysWhatItHoldsAndIsReportedOnceByName) {
    const auto dir = std::filesystem::temp_directory_path() / ("trendle-cut-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ifstream in(fixtures() / audiotest::kToneOneSecond, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(dir / "cut.mp3", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    testing::internal::CaptureStderr();
    {
        MixerAudio audio(dir);
        audio.play("cut.mp3", 0.0, false, SoundKind::Effect);
        audio.play("cut.mp3", 0.0, false, SoundKind::Stream);
        const auto out = mixMs(audio, 200.0);
        EXPECT_GT(audiotest::peak(out, 0), 0.5f);
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(dir);
    const std::string said = (dir / "cut.mp3").string() + ": the file is cut short";
    const auto first = errors.find(said);
    ASSERT_NE(first, std::string::npos) << errors;
    EXPECT_EQ(errors.find("cut short", first + said.size()), std::string::npos) << errors;
}

} // namespace
