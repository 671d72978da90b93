/*
 * Answers the game's questions about its device, and carries out its wishes, with SDL calls on the
 * one window it is given. The screen size is asked of SDL at each call, so it follows a resize;
 * the other settings are plain stored values.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <algorithm>

namespace engine::sdl {

namespace {

std::pair<int, int> drawableSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    // A window of 1080x1920 gives the same answer as one of 1920x1080.
    return {std::max(w, h), std::min(w, h)};
}

} // namespace

SdlPlatform::SdlPlatform(SDL_Window* window) : window_(window) {
    // SDL reads this hint when a texture is created, so it affects only textures made afterwards.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

int SdlPlatform::screenWidth() const {
    return drawableSize(window_).first;
}

int SdlPlatform::screenHeight() const {
    return drawableSize(window_).second;
}

std::string SdlPlatform::cpuArchitecture() const {
#if defined(__arm__) || defined(__aarch64__)
    return "ARM";
#else
    return "x86";
#endif
}

std::filesystem::path SdlPlatform::preferencePath() const {
    if (preferencePath_) {
        return *preferencePath_;
    }
    char* path = SDL_GetPrefPath("trendle", "trendle");
    if (!path) {
        return ".";
    }
    std::filesystem::path out(path);
    // SDL allocated the string, so it is freed with SDL's own function once copied.
    SDL_free(path);
    return out;
}

void SdlPlatform::setKeepAwake(bool awake) {
    keepAwake_ = awake;
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlPlatform::openUrl(std::string_view url) {
    // A string_view need not end in a zero byte, which SDL_OpenURL needs.
    const std::string text(url);
    SDL_OpenURL(text.c_str());
}

void SdlPlatform::setRenderQuality(std::string_view quality) {
    renderQuality_ = quality;
}

} // namespace engine::sdl
