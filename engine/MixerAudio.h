// MixerAudio: the Audio interface over our own Mixer, for any backend that pulls sound from a mixer
// (the SDL device's callback, or a test that mixes buffers itself and records them).
//
// Files are looked up by name in the sounds folder given at construction. Streams are opened and
// seeked in play() and decoded on the mixing thread. The first play of a file from a start past 0
// reads all its frame headers once (~4 ms per minute of audio) into a seek index, so later starts
// anywhere in that file seek at once. Effects are decoded whole the first time they play and kept while
// all kept effects together stay within a byte budget; past it the least recently played go first (a
// channel still playing one keeps its own share until it ends), so the many long spoken lines of a whole
// run are not all held at once. A file that fails to open or decode is reported once on
// standard error and plays on a silent channel (position 0, playing until stopped, never completes).
//
// Threads: every Audio method runs on the game thread; mixer().mix() runs on the audio thread. The
// backend that owns this object stops its audio thread before destroying it. advance() does nothing:
// the mixer's clock is the number of frames mixed.
#pragma once

#include "engine/Audio.h"
#include "engine/Mixer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class MixerAudio : public Audio {
public:
    static constexpr int kDefaultSampleRate = 44100;
    /// Decoded effects kept for their next play: 32 MB is about 95 s of stereo sound at 44.1 kHz.
    static constexpr std::size_t kDefaultEffectBudgetBytes = std::size_t(32) << 20;

    explicit MixerAudio(std::filesystem::path soundsFolder, int sampleRate = kDefaultSampleRate,
                        std::size_t effectBudgetBytes = kDefaultEffectBudgetBytes);

    ChannelId play(std::string_view file, double startMs, bool loop, SoundKind kind) override;
    void stop(ChannelId channel) override;
    double position(ChannelId channel) const override;
    bool playing(ChannelId channel) const override;
    void setVolume(ChannelId channel, double volume, double pan) override;
    void setGlobalVolume(double volume) override;
    double globalVolume() const override;
    std::vector<ChannelId> takeCompleted() override;
    void advance(double frameMs) override;

    /// The mixer to pull sound from (its mix() is the one call allowed from the audio thread).
    Mixer& mixer() { return mixer_; }

    /// The decoded effects kept for their next play, and their bytes.
    std::size_t keptEffects() const { return effects_.size(); }
    std::size_t keptEffectBytes() const { return keptBytes_; }

private:
    struct KeptEffect {
        std::shared_ptr<const std::vector<float>> samples;
        std::uint64_t lastPlay = 0;
    };
    /// The decoded effect, or nullptr if the file failed (reported once).
    std::shared_ptr<const std::vector<float>> effect(std::string_view file);
    /// Lets go of the least recently played effects, except `keep`, until the rest fit the budget.
    void trimEffects(std::string_view keep);
    /// Prints the error once per file name and remembers the file as failed.
    void report(std::string_view file, const LoadError& error);

    std::filesystem::path soundsFolder_;
    std::map<std::string, KeptEffect, std::less<>> effects_;
    std::size_t effectBudgetBytes_;
    std::size_t keptBytes_ = 0;
    std::uint64_t plays_ = 0;
    std::set<std::string, std::less<>> failed_; // reported once, then played as silence
    std::map<std::string, Mp3Stream::SeekIndex, std::less<>> seekIndexes_;
    Mixer mixer_;
};

} // namespace engine
