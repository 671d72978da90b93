/*
 * Stands in for a sound device: commands go to a channel clock that keeps the playing state, and
 * to a log stamped with the current frame. Time passes only when advance() is called, which moves
 * the frame count and the clock together. The log drops its oldest entries past a limit but counts
 * them, so that indices into it keep their meaning.
 */
#include "engine/headless/HeadlessAudio.h"

#include "engine/Mp3Stream.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::headless {

const HeadlessAudio::Record& HeadlessAudio::RecordLog::operator[](std::size_t index) const {
    if (index < dropped_ || index >= size()) {
        throw std::out_of_range("audio record " + std::to_string(index) + " is not kept (kept: " +
                                std::to_string(dropped_) + " to " + std::to_string(size()) + ")");
    }
    return kept_[index - dropped_];
}

// Unlike operator[], this accepts index == size() and then returns end(), so a mark taken before
// any new record gives an empty range. With 3 dropped and 5 kept, index 4 is kept_[1] and index 8
// is the end.
HeadlessAudio::RecordLog::const_iterator HeadlessAudio::RecordLog::from(std::size_t index) const {
    if (index < dropped_ || index > size()) {
        throw std::out_of_range("audio record " + std::to_string(index) + " is not kept");
    }
    return kept_.begin() + static_cast<std::ptrdiff_t>(index - dropped_);
}

void HeadlessAudio::RecordLog::clear() {
    kept_.clear();
    dropped_ = 0;
}

void HeadlessAudio::RecordLog::setLimit(std::size_t limit) {
    limit_ = limit;
    trim();
}

void HeadlessAudio::RecordLog::push(Record record) {
    kept_.push_back(std::move(record));
    trim();
}

void HeadlessAudio::RecordLog::trim() {
    // Each removal moves dropped_ up by one, which leaves size() unchanged and the remaining
    // records under their old indices. A limit of 0 empties the log after each push.
    while (kept_.size() > limit_) {
        kept_.pop_front();
        ++dropped_;
    }
}

HeadlessAudio::HeadlessAudio(std::filesystem::path soundsFolder) : soundsFolder_(std::move(soundsFolder)) {}

ChannelId HeadlessAudio::play(std::string_view file, double startMs, bool loop, SoundKind kind) {
    // Numbering begins at 1, which leaves 0 free to mean no channel in stop() and setVolume().
    const ChannelId id = nextId_++;
    clock_.start(id, durationMs(file), startMs, loop);

    Record record;
    record.frame = frame_;
    record.command = Command::Play;
    record.channel = id;
    record.file = std::string(file);
    record.startMs = startMs;
    record.loop = loop;
    record.kind = kind;
    records.push(std::move(record));
    return id;
}

void HeadlessAudio::stop(ChannelId id) {
    if (id == 0) {
        return;
    }
    // The command is logged whether or not the channel was still playing, so the log shows what
    // was asked for.
    clock_.stop(id);
    Record record;
    record.frame = frame_;
    record.command = Command::Stop;
    record.channel = id;
    records.push(std::move(record));
}

double HeadlessAudio::position(ChannelId id) const {
    return clock_.position(id);
}

bool HeadlessAudio::playing(ChannelId id) const {
    return clock_.playing(id);
}

void HeadlessAudio::setVolume(ChannelId id, double volume, double pan) {
    if (id == 0) {
        return;
    }
    Record record;
    record.frame = frame_;
    record.command = Command::SetVolume;
    record.channel = id;
    record.volume = std::clamp(volume, 0.0, 1.0);
    record.pan = std::clamp(pan, -1.0, 1.0);
    // The clock gets the clamped values, so volume() and pan() agree with the log: a request for
    // volume 1.5 is held and recorded as 1.
    clock_.setVolume(id, record.volume, record.pan);
    records.push(std::move(record));
}

void HeadlessAudio::setGlobalVolume(double volume) {
    globalVolume_ = std::clamp(volume, 0.0, 1.0);
    Record record;
    record.frame = frame_;
    record.command = Command::SetGlobalVolume;
    record.volume = globalVolume_;
    records.push(std::move(record));
}

double HeadlessAudio::globalVolume() const {
    return globalVolume_;
}

std::vector<ChannelId> HeadlessAudio::takeCompleted() {
    return clock_.takeCompleted();
}

void HeadlessAudio::advance(double frameMs) {
    // Commands issued before the first advance() carry frame 0, those after it frame 1.
    ++frame_;
    clock_.advance(frameMs);
}

double HeadlessAudio::volume(ChannelId id) const {
    return clock_.volume(id);
}

double HeadlessAudio::pan(ChannelId id) const {
    return clock_.pan(id);
}

double HeadlessAudio::durationMs(std::string_view file) {
    if (const auto found = durations_.find(file); found != durations_.end()) {
        return found->second;
    }
    const auto probed = Mp3Stream::probe(soundsFolder_ / file);
    if (!probed.ok()) {
        std::cerr << "audio: " << probed.error().describe() << '\n';
    } else if (probed.value().truncated()) {
        std::cerr << "audio: " << Mp3Stream::cutShort(soundsFolder_ / file, probed.value()) << '\n';
    }
    const double duration = probed.ok() ? probed.value().durationMs : 0.0;
    // Failures are remembered too, as 0, so a bad file is neither probed nor reported again. A
    // truncated file gets a warning but keeps the duration that was probed.
    durations_.emplace(std::string(file), duration);
    return duration;
}

} // namespace engine::headless
