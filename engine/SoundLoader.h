// SoundLoader: the worker thread that opens and decodes sounds for a Mixer, so that the game's thread
// never waits for a file or a decoder.
//
// The game thread reserves a pending channel on the mixer (Mixer::playPending) and asks for its source
// here; the worker measures the file (once: its exact length and where its frames start, see
// Mp3Stream::probe), then either decodes a short effect whole into compact 16-bit samples (kept for its
// next play while all kept effects fit a byte budget, the least recently played let go first; a channel
// still playing one keeps its own share) or opens a stream (a song, or a line longer than
// kLongestWholeEffectMs) at the place the channel stands by then, seeking with the measured index, and
// hands it to the mixer. The mixer starts the channel where it would be had it started on time.
//
// Lengths: each file's length, once measured, is handed to the game thread (takeLengths()), which keeps
// its channels on the game's clock (engine/ChannelClock.h). measureAll() measures every file of the
// folder ahead, so that the lengths are known before the game plays them. lengthNow() gives a file's
// length at once, measuring it on the caller's thread when the worker has not come to it yet (a worker
// held up by a loaded machine), so the game's clock never moves on without a length it needs.
//
// Errors: a file that cannot be opened, decoded or is longer than any sound of the game is reported
// once on standard error and measured as length 0 (its channel stays silent); a file that holds less
// than its header promised is reported once ("cut short") and plays what it holds.
//
// Threads: request(), measureAll(), takeLengths(), lengthNow(), settle() and the counts are for the game
// thread; the worker is the object's own. The destructor stops the worker (after the job it is on) and joins
// it.
#pragma once

#include "engine/Audio.h"
#include "engine/Mixer.h"
#include "engine/Mp3Stream.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class SoundLoader {
public:
    /// Effects longer than this are streamed rather than decoded whole.
    static constexpr double kLongestWholeEffectMs = 12000.0;

    SoundLoader(std::filesystem::path soundsFolder, Mixer& mixer, std::size_t effectBudgetBytes);
    ~SoundLoader();
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    /// Asks for the source of `channel`, a pending channel of the mixer, playing `file`.
    void request(ChannelId channel, std::string_view file, SoundKind kind, bool loop);
    /// Measures every MP3 of the sounds folder, after whatever was asked for; returns their names.
    std::vector<std::string> measureAll();
    /// The lengths measured since the last call: file and length in ms (0 for a file that failed).
    std::vector<std::pair<std::string, double>> takeLengths();
    /// The length of `file` in ms (0 for a file that fails), measured here if the worker has not yet.
    double lengthNow(const std::string& file);
    /// Waits until the worker has done everything asked of it so far.
    void settle();

    std::size_t keptEffects() const;
    std::size_t keptEffectBytes() const;

private:
    struct Job {
        ChannelId channel = 0; // 0: only measure the file
        std::string file;
        SoundKind kind = SoundKind::Stream;
        bool loop = false;
    };
    struct Measure {
        bool ok = false;
        double lengthMs = 0.0;
        Mp3Stream::SeekIndex index;
    };
    struct KeptEffect {
        std::shared_ptr<const Mp3Stream::Pcm16> samples;
        std::uint64_t lastPlay = 0;
    };

    void run();
    void serve(const Job& job);
    /// The measure of `file`, made on the calling thread unless one is kept; it is kept from then on.
    Measure& measure(const std::string& file);
    std::shared_ptr<const Mp3Stream::Pcm16> effect(const std::string& file);
    void trimEffects(const std::string& keep);                        // mutex_ held
    void report(const std::string& file, const std::string& message); // takes mutex_

    const std::filesystem::path soundsFolder_;
    Mixer& mixer_;
    const std::size_t effectBudgetBytes_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;     // channels waiting for a source, first
    std::deque<Job> measures_; // files only to measure, after them
    bool busy_ = false;
    bool quit_ = false;
    std::vector<std::pair<std::string, double>> lengths_;
    std::map<std::string, KeptEffect, std::less<>> effects_; // read by the counts, so under mutex_
    std::size_t keptBytes_ = 0;
    // Measured on the worker or by lengthNow(), so under mutex_; an entry is never changed or removed
    // once made (only its seek index is filled in, by the worker alone).
    std::map<std::string, Measure, std::less<>> measured_;
    std::set<std::string, std::less<>> reported_;

    // The worker's own.
    std::uint64_t plays_ = 0;

    std::thread worker_; // last: it starts once everything above is made
};

} // namespace engine
