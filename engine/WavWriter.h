// WavWriter: writes interleaved float samples to a 16-bit PCM WAV file, as they come.
//
// Used to record what a mixer plays so that outside tools (sox) can measure it. Samples are clipped
// to -1..1 and scaled by 32767. The header's sizes are brought up to date about once per second of
// audio and on finish(), so a file left behind by a killed process is still readable up to that point.
//
// Ownership: the writer owns its open file; it is move-only and finishes the file when destroyed.
// One thread at a time may use it.
#pragma once

#include "engine/LoadError.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

class WavWriter {
public:
    /// Creates (or truncates) `file` and writes a header for `channels` channels at `sampleRate`.
    /// Fails with a LoadError naming the file if it cannot be created.
    static Result<WavWriter> create(const std::filesystem::path& file, int sampleRate, int channels = 2);

    WavWriter(WavWriter&&) = default;
    WavWriter& operator=(WavWriter&&) = default;
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter();

    /// Appends `frames` frames (frames * channels interleaved samples). Does nothing once finished.
    void write(const float* samples, int frames);

    /// Writes the final sizes and closes the file. Returns false if any write failed. Later calls
    /// return the same answer and do nothing.
    bool finish();

    std::int64_t framesWritten() const { return frames_; }

private:
    WavWriter(std::ofstream out, int sampleRate, int channels);
    void writeSizes();

    std::ofstream out_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t framesAtLastSizes_ = 0;
    bool good_ = true;
    std::vector<char> bytes_; // reused conversion buffer
};

} // namespace engine
