// ChannelClock: where every channel stands on the game's clock. Both backends keep their channels'
// positions, ends and completions here, so that what the game reads of its sound (a line's position,
// its end) depends on the ticks it ran and never on a sound device: a run replays the same in a window
// as headless.
//
// A channel plays a file of a known length from a start position, once or looping; advance() moves every
// playing channel on by a frame's milliseconds. A looping channel wraps by its length; a non-looping one
// that reaches its length ends there and is reported by takeCompleted(), in the order of the ids within
// one advance(). A channel of length 0 (a file that failed) stays at 0, plays until stopped and never
// completes. A channel whose length is not known yet moves on from its start as any other; once
// setLength() tells it (a backend that learns lengths off the game thread), its frames are stepped again
// with the length, so it stands exactly where a channel that knew its length from the start stands, to
// the last bit; one that would have ended meanwhile ends then.
//
// Memory: a channel that stopped or ended keeps its last position, volume and pan among the most recent
// kKeptFinished of them; an older one reads as an unknown id (position 0, not playing). So a run of any
// length holds a bounded table, and advance() walks only the channels still playing.
//
// Threads: one, the game's.
#pragma once

#include "engine/Audio.h"

#include <cstddef>
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class ChannelClock {
public:
    /// Stopped and ended channels whose last state stays readable.
    static constexpr std::size_t kKeptFinished = 4096;
    /// The length of a channel whose file has not been measured yet.
    static constexpr double kUnknownLength = -1.0;

    /// Starts channel `id` (new, never used before) at `startMs`, clamped to 0 .. `lengthMs` once known.
    void start(ChannelId id, double lengthMs, double startMs, bool loop);
    /// Tells a channel started with kUnknownLength its length.
    void setLength(ChannelId id, double lengthMs);
    void stop(ChannelId id);
    /// Moves every playing channel on by `frameMs`.
    void advance(double frameMs);

    double position(ChannelId id) const;
    bool playing(ChannelId id) const;
    /// Volume clamped to 0..1, pan to -1..1; 1 and 0 for an unknown id.
    void setVolume(ChannelId id, double volume, double pan);
    double volume(ChannelId id) const;
    double pan(ChannelId id) const;
    std::vector<ChannelId> takeCompleted();

    std::size_t playingChannels() const { return playing_.size(); }
    /// Every channel whose state is held (playing and kept finished).
    std::size_t heldChannels() const { return playing_.size() + finished_.size(); }

private:
    struct Channel {
        double lengthMs = 0.0;
        double positionMs = 0.0;
        double volume = 1.0;
        double pan = 0.0;
        bool loop = false;
        bool playing = true;
        double startMs = 0.0;                           // while the length is unknown: the start asked for
        std::vector<std::pair<double, int>> unmeasured; // and the frames since: (ms, how many in a row)
    };
    /// One frame of `frameMs` for a channel of known length; true when it ends there.
    static bool step(Channel& c, double frameMs);
    const Channel* find(ChannelId id) const;
    Channel* find(ChannelId id);
    void finish(std::map<ChannelId, Channel>::iterator it);

    std::map<ChannelId, Channel> playing_; // in id order, so completions within a frame come in id order
    std::unordered_map<ChannelId, Channel> finished_;
    std::deque<ChannelId> finishedOrder_; // oldest first
    std::vector<ChannelId> completed_;
};

} // namespace engine
