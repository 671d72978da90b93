// Platform: the device services a backend offers the game, beside audio and input.
//
// Implemented once per backend (engine/sdl/, engine/headless/). Called from the game's one thread,
// from frame scripts and handlers. None of these calls fails visibly: a service the device lacks
// does nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;

    /// The screen's resolution in pixels, as the device is held in play (landscape).
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;

    /// The processor architecture as the device reports it ("ARM", "x86", ...).
    virtual std::string cpuArchitecture() const = 0;

    /// The folder where the saved store lives (created if needed by whoever writes into it).
    virtual std::filesystem::path preferencePath() const = 0;

    /// Keeps the screen awake while `awake` is true.
    virtual void setKeepAwake(bool awake) = 0;

    /// Opens `url` in the system's browser, in a new window.
    virtual void openUrl(std::string_view url) = 0;

    /// A hint for the renderer ("medium"); may do nothing.
    virtual void setRenderQuality(std::string_view quality) = 0;

    /// True when the saved store writes its file on a thread of its own (SavedStore::writeInBackground),
    /// so that the game's thread never waits for the disk. The window's does; a headless one writes at
    /// once unless told otherwise, so that a test finds the save on disk as soon as the game flushed it.
    virtual bool savesInBackground() const { return false; }
};

} // namespace engine
