/*
 * Checks MP3 decoding by holding its ways in against each other: streams read in pieces, whole
 * decodes to float or 16-bit samples, and probes of the length. The whole float decode from
 * position 0 is the reference for seeking, looping and the compact form. Float samples are
 * interleaved left and right, so a buffer holds two floats for each frame that a read counts. A
 * value is read only after ok() has been asserted. Tests that alter the tone's bytes write a copy
 * to the temp folder and delete it before judging the result.
 */
#include "engine/Mp3Stream.h"

#include "AudioTestSupport.h"
#include "CaseName.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using audiotest::fixtures;
using audiotest::framesOf;
using engine::Mp3Stream;

TEST(Mp3Stream, StreamsAToneInPiecesUntilItEnds) {
    auto stream = Mp3Stream::open(fixtures() / audiotest::kToneOneSecond, 0.0, audiotest::kRate);
    ASSERT_TRUE(stream.ok()) << stream.error().describe();
    std::vector<float> piece(1024 * 2);
    int total = 0;
    int got = 0;
    // A short read marks the end, so a full one must leave ended() false. At 44100 Hz the tone
    // gives 43 full reads (44032 frames) and a last one of 68, which the line after the loop adds.
    while ((got = stream.value().read(piece.data(), 1024, false)) == 1024) {
        total += got;
        EXPECT_FALSE(stream.value().ended());
    }
    total += got;
    EXPECT_TRUE(stream.value().ended());
    EXPECT_EQ(total, framesOf(1000.0));
    EXPECT_NEAR(stream.value().positionMs(), 1000.0, 0.05);
    // Reading on after the end is allowed and gives 0 frames.
    EXPECT_EQ(stream.value().read(piece.data(), 1024, false), 0);
}

struct ToneCase {
    const char* file;
    double lengthMs;
};

// gtest finds this by argument-dependent lookup and prints the file name for a failing row instead
// of the struct's raw bytes.
void PrintTo(const ToneCase& row, std::ostream* out) {
    *out << row.file;
}

// Shared by two parameterized tests, this one and the compact decode near the end; both run for
// each row of the Fixtures suite.
class Mp3ToneTest : public testing::TestWithParam<ToneCase> {};

// Both files come out as 44100 Hz stereo whatever their own format, at their true (gapless) length.
TEST_P(Mp3ToneTest, DecodesToTheTrueLengthAndPitchAtTheMixerRate) {
    const auto path = fixtures() / GetParam().file;
    auto samples = Mp3Stream::decodeAll(path, audiotest::kRate);
    ASSERT_TRUE(samples.ok()) << samples.error().describe();
    EXPECT_EQ(samples.value().size() / 2, static_cast<std::size_t>(framesOf(GetParam().lengthMs)));
    // The crossing rate stands for the pitch: samples passed on at half the mixer rate without
    // resampling would double it to 1760, far outside the tolerance.
    EXPECT_NEAR(audiotest::crossingsPerSecond(samples.value()), 880.0, 10.0);
    // Each side is measured by itself, so the mono file must fill both left and right.
    EXPECT_NEAR(audiotest::peak(samples.value(), 0), 0.9f, 0.05f);
    EXPECT_NEAR(audiotest::peak(samples.value(), 1), 0.9f, 0.05f);

    // The probe and the opened stream must agree with the decoded length to 0.05 ms, about two
    // frames at 44100 Hz.
    auto probed = Mp3Stream::probeDurationMs(path);
    ASSERT_TRUE(probed.ok());
    EXPECT_NEAR(probed.value(), GetParam().lengthMs, 0.05);
    auto stream = Mp3Stream::open(path, 0.0, audiotest::kRate);
    ASSERT_TRUE(stream.ok());
    EXPECT_NEAR(stream.value().durationMs(), GetParam().lengthMs, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Mp3ToneTest,
                         testing::Values(ToneCase{audiotest::kToneOneSecond, 1000.0},
                                         ToneCase{audiotest::kToneHalfSecond, 500.0}),
                         [](const testing::TestParamInfo<ToneCase>& c) {
                             // gtest takes only letters, digits and underscores in a case name, so
                             // the file name with its dot can't be used raw.
                             return casename::join(c.param.file);
                         });

// A requested start and the position it must come to once held between 0 and the file's length.
struct StartCase {
    double startMs;
    double expectedStartMs;
};

void PrintTo(const StartCase& row, std::ostream* out) {
    *out << "start " << row.startMs << " ms";
}

class Mp3StartTest : public testing::TestWithParam<StartCase> {};

// Each start is opened three ways: reading up to it, filling a seek index on the way, and seeking
// through that filled index. All three must land on the same sample.
TEST_P(Mp3StartTest, OpensAtTheStartPositionClampedToTheFile) {
    const auto path = fixtures() / audiotest::kToneOneSecond;
    auto whole = Mp3Stream::decodeAll(path, audiotest::kRate);
    ASSERT_TRUE(whole.ok());
    // Declared outside the loop because the passes share it: the second fills it and the third
    // seeks through it. The plain pass gets a null pointer.
    Mp3Stream::SeekIndex index;
    for (const char* way : {"plain", "filling the index", "through the index"}) {
        SCOPED_TRACE(way);
        const bool indexed = std::string(way) != "plain";
        auto stream = Mp3Stream::open(path, GetParam().startMs, audiotest::kRate, indexed ? &index : nullptr);
        ASSERT_TRUE(stream.ok());
        EXPECT_NEAR(stream.value().positionMs(), GetParam().expectedStartMs, 0.05);

        // Room for 1100 ms is more than the file holds, so the read runs short and its count tells
        // how much was left. From 250 ms, 11025 frames are skipped and 33075 come back; from 5000
        // ms the start is clamped to the end and 0 come back, so no sample is compared.
        std::vector<float> rest(static_cast<std::size_t>(framesOf(1100.0)) * 2);
        const int got = stream.value().read(rest.data(), framesOf(1100.0), false);
        const int skipped = framesOf(GetParam().expectedStartMs);
        ASSERT_EQ(got, framesOf(1000.0) - skipped);
        // The seek is sample-exact: what follows is what a decode from 0 has at that point.
        for (int i = 0; i < std::min(got, 64) * 2; ++i) {
            ASSERT_NEAR(rest[static_cast<std::size_t>(i)],
                        whole.value()[static_cast<std::size_t>(skipped * 2 + i)], 1e-3f)
                << "sample " << i;
        }
    }
    // Starts at or below 0 have nothing to skip and must leave the index empty. The start past the
    // end still has to fill it.
    EXPECT_EQ(index.empty(), GetParam().startMs <= 0.0);
}

INSTANTIATE_TEST_SUITE_P(Starts, Mp3StartTest,
                         testing::Values(StartCase{0.0, 0.0}, StartCase{250.0, 250.0},
                                         StartCase{999.0, 999.0}, StartCase{-40.0, 0.0},
                                         StartCase{5000.0, 1000.0}),
                         [](const testing::TestParamInfo<StartCase>& c) {
                             return casename::join("from", c.param.startMs, "ms");
                         });

// Asks a 500 ms file for 1200 ms: two whole passes and 200 ms of a third, which is why the
// position reads 200 and not 1200.
TEST(Mp3Stream, LoopingGoesOnFromTheStartWithoutEndingOrAGap) {
    const auto path = fixtures() / audiotest::kToneHalfSecond;
    auto whole = Mp3Stream::decodeAll(path, audiotest::kRate);
    auto stream = Mp3Stream::open(path, 0.0, audiotest::kRate);
    ASSERT_TRUE(whole.ok());
    ASSERT_TRUE(stream.ok());
    const int frames = framesOf(1200.0);
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    EXPECT_EQ(stream.value().read(out.data(), frames, true), frames);
    EXPECT_FALSE(stream.value().ended());
    EXPECT_NEAR(stream.value().positionMs(), 200.0, 0.05);
    // The second and third passes repeat the first sample for sample.
    const std::size_t pass = whole.value().size();
    // The modulus counts floats, and a pass has an even number of them, so left stays on left.
    // Silence or a lost frame at a join would shift the samples after it and show up here.
    for (std::size_t i = 0; i < out.size(); ++i) {
        ASSERT_NEAR(out[i], whole.value()[i % pass], 1e-3f) << "sample " << i;
    }
}

class Mp3BrokenTest : public testing::TestWithParam<const char*> {};

// Runs the three entry points on the same bad path. The asserts on ok() come first because the
// error is looked into afterwards.
TEST_P(Mp3BrokenTest, AFileThatCannotBeDecodedGivesAnErrorNamingIt) {
    const auto path = fixtures() / GetParam();
    const auto opened = Mp3Stream::open(path, 0.0, audiotest::kRate);
    const auto decoded = Mp3Stream::decodeAll(path, audiotest::kRate);
    const auto probed = Mp3Stream::probeDurationMs(path);
    ASSERT_FALSE(opened.ok());
    ASSERT_FALSE(decoded.ok());
    ASSERT_FALSE(probed.ok());
    EXPECT_EQ(opened.error().file, path.string());
    EXPECT_NE(opened.error().describe().find(GetParam()), std::string::npos);
    EXPECT_FALSE(opened.error().message.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, Mp3BrokenTest, testing::Values(audiotest::kMissing, audiotest::kNotAudio),
                         [](const testing::TestParamInfo<const char*>& c) {
                             return casename::join(c.param);
                         });

TEST(Mp3Stream, AHeaderThatClaimsBillionsOfFramesSizesNothingFromTheClaim) {
    // The encoder's info frame of the 1 s tone counts its MPEG frames at bytes 0x2c..0x2f.
    std::ifstream in(fixtures() / audiotest::kToneOneSecond, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards the offsets used next: the tag stands at 0x24, its flags take four bytes, and the
    // count follows at 0x2c. A re-encoded fixture with another layout stops here instead of having
    // the wrong bytes overwritten.
    ASSERT_EQ(bytes.substr(0x24, 4), "Info");
    // The count is big-endian, so this makes it 2147483647, the largest signed 32-bit value. The
    // literal has no zero byte, which would end it early.
    bytes.replace(0x2c, 4, "\x7f\xff\xff\xff");
    const auto path =
        std::filesystem::temp_directory_path() / ("trendle-claims-" + std::to_string(::getpid()) + ".mp3");
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the decoder opens it.
    std::ofstream(path, std::ios::binary) << bytes;

    const auto decoded = Mp3Stream::decodeAll(path, audiotest::kRate);
    // Removed before the asserts, since a failing ASSERT returns from the test and would leave the
    // file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
    EXPECT_LE(decoded.value().size() / 2, static_cast<std::size_t>(framesOf(1100.0)));
    EXPECT_GE(decoded.value().size() / 2, static_cast<std::size_t>(framesOf(900.0)));
}

// A damaged file of a kilobyte whose info frame claims 1.6 billion MPEG frames (years of sound): believed,
// the claim kept the decoder busy for a minute at each open. It is not believed, so what the file is
// said to hold is what its frames hold.
TEST(Mp3Stream, AnInfoFrameClaimingMoreThanAnySoundIsNotBelieved) {
    const auto path = fixtures() / "info_frame_claims_years.mp3";
    const auto probed = Mp3Stream::probe(path);
    ASSERT_TRUE(probed.ok()) << probed.error().describe();
    EXPECT_LT(probed.value().claimedMs, 1000.0);
    EXPECT_LT(probed.value().durationMs, 1000.0);
    const auto decoded = Mp3Stream::decodeAll(path, audiotest::kRate);
    // Either outcome of the decode is accepted for this file; a failure has only to name it.
    if (!decoded.ok()) {
        EXPECT_EQ(decoded.error().file, path.string());
    }
}

// The cap is inclusive: the 1000 ms tone is refused at 500 ms but decoded in full at 1000 ms. The
// cap is given in milliseconds and the message tells it in seconds.
TEST(Mp3Stream, DecodingWholeStopsAtTheCapWithAMessage) {
    const auto path = fixtures() / audiotest::kToneOneSecond;
    const auto capped = Mp3Stream::decodeAll(path, audiotest::kRate, 500.0);
    ASSERT_FALSE(capped.ok());
    EXPECT_EQ(capped.error().describe(),
              path.string() + ": the sound is longer than 0.5 s, too long to decode whole");
    const auto exact = Mp3Stream::decodeAll(path, audiotest::kRate, 1000.0);
    ASSERT_TRUE(exact.ok()) << exact.error().describe();
    EXPECT_EQ(exact.value().size() / 2, static_cast<std::size_t>(framesOf(1000.0)));
}

} // namespace

namespace {

// The first half of the 1 s tone's bytes: a file cut short, whose info frame still promises 1 s.
std::filesystem::path halfOfTheTone() {
    std::ifstream in(fixtures() / audiotest::kToneOneSecond, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto path =
        std::filesystem::temp_directory_path() / ("trendle-half-" + std::to_string(::getpid()) + ".mp3");
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    // Deleting the file is left to the caller.
    return path;
}

TEST(Mp3Stream, AProbeTellsTheTrueLengthAFileCutShortAndRefusesOneLongerThanAnySound) {
    const auto whole = Mp3Stream::probe(fixtures() / audiotest::kToneOneSecond);
    ASSERT_TRUE(whole.ok());
    EXPECT_NEAR(whole.value().durationMs, 1000.0, 0.05);
    EXPECT_FALSE(whole.value().truncated());

    const auto path = halfOfTheTone();
    const auto half = Mp3Stream::probe(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(half.ok()) << half.error().describe();
    // Half the bytes is only roughly half the sound, so the window is wide: 500 ms give or take
    // 150.
    EXPECT_GT(half.value().durationMs, 350.0);
    EXPECT_LT(half.value().durationMs, 650.0);
    EXPECT_TRUE(half.value().truncated());
    // The file is already deleted here, so the message has to come from the path and the probe's
    // result alone.
    EXPECT_NE(Mp3Stream::cutShort(path, half.value()).find(path.string() + ": the file is cut short"),
              std::string::npos);

    const auto tooLong = Mp3Stream::probe(fixtures() / audiotest::kToneOneSecond, 900.0);
    ASSERT_FALSE(tooLong.ok());
    EXPECT_NE(tooLong.error().describe().find("longer than 0.9 s"), std::string::npos)
        << tooLong.error().describe();
}

TEST_P(Mp3ToneTest, DecodesCompactlyToWhatTheFloatDecodeHolds) {
    const auto path = fixtures() / GetParam().file;
    const auto floats = Mp3Stream::decodeAll(path, audiotest::kRate);
    const auto compact = Mp3Stream::decodeCompact(path, audiotest::kRate);
    ASSERT_TRUE(floats.ok());
    ASSERT_TRUE(compact.ok());
    const Mp3Stream::Pcm16& pcm = compact.value();
    ASSERT_EQ(pcm.frames(), floats.value().size() / 2);
    if (std::string(GetParam().file) == audiotest::kToneHalfSecond) {
        EXPECT_EQ(pcm.channels, 1) << "a mono file keeps one channel";
    }
    float worst = 0.0f;
    for (std::size_t i = 0; i < floats.value().size(); ++i) {
        const std::size_t frame = i / 2;
        // For a mono result both float sides are held against the one stored sample. Float 7 is
        // frame 3, right side: index 7 in stereo samples, index 3 in mono ones.
        const int side = pcm.channels == 1 ? 0 : static_cast<int>(i % 2);
        const float back = pcm.samples[frame * std::size_t(pcm.channels) + std::size_t(side)] / 32767.0f;
        worst = std::max(worst, std::abs(back - floats.value()[i]));
    }
    // The bound is one 16-bit step, while rounding to the nearest costs at most half a step.
    EXPECT_LT(worst, 1.0f / 32767.0f);
}

} // namespace
