// The behaviour every Audio backend shares, run against the headless recorder and against the mixer
// backend (playing streams and playing effects), each driven by its own clock.
#include "AudioTestSupport.h"
#include "engine/Audio.h"
#include "engine/MixerAudio.h"
#include "engine/headless/HeadlessAudio.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using audiotest::fixtures;
using engine::Audio;
using engine::ChannelId;
using engine::SoundKind;

// Puts an Audio together with the way its time is moved on, so that the tests below need not know
// which backend they drive.
class Backend {
public:
    // Needed because the fixture deletes the backend through a pointer to this base.
    virtual ~Backend() = default;
    virtual Audio& audio() = 0;
    /// Moves the backend's sound on by `ms`.
    virtual void run(double ms) = 0;
};

class HeadlessBackend : public Backend {
public:
    Audio& audio() override { return audio_; }
    // The recorder has no mixing to do; advancing its clock is all it takes to move positions.
    void run(double ms) override { audio_.advance(ms); }

private:
    engine::headless::HeadlessAudio audio_{fixtures()};
};

class MixerBackend : public Backend {
public:
    // As the window's backend does at launch, every file is measured before the game plays one.
    MixerBackend() {
        audio_.measureAll();
        audio_.settle();
    }
    Audio& audio() override { return audio_; }
    // Advancing the clock is not enough here: positions follow the frames mixed, so the sound for
    // `ms` is really mixed and then thrown away. It goes in blocks of at most 1024 frames; 2500
    // frames, for example, are mixed as 1024, 1024 and 452.
    void run(double ms) override {
        audio_.settle();
        audio_.advance(ms);
        // Room for one full block, with two samples to a frame.
        std::vector<float> out(1024 * 2);
        for (int left = audiotest::framesOf(ms); left > 0; left -= 1024) {
            audio_.mixer().mix(out.data(), std::min(left, 1024));
        }
    }

private:
    engine::MixerAudio audio_{fixtures()};
};

// Holds a factory and not a backend, so that every test starts with fresh channels, volume and
// clock.
struct BackendCase {
    std::string name;
    std::function<std::unique_ptr<Backend>()> make;
    SoundKind kind;
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of its
// raw bytes.
void PrintTo(const BackendCase& backend, std::ostream* out) {
    *out << backend.name;
}

class AudioContract : public testing::TestWithParam<BackendCase> {
protected:
    void SetUp() override { backend_ = GetParam().make(); }
    Audio& audio() { return backend_->audio(); }
    void run(double ms) { backend_->run(ms); }
    // Fills in the sound kind of the current case, so one test body serves both streams and
    // effects.
    ChannelId play(const char* file, double startMs, bool loop) {
        return audio().play(file, startMs, loop, GetParam().kind);
    }

private:
    std::unique_ptr<Backend> backend_;
};

// Mixer positions move in whole frames, so allow a little over one frame of rounding.
constexpr double kSlackMs = 0.1;

// There is no resume call: pausing is to read the position and stop, and resuming is to play the
// file again from that position. This gives a new channel, and the stopped one keeps its old
// position.
TEST_P(AudioContract, PausingAndResumingContinuesFromThePausePoint) {
    const ChannelId first = play(audiotest::kToneOneSecond, 0.0, true);
    run(300.0);
    const double pausedAt = audio().position(first);
    EXPECT_NEAR(pausedAt, 300.0, kSlackMs);
    audio().stop(first);
    run(200.0);
    const ChannelId resumed = play(audiotest::kToneOneSecond, pausedAt, true);
    EXPECT_NE(resumed, first);
    EXPECT_NEAR(audio().position(resumed), pausedAt, kSlackMs);
    run(100.0);
    EXPECT_NEAR(audio().position(resumed), pausedAt + 100.0, kSlackMs);
    EXPECT_NEAR(audio().position(first), pausedAt, kSlackMs);
}

// The file lasts 500 ms. After 700 ms the position is 700 - 500 = 200, and another 1000 ms is
// exactly two rounds, so it is 200 again.
TEST_P(AudioContract, ALoopingChannelWrapsByTheFilesLengthAndNeverCompletes) {
    const ChannelId channel = play(audiotest::kToneHalfSecond, 0.0, true);
    run(700.0);
    EXPECT_NEAR(audio().position(channel), 200.0, kSlackMs);
    run(1000.0);
    EXPECT_NEAR(audio().position(channel), 200.0, kSlackMs);
    EXPECT_TRUE(audio().playing(channel));
    EXPECT_TRUE(audio().takeCompleted().empty());
}

// Both channels start together. At 300 ms neither has ended, at 700 ms the 500 ms file has, and at
// 1100 ms the one-second file has too.
TEST_P(AudioContract, AChannelThatReachesItsEndCompletesExactlyOnce) {
    const ChannelId other = play(audiotest::kToneOneSecond, 0.0, false);
    const ChannelId channel = play(audiotest::kToneHalfSecond, 0.0, false);
    run(300.0);
    EXPECT_TRUE(audio().takeCompleted().empty());
    EXPECT_TRUE(audio().playing(channel));
    run(400.0);
    // takeCompleted hands over the list and empties it, which is why the later calls do not name
    // this channel again.
    EXPECT_EQ(audio().takeCompleted(), std::vector<ChannelId>{channel});
    EXPECT_FALSE(audio().playing(channel));
    // A completed channel stays at the file's length; it does not go back to 0 or run on.
    EXPECT_NEAR(audio().position(channel), 500.0, kSlackMs);
    run(400.0);
    EXPECT_EQ(audio().takeCompleted(), std::vector<ChannelId>{other});
    run(500.0);
    EXPECT_TRUE(audio().takeCompleted().empty());
    EXPECT_NEAR(audio().position(channel), 500.0, kSlackMs);
}

TEST_P(AudioContract, StoppingFreezesThePositionAndRaisesNoCompletion) {
    const ChannelId channel = play(audiotest::kToneHalfSecond, 0.0, false);
    run(200.0);
    audio().stop(channel);
    const double stoppedAt = audio().position(channel);
    EXPECT_NEAR(stoppedAt, 200.0, kSlackMs);
    EXPECT_FALSE(audio().playing(channel));
    run(1000.0);
    // Compared exactly, without the slack, because a stopped channel must not move at all.
    EXPECT_EQ(audio().position(channel), stoppedAt);
    EXPECT_TRUE(audio().takeCompleted().empty());
    // A second stop and a volume change on a stopped channel are allowed and leave its position
    // alone.
    audio().stop(channel);
    audio().setVolume(channel, 0.5, 0.5);
    EXPECT_EQ(audio().position(channel), stoppedAt);
}

struct StartRow {
    double startMs;
    bool loop;
    double positionAtStart;
    double positionAfter150;
    bool completes;
};

// Plays a 500 ms file from various starts and looks again after 150 ms. A start of -30 becomes 0
// and one of 9000 becomes 500, which completes. From 450 the sum is 600: without a loop it ends at
// 500 and completes, with one it wraps to 100.
TEST_P(AudioContract, StartPositionsAreClampedToTheFile) {
    // clang-format off
    const StartRow rows[] = {
        {250.0, false, 250.0, 400.0, false},
        {-30.0, false, 0.0, 150.0, false},
        {450.0, false, 450.0, 500.0, true},
        {9000.0, false, 500.0, 500.0, true},
        {450.0, true, 450.0, 100.0, false},
    };
    // clang-format on
    for (const StartRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "start " << row.startMs << " loop " << row.loop);
        const ChannelId channel = play(audiotest::kToneHalfSecond, row.startMs, row.loop);
        EXPECT_NEAR(audio().position(channel), row.positionAtStart, kSlackMs);
        run(150.0);
        EXPECT_NEAR(audio().position(channel), row.positionAfter150, kSlackMs);
        EXPECT_EQ(audio().takeCompleted(),
                  row.completes ? std::vector<ChannelId>{channel} : std::vector<ChannelId>{});
        // Otherwise a channel still playing would end during a later row: the first one is at 400
        // and would reach 500 in the next run, adding its id to that row's completions.
        audio().stop(channel);
    }
}

// Covers a missing file and one that is not audio. The channel counts as playing until it is
// stopped, but it has no length: the start of 300 is ignored, the position stays 0, and even
// without a loop it never completes.
TEST_P(AudioContract, AFileThatFailsPlaysASilentChannelThatAnswersEveryCall) {
    for (const char* file : {audiotest::kMissing, audiotest::kNotAudio}) {
        SCOPED_TRACE(file);
        for (const bool loop : {false, true}) {
            const ChannelId channel = play(file, 300.0, loop);
            EXPECT_NE(channel, 0u);
            EXPECT_TRUE(audio().playing(channel));
            EXPECT_EQ(audio().position(channel), 0.0);
            audio().setVolume(channel, 0.3, -0.2);
            run(2000.0);
            EXPECT_EQ(audio().position(channel), 0.0);
            EXPECT_TRUE(audio().playing(channel));
            EXPECT_TRUE(audio().takeCompleted().empty());
            audio().stop(channel);
            EXPECT_FALSE(audio().playing(channel));
        }
    }
}

// 0 stands for no channel, so play must not return it, even for a file that fails.
TEST_P(AudioContract, IdsAreNeverZeroNorReusedAndNoChannelCallsDoNothing) {
    const ChannelId a = play(audiotest::kToneHalfSecond, 0.0, false);
    // Stopped before the next play, so that an id handed out again after a stop would show up as
    // equal.
    audio().stop(a);
    const ChannelId b = play(audiotest::kMissing, 0.0, false);
    const ChannelId c = play(audiotest::kToneHalfSecond, 0.0, true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);

    audio().stop(0);
    audio().setVolume(0, 0.0, 0.0);
    EXPECT_FALSE(audio().playing(0));
    EXPECT_EQ(audio().position(0), 0.0);
    // Larger than each of the three ids, so it matches none of the channels made here.
    const ChannelId unknown = a + b + c + 100;
    audio().stop(unknown);
    audio().setVolume(unknown, 0.0, 0.0);
    EXPECT_FALSE(audio().playing(unknown));
    EXPECT_EQ(audio().position(unknown), 0.0);
    run(100.0);
    // The calls with 0 and with the unknown id must not have touched the channel that is really
    // playing.
    EXPECT_TRUE(audio().playing(c));
    EXPECT_NEAR(audio().position(c), 100.0, kSlackMs);
}

TEST_P(AudioContract, GlobalVolumeStartsAtOneAndIsClamped) {
    EXPECT_EQ(audio().globalVolume(), 1.0);
    // Each row is the value set and the value read back: 2.0 is held to 1.0 and -1.0 to 0.0, while
    // 0.25 comes back unchanged.
    const double rows[][2] = {{0.0, 0.0}, {0.25, 0.25}, {2.0, 1.0}, {-1.0, 0.0}, {1.0, 1.0}};
    for (const auto& row : rows) {
        audio().setGlobalVolume(row[0]);
        EXPECT_EQ(audio().globalVolume(), row[1]) << "set " << row[0];
    }
}

// The mixer backend is listed twice because it has to keep the same contract for streams and for
// effects. The last function puts the case's name into the test's name in place of an index, so
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Backends, AudioContract,
    testing::Values(
        BackendCase{"Headless", [] { return std::make_unique<HeadlessBackend>(); }, SoundKind::Stream},
        BackendCase{"MixerStreams", [] { return std::make_unique<MixerBackend>(); }, SoundKind::Stream},
        BackendCase{"MixerEffects", [] { return std::make_unique<MixerBackend>(); }, SoundKind::Effect}),
    [](const testing::TestParamInfo<BackendCase>& row) { return row.param.name; });

} // namespace
