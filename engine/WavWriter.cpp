/*
 * Streams samples into a WAV file whose header is written first with a data size of zero and
 * patched in place as audio arrives. Each write converts to a reused byte buffer, appends it, and
 * now and then has the sizes rewritten; finishing does so a last time and closes the file. The
 * open state of the stream decides whether there is still anything to do, and one flag remembers a
 * failure from any step.
 */
#include "engine/WavWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr int kBytesPerSample = 2;
constexpr std::streamoff kRiffSizeOffset = 4;
constexpr std::streamoff kDataSizeOffset = 40;
// What follows the RIFF size field, samples apart: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of
// the data chunk's header.
constexpr std::uint32_t kHeaderBytesAfterRiffSize = 36;

// WAV fields are little-endian, so the bytes are split by hand and the result does not depend on
// the host's byte order.
void put16(std::ofstream& out, std::uint16_t value) {
    const std::array<char, 2> bytes{static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
    out.write(bytes.data(), bytes.size());
}

void put32(std::ofstream& out, std::uint32_t value) {
    const std::array<char, 4> bytes{static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff),
                                    static_cast<char>((value >> 16) & 0xff),
                                    static_cast<char>((value >> 24) & 0xff)};
    out.write(bytes.data(), bytes.size());
}

} // namespace

Result<WavWriter> WavWriter::create(const std::filesystem::path& file, int sampleRate, int channels) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        LoadError error;
        error.file = file.string();
        error.message = "cannot create the WAV file";
        return error;
    }
    const auto blockAlign = static_cast<std::uint16_t>(channels * kBytesPerSample);
    out.write("RIFF", 4);
    put32(out, kHeaderBytesAfterRiffSize);
    out.write("WAVEfmt ", 8);
    put32(out, 16); // fmt chunk size
    put16(out, 1);  // PCM
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, kBytesPerSample * 8);
    out.write("data", 4);
    put32(out, 0);
    return WavWriter(std::move(out), sampleRate, channels);
}

WavWriter::WavWriter(std::ofstream out, int sampleRate, int channels)
    : out_(std::move(out)), sampleRate_(sampleRate), channels_(channels) {}

// A moved-from writer holds a closed stream, so destroying it touches nothing.
WavWriter::~WavWriter() {
    finish();
}

void WavWriter::write(const float* samples, int frames) {
    if (!out_.is_open() || frames <= 0) {
        return;
    }
    const auto count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels_);
    bytes_.resize(count * kBytesPerSample);
    for (std::size_t i = 0; i < count; ++i) {
        const float clipped = std::clamp(samples[i], -1.0f, 1.0f);
        // Scaling by 32767 on both sides keeps full scale symmetric: -1 gives -32767. A sample of
        // 0.5 gives 16383.5, rounded to 16384 and stored as 0x00, 0x40.
        const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
        const auto bits = static_cast<std::uint16_t>(value);
        bytes_[2 * i] = static_cast<char>(bits & 0xff);
        bytes_[2 * i + 1] = static_cast<char>(bits >> 8);
    }
    out_.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    good_ = good_ && out_.good();
    frames_ += frames;
    if (frames_ - framesAtLastSizes_ >= sampleRate_) {
        writeSizes();
    }
}

bool WavWriter::finish() {
    if (out_.is_open()) {
        writeSizes();
        out_.close();
        good_ = good_ && !out_.fail();
    }
    return good_;
}

void WavWriter::writeSizes() {
    const auto dataBytes = static_cast<std::uint32_t>(frames_ * channels_ * kBytesPerSample);
    // The write position is put back afterwards; otherwise the next samples would overwrite the
    // file from just behind the header.
    const std::streampos end = out_.tellp();
    out_.seekp(kRiffSizeOffset);
    put32(out_, kHeaderBytesAfterRiffSize + dataBytes);
    out_.seekp(kDataSizeOffset);
    put32(out_, dataBytes);
    out_.seekp(end);
    good_ = good_ && out_.good();
    framesAtLastSizes_ = frames_;
}

} // namespace engine
