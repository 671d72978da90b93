/*
 * Plays streams and decoded clips through the mixer and checks the samples it writes along with
 * the positions and completions it reports. Nothing moves until mix is called, so a test sets up
 * channels, mixes a known number of frames and can then work out where each channel must stand.
 * Clips of one constant value turn gains into plain numbers, while clips that differ on each frame
 * expose dropped, repeated or swapped samples. One test mixes on a second thread while commands
 * arrive from the first. Sums above the knee also pass through the limiter, whose gain lasts
 * between buffers.
 */
#include "engine/Mixer.h"

#include "AudioTestSupport.h"
#include "CaseName.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

namespace {

using audiotest::fixtures;
using audiotest::framesOf;
using engine::ChannelId;
using engine::Mixer;
using engine::Mp3Stream;

// At 44100 Hz this is about 23.2 ms, the step in which gains ramp.
constexpr int kBuffer = 1024;

// Mixes the frames in pieces of the given size, the last one shorter if they do not divide evenly.
// Gain ramps and completions depend on where buffers begin, so some tests pass a size of their
// own.
std::vector<float> mixFrames(Mixer& mixer, int frames, int buffer = kBuffer) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    for (int done = 0; done < frames; done += buffer) {
        mixer.mix(out.data() + static_cast<std::size_t>(done) * 2, std::min(buffer, frames - done));
    }
    return out;
}

// Hands the opened stream over by move, ready to be given on to a mixer.
Mp3Stream openTone(const char* file, double startMs = 0.0) {
    auto stream = Mp3Stream::open(fixtures() / file, startMs, audiotest::kRate);
    EXPECT_TRUE(stream.ok());
    return std::move(stream.value());
}

// A clip that holds the same value on every sample makes every gain readable off the output.
std::shared_ptr<const std::vector<float>> constantClip(float value, int frames = 4 * kBuffer) {
    return std::make_shared<const std::vector<float>>(static_cast<std::size_t>(frames) * 2, value);
}

TEST(Mixer, PlaysAStreamAndPublishesItsPositionPerBuffer) {
    Mixer mixer(audiotest::kRate);
    const ChannelId song = mixer.playStream(openTone(audiotest::kToneOneSecond), false);
    // Starting a channel does not move it; only mixed frames do.
    EXPECT_EQ(mixer.position(song), 0.0);
    const auto out = mixFrames(mixer, 10 * kBuffer);
    // Ten buffers are 10240 frames, or about 232.2 ms.
    EXPECT_NEAR(mixer.position(song), 10 * kBuffer * 1000.0 / audiotest::kRate, 1e-6);
    EXPECT_TRUE(mixer.playing(song));
    EXPECT_NEAR(audiotest::peak(out, 0), 0.9f, 0.05f);
}

// Odd buffer sizes across a loop restart must neither drop nor repeat a frame.
TEST(Mixer, ReproducesTheDecodedSamplesAcrossBuffersAndLoopRestarts) {
    // One whole pass decoded in a single go serves as the reference for the buffered, looping
    // playback.
    auto decoded = Mp3Stream::decodeAll(fixtures() / audiotest::kToneHalfSecond, audiotest::kRate);
    ASSERT_TRUE(decoded.ok());
    Mixer mixer(audiotest::kRate);
    mixer.playStream(openTone(audiotest::kToneHalfSecond), true);
    // 1300 ms of a 500 ms tone holds two restarts, and buffers of 997 frames make them fall inside
    // a buffer instead of at its edge.
    const auto out = mixFrames(mixer, framesOf(1300.0), 997);
    const std::size_t pass = decoded.value().size();
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The pass length counts samples of both sides, so the remainder keeps left with left and
        // right with right.
        ASSERT_NEAR(out[i], decoded.value()[i % pass], 1e-3f) << "sample " << i;
    }
}

// One row of settings with the factor expected on each side. Pan only turns down the side it moves
// away from: volume 0.8 with pan 0.25 gives 0.8 * 0.75 = 0.6 on the left and 0.8 on the right.
// Values outside the range are clamped first, so volume 3, pan -7 and global 2 act as 1, -1 and 1.
struct GainCase {
    double volume;
    double pan;
    double global;
    float left;
    float right;
};

// Googletest finds this by its name and argument types and uses it to describe a failing row
// instead of dumping its bytes.
void PrintTo(const GainCase& row, std::ostream* out) {
    *out << "volume " << row.volume << " pan " << row.pan << " global " << row.global;
}

class MixerGainTest : public testing::TestWithParam<GainCase> {};

TEST_P(MixerGainTest, ScalesEachSideByVolumeBalanceAndGlobalVolume) {
    const auto clip = constantClip(0.5f);
    Mixer mixer(audiotest::kRate);
    const ChannelId channel = mixer.playClip(clip, 0.0, true);
    // Set before anything is mixed, so there is no earlier gain to ramp from and the very first
    // frame must already have the final one.
    mixer.setVolume(channel, GetParam().volume, GetParam().pan);
    mixer.setGlobalVolume(GetParam().global);
    const auto out = mixFrames(mixer, kBuffer);
    for (std::size_t i = 0; i < out.size(); i += 2) {
        ASSERT_FLOAT_EQ(out[i], 0.5f * GetParam().left) << "frame " << i / 2;
        ASSERT_FLOAT_EQ(out[i + 1], 0.5f * GetParam().right) << "frame " << i / 2;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Gains, MixerGainTest, testing::Values(
    GainCase{1.0, 0.0, 1.0, 1.0f, 1.0f},
    GainCase{0.0, 0.0, 1.0, 0.0f, 0.0f},
    GainCase{1.0, 0.0, 0.0, 0.0f, 0.0f},
    GainCase{0.5, 0.0, 1.0, 0.5f, 0.5f},
    GainCase{0.5, 0.0, 0.5, 0.25f, 0.25f},
    GainCase{1.0, -1.0, 1.0, 1.0f, 0.0f},
    GainCase{1.0, 1.0, 1.0, 0.0f, 1.0f},
    GainCase{1.0, -0.5, 1.0, 1.0f, 0.5f},
    GainCase{0.8, 0.25, 1.0, 0.6f, 0.8f},
    GainCase{3.0, -7.0, 2.0, 1.0f, 0.0f},
    GainCase{-1.0, 0.0, 1.0, 0.0f, 0.0f}),
    [](const testing::TestParamInfo<GainCase>& c) {
        // Googletest needs each generated name to be unique and made of letters, digits and
        // underscores, so every setting goes into it.
        return casename::join("volume", c.param.volume, "pan", c.param.pan, "global", c.param.global);
    });
// clang-format on

TEST(Mixer, AVolumeChangeRampsAcrossOneBufferThenHolds) {
    const auto clip = constantClip(0.5f);
    Mixer mixer(audiotest::kRate);
    const ChannelId channel = mixer.playClip(clip, 0.0, true);
    // Lets the channel sound at full gain for one buffer; without it the change below would be the
    // starting gain and no ramp would follow.
    mixFrames(mixer, kBuffer);
    mixer.setVolume(channel, 0.0, 0.0);
    const auto ramp = mixFrames(mixer, kBuffer);
    EXPECT_GT(ramp[0], 0.49f);
    // The left sample of the last frame: the ramp arrives at its target within the buffer, not in
    // the next.
    EXPECT_FLOAT_EQ(ramp[ramp.size() - 2], 0.0f);
    for (std::size_t i = 2; i < ramp.size(); i += 2) {
        // A strict fall from frame to frame rules out both a sudden step and a plateau.
        ASSERT_LT(ramp[i], ramp[i - 2]) << "frame " << i / 2;
    }
    const auto after = mixFrames(mixer, kBuffer);
    EXPECT_EQ(audiotest::peak(after, 0), 0.0f);
    EXPECT_EQ(audiotest::peak(after, 1), 0.0f);
}

TEST(Mixer, SumsChannelsAndLimitsTheSumBelowFullScale) {
    const auto high = constantClip(0.7f);
    const auto low = constantClip(-0.7f);
    const auto small = constantClip(0.2f);
    Mixer mixer(audiotest::kRate);
    const ChannelId a = mixer.playClip(high, 0.0, true);
    const ChannelId b = mixer.playClip(high, 0.0, true);
    const ChannelId c = mixer.playClip(small, 0.0, true);
    auto out = mixFrames(mixer, kBuffer);
    EXPECT_LT(out[0], 1.0f) << "a sum of 1.6 is limited, not clipped";
    EXPECT_GT(out[0], 0.95f);
    EXPECT_FLOAT_EQ(out[0], out[1]);
    // Leaves 0.7 + 0.2 = 0.9, which needs no limiting.
    mixer.stop(a);
    // The gain recovers gradually after the loud sum, so measuring at once would still read below
    // 0.9.
    mixFrames(mixer, audiotest::kRate / 2); // the limiter lets go
    out = mixFrames(mixer, kBuffer);
    EXPECT_FLOAT_EQ(out[0], 0.9f) << "a sum at the knee passes as it is";
    mixer.stop(b);
    mixer.stop(c);
    // Two clips at -0.7 sum to -1.4, which checks the negative side, and already on the first
    // frame of the buffer.
    mixer.playClip(low, 0.0, true);
    mixer.playClip(low, 0.0, true);
    out = mixFrames(mixer, kBuffer);
    EXPECT_GT(out[1], -1.0f);
    EXPECT_LT(out[1], -0.95f);
}

TEST(Mixer, AStoppedChannelFallsSilentAtOnceAndKeepsItsPosition) {
    Mixer mixer(audiotest::kRate);
    const ChannelId song = mixer.playStream(openTone(audiotest::kToneOneSecond), true);
    mixFrames(mixer, 5 * kBuffer);
    // Read before the stop, so any movement caused by the stop itself would show too.
    const double where = mixer.position(song);
    mixer.stop(song);
    const auto out = mixFrames(mixer, 2 * kBuffer);
    EXPECT_EQ(audiotest::peak(out, 0), 0.0f);
    EXPECT_EQ(mixer.position(song), where);
    EXPECT_FALSE(mixer.playing(song));
    // A stopped channel was cut off and did not end, so it is not reported as completed.
    EXPECT_TRUE(mixer.takeCompleted().empty());
}

TEST(Mixer, AClipEndingMidBufferCompletesInThatBufferAtItsLength) {
    // 1500 frames are one full buffer of 1024 and 476 frames of the next, so frame 475 of the
    // second buffer is the last to sound and frame 476 is silent.
    const auto clip = constantClip(0.5f, 1500);
    Mixer mixer(audiotest::kRate);
    const ChannelId effect = mixer.playClip(clip, 0.0, false);
    auto out = mixFrames(mixer, kBuffer);
    EXPECT_TRUE(mixer.takeCompleted().empty());
    out = mixFrames(mixer, kBuffer);
    EXPECT_EQ(mixer.takeCompleted(), std::vector<ChannelId>{effect});
    EXPECT_FLOAT_EQ(out[2 * (1500 - kBuffer - 1)], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * (1500 - kBuffer)], 0.0f);
    // The position stops at the clip's 1500 frames, about 34 ms, not at the end of the buffer it
    // ended in.
    EXPECT_NEAR(mixer.position(effect), 1500 * 1000.0 / audiotest::kRate, 1e-6);
}

TEST(Mixer, CompletionsComeOutInTheOrderTheChannelsEnded) {
    const auto shortClip = constantClip(0.1f, 100);
    const auto longClip = constantClip(0.1f, 3000);
    Mixer mixer(audiotest::kRate);
    // The long clip starts first but ends in the third buffer, while the short one ends in the
    // first, so order of starting and order of ending differ.
    const ChannelId late = mixer.playClip(longClip, 0.0, false);
    const ChannelId early = mixer.playClip(shortClip, 0.0, false);
    std::vector<ChannelId> completed;
    for (int i = 0; i < 4; ++i) {
        mixFrames(mixer, kBuffer);
        // Each call hands over only what has ended since the last one, so the ids are gathered
        // across buffers.
        for (const ChannelId id : mixer.takeCompleted()) {
            completed.push_back(id);
        }
    }
    EXPECT_EQ(completed, (std::vector<ChannelId>{early, late}));
}

// The game thread plays, retunes and stops channels while the audio thread mixes. Every stopped
// channel must stay frozen where it was stopped however much more gets mixed.
TEST(Mixer, CommandsFromTheGameThreadWhileMixingKeepStoppedChannelsFrozen) {
    // Quiet on purpose: the hundred channels left looping add up to at most about 1.0.
    const auto clip = constantClip(0.01f, 20 * kBuffer);
    Mixer mixer(audiotest::kRate);
    std::atomic<bool> running{true};
    std::thread audioThread([&] {
        std::vector<float> out(kBuffer * 2);
        while (running) {
            mixer.mix(out.data(), kBuffer);
            for (const float sample : out) {
                ASSERT_LE(std::abs(sample), 1.0f);
            }
        }
    });
    std::vector<std::pair<ChannelId, double>> stopped;
    for (int i = 0; i < 200; ++i) {
        const ChannelId channel = mixer.playClip(clip, 0.0, true);
        // Cycles through volumes from 0 to 0.9 and pans of -1, 0 and 1, so gains keep changing
        // under the mixing thread.
        mixer.setVolume(channel, (i % 10) / 10.0, (i % 3) - 1.0);
        if (i % 2 == 0) {
            mixer.stop(channel);
            // The position is read after the stop, as the other thread could still move the
            // channel on before it.
            stopped.emplace_back(channel, mixer.position(channel));
        }
        std::this_thread::yield();
    }
    running = false;
    // Joining first means the buffers below are mixed by this thread alone.
    audioThread.join();
    mixFrames(mixer, 4 * kBuffer);
    for (const auto& [channel, where] : stopped) {
        EXPECT_FALSE(mixer.playing(channel));
        EXPECT_EQ(mixer.position(channel), where);
    }
    // The remaining channels loop and the others were stopped, so none has ended.
    EXPECT_TRUE(mixer.takeCompleted().empty());
}

} // namespace

namespace {

// A channel whose source comes 300 ms late plays silence meanwhile and then exactly what it would have
// played had it started on time: its sound never slips against the game.
TEST(Mixer, ALateSourceStartsWhereItWouldBeHadItStartedOnTime) {
    const auto path = fixtures() / audiotest::kToneOneSecond;
    const auto whole = Mp3Stream::decodeAll(path, audiotest::kRate);
    const auto compact = Mp3Stream::decodeCompact(path, audiotest::kRate);
    ASSERT_TRUE(whole.ok());
    ASSERT_TRUE(compact.ok());
    const auto pcm = std::make_shared<const Mp3Stream::Pcm16>(compact.value());
    for (const bool asStream : {false, true}) {
        SCOPED_TRACE(asStream ? "stream" : "compact clip");
        Mixer mixer(audiotest::kRate);
        // Starts a channel at 100 ms that has no sound yet; its place still moves on with each
        // buffer.
        const ChannelId late = mixer.playPending(100.0, false);
        const auto before = mixFrames(mixer, 13 * kBuffer);
        EXPECT_EQ(audiotest::peak(before, 0), 0.0f);
        // Thirteen buffers are 13312 frames, about 301.9 ms, so the sound is due at about 401.9
        // ms.
        const double due = 100.0 + 13 * kBuffer * 1000.0 / audiotest::kRate;
        EXPECT_NEAR(mixer.pendingStartMs(late), due, 1e-6);
        if (asStream) {
            mixer.supply(late, openTone(audiotest::kToneOneSecond)); // opened at 0, behind the channel
        } else {
            mixer.supply(late, pcm);
        }
        const auto after = mixFrames(mixer, 4 * kBuffer);
        // The due time as a frame number: 4410 for the first 100 ms and 13312 mixed since, which
        // makes 17722.
        const auto first = static_cast<std::size_t>(std::llround(due * audiotest::kRate / 1000.0));
        float worst = 0.0f;
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Compares each sample with the full decode from the due frame on, so being late by
            // even one frame would show.
            worst = std::max(worst, std::abs(after[i] - whole.value()[2 * first + i]));
        }
        // The compact clip was rounded to 16 bits, which can shift a sample by some 3e-5, so it
        // gets a wider tolerance than the stream.
        EXPECT_LT(worst, asStream ? 1e-6f : 1e-4f);
        EXPECT_NEAR(mixer.position(late), due + 4 * kBuffer * 1000.0 / audiotest::kRate, 0.05);
    }
}

} // namespace

// The three decoded sources (float stereo, 16-bit stereo, 16-bit mono) each played looping with odd
// buffers across two restarts, then once to an end that falls on a buffer's last frame: every frame in
// its place, each side its own, and the one-shot over in the buffer it ended in.
TEST(Mixer, DecodedClipsOfEachKindPlayEveryFrameLoopedAndEndOnTheirLastBuffer) {
    // Each frame has its own value and the right side has another sign and slope, so a dropped,
    // repeated or swapped sample cannot match. The largest value, 700 * 40 = 28000, fits 16 bits
    // and plays at about 0.85, low enough to escape the limiter.
    constexpr int kFrames = 700;
    constexpr float kStep = 1.0f / 32767.0f;
    auto left = [](int i) { return float(i + 1) * 40 * kStep; };
    auto right = [](int i) { return -float(i + 3) * 20 * kStep; };
    std::vector<float> stereo;
    auto wide = std::make_shared<Mp3Stream::Pcm16>();
    auto mono = std::make_shared<Mp3Stream::Pcm16>();
    mono->channels = 1;
    for (int i = 0; i < kFrames; ++i) {
        stereo.insert(stereo.end(), {left(i), right(i)});
        wide->samples.insert(wide->samples.end(), {std::int16_t((i + 1) * 40), std::int16_t(-(i + 3) * 20)});
        mono->samples.push_back(std::int16_t((i + 1) * 40));
    }
    const auto floats = std::make_shared<const std::vector<float>>(stereo);
    // Wraps the different clip types behind one call, so the same checks run over each of them.
    struct Kind {
        const char* name;
        std::function<ChannelId(Mixer&, bool)> play;
        bool mono;
    };
    const Kind kinds[] = {
        {"float stereo", [&](Mixer& m, bool loop) { return m.playClip(floats, 0.0, loop); }, false},
        {"16-bit stereo", [&](Mixer& m, bool loop) { return m.playClip(wide, 0.0, loop); }, false},
        {"16-bit mono", [&](Mixer& m, bool loop) { return m.playClip(mono, 0.0, loop); }, true},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Mixer looped(audiotest::kRate);
        const ChannelId loop = kind.play(looped, true);
        // 1700 frames hold restarts at 700 and 1400, neither of which is a multiple of 333, so
        // both fall inside a buffer.
        const auto out = mixFrames(looped, 2 * kFrames + 300, 333);
        for (int f = 0; f < 2 * kFrames + 300; ++f) {
            const int i = f % kFrames;
            ASSERT_NEAR(out[2 * f], left(i), 1e-6f) << "frame " << f;
            // A mono clip has to sound the same on both sides.
            ASSERT_NEAR(out[2 * f + 1], kind.mono ? left(i) : right(i), 1e-6f) << "frame " << f;
        }
        EXPECT_TRUE(looped.playing(loop));
        EXPECT_TRUE(looped.takeCompleted().empty());

        Mixer once(audiotest::kRate);
        const ChannelId shot = kind.play(once, false);
        // Two buffers of 350 frames use up the clip exactly. No silent frame follows to reveal the
        // end, yet it must be reported now and not one buffer later.
        mixFrames(once, 2 * (kFrames / 2), kFrames / 2);
        EXPECT_EQ(once.takeCompleted(), std::vector<ChannelId>{shot}) << "over in its last buffer";
        EXPECT_NEAR(once.position(shot), kFrames * 1000.0 / audiotest::kRate, 1e-6);
    }
}
