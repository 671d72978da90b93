// HeadlessAudio: an Audio backend with no device that records every command for tests to assert.
//
// Each call that names a real channel (not 0) or sets the global volume appends a Record stamped with
// the frame it happened on: the number of advance() calls made so far. Volumes and pans are recorded
// as they take effect (clamped). Positions move only in advance(): each playing channel moves on by
// frameMs; a looping one wraps by its file's real duration, a non-looping one that reaches its
// duration ends there and is reported by takeCompleted(). Durations are read once per file with
// libmpg123, walking frame headers without decoding.
//
// A missing or broken file is reported once on standard error; its channel has duration 0, stays at
// position 0, keeps playing until stopped and never completes.
//
// Threads: one, the game's. Ownership: the backend owns its channels; ids are never reused.
#pragma once

#include "engine/Audio.h"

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

    /// Every command so far, oldest first.
    std::vector<Record> records;

private:
    struct Channel {
        double durationMs = 0.0;
        double positionMs = 0.0;
        double volume = 1.0;
        double pan = 0.0;
        bool loop = false;
        bool playing = true;
    };

    std::filesystem::path soundsFolder_;
    std::map<ChannelId, Channel> channels_;
    std::map<std::string, double, std::less<>> durations_;
    std::vector<ChannelId> completed_;
    double globalVolume_ = 1.0;
    ChannelId nextId_ = 1;
    int frame_ = 0;
};

} // namespace engine::headless
