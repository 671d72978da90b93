// SdlApp: the SDL2 backend as a whole: SDL start-up, the window, the renderer, the platform services,
// the audio device, and the run loop that drives a Stage.
//
// Ownership: create() makes everything; the SdlApp owns it and tears it down in reverse (textures,
// renderer, window, audio, SDL). One SdlApp per process. The Stage given to run() is the caller's; it
// is built with this app's platform() and audio() as its services and must have started.
//
// THE LOOP (run()). First the stage as it is is drawn and presented: the first frame, as early as the
// launch allows (its time after the process started is the verbose report's "first frame shown").
// Then, before the clock starts, the gamepads are opened (SdlInput), what the first passes would pay
// only once is paid (SdlRenderer::warmUp) and the window gets its icon, so none of it makes a frame late.
// Then once per pass until the window closes or opts.maxFrames ticks have run:
//   1. Events. The left mouse button is finger 0 (down: touchBegin, motion while down: touchMove, up:
//      touchEnd); touch-screen fingers are fingers 1000 and up. Every point is mapped from window
//      pixels to stage units through the inverse of the fit (engine/FitTransform.h). Losing focus or
//      going to the background dispatches AppEvent::Deactivate, regaining it Activate (each only on a
//      change, so a device sending both kinds does not double them). Escape and the Android back key
//      dispatch AppEvent::Key with KeyCode::Back, other keys KeyCode::Other (key repeats are ignored).
//      Keys and gamepad buttons also hold the on-screen controls as fingers of their own (SdlInput,
//      by opts.keyboard and opts.gamepad; fingers 100 to 999); losing focus lifts them. F11 and
//      Alt+Enter toggle fullscreen and touch nothing.
//      A resize needs nothing: the fit is recomputed every pass. Closing the window ends the loop.
//   2. Ticks. Wall-clock time (SDL_GetPerformanceCounter) goes into one integer accumulator; as many
//      stage.tick() run as whole frames of 1 / stage.frameRate() have passed, at most kMaxTicksPerPass;
//      whole frames beyond that are dropped, so a stall never spirals. Before each tick,
//      opts.beforeTick (when set) gets the number of the tick about to run (stage.tickCount() + 1), the
//      place where a scripted run dispatches its touches, as the headless runner does; then, as there,
//      audio.advance(1000.0 / rate) and the tick.
//   3. Draw once, take the screenshots that are due, present (with vsync when asked for), then sleep
//      until the next tick is due when the present came back early.
//
// TRENDLE_FRAME_LOG=FILE (environment) writes one line a pass into FILE: the tick count and the root's
// frame after the pass, the ticks it ran, and the milliseconds of its ticks, draw and present. Each line
// is flushed as it is written, so a script can follow the run's ticks (tools/key_leap_window.sh).
//
// Screenshots are BMP files (SDL_SaveBMP; convert with ImageMagick: `convert shot.bmp shot.png`). A
// screenshot for tick N is taken after drawing the first pass whose tick count is N or more.
#pragma once

#include "engine/KeyFingers.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class Stage;
}

namespace engine::sdl {

struct WindowOptions {
    int width = 1280; ///< a phone's landscape shape
    int height = 720;
    bool fullscreen = false; ///< fills the desktop at its own resolution
    bool vsync = true;       ///< present with vsync; off for measuring the draw
    std::string title = "trendle";
    /// A .png or .svg file, set once run() has shown the first frame; none or a bad one keeps the
    /// system's icon.
    std::filesystem::path icon;
};

struct RunOptions {
    std::uint64_t maxFrames = 0; ///< stop after this many ticks; 0 runs until the window closes
    /// (tick, path of a .bmp file) pairs, in any order.
    std::vector<std::pair<std::uint64_t, std::filesystem::path>> screenshots;
    bool verbose = false; ///< print the renderer, tick count, average frame times and launch time at exit
    /// Called before each tick with the number of the tick about to run; empty for none.
    std::function<void(std::uint64_t tick)> beforeTick;
    /// What the keys and the gamepads' buttons hold, as fingers on the controls (engine/KeyFingers.h).
    std::vector<KeyBinding> keyboard;
    std::vector<KeyBinding> gamepad;
};

class SdlApp {
public:
    static constexpr int kMaxTicksPerPass = 4;

    /// Starts SDL's video and events, opens the window and an accelerated renderer, then the audio
    /// (sounds from `soundsFolder`). Returns nullptr, with a message on `log` saying what failed, when
    /// SDL, the window or the renderer cannot start.
    static std::unique_ptr<SdlApp> create(const WindowOptions& options, std::filesystem::path soundsFolder,
                                          std::ostream& log);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    SdlPlatform& platform() { return *platform_; }
    SdlAudio& audio() { return *audio_; }
    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }

    /// Notes that the launch has come to `step` now; the verbose report lists the steps with their times
    /// after the process started, before the first frame's ("first frame shown"). create() notes its
    /// own: SDL's video, the window, the renderer, the audio.
    void noteLaunchStep(std::string step);

    /// Runs the loop (see the top of this file) and returns the process exit code: 0, or 1 when a
    /// screenshot could not be written.
    int run(Stage& stage, const RunOptions& opts);

private:
    struct LoopState; // the run loop's clock, counters and pending work

    explicit SdlApp(std::ostream& log) : log_(log) {}
    // The steps of run(), in the order a pass takes them.
    void openDiagnostics(LoopState& loop);
    /// Handles the events waiting; false once the window has been closed.
    bool pollEvents(Stage& stage);
    void runDueTicks(Stage& stage, const RunOptions& opts, LoopState& loop);
    void drawPass(Stage& stage, LoopState& loop);
    void takeDueScreenshots(const Stage& stage, LoopState& loop);
    void sleepUntilDue(const LoopState& loop);
    void finishRun(LoopState& loop, bool verbose);

    void handle(const SDL_Event& event, Stage& stage, bool& quit);
    void handleMouse(const SDL_Event& event, Stage& stage);
    void handleFinger(const SDL_Event& event, Stage& stage);
    void handleKey(const SDL_Event& event, Stage& stage);
    void toggleFullscreen();
    /// A window point (in window coordinates, as SDL reports the mouse) in stage units.
    Point toStage(const Stage& stage, double windowX, double windowY) const;
    void setActive(Stage& stage, bool active);
    bool saveScreenshot(const std::filesystem::path& path);

    std::ostream& log_;
    std::vector<std::pair<std::string, double>> launchSteps_; ///< (step, ms after the process started)
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlInput> input_; ///< the keys and gamepads, while run() runs
    std::filesystem::path icon_;      ///< the window's icon, until run() has shown the first frame
    bool mouseDown_ = false;
    bool active_ = true;
};

} // namespace engine::sdl
