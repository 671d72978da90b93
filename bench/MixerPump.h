// The window's sound without a device: a MixerAudio whose mixer a thread of its own pulls in device-sized
// buffers at the device's pace, as SdlAudio's silent clock does. A benchmark that plays through it goes
// through the same loading, decoding and mixing as the window, off the game's thread as there.
#pragma once

#include "engine/MixerAudio.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace bench {

class PumpedMixerAudio : public engine::MixerAudio {
public:
    static constexpr int kBufferFrames = 1024;

    explicit PumpedMixerAudio(std::filesystem::path soundsFolder) : MixerAudio(std::move(soundsFolder)) {
        measureAll();
        pump_ = std::thread([this] { run(); });
    }
    ~PumpedMixerAudio() override {
        running_ = false;
        pump_.join();
    }
    PumpedMixerAudio(const PumpedMixerAudio&) = delete;
    PumpedMixerAudio& operator=(const PumpedMixerAudio&) = delete;

private:
    void run() {
        using Clock = std::chrono::steady_clock;
        std::vector<float> buffer(std::size_t(kBufferFrames) * engine::Mixer::kChannels);
        const Clock::time_point start = Clock::now();
        std::int64_t mixed = 0;
        while (running_) {
            mixer().mix(buffer.data(), kBufferFrames);
            mixed += kBufferFrames;
            std::this_thread::sleep_until(start +
                                          std::chrono::microseconds(mixed * 1'000'000 / kDefaultSampleRate));
        }
    }

    std::atomic<bool> running_{true};
    std::thread pump_;
};

} // namespace bench
