#include "engine/headless/HeadlessAudio.h"

#include "engine/Mp3Stream.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

namespace engine::headless {

HeadlessAudio::HeadlessAudio(std::filesystem::path soundsFolder) : soundsFolder_(std::move(soundsFolder)) {}

ChannelId HeadlessAudio::play(std::string_view file, double startMs, bool loop, SoundKind kind) {
    const ChannelId id = nextId_++;
    Channel channel;
    channel.durationMs = durationMs(file);
    channel.positionMs = std::clamp(startMs, 0.0, channel.durationMs);
    channel.loop = loop;
    channels_.emplace(id, channel);

    Record record;
    record.frame = frame_;
    record.command = Command::Play;
    record.channel = id;
    record.file = std::string(file);
    record.startMs = startMs;
    record.loop = loop;
    record.kind = kind;
    records.push_back(std::move(record));
    return id;
}

void HeadlessAudio::stop(ChannelId channel) {
    if (channel == 0) {
        return;
    }
    if (const auto found = channels_.find(channel); found != channels_.end()) {
        found->second.playing = false;
    }
    Record record;
    record.frame = frame_;
    record.command = Command::Stop;
    record.channel = channel;
    records.push_back(std::move(record));
}

double HeadlessAudio::position(ChannelId channel) const {
    const auto found = channels_.find(channel);
    return found == channels_.end() ? 0.0 : found->second.positionMs;
}

bool HeadlessAudio::playing(ChannelId channel) const {
    const auto found = channels_.find(channel);
    return found != channels_.end() && found->second.playing;
}

void HeadlessAudio::setVolume(ChannelId channel, double volume, double pan) {
    if (channel == 0) {
        return;
    }
    Record record;
    record.frame = frame_;
    record.command = Command::SetVolume;
    record.channel = channel;
    record.volume = std::clamp(volume, 0.0, 1.0);
    record.pan = std::clamp(pan, -1.0, 1.0);
    if (const auto found = channels_.find(channel); found != channels_.end()) {
        found->second.volume = record.volume;
        found->second.pan = record.pan;
    }
    records.push_back(std::move(record));
}

void HeadlessAudio::setGlobalVolume(double volume) {
    globalVolume_ = std::clamp(volume, 0.0, 1.0);
    Record record;
    record.frame = frame_;
    record.command = Command::SetGlobalVolume;
    record.volume = globalVolume_;
    records.push_back(std::move(record));
}

double HeadlessAudio::globalVolume() const {
    return globalVolume_;
}

std::vector<ChannelId> HeadlessAudio::takeCompleted() {
    return std::exchange(completed_, {});
}

void HeadlessAudio::advance(double frameMs) {
    ++frame_;
    for (auto& [id, channel] : channels_) {
        if (!channel.playing || channel.durationMs <= 0.0) {
            continue;
        }
        channel.positionMs += frameMs;
        if (channel.positionMs < channel.durationMs) {
            continue;
        }
        if (channel.loop) {
            channel.positionMs = std::fmod(channel.positionMs, channel.durationMs);
        } else {
            channel.positionMs = channel.durationMs;
            channel.playing = false;
            completed_.push_back(id);
        }
    }
}

double HeadlessAudio::volume(ChannelId channel) const {
    const auto found = channels_.find(channel);
    return found == channels_.end() ? 1.0 : found->second.volume;
}

double HeadlessAudio::pan(ChannelId channel) const {
    const auto found = channels_.find(channel);
    return found == channels_.end() ? 0.0 : found->second.pan;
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
