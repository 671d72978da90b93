// HeadlessPlatform: the device services without a device, for tests, benchmarks and --headless runs.
//
// The screen size and processor architecture are whatever the caller sets; the preference path is a
// folder the caller chooses, and the saves in it are written at once unless the caller asks for the
// window's background writes; keeping awake, links and render quality are recorded, not acted on.
#pragma once

#include "engine/Platform.h"

#include <string>
#include <vector>

namespace engine::headless {

class HeadlessPlatform : public Platform {
public:
    int screenWidth() const override { return screenWidth_; }
    int screenHeight() const override { return screenHeight_; }
    std::string cpuArchitecture() const override { return cpuArchitecture_; }
    std::filesystem::path preferencePath() const override { return preferencePath_; }
    void setKeepAwake(bool awake) override { keepAwake = awake; }
    void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void setRenderQuality(std::string_view quality) override { renderQuality = quality; }
    bool savesInBackground() const override { return savesInBackground_; }

    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    void setCpuArchitecture(std::string arch) { cpuArchitecture_ = std::move(arch); }
    void setPreferencePath(std::filesystem::path path) { preferencePath_ = std::move(path); }
    /// Writes the saves in the background as the window does (benchmarks that time the window's ticks).
    void setSavesInBackground(bool background) { savesInBackground_ = background; }

    bool keepAwake = false;
    std::vector<std::string> openedUrls;
    std::string renderQuality;

private:
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    std::string cpuArchitecture_ = "x86";
    std::filesystem::path preferencePath_ = ".";
    bool savesInBackground_ = false;
};

} // namespace engine::headless
