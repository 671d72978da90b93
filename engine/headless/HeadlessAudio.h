// HeadlessAudio: an Audio backend with no device that records every command for tests to assert.
//
// Each call that names a real channel (not 0) or sets the global volume appends a Record stamped with
// the frame it happened on: the number of advance() calls made so far. Volumes and pans are recorded
// as they take effect (clamped). Positions move only in advance(): each playing channel moves on by
// frameMs; a looping one wraps by its file's real duration, a non-looping one that reaches its
// duration ends there and is reported by takeCompleted(). Durations are read once per file with
// libmpg123, walking frame headers without decoding.
//
// The channels themselves are an engine::ChannelClock, the same the mixer backend keeps, so the game
// hears its sound end at the same tick with either backend.
//
// Cost: advance() walks only the channels still playing; a stopped or ended channel leaves that walk
// and keeps just its last position, volume and pan, among the most recent ChannelClock::kKeptFinished
// finished ones, so an idle run of any length holds no more memory at its end than early on. The
// records keep the most recent ones only
// (RecordLog's limit), so a run of any length holds a bounded log and a tick late in a long run costs
// what it cost early on.
//
// A missing or broken file is reported once on standard error; its channel has duration 0, stays at
// position 0, keeps playing until stopped and never completes.
//
// Threads: one, the game's. Ownership: the backend owns its channels; ids are never reused.
#pragma once

#include "engine/Audio.h"
#include "engine/ChannelClock.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::headless {

class HeadlessAudio : public Audio {
public:
    enum class Command { Play, Stop, SetVolume, SetGlobalVolume };

    /// One command as the game issued it. Fields that do not apply to the command keep their defaults.
    struct Record {
        int frame = 0;
        Command command = Command::Play;
        ChannelId channel = 0; // 0 for SetGlobalVolume
        std::string file;      // Play
        double startMs = 0.0;  // Play
        bool loop = false;     // Play
        SoundKind kind = SoundKind::Stream;
        double volume = 0.0; // SetVolume, SetGlobalVolume
        double pan = 0.0;    // SetVolume
    };

    /// The commands, oldest first, of which the most recent `limit()` are kept. Indices count every record
    /// made since the start (or the last clear()), so a mark taken as `size()` stays valid while later
    /// records come; reading a record that was dropped throws std::out_of_range.
    class RecordLog {
    public:
        using const_iterator = std::deque<Record>::const_iterator;
        using const_reverse_iterator = std::deque<Record>::const_reverse_iterator;

        /// Enough for every record of a test; a whole-game soak keeps its latest ones.
        static constexpr std::size_t kDefaultLimit = 1 << 16;

        /// Every record made (kept or not).
        std::size_t size() const { return dropped_ + kept_.size(); }
        bool empty() const { return size() == 0; }
        /// The record made `index`-th, counting from 0.
        const Record& operator[](std::size_t index) const;
        const Record& back() const { return kept_.back(); }
        /// The kept records, oldest first; from(index) starts at the record made `index`-th.
        const_iterator begin() const { return kept_.begin(); }
        const_iterator end() const { return kept_.end(); }
        const_iterator from(std::size_t index) const;
        const_reverse_iterator rbegin() const { return kept_.rbegin(); }
        const_reverse_iterator rend() const { return kept_.rend(); }
        /// Forgets every record; indices start again at 0.
        void clear();
        std::size_t limit() const { return limit_; }
        /// Keeps at most `limit` records from now on (0 keeps none, counting them only).
        void setLimit(std::size_t limit);
        void push(Record record);

    private:
        void trim();
        std::deque<Record> kept_;
        std::size_t dropped_ = 0;
        std::size_t limit_ = kDefaultLimit;
    };

    explicit HeadlessAudio(std::filesystem::path soundsFolder);

    ChannelId play(std::string_view file, double startMs, bool loop, SoundKind kind) override;
    void stop(ChannelId channel) override;
    double position(ChannelId channel) const override;
    bool playing(ChannelId channel) const override;
    void setVolume(ChannelId channel, double volume, double pan) override;
    void setGlobalVolume(double volume) override;
    double globalVolume() const override;
    std::vector<ChannelId> takeCompleted() override;
    void advance(double frameMs) override;

    /// The channel's current volume and pan (1 and 0 for an unknown id).
    double volume(ChannelId channel) const;
    double pan(ChannelId channel) const;

    /// The file's duration in ms (0 for a file that cannot be read), read once and remembered.
    double durationMs(std::string_view file);

    /// How many times advance() has been called.
    int frame() const { return frame_; }

    /// The commands so far, oldest first (the most recent records.limit() of them).
    RecordLog records;

    /// Channels that advance() walks: those still playing.
    std::size_t playingChannels() const { return clock_.playingChannels(); }
    /// Channels whose state is held: the playing ones and the most recently finished.
    std::size_t heldChannels() const { return clock_.heldChannels(); }

private:
    std::filesystem::path soundsFolder_;
    ChannelClock clock_;
    std::map<std::string, double, std::less<>> durations_;
    double globalVolume_ = 1.0;
    ChannelId nextId_ = 1;
    int frame_ = 0;
};

} // namespace engine::headless
