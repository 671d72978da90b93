// Audio: the interface through which the game plays sound, implemented by each backend.
//
// Sound files are MP3s under the game's own file names ("song_glorvane2.mp3"), found in the assets'
// sounds folder. Every sound plays on a channel, named by a ChannelId; 0 is "no channel" and every call
// accepts it and does nothing. A channel plays a file once, or loops it, from a start position; it can
// be stopped (which keeps its last position readable and raises no completion), and has its own
// volume (0..1) and pan (-1 left .. 1 right). A global volume (0..1) multiplies every channel.
//
// Ownership: the backend owns its channels. Ids are never reused within a run, so a stale id is
// harmless: calls on it do nothing and position() returns the last known position (0 if never known).
//
// Timing: all calls are made from the game's one thread, between or during ticks. play() returns at
// once: no backend opens or decodes a file on the game's thread. Positions, ends and completions follow
// the game's clock (advance(), once per tick), never a device's, so a run plays the same with every
// backend. A file that cannot be
// opened or decoded plays silence on a channel that still answers every call (its position stays 0),
// and the backend reports the file's name once on standard error.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

using ChannelId = std::uint32_t;

/// What kind of sound a channel carries. Streams are long songs and ambience, decoded as they play;
/// effects are short clips (steps, voices) that a backend may decode whole.
enum class SoundKind { Stream, Effect };

class Audio {
public:
    virtual ~Audio() = default;

    /// Starts `file` at `startMs` (clamped to the file's length) on a new channel at volume 1, pan 0.
    /// `loop` plays it again from 0 each time it ends, for ever, without a completion.
    /// Returns the new channel's id (never 0, even for a file that fails: that channel is silent).
    virtual ChannelId play(std::string_view file, double startMs, bool loop, SoundKind kind) = 0;

    /// Stops the channel for good. Its position stays readable; no completion is raised.
    virtual void stop(ChannelId channel) = 0;

    /// The play position in milliseconds within the current pass (back at 0 after a loop restart),
    /// frozen once the channel is stopped or has ended.
    virtual double position(ChannelId channel) const = 0;

    /// True while the channel is playing (not stopped and not ended).
    virtual bool playing(ChannelId channel) const = 0;

    /// Sets the channel's volume (clamped to 0..1) and pan (clamped to -1..1). Takes effect at once,
    /// also on sound already playing.
    virtual void setVolume(ChannelId channel, double volume, double pan) = 0;

    /// The volume that multiplies every channel (clamped to 0..1); 1 at start.
    virtual void setGlobalVolume(double volume) = 0;
    virtual double globalVolume() const = 0;

    /// Channels that ended by themselves (not stopped, not looping) since the last call, oldest first.
    virtual std::vector<ChannelId> takeCompleted() = 0;

    /// Moves every channel on by one frame of `frameMs` milliseconds of the game's clock.
    virtual void advance(double frameMs) = 0;
};

} // namespace engine
