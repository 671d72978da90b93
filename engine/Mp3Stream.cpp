#include "engine/Mp3Stream.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mpg123.h>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Floats decoded per refill: a little over two MPEG frames of stereo.
constexpr std::size_t kChunkFloats = 4096;
// A read that yields nothing this many times in a row is treated as the end of the pass.
constexpr int kMaxEmptyReads = 8;
// How far the decoder looks for the next frame after a bad one.
constexpr long kResyncLimitBytes = 4096;

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};
using HandlePtr = std::unique_ptr<mpg123_handle, HandleDeleter>;

LoadError decodeError(const std::filesystem::path& file, std::string message) {
    LoadError error;
    error.file = file.string();
    error.message = std::move(message);
    return error;
}

// The decoder reads through stdio's buffer: looking for the next frame in a damaged file it reads byte by
// byte, which straight from the file would cost a system call a byte (seconds for a few KB of junk).
mpg123_ssize_t readFile(void* file, void* buffer, std::size_t bytes) {
    auto* in = static_cast<FILE*>(file);
    const std::size_t got = std::fread(buffer, 1, bytes, in);
    return got == 0 && std::ferror(in) != 0 ? -1 : static_cast<mpg123_ssize_t>(got);
}

off_t seekFile(void* file, off_t offset, int whence) {
    auto* in = static_cast<FILE*>(file);
    return fseeko(in, offset, whence) == 0 ? ftello(in) : off_t(-1);
}

void closeFile(void* file) {
    std::fclose(static_cast<FILE*>(file));
}

// How much of a file's head is searched for an encoder's info frame: an ID3v2 tag's size is skipped.
constexpr std::size_t kInfoSearchBytes = 8192;

std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The length in ms that an encoder's info frame ("Xing" or "Info", in the first MPEG layer III frame)
// claims, from its frame count and the frame header before it; 0 when `head` holds no such frame.
double infoFrameClaimMs(const std::vector<unsigned char>& head) {
    static constexpr int kRates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    double longest = 0.0;
    for (std::size_t tag = 0; tag + 12 <= head.size(); ++tag) {
        const bool named = std::memcmp(&head[tag], "Xing", 4) == 0 || std::memcmp(&head[tag], "Info", 4) == 0;
        if (!named || (bigEndian32(&head[tag + 4]) & 1u) == 0) {
            continue; // not a tag, or one without a frame count
        }
        const std::uint32_t frames = bigEndian32(&head[tag + 8]);
        // The tag follows the frame's 4-byte header, its CRC if any and its side information.
        for (const std::size_t before : {13u, 21u, 36u, 15u, 23u, 38u}) {
            if (tag < before) {
                continue;
            }
            const unsigned char* h = &head[tag - before];
            const int version = (h[1] >> 3) & 3; // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
            const int rateIndex = (h[2] >> 2) & 3;
            if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || ((h[1] >> 1) & 3) != 1 || version == 1 ||
                rateIndex == 3) {
                continue; // no layer III frame header there
            }
            const int samplesPerFrame = version == 3 ? 1152 : 576;
            longest =
                std::max(longest, double(frames) * samplesPerFrame * 1000.0 / kRates[version][rateIndex]);
        }
    }
    return longest;
}

// True when `in` starts with an info frame claiming more than the longest sound the game can have. Such
// a claim is a damaged or hostile file's (libmpg123 then works for seconds, even minutes, on a file of a
// kilobyte): it is not believed, and the file is read as the frames it holds. `in` is rewound.
bool claimsTooMuch(FILE* in) {
    std::vector<unsigned char> head(10);
    std::size_t skip = 0;
    if (std::fread(head.data(), 1, head.size(), in) == head.size() &&
        std::memcmp(head.data(), "ID3", 3) == 0) {
        // An ID3v2 tag: its size is four 7-bit bytes, without the header and the footer.
        skip = 10 + (std::size_t(head[6] & 0x7F) << 21 | std::size_t(head[7] & 0x7F) << 14 |
                     std::size_t(head[8] & 0x7F) << 7 | std::size_t(head[9] & 0x7F));
        if ((head[5] & 0x10) != 0) {
            skip += 10;
        }
    }
    head.assign(kInfoSearchBytes, 0);
    std::size_t got = 0;
    if (fseeko(in, static_cast<off_t>(skip), SEEK_SET) == 0) {
        got = std::fread(head.data(), 1, head.size(), in);
    }
    head.resize(got);
    std::rewind(in);
    return infoFrameClaimMs(head) > Mp3Stream::kLongestSoundMs;
}

// Opens `file` for float stereo output at `sampleRate` and reads its first frame, so that a file that
// is not an MP3 fails here rather than on the audio thread.
Result<HandlePtr> openHandle(const std::filesystem::path& file, int sampleRate) {
    // A no-op since libmpg123 1.27; kept for older libraries.
    mpg123_init();
    int err = MPG123_OK;
    HandlePtr handle(mpg123_new(nullptr, &err));
    if (!handle) {
        return decodeError(file, std::string("cannot create an MP3 decoder: ") + mpg123_plain_strerror(err));
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO | MPG123_GAPLESS, 0.0);
    // Damage is not searched through for long: a few KB past a bad frame at most, so that a hostile
    // file costs milliseconds to refuse, never seconds.
    mpg123_param(handle.get(), MPG123_RESYNC_LIMIT, kResyncLimitBytes, 0.0);
    mpg123_format_none(handle.get());
    if (mpg123_format(handle.get(), sampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK) {
        return decodeError(file, "the MP3 decoder cannot produce float samples at " +
                                     std::to_string(sampleRate) + " Hz");
    }
    FILE* in = std::fopen(file.string().c_str(), "rb");
    if (in == nullptr) {
        return decodeError(file, std::string("cannot open sound: ") + std::strerror(errno));
    }
    if (claimsTooMuch(in)) {
        mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_IGNORE_INFOFRAME, 0.0);
    }
    if (mpg123_replace_reader_handle(handle.get(), &readFile, &seekFile, &closeFile) != MPG123_OK) {
        std::fclose(in);
        return decodeError(file, std::string("cannot open sound: ") + mpg123_strerror(handle.get()));
    }
    if (mpg123_open_handle(handle.get(), in) != MPG123_OK) {
        // The decoder holds the file from here on and closes it with itself.
        return decodeError(file, std::string("cannot open sound: ") + mpg123_strerror(handle.get()));
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK) {
        return decodeError(file, std::string("not a playable MP3: ") + mpg123_strerror(handle.get()));
    }
    if (rate != sampleRate || channels != 2 || encoding != MPG123_ENC_FLOAT_32) {
        return decodeError(file, "the MP3 decoder chose " + std::to_string(rate) + " Hz, " +
                                     std::to_string(channels) + " channels instead of " +
                                     std::to_string(sampleRate) + " Hz stereo float");
    }
    return handle;
}

// Hands a filled index to the decoder, or fills an empty one by scanning the file's frame headers.
void useIndex(mpg123_handle* handle, Mp3Stream::SeekIndex& index) {
    if (!index.empty()) {
        std::vector<off_t> offsets(index.offsets.begin(), index.offsets.end());
        mpg123_set_index(handle, offsets.data(), static_cast<off_t>(index.step), offsets.size());
        return;
    }
    off_t* offsets = nullptr;
    off_t step = 0;
    std::size_t fill = 0;
    if (mpg123_scan(handle) == MPG123_OK && mpg123_index(handle, &offsets, &step, &fill) == MPG123_OK) {
        index.offsets.assign(offsets, offsets + fill);
        index.step = step;
    }
}

double framesToMs(std::int64_t frames, int sampleRate) {
    return static_cast<double>(frames) * 1000.0 / sampleRate;
}

LoadError tooLongToDecode(const std::filesystem::path& file, double maxMs) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", maxMs / 1000.0);
    return decodeError(file,
                       std::string("the sound is longer than ") + seconds + " s, too long to decode whole");
}

} // namespace

Result<Mp3Stream> Mp3Stream::open(const std::filesystem::path& file, double startMs, int sampleRate,
                                  SeekIndex* index) {
    auto handle = openHandle(file, sampleRate);
    if (!handle.ok()) {
        return handle.error();
    }
    if (index != nullptr && startMs > 0.0) {
        useIndex(handle.value().get(), *index);
    }
    const off_t length = mpg123_length(handle.value().get());
    Mp3Stream stream(handle.value().release(), sampleRate, length > 0 ? length : 0);
    auto start = static_cast<std::int64_t>(std::llround(std::max(0.0, startMs) * sampleRate / 1000.0));
    if (stream.lengthFrames_ > 0) {
        start = std::min(start, stream.lengthFrames_);
    }
    if (!stream.seekToFrame(start)) {
        return decodeError(file, std::string("cannot seek: ") + mpg123_strerror(stream.handle_));
    }
    stream.passStartedAtZero_ = stream.positionFrames_ == 0;
    return stream;
}

Result<Mp3Stream::Probe> Mp3Stream::probe(const std::filesystem::path& file, double longestMs) {
    constexpr int kProbeRate = 44100;
    auto handle = openHandle(file, kProbeRate);
    if (!handle.ok()) {
        return handle.error();
    }
    mpg123_handle* h = handle.value().get();
    Probe probe;
    // Before the walk the length is the info frame's claim (or a guess from the file's size).
    const off_t claimed = mpg123_length(h);
    if (mpg123_scan(h) != MPG123_OK) {
        return decodeError(file, std::string("cannot scan: ") + mpg123_strerror(h));
    }
    const off_t length = mpg123_length(h);
    if (length < 0) {
        return decodeError(file, "cannot tell the length");
    }
    probe.durationMs = framesToMs(length, kProbeRate);
    probe.claimedMs = claimed > 0 ? framesToMs(claimed, kProbeRate) : 0.0;
    if (probe.durationMs > longestMs) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", longestMs / 1000.0);
        return decodeError(file, std::string("the sound is longer than ") + seconds +
                                     " s, longer than any sound of the game");
    }
    off_t* offsets = nullptr;
    off_t step = 0;
    std::size_t fill = 0;
    if (mpg123_index(h, &offsets, &step, &fill) == MPG123_OK && fill > 0) {
        probe.index.offsets.assign(offsets, offsets + fill);
        probe.index.step = step;
    }
    return probe;
}

std::string Mp3Stream::cutShort(const std::filesystem::path& file, const Probe& probe) {
    char text[160];
    std::snprintf(text, sizeof text,
                  ": the file is cut short (it promises %.1f s, holds %.1f s); playing what it holds",
                  probe.claimedMs / 1000.0, probe.durationMs / 1000.0);
    return file.string() + text;
}

Result<double> Mp3Stream::probeDurationMs(const std::filesystem::path& file) {
    auto probed = probe(file);
    if (!probed.ok()) {
        return probed.error();
    }
    return probed.value().durationMs;
}

Result<Mp3Stream::Pcm16> Mp3Stream::decodeCompact(const std::filesystem::path& file, int sampleRate,
                                                  double maxMs) {
    auto stream = open(file, 0.0, sampleRate);
    if (!stream.ok()) {
        return stream.error();
    }
    // Decoded a block at a time straight into 16-bit samples: the float samples of a whole line (four
    // times the bytes of the mono result) are never held at once.
    const auto maxFrames = static_cast<std::size_t>(std::max(0.0, maxMs) * sampleRate / 1000.0);
    constexpr int kBlockFrames = 4096;
    std::vector<float> block(std::size_t(kBlockFrames) * kChannels);
    const auto toPcm = [](float v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    };
    Pcm16 pcm;
    bool mono = true;
    std::size_t frames = 0;
    for (;;) {
        const int got = stream.value().read(block.data(), kBlockFrames, false);
        for (std::size_t i = 0; i < static_cast<std::size_t>(got) * kChannels; i += kChannels) {
            mono = mono && block[i] == block[i + 1];
            pcm.samples.push_back(toPcm(block[i]));
            pcm.samples.push_back(toPcm(block[i + 1]));
        }
        frames += static_cast<std::size_t>(got);
        if (frames > maxFrames) {
            return tooLongToDecode(file, maxMs);
        }
        if (got < kBlockFrames) {
            break;
        }
    }
    pcm.channels = mono ? 1 : 2;
    if (mono) {
        for (std::size_t i = 0; i < frames; ++i) {
            pcm.samples[i] = pcm.samples[i * kChannels];
        }
        pcm.samples.resize(frames);
    }
    pcm.samples.shrink_to_fit();
    return pcm;
}

Result<std::vector<float>> Mp3Stream::decodeAll(const std::filesystem::path& file, int sampleRate,
                                                double maxMs) {
    auto stream = open(file, 0.0, sampleRate);
    if (!stream.ok()) {
        return stream.error();
    }
    // The buffer grows with what is decoded, never from the length a header claims: a damaged or
    // hostile header may claim hours.
    const auto maxFloats = static_cast<std::size_t>(std::max(0.0, maxMs) * sampleRate / 1000.0) * kChannels;
    std::vector<float> samples;
    constexpr int kBlockFrames = 4096;
    for (;;) {
        const std::size_t used = samples.size();
        if (used > maxFloats) {
            return tooLongToDecode(file, maxMs);
        }
        samples.resize(used + kBlockFrames * kChannels);
        const int got = stream.value().read(samples.data() + used, kBlockFrames, false);
        samples.resize(used + static_cast<std::size_t>(got) * kChannels);
        if (got < kBlockFrames && samples.size() <= maxFloats) {
            break;
        }
    }
    samples.shrink_to_fit();
    return samples;
}

Mp3Stream::Mp3Stream(mpg123_handle_struct* handle, int sampleRate, std::int64_t lengthFrames)
    : handle_(handle), sampleRate_(sampleRate), lengthFrames_(lengthFrames), buffer_(kChunkFloats) {}

Mp3Stream::Mp3Stream(Mp3Stream&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), sampleRate_(other.sampleRate_),
      lengthFrames_(other.lengthFrames_), positionFrames_(other.positionFrames_),
      framesThisPass_(other.framesThisPass_), passStartedAtZero_(other.passStartedAtZero_),
      ended_(other.ended_), buffer_(std::move(other.buffer_)), bufferPos_(other.bufferPos_),
      bufferEnd_(other.bufferEnd_) {
    other.bufferPos_ = 0;
    other.bufferEnd_ = 0;
}

Mp3Stream& Mp3Stream::operator=(Mp3Stream&& other) noexcept {
    if (this != &other) {
        Mp3Stream moved(std::move(other));
        std::swap(handle_, moved.handle_);
        sampleRate_ = moved.sampleRate_;
        lengthFrames_ = moved.lengthFrames_;
        positionFrames_ = moved.positionFrames_;
        framesThisPass_ = moved.framesThisPass_;
        passStartedAtZero_ = moved.passStartedAtZero_;
        ended_ = moved.ended_;
        std::swap(buffer_, moved.buffer_);
        bufferPos_ = moved.bufferPos_;
        bufferEnd_ = moved.bufferEnd_;
    }
    return *this;
}

Mp3Stream::~Mp3Stream() {
    if (handle_ != nullptr) {
        HandleDeleter{}(handle_);
    }
}

int Mp3Stream::read(float* out, int frames, bool loop) {
    int written = 0;
    while (written < frames && handle_ != nullptr && !ended_) {
        if (bufferPos_ == bufferEnd_ && !refill()) {
            if (!loop) {
                ended_ = true;
                break;
            }
            // A pass from 0 that gave nothing means the file holds no audio: stay silent rather
            // than seek for ever.
            if (passStartedAtZero_ && framesThisPass_ == 0) {
                break;
            }
            if (!seekToFrame(0)) {
                break;
            }
            passStartedAtZero_ = true;
            continue;
        }
        const std::size_t wanted = static_cast<std::size_t>(frames - written) * kChannels;
        const std::size_t count = std::min(wanted, bufferEnd_ - bufferPos_);
        std::memcpy(out + static_cast<std::size_t>(written) * kChannels, buffer_.data() + bufferPos_,
                    count * sizeof(float));
        bufferPos_ += count;
        const auto copiedFrames = static_cast<int>(count / kChannels);
        written += copiedFrames;
        positionFrames_ += copiedFrames;
        framesThisPass_ += copiedFrames;
    }
    return written;
}

double Mp3Stream::positionMs() const {
    return framesToMs(positionFrames_, sampleRate_);
}

double Mp3Stream::durationMs() const {
    return framesToMs(lengthFrames_, sampleRate_);
}

bool Mp3Stream::refill() {
    for (int attempt = 0; attempt < kMaxEmptyReads; ++attempt) {
        std::size_t bytes = 0;
        const int result = mpg123_read(handle_, buffer_.data(), buffer_.size() * sizeof(float), &bytes);
        // Whole frames only; libmpg123 never splits a stereo frame, but be safe.
        const std::size_t floats = bytes / (sizeof(float) * kChannels) * kChannels;
        if (floats > 0) {
            bufferPos_ = 0;
            bufferEnd_ = floats;
            return true;
        }
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            return false; // MPG123_DONE or an error: this pass is over
        }
    }
    return false;
}

bool Mp3Stream::seekToFrame(std::int64_t frame) {
    const off_t reached = mpg123_seek(handle_, static_cast<off_t>(frame), SEEK_SET);
    bufferPos_ = 0;
    bufferEnd_ = 0;
    framesThisPass_ = 0;
    if (reached < 0) {
        return false;
    }
    positionFrames_ = reached;
    return true;
}

} // namespace engine
