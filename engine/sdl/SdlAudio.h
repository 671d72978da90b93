// SdlAudio: the Audio backend that plays through an SDL2 audio device.
//
// Opens the default device at 44100 Hz, float32 stereo, 1024-frame buffers; SDL's audio thread calls
// our callback, which pulls one buffer from the Mixer (see engine/Mixer.h for the threading rules). What
// the game reads of its sound (positions, ends) follows the game's clock through advance(), the device
// only plays it (see engine/MixerAudio.h). It is a MixerAudio (files found in the
// sounds folder, every Audio call made from the game thread) with a device that pulls its mixer.
//
// No device (no sound card, CI, Xvfb without a sound server): one message goes to standard error and
// a silent clock thread pulls buffers at the same pace instead, so positions and completions behave
// as with a device.
//
// Recording what is played, to measure it with sox:
//   - TRENDLE_AUDIO_WAV=/tmp/out.wav makes this backend also write every mixed buffer (with a device
//     or with the silent clock) into that 16-bit WAV file; `sox /tmp/out.wav -n stat` measures it.
//   - Or let SDL do it: SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/out.raw writes the device's raw
//     float32 stereo samples at real-time pace (SDL_DISKAUDIODELAY sets the ms between buffers);
//     read it with `sox -t raw -r 44100 -e floating-point -b 32 -c 2 /tmp/out.raw -n stat`.
//   - SDL_AUDIODRIVER=dummy gives a device that plays nothing but still runs the callback.
//
// Ownership: SdlAudio owns the device, the mixer and the recording; the destructor closes the device
// (waiting for a running callback) before anything it uses goes away. One SdlAudio per process.
#pragma once

#include "engine/Audio.h"
#include "engine/MixerAudio.h"
#include "engine/WavWriter.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

namespace engine::sdl {

class SdlAudio : public MixerAudio {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferFrames = 1024;

    /// Measures the sounds' lengths (off this thread) and, if TRENDLE_AUDIO_WAV is set, opens the
    /// recording. Nothing plays until openDevice().
    explicit SdlAudio(std::filesystem::path soundsFolder);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Opens the sound device and starts it pulling the mix, or, when none opens, starts the silent clock
    /// in its place (with a message on stderr). Once; later calls do nothing. A launch calls it after its
    /// first frame is shown: a sound server can take tens of milliseconds to answer.
    void openDevice();

    /// False when the silent clock stands in for a device that could not open (or before openDevice()).
    bool hasDevice() const { return device_ != 0; }

private:
    static void onDeviceBuffer(void* self, std::uint8_t* stream, int bytes);
    /// Audio thread: mixes `frames` frames into `out` and records them if asked to.
    void render(float* out, int frames);
    void runSilentClock();

    std::optional<WavWriter> recording_;
    bool sdlAudioStarted_ = false;
    std::uint32_t device_ = 0;
    std::atomic<bool> clockRunning_{false};
    std::thread silentClock_;
};

} // namespace engine::sdl
