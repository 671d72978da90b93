/*
 * Plays each sound on two sides under one channel id: the mixer makes it heard, and the clock
 * answers the game's questions about position and end. File lengths link the two. Channels whose
 * file has no length yet sit in waiting_ until giveLength() passes it to the clock and stores it
 * in lengths_.
 */
#include "engine/MixerAudio.h"

#include <algorithm>
#include <utility>

namespace engine {

MixerAudio::MixerAudio(std::filesystem::path soundsFolder, int sampleRate, std::size_t effectBudgetBytes)
    : mixer_(sampleRate), loader_(std::move(soundsFolder), mixer_, effectBudgetBytes) {}

ChannelId MixerAudio::play(std::string_view file, double startMs, bool loop, SoundKind kind) {
    takeLengths();
    const auto known = lengths_.find(file);
    // Below 0 means not measured yet, and exactly 0 means the file cannot play, which leads to a
    // silent channel.
    double length = known != lengths_.end() ? known->second : ChannelClock::kUnknownLength;
    if (length < 0.0 && folderListed_ && !listed_.contains(file)) {
        length = 0.0; // not in the folder: it fails (the worker still says why, once)
        lengths_.emplace(std::string(file), 0.0);
        // Channel 0 is no real channel, so nothing waits for this source. Storing the length first
        // keeps later plays out of this branch.
        loader_.request(0, file, kind, loop);
    }
    // With a known length of 2000 ms a start of 2500 becomes 2000; with no length yet only
    // negative starts are corrected.
    const double start = length >= 0.0 ? std::clamp(startMs, 0.0, length) : std::max(0.0, startMs);
    const ChannelId id = length == 0.0 ? mixer_.playSilence() : mixer_.playPending(start, loop);
    clock_.start(id, length, start, loop);
    if (length < 0.0) {
        waiting_.emplace(std::string(file), id);
    }
    if (length != 0.0) {
        loader_.request(id, file, kind, loop);
    }
    return id;
}

void MixerAudio::stop(ChannelId channel) {
    clock_.stop(channel);
    mixer_.stop(channel);
}

double MixerAudio::position(ChannelId channel) const {
    return clock_.position(channel);
}

bool MixerAudio::playing(ChannelId channel) const {
    return clock_.playing(channel);
}

void MixerAudio::setVolume(ChannelId channel, double volume, double pan) {
    clock_.setVolume(channel, volume, pan);
    mixer_.setVolume(channel, volume, pan);
}

void MixerAudio::setGlobalVolume(double volume) {
    mixer_.setGlobalVolume(volume);
}

double MixerAudio::globalVolume() const {
    return mixer_.globalVolume();
}

std::vector<ChannelId> MixerAudio::takeCompleted() {
    // What the mixer heard end is not what the game waits for: its ends are the game clock's.
    mixer_.takeCompleted();
    return clock_.takeCompleted();
}

void MixerAudio::advance(double frameMs) {
    // Dropped each tick so the mixer's own list does not grow unread.
    mixer_.takeCompleted();
    takeLengths();
    measureWaiting();
    clock_.advance(frameMs);
}

void MixerAudio::measureAll() {
    for (std::string& file : loader_.measureAll()) {
        listed_.insert(std::move(file));
    }
    folderListed_ = true;
}

void MixerAudio::settle() {
    loader_.settle();
    takeLengths();
}

void MixerAudio::measureWaiting() {
    while (!waiting_.empty()) {
        // A copy, because giveLength() erases the entry that owns the name. That erasure is also
        // what ends the loop.
        const std::string file = waiting_.begin()->first;
        giveLength(file, loader_.lengthNow(file));
    }
}

void MixerAudio::takeLengths() {
    for (auto& [file, length] : loader_.takeLengths()) {
        giveLength(std::move(file), length);
    }
}

void MixerAudio::giveLength(std::string file, double length) {
    const auto [first, last] = waiting_.equal_range(file);
    for (auto it = first; it != last; ++it) {
        clock_.setLength(it->second, length);
    }
    waiting_.erase(first, last);
    // emplace keeps the first length stored, so a file measured both here and by the worker does
    // not change length.
    lengths_.emplace(std::move(file), length);
}

} // namespace engine
