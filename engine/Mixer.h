// Mixer: sums every playing channel into one interleaved stereo float buffer. No device, no files.
//
// A channel plays one source: an Mp3Stream (decoded as it plays), a clip decoded whole beforehand
// (short effects, as float stereo or compact 16-bit), or nothing at all (the silent stand-in for a file
// that failed). A channel may also be reserved before its source is ready (playPending): it is silent
// until supply() hands the source over from another thread, and then starts where it would be had it
// started on time, `startMs` plus the time mixed since it was reserved, so a late source never shifts
// a sound against the game. Each channel has a
// volume (0..1) and a pan (-1 left .. 1 right); a global volume multiplies every channel.
//
// Pan law: balance. Pan 0 leaves both sides at full level; panning towards one side fades the other
// side out linearly (left gain = min(1, 1 - pan), right gain = min(1, 1 + pan)), so pan -1 keeps only
// the source's left side and puts nothing on the right.
//
// Gain changes ramp linearly across one mix() buffer (about 23 ms at 1024 frames) so stepped volumes do
// not click; a channel's first buffer starts at its gain at once. The sum goes through a Limiter (see
// engine/Limiter.h): below its knee it is left as it is, above it it is brought under full scale.
//
// Threads: mix() runs on the audio thread; every other method runs on the game thread. They share one
// mutex, held only to copy a few numbers. play() does no decoding (the caller opened and seeked the
// stream); mix() decodes outside the lock, so the game thread never waits for a decode. Each stream
// keeps up to one decoded chunk (~2 MPEG frames) ahead of what it has handed out.
//
// Positions are published once per mix() buffer: position() moves in steps of one buffer. Once a
// channel is stopped or has ended, its position is frozen; the most recent kKeptFinished finished
// channels stay readable, older ones read as unknown, so the table stays small over a run of any length.
// Ids start at 1 and are never reused; calls with 0 or an unknown id do nothing.
#pragma once

#include "engine/Audio.h"
#include "engine/Limiter.h"
#include "engine/Mp3Stream.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Mixer {
public:
    static constexpr int kChannels = 2;
    static constexpr std::size_t kKeptFinished = 4096;

    explicit Mixer(int sampleRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sampleRate() const { return sampleRate_; }

    /// Plays `stream` from where it stands. `loop` restarts it at 0 at each end without a completion.
    ChannelId playStream(Mp3Stream stream, bool loop);

    /// Plays interleaved stereo `samples` from `startMs` (clamped to their length). The channel keeps
    /// its share of them until it is over, so whoever decoded them may let go at any time; they are read
    /// on the audio thread and must not change.
    ChannelId playClip(std::shared_ptr<const std::vector<float>> samples, double startMs, bool loop);

    /// Plays a compact 16-bit clip (mono or stereo) as playClip() does.
    ChannelId playClip(std::shared_ptr<const Mp3Stream::Pcm16> samples, double startMs, bool loop);

    /// A channel that plays nothing: position 0, playing until stopped, never completes.
    ChannelId playSilence();

    /// A channel whose source comes later through supply(): silent until then, as playSilence().
    ChannelId playPending(double startMs, bool loop);
    /// Any thread: the source of a pending channel, the stream opened at about `streamStartMs` (see
    /// pendingStartMs()). The channel skips ahead to where it would be by now. Does nothing for a channel
    /// that is not pending (stopped meanwhile, or unknown).
    void supply(ChannelId channel, Mp3Stream stream);
    void supply(ChannelId channel, std::shared_ptr<const Mp3Stream::Pcm16> clip);
    /// Any thread: where a pending channel would stand now had it started on time (its start plus the
    /// time mixed since), so that whoever opens its stream opens it there.
    double pendingStartMs(ChannelId channel) const;
    /// Frames mixed since the mixer was made.
    std::int64_t framesMixed() const { return framesMixed_.load(); }

    /// Stops the channel for good; its position stays where it was and no completion is raised.
    void stop(ChannelId channel);
    /// The last published position in ms within the current pass; 0 for an unknown id.
    double position(ChannelId channel) const;
    /// True until the channel is stopped or ends by itself.
    bool playing(ChannelId channel) const;
    /// Volume clamped to 0..1, pan to -1..1; heard from the next mix() buffer.
    void setVolume(ChannelId channel, double volume, double pan);
    void setGlobalVolume(double volume);
    double globalVolume() const;
    /// Channels that ended by themselves since the last call, in the order they ended.
    std::vector<ChannelId> takeCompleted();

    /// Audio thread: writes `frames` frames of interleaved stereo into `out`, advancing every channel.
    void mix(float* out, int frames);

private:
    struct Voice;
    struct Control {
        double volume = 1.0;
        double pan = 0.0;
        double positionMs = 0.0;
        bool playing = true;
        bool stopped = false;
    };

    ChannelId add(std::unique_ptr<Voice> voice, double positionMs);
    void render(Voice& voice, int frames);
    /// Plays a decoded sound of `length` frames from the voice's frame into `scratch`, wrapping when it
    /// loops; `copy(to, frame, count)` writes `count` stereo frames from `frame`. Returns the frames written.
    template <typename Copy>
    int playDecoded(Voice& voice, std::size_t length, int frames, float* scratch, Copy copy) const;
    void start(Voice& voice);
    void forget(ChannelId channel); // mutex_ held

    struct Pending {
        double startMs = 0.0;
        std::int64_t reservedAt = 0; // framesMixed() when reserved
    };
    struct Supplied {
        ChannelId id = 0;
        std::unique_ptr<Voice> source;
    };

    const int sampleRate_;

    // Shared between the threads, guarded by mutex_.
    mutable std::mutex mutex_;
    std::map<ChannelId, Control> controls_;
    std::vector<std::unique_ptr<Voice>> incoming_;
    std::vector<ChannelId> completed_;
    std::map<ChannelId, Pending> pending_;
    std::vector<Supplied> supplied_;
    std::deque<ChannelId> finishedOrder_;
    double globalVolume_ = 1.0;
    ChannelId nextId_ = 1;

    std::atomic<std::int64_t> framesMixed_{0};

    // The audio thread's own.
    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<float> scratch_;
    Limiter limiter_;
};

} // namespace engine
