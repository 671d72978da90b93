#include "engine/sdl/SdlApp.h"

#include "engine/Stage.h"
#include "engine/sdl/SdlIcon.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace engine::sdl {

namespace {

/// Writes recorded quads one a line: texture number, its width and height, x0 y0 .. x3 y3, alpha.
void writeQuads(const std::string& path, const std::vector<QuadRecord>& quads) {
    std::ofstream out(path);
    for (const QuadRecord& q : quads) {
        out << q.texture << ' ' << q.texW << ' ' << q.texH;
        for (int i = 0; i < 4; ++i) {
            out << ' ' << q.x[i] << ' ' << q.y[i];
        }
        out << ' ' << int(q.alpha) << '\n';
    }
}

constexpr int kMouseFinger = 0;
constexpr int kFirstTouchFinger = 1000;

int touchFinger(SDL_FingerID id) {
    // Finger ids are small on every device we know; keep them apart from the mouse and non-negative.
    return kFirstTouchFinger + static_cast<int>(static_cast<std::uint64_t>(id) % 1000000u);
}

double milliseconds(std::uint64_t counts, std::uint64_t frequency) {
    return 1000.0 * static_cast<double>(counts) / static_cast<double>(frequency);
}

/// Milliseconds since the process started (Linux: its start time in /proc/self/stat against the boot
/// clock); -1 where that cannot be read.
double msSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    timespec now{};
    if (close == std::string::npos || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1.0;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) {
        return -1.0;
    }
    const double startMs = 1000.0 * double(startTicks) / double(sysconf(_SC_CLK_TCK));
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - startMs;
}

} // namespace

std::unique_ptr<SdlApp> SdlApp::create(const WindowOptions& options, std::filesystem::path soundsFolder,
                                       std::ostream& log) {
    std::unique_ptr<SdlApp> app(new SdlApp(log));
    // The accelerated OpenGL renderer unless the environment names another (SDL_RENDER_DRIVER).
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // a finger is a finger, not also the mouse
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); // the game handles the back key itself

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log << "SDL could not start its video: " << SDL_GetError() << "\n";
        return nullptr;
    }
    app->sdlStarted_ = true;
    app->noteLaunchStep("video");

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A window made for OpenGL from the start: SDL would otherwise make it again for the renderer.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver != nullptr && std::strncmp(driver, "opengl", 6) == 0) {
        flags |= SDL_WINDOW_OPENGL;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    app->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!app->window_ && (flags & SDL_WINDOW_OPENGL) != 0) {
        // No OpenGL to be had (SDL's dummy video has none): a plain window, and whichever renderer works.
        app->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags & ~Uint32(SDL_WINDOW_OPENGL));
    }
    if (!app->window_) {
        log << "cannot open a " << options.width << "x" << options.height << " window: " << SDL_GetError()
            << "\n";
        return nullptr;
    }
    app->noteLaunchStep("window");
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) {
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    }
    app->sdlRenderer_ = SDL_CreateRenderer(app->window_, -1, rendererFlags);
    if (!app->sdlRenderer_) {
        log << "cannot create an accelerated renderer: " << SDL_GetError() << "\n";
        return nullptr;
    }
    app->noteLaunchStep("renderer");
    app->renderer_ = std::make_unique<SdlRenderer>(app->sdlRenderer_, log);
    if (app->renderer_->driverName() == "software") {
        log << "warning: drawing with SDL's software renderer; rotated, smoothed bitmaps will be slow\n";
    }
    app->icon_ = options.icon; // set once the first frame is shown (run())
    app->platform_ = std::make_unique<SdlPlatform>(app->window_);
    app->audio_ = std::make_unique<SdlAudio>(std::move(soundsFolder));
    app->noteLaunchStep("audio");
    return app;
}

void SdlApp::noteLaunchStep(std::string step) {
    launchSteps_.emplace_back(std::move(step), msSinceLaunch());
}

SdlApp::~SdlApp() {
    renderer_.reset(); // textures go before their renderer
    if (sdlRenderer_) {
        SDL_DestroyRenderer(sdlRenderer_);
    }
    platform_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    audio_.reset();
    if (sdlStarted_) {
        SDL_Quit();
    }
}

Point SdlApp::toStage(const Stage& stage, double windowX, double windowY) const {
    // The mouse comes in window coordinates, the fit is in drawable pixels (they differ on high-DPI).
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(sdlRenderer_, &pixelW, &pixelH);
    const double sx = windowW > 0 ? double(pixelW) / windowW : 1.0;
    const double sy = windowH > 0 ? double(pixelH) / windowH : 1.0;
    return renderer_->fitFor(stage).toStage({windowX * sx, windowY * sy});
}

void SdlApp::setActive(Stage& stage, bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    if (!active && input_) {
        input_->releaseAll(stage); // keys and buttons let go while away are not reported
    }
    stage.dispatchAppEvent(active ? AppEvent::Activate : AppEvent::Deactivate);
}

void SdlApp::handle(const SDL_Event& event, Stage& stage, bool& quit) {
    switch (event.type) {
    case SDL_QUIT:
        quit = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
        handleMouse(event, stage);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event, stage);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            setActive(stage, false);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            setActive(stage, true);
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setActive(stage, false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setActive(stage, true);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event, stage);
        break;
    default:
        if (input_) {
            input_->handle(event, stage); // the gamepads
        }
        break;
    }
}

void SdlApp::handleMouse(const SDL_Event& event, Stage& stage) {
    if (event.type == SDL_MOUSEMOTION) {
        if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
            stage.touchMove(kMouseFinger, toStage(stage, event.motion.x, event.motion.y));
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        stage.touchBegin(kMouseFinger, toStage(stage, event.button.x, event.button.y));
    } else if (mouseDown_) {
        mouseDown_ = false;
        stage.touchEnd(kMouseFinger, toStage(stage, event.button.x, event.button.y));
    }
}

void SdlApp::handleFinger(const SDL_Event& event, Stage& stage) {
    // Finger positions are fractions of the window.
    int pixelW = 0, pixelH = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &pixelW, &pixelH);
    const Point at = renderer_->fitFor(stage).toStage({event.tfinger.x * pixelW, event.tfinger.y * pixelH});
    const int finger = touchFinger(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        stage.touchBegin(finger, at);
    } else if (event.type == SDL_FINGERMOTION) {
        stage.touchMove(finger, at);
    } else {
        stage.touchEnd(finger, at);
    }
}

void SdlApp::handleKey(const SDL_Event& event, Stage& stage) {
    const SDL_Scancode code = event.key.keysym.scancode;
    const bool down = event.type == SDL_KEYDOWN && event.key.repeat == 0;
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    if (code == SDL_SCANCODE_F11 || (enter && (event.key.keysym.mod & KMOD_ALT) != 0)) {
        if (down) {
            toggleFullscreen();
        }
        return; // the window's own key: Alt+Enter does not also press the action button
    }
    if (down) {
        const bool back = code == SDL_SCANCODE_AC_BACK || code == SDL_SCANCODE_ESCAPE;
        stage.dispatchAppEvent(AppEvent::Key, back ? KeyCode::Back : KeyCode::Other);
    }
    if (input_) {
        input_->handle(event, stage);
    }
}

void SdlApp::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log_ << "cannot " << (full ? "leave" : "enter") << " fullscreen: " << SDL_GetError() << "\n";
    }
}

bool SdlApp::saveScreenshot(const std::filesystem::path& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log_ << "screenshot " << path.string() << ": " << SDL_GetError() << "\n";
        return false;
    }
    bool ok = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0 &&
              SDL_SaveBMP(surface, path.string().c_str()) == 0;
    if (!ok) {
        log_ << "screenshot " << path.string() << ": " << SDL_GetError() << "\n";
    }
    SDL_FreeSurface(surface);
    return ok;
}

// The run loop's clock, its counters and what it still has to do. `due` counts performance-counter
// units times the frame rate, so one tick is exactly `frequency` of it and no fraction is ever rounded
// away.
struct SdlApp::LoopState {
    std::uint64_t frequency = SDL_GetPerformanceFrequency();
    double firstFrameMs = -1.0; ///< when the first frame was shown, in ms after the process started
    std::uint64_t last = 0;     ///< the performance counter when `due` was last brought up to date
    std::uint64_t due = 0;
    int rate = 60;
    // Totals for the verbose report.
    std::uint64_t ticksRun = 0, passes = 0, dropped = 0;
    std::uint64_t drawCounts = 0, presentCounts = 0, tickCounts = 0;
    // The current pass: the ticks it ran and the counter at the start of its ticks, draw and present
    // and at the end of the present.
    int ticksThisPass = 0;
    std::uint64_t tickStart = 0, drawStart = 0, presentStart = 0, presentEnd = 0;

    std::vector<std::pair<std::uint64_t, std::filesystem::path>> pendingShots;
    std::ofstream frameLog;
    std::uint64_t quadDumpTick = 0;
    std::string quadDumpPath; ///< empty once written, or when none was asked for
    int exitCode = 0;
};

void SdlApp::openDiagnostics(LoopState& loop) {
    // TRENDLE_FRAME_LOG=file writes one line per pass: the tick count and root frame after its ticks,
    // the ticks run, and the milliseconds of the ticks, the draw and the present.
    if (const char* logPath = std::getenv("TRENDLE_FRAME_LOG"); logPath != nullptr && *logPath != '\0') {
        loop.frameLog.open(logPath);
        if (!loop.frameLog) {
            log_ << "cannot write the frame log " << logPath << "\n";
        } else {
            loop.frameLog << "tick rootFrame ticks tickMs drawMs presentMs\n";
        }
    }
    // TRENDLE_QUAD_DUMP=TICK:file writes the quads of the first draw after tick TICK, one a line (texture
    // number, texture width and height, the four corners, alpha), for bench/bare_quads.
    if (const char* dump = std::getenv("TRENDLE_QUAD_DUMP"); dump != nullptr && std::strchr(dump, ':')) {
        loop.quadDumpTick = std::strtoull(dump, nullptr, 10);
        loop.quadDumpPath = std::strchr(dump, ':') + 1;
    }
}

bool SdlApp::pollEvents(Stage& stage) {
    bool quit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event, stage, quit);
    }
    return !quit;
}

void SdlApp::runDueTicks(Stage& stage, const RunOptions& opts, LoopState& loop) {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (stage.frameRate() != loop.rate) {
        loop.due = loop.due / std::uint64_t(loop.rate) * std::uint64_t(stage.frameRate());
        loop.rate = stage.frameRate();
    }
    loop.due += (now - loop.last) * std::uint64_t(loop.rate);
    loop.last = now;
    loop.ticksThisPass = 0;
    loop.tickStart = SDL_GetPerformanceCounter();
    while (loop.due >= loop.frequency && loop.ticksThisPass < kMaxTicksPerPass &&
           (opts.maxFrames == 0 || loop.ticksRun < opts.maxFrames)) {
        if (opts.beforeTick) {
            opts.beforeTick(stage.tickCount() + 1);
        }
        // The sound moves on a frame before the tick, as the headless runner does, so the tick sees the
        // same positions and ends in both: a frame of the stage's rate now, which a tick earlier in this
        // pass may have changed (the pass's own pace keeps the rate it started with).
        stage.audio().advance(1000.0 / stage.frameRate());
        stage.tick();
        loop.due -= loop.frequency;
        ++loop.ticksThisPass;
        ++loop.ticksRun;
    }
    if (loop.due >= loop.frequency) {
        loop.dropped += loop.due / loop.frequency;
        loop.due %= loop.frequency;
    }
}

void SdlApp::drawPass(Stage& stage, LoopState& loop) {
    loop.drawStart = SDL_GetPerformanceCounter();
    loop.tickCounts += loop.drawStart - loop.tickStart;
    const bool dumpQuads = !loop.quadDumpPath.empty() && stage.tickCount() >= loop.quadDumpTick;
    renderer_->setQuadRecording(dumpQuads);
    renderer_->draw(stage);
    if (dumpQuads) {
        writeQuads(loop.quadDumpPath, renderer_->lastStats().recorded);
        loop.quadDumpPath.clear();
        renderer_->setQuadRecording(false);
    }
    takeDueScreenshots(stage, loop);
    loop.presentStart = SDL_GetPerformanceCounter();
    SDL_RenderPresent(sdlRenderer_);
    loop.presentEnd = SDL_GetPerformanceCounter();
    loop.drawCounts += loop.presentStart - loop.drawStart;
    loop.presentCounts += loop.presentEnd - loop.presentStart;
    ++loop.passes;
    if (loop.frameLog.is_open()) {
        loop.frameLog << stage.tickCount() << ' ' << stage.root().currentFrame() << ' ' << loop.ticksThisPass
                      << ' ' << milliseconds(loop.drawStart - loop.tickStart, loop.frequency) << ' '
                      << milliseconds(loop.presentStart - loop.drawStart, loop.frequency) << ' '
                      << milliseconds(loop.presentEnd - loop.presentStart, loop.frequency) << std::endl;
    }
}

void SdlApp::takeDueScreenshots(const Stage& stage, LoopState& loop) {
    for (auto it = loop.pendingShots.begin(); it != loop.pendingShots.end();) {
        if (stage.tickCount() >= it->first) {
            if (!saveScreenshot(it->second)) {
                loop.exitCode = 1;
            }
            it = loop.pendingShots.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlApp::sleepUntilDue(const LoopState& loop) {
    // Sleep until the next tick is due when the present did not wait for a vertical blank.
    const std::uint64_t waiting = loop.due + (loop.presentEnd - loop.last) * std::uint64_t(loop.rate);
    if (waiting < loop.frequency) {
        const double ms = milliseconds((loop.frequency - waiting) / std::uint64_t(loop.rate), loop.frequency);
        // Rounded up: waking a little late costs nothing, waking early draws a frame twice.
        SDL_Delay(static_cast<Uint32>(std::ceil(ms)));
    }
}

void SdlApp::finishRun(LoopState& loop, bool verbose) {
    for (const auto& [tick, path] : loop.pendingShots) {
        log_ << "screenshot " << path.string() << ": the run ended before tick " << tick << "\n";
        loop.exitCode = 1;
    }
    if (verbose && loop.passes > 0) {
        const double n = static_cast<double>(loop.passes);
        log_ << "renderer " << renderer_->driverName() << ": " << loop.ticksRun << " ticks in " << loop.passes
             << " draws, " << loop.dropped << " frames dropped; per draw: ticks "
             << milliseconds(loop.tickCounts, loop.frequency) / n << " ms, draw "
             << milliseconds(loop.drawCounts, loop.frequency) / n << " ms, present "
             << milliseconds(loop.presentCounts, loop.frequency) / n << " ms; last draw "
             << renderer_->lastStats().quads << " quads (" << renderer_->lastStats().culled << " culled)\n";
        log_ << "launch steps, ms after launch:";
        for (const auto& [step, ms] : launchSteps_) {
            log_ << " " << step << " " << ms << ";";
        }
        log_ << " first frame " << loop.firstFrameMs << "\n";
        log_ << "first frame shown " << loop.firstFrameMs << " ms after launch\n";
    }
}

int SdlApp::run(Stage& stage, const RunOptions& opts) {
    LoopState loop;
    loop.pendingShots = opts.screenshots;
    openDiagnostics(loop);

    // The start's frame is shown first. Then the gamepads are opened, and what the first frames would pay
    // once (the font, the driver's deferred work, the window's icon) is paid before the clock starts, so
    // it makes no frame late.
    renderer_->draw(stage);
    SDL_RenderPresent(sdlRenderer_);
    loop.firstFrameMs = msSinceLaunch();
    audio_->openDevice();
    input_ = std::make_unique<SdlInput>(opts.keyboard, opts.gamepad, log_);
    renderer_->warmUp(stage);
    if (!icon_.empty()) {
        setWindowIcon(window_, icon_, log_);
        icon_.clear();
    }

    // The one place where wall-clock time becomes ticks (runDueTicks).
    loop.last = SDL_GetPerformanceCounter();
    loop.rate = stage.frameRate();
    while (pollEvents(stage)) {
        runDueTicks(stage, opts, loop);
        drawPass(stage, loop);
        if (opts.maxFrames != 0 && loop.ticksRun >= opts.maxFrames) {
            break;
        }
        sleepUntilDue(loop);
    }
    finishRun(loop, opts.verbose);
    input_.reset();
    return loop.exitCode;
}

} // namespace engine::sdl
