// Small helpers shared by the audio tests: where the fixture files are, and measurements of
// interleaved stereo buffers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace audiotest {

constexpr int kRate = 44100;

// Fixtures: a 1 s 440 Hz tone (44100 Hz stereo), a 0.5 s 440 Hz tone (22050 Hz mono), and a text
// file named like an MP3. The tones peak at 0.9.
inline std::filesystem::path fixtures() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}
inline constexpr const char* kToneOneSecond = "tone_1s.mp3";
inline constexpr const char* kToneHalfSecond = "tone_0_5s_22k_mono.mp3";
inline constexpr const char* kNotAudio = "not_audio.mp3";
inline constexpr const char* kMissing = "no_such_sound.mp3";

inline int framesOf(double ms) {
    return static_cast<int>(std::lround(ms * kRate / 1000.0));
}

/// The largest magnitude on one side (0 left, 1 right) of interleaved stereo.
inline float peak(const std::vector<float>& stereo, int side) {
    float best = 0.0f;
    for (std::size_t i = static_cast<std::size_t>(side); i < stereo.size(); i += 2) {
        best = std::max(best, std::abs(stereo[i]));
    }
    return best;
}

/// Sign changes per second on the left side: twice the frequency of a pure tone.
inline double crossingsPerSecond(const std::vector<float>& stereo) {
    int crossings = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2) {
        if ((stereo[i - 2] < 0.0f) != (stereo[i] < 0.0f)) {
            ++crossings;
        }
    }
    return crossings * static_cast<double>(kRate) / static_cast<double>(stereo.size() / 2);
}

} // namespace audiotest
