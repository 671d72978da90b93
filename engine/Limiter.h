// Limiter: keeps the mixer's summed output inside full scale without touching what is already quiet.
//
// One stereo-linked gain rides on the sum. An envelope follows the louder side's peak: it jumps up at
// once to any sample above it (no look-ahead, so no delay) and falls back exponentially with the
// release time. The gain maps the envelope through a soft-knee curve: 1 up to the knee (a sum that
// never rises above it passes unchanged, sample for sample), then a smooth bend that approaches the
// ceiling and never reaches it. As the envelope is never below the sample it scales, every output
// sample stays below the ceiling, so the sum never clips. A steady loud sum gets a steady gain (the
// release is far longer than a waveform's period), and after a loud burst the gain returns to 1 within
// a few release times.
//
// Owned by the Mixer and run on the audio thread; it keeps only its envelope between calls.
#pragma once

namespace engine {

class Limiter {
public:
    static constexpr double kKnee = 0.9;     ///< the level below which the gain is exactly 1
    static constexpr double kCeiling = 0.99; ///< no output sample reaches this
    static constexpr double kReleaseMs = 150.0;

    explicit Limiter(int sampleRate);

    /// Limits `frames` frames of interleaved stereo in place.
    void process(float* interleaved, int frames);

    /// The gain applied to the last frame processed (1 when nothing has been limited).
    double gain() const { return gain_; }

    /// The soft-knee curve: the level an envelope of `level` is brought to.
    static double shaped(double level);

private:
    double release_; ///< the envelope's factor per frame while it falls
    double envelope_ = 0.0;
    double gain_ = 1.0;
};

} // namespace engine
