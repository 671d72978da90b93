// MixerAudio: the Audio interface over our own Mixer, for any backend that pulls sound from a mixer
// (the SDL device's callback, a silent clock thread, or a test that mixes buffers itself).
//
// What the game reads of its sound follows the game's clock, exactly as the headless backend: each
// channel's position, its end and its completion are kept by an engine::ChannelClock that advance()
// moves on by each tick's milliseconds, so a touch script plays the same run in a window as headless,
// whatever the device or the machine's load. The mixer only makes the sound heard.
//
// Nothing in play() opens or decodes a file: it reserves a pending channel on the mixer and asks the
// SoundLoader's worker thread for its source (engine/SoundLoader.h: files are measured once, short
// effects decoded whole into compact 16-bit samples within a byte budget, songs and long lines streamed
// and decoded on the mixing thread). A sound whose source is not ready yet starts when it is, at the
// place it would have reached, so its place on the game's clock never moves. A channel's length comes
// from the worker's measure; measureAll() measures every file ahead, and the worker serves what the game
// asks for before those, so a file's length is there long before the next tick as a rule. Should the
// worker still not have come to it (a machine under load), advance() measures the file itself before
// the clock moves: a channel's end, wrap and completion then fall on the tick they fall on headless. A file
// that fails is reported once on standard error and plays on a silent channel (position 0, playing until
// stopped, never completes).
//
// Threads: every Audio method runs on the game thread; mixer().mix() runs on the audio thread; the
// loader has its own. The backend that owns this object stops its audio thread before destroying it.
#pragma once

#include "engine/Audio.h"
#include "engine/ChannelClock.h"
#include "engine/Mixer.h"
#include "engine/SoundLoader.h"

#include <cstdint>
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
    /// Decoded effects kept for their next play: 32 MB is about 6 minutes of mono 16-bit sound.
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
    /// Moves every channel on by `frameMs` of the game's clock.
    void advance(double frameMs) override;

    /// The mixer to pull sound from (its mix() is the one call allowed from the audio thread).
    Mixer& mixer() { return mixer_; }

    /// Measures every sound of the folder on the worker thread, ahead of the game playing them; from
    /// then on a file that is not in the folder is known to fail at once.
    void measureAll();
    /// Waits until the worker has opened and decoded everything asked of it (tests, benchmarks), and
    /// takes the lengths it measured.
    void settle();

    /// The decoded effects kept for their next play, and their bytes.
    std::size_t keptEffects() const { return loader_.keptEffects(); }
    std::size_t keptEffectBytes() const { return loader_.keptEffectBytes(); }
    /// Channels whose state is held on the game's clock.
    std::size_t heldChannels() const { return clock_.heldChannels(); }

private:
    /// Takes the lengths the worker measured and tells the channels waiting for them.
    void takeLengths();
    /// Gives every channel still waiting for its length that length, measuring the file here if need be.
    void measureWaiting();
    /// Tells the channels waiting for `file` its length, and keeps it for the file's later plays.
    void giveLength(std::string file, double length);

    Mixer mixer_;
    ChannelClock clock_;
    std::map<std::string, double, std::less<>> lengths_;
    std::multimap<std::string, ChannelId, std::less<>> waiting_; // channels of files not measured yet
    std::set<std::string, std::less<>> listed_;                  // the folder's files, once listed
    bool folderListed_ = false;
    SoundLoader loader_; // after the mixer it feeds
};

} // namespace engine
