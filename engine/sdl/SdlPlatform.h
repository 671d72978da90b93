// SdlPlatform: the device services of the SDL2 backend.
//
// Owned by SdlApp, which creates it after the window and keeps it as long as the window lives; the
// window pointer it is given must outlive it. All calls come from the game's one thread. The
// preference path is SDL's ("trendle"/"trendle"), unless the caller sets another one (a --save-dir
// option) before the game reads it.
#pragma once

#include "engine/Platform.h"

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine::sdl {

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(SDL_Window* window);

    /// The window's drawable size in pixels, the longer side as the width (the game is held landscape).
    int screenWidth() const override;
    int screenHeight() const override;

    /// "ARM" on 32- and 64-bit ARM builds, "x86" otherwise; fixed by the compile target.
    std::string cpuArchitecture() const override;

    /// The folder set by setPreferencePath(), or else SDL_GetPrefPath("trendle", "trendle") (which SDL
    /// creates). When SDL cannot give one, the current folder.
    std::filesystem::path preferencePath() const override;
    /// Replaces the preference path for the rest of the run.
    void setPreferencePath(std::filesystem::path path) { preferencePath_ = std::move(path); }

    /// Disables the screen saver while `awake` is true, enables it again afterwards.
    void setKeepAwake(bool awake) override;
    bool keepAwake() const { return keepAwake_; }

    /// Hands `url` to the system (SDL_OpenURL); a failure is ignored.
    void openUrl(std::string_view url) override;

    /// Records the game's quality wish. Smoothing stays on: scaled bitmaps are always filtered linearly
    /// (SDL_HINT_RENDER_SCALE_QUALITY "linear"), whatever quality is asked for.
    void setRenderQuality(std::string_view quality) override;
    const std::string& renderQuality() const { return renderQuality_; }

    /// The window's saves are written in the background: a frame never waits for the disk.
    bool savesInBackground() const override { return true; }

private:
    SDL_Window* window_;
    std::optional<std::filesystem::path> preferencePath_;
    bool keepAwake_ = false;
    std::string renderQuality_;
};

} // namespace engine::sdl
