/*
 * Runs synthetic stereo signals through the limiter and compares what comes out with what went in.
 * A signal is a function of frame and side; render turns it into an interleaved buffer and limited
 * passes a copy of that through in blocks. The limiter carries its gain from one block to the
 * next, so each case builds its own. The tests cover quiet sums, loud sums, the balance of the
 * sides, recovery after a burst, non-finite samples and the curve itself.
 */
#include "engine/Limiter.h"

#include "AudioTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using engine::Limiter;
using Signal = std::function<float(int frame, int side)>;

constexpr int kRate = audiotest::kRate;

// Calls the signal once for each side of each frame, left first, which is the interleaving the
// limiter takes.
std::vector<float> render(const Signal& signal, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        out[2 * i] = signal(i, 0);
        out[2 * i + 1] = signal(i, 1);
    }
    return out;
}

float sine(double amplitude, double hz, int frame) {
    return static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * frame / kRate));
}

// Runs the limiter over `in` in buffers of 1024 frames, as the mixer does.
std::vector<float> limited(std::vector<float> in, Limiter& limiter) {
    // The buffer came in by value, so the caller still has the untouched signal to compare with.
    // One second is 43 blocks of 1024 and a last one of 68 frames.
    const int frames = static_cast<int>(in.size() / 2);
    for (int done = 0; done < frames; done += 1024) {
        limiter.process(in.data() + static_cast<std::size_t>(done) * 2, std::min(1024, frames - done));
    }
    return in;
}

TEST(Limiter, ASumThatStaysUnderTheKneePassesSampleForSample) {
    struct Case {
        const char* name;
        Signal signal;
    };
    // The highest possible sum here is 0.89, as the two tones of the last case reach at most 0.5 +
    // 0.35 = 0.85.
    const Case cases[] = {
        {"silence", [](int, int) { return 0.0f; }},
        {"a quiet song", [](int i, int s) { return sine(0.3, s == 0 ? 220 : 330, i); }},
        {"a loud tone just under the knee", [](int i, int) { return sine(0.89, 440, i); }},
        {"music and a voice", [](int i, int) { return sine(0.5, 110, i) + sine(0.35, 1700, i); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Limiter limiter(kRate);
        const auto in = render(c.signal, kRate);
        // Exact comparison: even a gain a hair below 1 would alter samples and fail.
        EXPECT_EQ(limited(in, limiter), in);
        EXPECT_EQ(limiter.gain(), 1.0);
    }
}

TEST(Limiter, NoLoudSumReachesFullScale) {
    struct Case {
        const char* name;
        Signal signal;
    };
    // The sums go far past 1.0 in different ways: 1.74 for the doubled song, up to 12 for twenty
    // songs, a single frame of 40, and a constant level that never crosses zero.
    const Case cases[] = {
        {"the title song and its copy in step", [](int i, int) { return 2 * sine(0.87, 262, i); }},
        {"twenty songs",
         [](int i, int s) {
             float sum = 0;
             for (int k = 0; k < 20; ++k) {
                 // Adding the side makes the right tones 1 Hz higher, so the two sides drift apart
                 // and peak at different frames.
                 sum += sine(0.6, 110 + 37 * k + s, i);
             }
             return sum;
         }},
        {"a square wave at three times full scale", [](int i, int) { return (i / 50) % 2 ? 3.0f : -3.0f; }},
        {"one spike in quiet music", [](int i, int) { return i == kRate / 2 ? 40.0f : sine(0.2, 440, i); }},
        {"a landing over a loud song",
         [](int i, int) { return sine(0.8, 196, i) + (i > 20000 && i < 24000 ? sine(0.9, 80, i) : 0.0f); }},
        {"a held offset", [](int, int s) { return s == 0 ? 1.5f : -1.2f; }},
    };
    // The largest positive 16-bit sample as a fraction of 32768; staying below it leaves room for
    // conversion.
    const float fullScale16 = 32767.0f / 32768.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Limiter limiter(kRate);
        const auto out = limited(render(c.signal, kRate), limiter);
        for (std::size_t i = 0; i < out.size(); ++i) {
            ASSERT_LT(std::abs(out[i]), static_cast<float>(Limiter::kCeiling)) << "sample " << i;
        }
        EXPECT_LT(std::max(audiotest::peak(out, 0), audiotest::peak(out, 1)), fullScale16);
        // Without this lower bound, a limiter that simply turned everything down would pass.
        EXPECT_GT(std::max(audiotest::peak(out, 0), audiotest::peak(out, 1)), 0.9f) << "loud stays loud";
    }
}

// The left side peaks at 1.8 and the right at 0.45, a ratio of 4. Were each side limited alone,
// the right would pass untouched and the ratio would fall to about 2.
TEST(Limiter, BothSidesShareOneGainSoTheirBalanceIsKept) {
    Limiter limiter(kRate);
    const auto out =
        limited(render([](int i, int s) { return sine(s == 0 ? 1.8 : 0.45, 300, i); }, kRate), limiter);
    for (std::size_t i = 0; i < out.size(); i += 2) {
        // Near a zero crossing the quotient is mostly rounding error, or a division by zero, so
        // those frames are skipped.
        if (std::abs(out[i + 1]) > 0.05f) {
            ASSERT_NEAR(out[i] / out[i + 1], 4.0f, 1e-3f) << "frame " << i / 2;
        }
    }
}

TEST(Limiter, ASteadyLoudSumGetsASteadyGainAndQuietAfterABurstIsLeftAlone) {
    Limiter limiter(kRate);
    const int burstEnd = kRate / 2;
    auto in = render([&](int i, int) { return sine(i < burstEnd ? 1.6 : 0.3, 440, i); }, 2 * kRate);
    const auto out = limited(in, limiter);
    // Through the burst, after its first 10 ms, the gain moves by less than one per cent.
    double low = 1, high = 0;
    for (int i = kRate / 100; i < burstEnd; ++i) {
        // Only samples well away from zero give a usable gain when output is divided by input.
        if (std::abs(in[2 * i]) > 0.5f) {
            const double g = out[2 * i] / in[2 * i];
            low = std::min(low, g);
            high = std::max(high, g);
        }
    }
    EXPECT_LT((high - low) / high, 0.01) << "gain from " << low << " to " << high;
    // Shows that limiting took place, since a gain stuck at 1 would also be steady. Bringing 1.6
    // below 1.0 takes a gain under 0.625.
    EXPECT_LT(high, 0.7);
    // Within 300 ms after the burst the quiet tone passes unchanged again.
    for (int i = burstEnd + kRate * 3 / 10; i < 2 * kRate; ++i) {
        // Equality means the gain has come back to exactly 1, not merely close to it.
        ASSERT_EQ(out[2 * i], in[2 * i]) << "frame " << i;
    }
}

TEST(Limiter, ANonFiniteSampleBecomesSilenceAndLeavesTheGainAlone) {
    Limiter limiter(kRate);
    // Each frame pairs one bad sample with a good one: only the bad one turns to zero, and the
    // infinity must not count as a level that pulls the gain down.
    std::vector<float> in = {0.5f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(), 0.25f};
    limiter.process(in.data(), 2);
    EXPECT_EQ(in, (std::vector<float>{0.5f, 0.0f, 0.0f, 0.25f}));
    EXPECT_EQ(limiter.gain(), 1.0);
}

TEST(Limiter, TheKneeCurveIsContinuousRisingAndUnderTheCeiling) {
    EXPECT_EQ(Limiter::shaped(Limiter::kKnee), Limiter::kKnee);
    double last = 0;
    // Steps of five per cent from 0.01 to 100 cover both the straight part below the knee and the
    // bend far above it. The output must rise at each step, stay under the ceiling and never
    // exceed its input.
    for (double level = 0.01; level < 100; level *= 1.05) {
        const double s = Limiter::shaped(level);
        EXPECT_GT(s, last) << level;
        EXPECT_LT(s, Limiter::kCeiling) << level;
        EXPECT_LE(s, level) << level;
        last = s;
    }
}

} // namespace
