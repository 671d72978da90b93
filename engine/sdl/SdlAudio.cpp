/*
 * Feeds mixed sound to an SDL audio device, or to a thread that keeps the same pace when no device
 * opens. The constructor measures the sounds and may start a WAV recording; openDevice() then
 * picks one of the two drivers, so a single thread at a time calls render(). Both drivers pull
 * blocks through render(), which mixes and, when asked for, records them. The destructor stops the
 * driver before it closes the recording.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

namespace engine::sdl {

SdlAudio::SdlAudio(std::filesystem::path soundsFolder) : MixerAudio(std::move(soundsFolder), kSampleRate) {
    // Every file's length is known long before the game plays it (a few ms per minute of sound, off the
    // game's thread).
    measureAll();
    if (const char* wavPath = std::getenv("TRENDLE_AUDIO_WAV"); wavPath != nullptr && *wavPath != '\0') {
        auto writer = WavWriter::create(wavPath, kSampleRate, Mixer::kChannels);
        if (writer.ok()) {
            recording_.emplace(std::move(writer.value()));
        } else {
            std::cerr << "audio: " << writer.error().describe() << '\n';
        }
    }
}

void SdlAudio::openDevice() {
    // SdlApp::run() calls this on every run; a device or silent clock already going is kept, so
    // there are never two callers of render().
    if (device_ != 0 || silentClock_.joinable()) {
        return;
    }
    std::string failure;
    sdlAudioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (sdlAudioStarted_) {
        SDL_AudioSpec wanted{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = Mixer::kChannels;
        wanted.samples = kBufferFrames;
        wanted.callback = &SdlAudio::onDeviceBuffer;
        wanted.userdata = this;
        SDL_AudioSpec obtained{};
        // No allowed changes: SDL converts to whatever the hardware wants behind our back.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device_ == 0) {
            // Copied at once, as a later SDL call may overwrite SDL's error text.
            failure = SDL_GetError();
        }
    } else {
        failure = SDL_GetError();
    }

    if (device_ != 0) {
        // SDL opens a device paused; the callback gets no real work until this.
        SDL_PauseAudioDevice(device_, 0);
        return;
    }
    std::cerr << "audio: no sound device (" << failure << "); playing silently\n";
    // Set before the thread starts, or its loop could see false and end at once.
    clockRunning_ = true;
    silentClock_ = std::thread([this] { runSilentClock(); });
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        // Returns only once the callback has finished, so nothing renders into the recording after
        // this.
        SDL_CloseAudioDevice(device_);
    }
    if (silentClock_.joinable()) {
        clockRunning_ = false;
        silentClock_.join();
    }
    if (sdlAudioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (recording_ && !recording_->finish()) {
        std::cerr << "audio: the recording could not be written completely\n";
    }
}

void SdlAudio::onDeviceBuffer(void* self, std::uint8_t* stream, int bytes) {
    // SDL counts bytes; a frame is one float per channel. With two channels, 4096 bytes would be
    // 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kChannels);
    static_cast<SdlAudio*>(self)->render(reinterpret_cast<float*>(stream), frames);
}

void SdlAudio::render(float* out, int frames) {
    mixer().mix(out, frames);
    if (recording_) {
        recording_->write(out, frames);
    }
}

void SdlAudio::runSilentClock() {
    using Clock = std::chrono::steady_clock;
    std::vector<float> buffer(static_cast<std::size_t>(kBufferFrames) * Mixer::kChannels);
    const Clock::time_point start = Clock::now();
    std::int64_t framesMixed = 0;
    // After a stall the deadline is already past, so blocks follow without sleeping until the
    // clock has caught up.
    while (clockRunning_) {
        render(buffer.data(), kBufferFrames);
        framesMixed += kBufferFrames;
        // Pace by the total mixed so far, so rounding never drifts the clock.
        std::this_thread::sleep_until(start +
                                      std::chrono::microseconds(framesMixed * 1'000'000 / kSampleRate));
    }
}

} // namespace engine::sdl
