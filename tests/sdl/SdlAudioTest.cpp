// The window's audio opens its device only when asked (a launch asks after its first frame), once.
#include "engine/sdl/SdlAudio.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

/// Sets SDL_AUDIODRIVER for the test and puts the old value back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            old_ = old;
        }
        // The last argument overwrites a value already set. SDL picks its driver when audio is
        // initialised, so this object has to exist before the device is opened.
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // An empty `old_` stands for a variable that was not set, so it is removed rather than set
        // to an empty string.
        if (old_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        }
    }
    // A copy would restore the variable a second time, at the end of its own life.
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::string old_;
};

const std::filesystem::path kSounds = std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds";

TEST(SdlAudio, TheDeviceOpensWhenAskedAndOnlyOnce) {
    // Declared before `audio`, so it is destroyed after it and the driver setting outlasts the
    // device.
    AudioDriver dummy("dummy");
    engine::sdl::SdlAudio audio(kSounds);
    EXPECT_FALSE(audio.hasDevice());
    testing::internal::CaptureStderr();
    audio.openDevice();
    EXPECT_TRUE(audio.hasDevice());
    audio.openDevice();
    EXPECT_TRUE(audio.hasDevice());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(SdlAudio, WithoutADeviceTheSilentClockStartsOnceAndSaysSoOnce) {
    AudioDriver none("no-such-driver");
    engine::sdl::SdlAudio audio(kSounds);
    testing::internal::CaptureStderr();
    audio.openDevice();
    audio.openDevice();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.hasDevice());
    const auto first = told.find("no sound device");
    ASSERT_NE(first, std::string::npos) << told;
    // Searching from one past the first match finds any repeat from the second openDevice() call.
    EXPECT_EQ(told.find("no sound device", first + 1), std::string::npos) << told;
}

} // namespace
