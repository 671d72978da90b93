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
    while (kept_.size() > limit_) {
        kept_.pop_front();
        ++dropped_;
    }
}

HeadlessAudio::HeadlessAudio(std::filesystem::path soundsFolder) : soundsFolder_(std::move(soundsFolder)) {}

HeadlessAudio::Channel* HeadlessAudio::channel(ChannelId id) {
    return id >= 1 && id <= channels_.size() ? &channels_[id - 1] : nullptr;
}

const HeadlessAudio::Channel* HeadlessAudio::channel(ChannelId id) const {
    return id >= 1 && id <= channels_.size() ? &channels_[id - 1] : nullptr;
}

void HeadlessAudio::leavePlaying(ChannelId id) {
    const auto found = std::lower_bound(playing_.begin(), playing_.end(), id);
    if (found != playing_.end() && *found == id) {
        playing_.erase(found);
    }
}

ChannelId HeadlessAudio::play(std::string_view file, double startMs, bool loop, SoundKind kind) {
    const ChannelId id = nextId_++;
    Channel fresh;
    fresh.durationMs = durationMs(file);
    fresh.positionMs = std::clamp(startMs, 0.0, fresh.durationMs);
    fresh.loop = loop;
    channels_.push_back(fresh);
    playing_.push_back(id);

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
    if (Channel* found = channel(id); found != nullptr && found->playing) {
        found->playing = false;
        leavePlaying(id);
    }
    Record record;
    record.frame = frame_;
    record.command = Command::Stop;
    record.channel = id;
    records.push(std::move(record));
}

double HeadlessAudio::position(ChannelId id) const {
    const Channel* found = channel(id);
    return found == nullptr ? 0.0 : found->positionMs;
}

bool HeadlessAudio::playing(ChannelId id) const {
    const Channel* found = channel(id);
    return found != nullptr && found->playing;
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
    if (Channel* found = channel(id)) {
        found->volume = record.volume;
        found->pan = record.pan;
    }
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
    return std::exchange(completed_, {});
}

void HeadlessAudio::advance(double frameMs) {
    ++frame_;
    // Only playing channels are walked; the ones that end here leave the walk (ids stay in order).
    std::size_t kept = 0;
    for (const ChannelId id : playing_) {
        Channel& c = channels_[id - 1];
        playing_[kept++] = id;
        if (c.durationMs <= 0.0) {
            continue;
        }
        c.positionMs += frameMs;
        if (c.positionMs < c.durationMs) {
            continue;
        }
        if (c.loop) {
            c.positionMs = std::fmod(c.positionMs, c.durationMs);
        } else {
            c.positionMs = c.durationMs;
            c.playing = false;
            completed_.push_back(id);
            --kept;
        }
    }
    playing_.resize(kept);
}

double HeadlessAudio::volume(ChannelId id) const {
    const Channel* found = channel(id);
    return found == nullptr ? 1.0 : found->volume;
}

double HeadlessAudio::pan(ChannelId id) const {
    const Channel* found = channel(id);
    return found == nullptr ? 0.0 : found->pan;
}

double HeadlessAudio::durationMs(std::string_view file) {
    if (const auto found = durations_.find(file); found != durations_.end()) {
        return found->second;
    }
    const auto probed = Mp3Stream::probeDurationMs(soundsFolder_ / file);
    if (!probed.ok()) {
        std::cerr << "audio: " << probed.error().describe() << '\n';
    }
    const double duration = probed.ok() ? probed.value() : 0.0;
    durations_.emplace(std::string(file), duration);
    return duration;
}

} // namespace engine::headless
