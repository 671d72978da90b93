#include "engine/MixerAudio.h"

#include <iostream>
#include <utility>

namespace engine {

MixerAudio::MixerAudio(std::filesystem::path soundsFolder, int sampleRate, std::size_t effectBudgetBytes)
    : soundsFolder_(std::move(soundsFolder)), effectBudgetBytes_(effectBudgetBytes), mixer_(sampleRate) {}

ChannelId MixerAudio::play(std::string_view file, double startMs, bool loop, SoundKind kind) {
    if (kind == SoundKind::Effect) {
        auto samples = effect(file);
        return samples != nullptr ? mixer_.playClip(std::move(samples), startMs, loop) : mixer_.playSilence();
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

std::shared_ptr<const std::vector<float>> MixerAudio::effect(std::string_view file) {
    if (const auto found = effects_.find(file); found != effects_.end()) {
        found->second.lastPlay = ++plays_;
        return found->second.samples;
    }
    if (failed_.contains(file)) {
        return nullptr;
    }
    auto samples = Mp3Stream::decodeAll(soundsFolder_ / file, mixer_.sampleRate());
    if (!samples.ok()) {
        report(file, samples.error());
        return nullptr;
    }
    auto shared = std::make_shared<const std::vector<float>>(std::move(samples.value()));
    keptBytes_ += shared->size() * sizeof(float);
    effects_.emplace(std::string(file), KeptEffect{shared, ++plays_});
    trimEffects(file);
    return shared;
}

void MixerAudio::trimEffects(std::string_view keep) {
    while (keptBytes_ > effectBudgetBytes_ && effects_.size() > 1) {
        auto oldest = effects_.end();
        for (auto it = effects_.begin(); it != effects_.end(); ++it) {
            if (it->first != keep &&
                (oldest == effects_.end() || it->second.lastPlay < oldest->second.lastPlay)) {
                oldest = it;
            }
        }
        keptBytes_ -= oldest->second.samples->size() * sizeof(float);
        effects_.erase(oldest);
    }
}

void MixerAudio::report(std::string_view file, const LoadError& error) {
    if (failed_.emplace(file).second) {
        std::cerr << "audio: " << error.describe() << '\n';
    }
}

} // namespace engine
