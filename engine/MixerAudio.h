// MixerAudio: the Audio interface over our own Mixer, for any backend that pulls sound from a mixer
// (the SDL device's callback, or a test that mixes buffers itself and records them).
//
// Files are looked up by name in the sounds folder given at construction. Streams are opened and
// seeked in play() and decoded on the mixing thread. The first play of a file from a start past 0
// reads all its frame headers once (~4 ms per minute of audio) into a seek index, so later starts
// anywhere in that file seek at once. Effects are decoded whole the first time they play and kept for
// the rest of the run. A file that fails to open or decode is reported once on
// standard error and plays on a silent channel (position 0, playing until stopped, never completes).
//
// Threads: every Audio method runs on the game thread; mixer().mix() runs on the audio thread. The
// backend that owns this object stops its audio thread before destroying it. advance() does nothing:
// the mixer's clock is the number of frames mixed.
#pragma once

#include "engine/Audio.h"
#include "engine/Mixer.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class MixerAudio : public Audio {
public:
    static constexpr int kDefaultSampleRate = 44100;

    explicit MixerAudio(std::filesystem::path soundsFolder, int sampleRate = kDefaultSampleRate);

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

private:
    /// The decoded effect, or nullptr if the file failed (reported once).
    const std::vector<float>* effect(std::string_view file);
    /// Prints the error once per file name and remembers the file as failed.
    void report(std::string_view file, const LoadError& error);

    std::filesystem::path soundsFolder_;
    // Declared before the mixer, so decoded effects outlive the channels that read them.
    std::map<std::string, std::vector<float>, std::less<>> effects_;
    std::set<std::string, std::less<>> failed_; // reported once, then played as silence
    std::map<std::string, Mp3Stream::SeekIndex, std::less<>> seekIndexes_;
    Mixer mixer_;
};

} // namespace engine
