// Mp3Stream: decodes one MP3 file piece by piece into interleaved stereo float samples.
//
// A stream is opened at a start position and then read on demand: each read() decodes only as much
// of the file as it hands out (libmpg123 works one MPEG frame, ~1152 samples, at a time). Output is
// always stereo at the rate asked for: mono files are doubled, files at another rate go through
// libmpg123's own resampler. Encoder delay and padding are removed (gapless), so a loop restarts
// without a gap.
//
// Ownership: a stream owns its decoder handle and file; it is move-only. One thread at a time may use
// a stream (the mixer opens it on the game thread and reads it on the audio thread after that).
//
// Errors: a file that cannot be opened or whose first frame cannot be decoded gives a LoadError naming
// the file. Damage later in a file ends the pass early; it never crashes.
#pragma once

#include "engine/LoadError.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct mpg123_handle_struct;

namespace engine {

class Mp3Stream {
public:
    /// Samples per frame in everything a stream hands out: left, right.
    static constexpr int kChannels = 2;

    /// Where the MPEG frames of one file start, so that a later open can seek without reading up to
    /// the start position. Empty until filled by open().
    struct SeekIndex {
        std::vector<std::int64_t> offsets; // byte offset of every `step`-th frame
        std::int64_t step = 0;
        bool empty() const { return offsets.empty(); }
    };

    /// Opens `file` positioned at `startMs` (clamped to 0 .. the file's length), decoding to
    /// `sampleRate`. Decodes nothing beyond the first frame. Fails with a LoadError naming the file.
    /// Seeking reads the frame headers up to the start (about 2 ms per 30 s on our machines) unless
    /// `index` is given: a filled index makes the seek immediate; an empty one is filled (by reading
    /// all the headers once) when a seek is needed, for the next open of the same file.
    static Result<Mp3Stream> open(const std::filesystem::path& file, double startMs, int sampleRate,
                                  SeekIndex* index = nullptr);

    /// The longest sound the game has is a few minutes of song; a file that holds more than this (or a
    /// damaged one whose frames claim more) is refused rather than played for hours.
    static constexpr double kLongestSoundMs = 15 * 60 * 1000.0;

    /// What one walk over a file's frame headers tells, without decoding: its exact length, where its
    /// frames start (for seeking), and the length its header claimed.
    struct Probe {
        double durationMs = 0.0;
        double claimedMs = 0.0; ///< what the encoder's info frame (or the file's size) promised; 0 if nothing
        SeekIndex index;
        /// True when the header promised clearly more than the file holds (a file cut short).
        bool truncated() const { return claimedMs > durationMs * 1.02 + 50.0; }
    };

    /// Walks the frame headers of `file` (about 4 ms per minute of audio). A file longer than
    /// `longestMs` is a LoadError saying so.
    static Result<Probe> probe(const std::filesystem::path& file, double longestMs = kLongestSoundMs);

    /// The message for a file that holds less than it promised ("... is cut short ..."), naming it.
    static std::string cutShort(const std::filesystem::path& file, const Probe& probe);

    /// The exact length of `file` in milliseconds, found by walking the frame headers without decoding.
    static Result<double> probeDurationMs(const std::filesystem::path& file);

    /// The longest sound decodeAll() takes by default: two minutes, about 42 MB of samples at 44.1 kHz.
    static constexpr double kMaxDecodeAllMs = 120000.0;

    /// Decodes the whole of `file` into interleaved stereo at `sampleRate` (for short effects). A file
    /// that decodes to more than `maxMs` is a LoadError saying so; memory grows only with the audio
    /// actually decoded, whatever length the file's header claims.
    static Result<std::vector<float>> decodeAll(const std::filesystem::path& file, int sampleRate,
                                                double maxMs = kMaxDecodeAllMs);

    /// A whole sound decoded compactly: 16-bit samples, one channel when both sides are the same (a mono
    /// file), interleaved left-right otherwise. A quarter or half of the float stereo it decodes to.
    struct Pcm16 {
        std::vector<std::int16_t> samples;
        int channels = 2;
        std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
        std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
    };

    /// decodeAll() kept as Pcm16.
    static Result<Pcm16> decodeCompact(const std::filesystem::path& file, int sampleRate,
                                       double maxMs = kMaxDecodeAllMs);

    Mp3Stream(Mp3Stream&& other) noexcept;
    Mp3Stream& operator=(Mp3Stream&& other) noexcept;
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;
    ~Mp3Stream();

    /// Writes up to `frames` frames into `out` (2 floats per frame) and returns how many it wrote.
    /// With `loop`, the end of the file seeks back to 0 and reading goes on, so it fills the whole
    /// request unless the file holds no audio at all. Without it, fewer than `frames` means the end was
    /// reached, and ended() is true from then on.
    int read(float* out, int frames, bool loop);

    /// The position of the next frame read() hands out, in ms from the start of the file (back to 0
    /// once a loop restarts).
    double positionMs() const;

    /// The file's length in ms as its header tells it (exact for files with an encoder info frame,
    /// estimated otherwise); 0 if unknown.
    double durationMs() const;

    /// True once a non-looping read() has reached the end of the file.
    bool ended() const { return ended_; }

    int sampleRate() const { return sampleRate_; }

private:
    Mp3Stream(mpg123_handle_struct* handle, int sampleRate, std::int64_t lengthFrames);

    /// Decodes the next chunk into buffer_. False at the end of the file or on a decode error.
    bool refill();
    bool seekToFrame(std::int64_t frame);

    mpg123_handle_struct* handle_ = nullptr;
    int sampleRate_ = 0;
    std::int64_t lengthFrames_ = 0;   // from the header; 0 if unknown
    std::int64_t positionFrames_ = 0; // next frame handed out, within the current pass
    std::int64_t framesThisPass_ = 0; // frames handed out since the pass began
    bool passStartedAtZero_ = false;
    bool ended_ = false;
    std::vector<float> buffer_; // decoded, not yet handed out: [bufferPos_, bufferEnd_)
    std::size_t bufferPos_ = 0;
    std::size_t bufferEnd_ = 0;
};

} // namespace engine
