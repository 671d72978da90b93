/*
 * Writes small WAV files and reads their raw bytes back, checking the 44-byte header at fixed
 * offsets and the samples behind it. The little helpers decode little-endian numbers and
 * four-letter tags from those bytes without a bounds check, so the tests assert the size first.
 * The header is checked both after finish() and while the writer is still open.
 */
#include "engine/WavWriter.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::WavWriter;

// A file that can't be opened gives an empty vector, which the size asserts then catch.
std::vector<unsigned char> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) {
    // The top byte is widened to unsigned before its shift, since 0x80 and above would run into
    // the sign bit of an int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t u16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::int16_t s16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::int16_t>(u16(b, at));
}

std::string tag(const std::vector<unsigned char>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

std::filesystem::path tempFile(const char* name) {
    return std::filesystem::path(testing::TempDir()) / name;
}

TEST(WavWriter, WritesAStereoPcmHeaderAndClippedSixteenBitSamples) {
    const auto path = tempFile("wavwriter_header.wav");
    {
        // The inner scope destroys the writer before the file is read back.
        auto writer = WavWriter::create(path, 44100, 2);
        ASSERT_TRUE(writer.ok()) << writer.error().describe();
        const std::vector<float> first = {0.0f, 0.0f, 1.0f, -1.0f};
        const std::vector<float> second = {0.5f, 2.0f, -0.25f, -3.0f, 0.0001f, -0.0001f};
        writer.value().write(first.data(), 2);
        writer.value().write(second.data(), 3);
        EXPECT_EQ(writer.value().framesWritten(), 5);
        EXPECT_TRUE(writer.value().finish());
    }
    const auto b = readBytes(path);
    ASSERT_EQ(b.size(), 44u + 5 * 4);
    EXPECT_EQ(tag(b, 0), "RIFF");
    // The RIFF size leaves out its first 8 bytes: 64 - 8 = 56.
    EXPECT_EQ(u32(b, 4), 36u + 20);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(u16(b, 20), 1u); // PCM
    EXPECT_EQ(u16(b, 22), 2u); // channels
    EXPECT_EQ(u32(b, 24), 44100u);
    EXPECT_EQ(u32(b, 28), 44100u * 4);
    EXPECT_EQ(u16(b, 32), 4u);  // block align
    EXPECT_EQ(u16(b, 34), 16u); // bits
    EXPECT_EQ(tag(b, 36), "data");
    EXPECT_EQ(u32(b, 40), 20u);
    // Samples are clipped to ±1, scaled by 32767 and rounded: 0.5 gives 16383.5 and so 16384, and
    // -3.0 ends at -32767, not -32768.
    const std::vector<std::int16_t> expected = {0, 0, 32767, -32767, 16384, 32767, -8192, -32767, 3, -3};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s16(b, 44 + 2 * i), expected[i]) << "sample " << i;
    }
}

TEST(WavWriter, KeepsTheHeaderCurrentWhileStillRecording) {
    const auto path = tempFile("wavwriter_running.wav");
    auto writer = WavWriter::create(path, 8000, 2);
    ASSERT_TRUE(writer.ok());
    const std::vector<float> second(8000 * 2, 0.25f);
    writer.value().write(second.data(), 8000);
    const auto b = readBytes(path);
    // Only the header's presence is asserted, as finish() has not been called.
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(u32(b, 40), 8000u * 4);
    EXPECT_EQ(u32(b, 4), 36u + 8000 * 4);
}

TEST(WavWriter, AFileThatCannotBeCreatedIsAnErrorNamingIt) {
    const auto path = tempFile("no_such_folder") / "out.wav";
    const auto writer = WavWriter::create(path, 44100);
    ASSERT_FALSE(writer.ok());
    EXPECT_EQ(writer.error().file, path.string());
}

} // namespace
