#include "engine/MixerAudio.h"

#include <iostream>
#include <utility>

namespace engine {

MixerAudio::MixerAudio(std::filesystem::path soundsFolder, int sampleRate)
    : soundsFolder_(std::move(soundsFolder)), mixer_(sampleRate) {}

ChannelId MixerAudio::play(std::string_view file, double startMs, bool loop, SoundKind kind) {
    if (kind == SoundKind::Effect) {
        const std::vector<float>* samples = effect(file);
        return samples != nullptr ? mixer_.playClip(*samples, startMs, loop) : mixer_.playSilence();
    }
    if (failed_.contains(file)) {
        return mixer_.playSilence();
    }
    auto found = seekIndexes_.find(file);
    if (found == seekIndexes_.end()) {
        found = seekIndexes_.emplace(std::string(file), Mp3Stream::SeekIndex{}).first;
    }
    auto stream = Mp3Stream::open(soundsFolder_ / file, startMs, mixer_.sampleRate(), &found->second);
    if (!stream.ok()) {
        report(file, stream.error());
        return mixer_.playSilence();
    }
    return mixer_.playStream(std::move(stream.value()), loop);
}

void MixerAudio::stop(ChannelId channel) {
    mixer_.stop(channel);
}

double MixerAudio::position(ChannelId channel) const {
    return mixer_.position(channel);
}

bool MixerAudio::playing(ChannelId channel) const {
    return mixer_.playing(channel);
}

void MixerAudio::setVolume(ChannelId channel, double volume, double pan) {
    mixer_.setVolume(channel, volume, pan);
}

void MixerAudio::setGlobalVolume(double volume) {
    mixer_.setGlobalVolume(volume);
}

double MixerAudio::globalVolume() const {
    return mixer_.globalVolume();
}

std::vector<ChannelId> MixerAudio::takeCompleted() {
    return mixer_.takeCompleted();
}

void MixerAudio::advance(double /*frameMs*/) {}

const std::vector<float>* MixerAudio::effect(std::string_view file) {
    if (const auto found = effects_.find(file); found != effects_.end()) {
        return &found->second;
    }
    if (failed_.contains(file)) {
        return nullptr;
    }
    auto samples = Mp3Stream::decodeAll(soundsFolder_ / file, mixer_.sampleRate());
    if (!samples.ok()) {
        report(file, samples.error());
        return nullptr;
    }
    return &effects_.emplace(std::string(file), std::move(samples.value())).first->second;
}

void MixerAudio::report(std::string_view file, const LoadError& error) {
    if (failed_.emplace(file).second) {
        std::cerr << "audio: " << error.describe() << '\n';
    }
}

} // namespace engine
