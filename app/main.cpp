// trendle: the game's executable. Opens a window and plays, or with --headless runs a number of ticks
// with a touch script and prints the state as JSON.
#include "app/AssetFolder.h"
#include "app/DebugOutlines.h"
#include "app/Options.h"
#include "app/WindowIcon.h"
#include "engine/LoadError.h"
#include "engine/SvgLibrary.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "game/Game.h"
#include "game/KeyBindings.h"
#include "game/StateDump.h"

#ifdef TRENDLE_HAVE_SDL
#include "engine/sdl/SdlApp.h"
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

namespace {

std::unique_ptr<game::Game> loadGame(const app::Options& o, engine::Audio& audio,
                                     engine::Platform& platform) {
    std::vector<engine::LoadError> errors;
    auto game = game::Game::load(o.assets, audio, platform, std::cerr, errors);
    for (const auto& e : errors) {
        std::cerr << e.describe() << "\n";
    }
    return game;
}

/// The largest touch script read: ten million events of a long line each, well past any run's length.
constexpr std::uintmax_t kMostTouchScriptBytes = 512u << 20;

/// Reads the touch script of --touches into `script` (left empty without the option); false, with the
/// reason on stderr, when the file is not a regular file of a sane size or cannot be read or parsed.
bool readTouches(const app::Options& o, std::optional<engine::headless::TouchScript>& script) {
    if (o.touches.empty()) {
        return true;
    }
    const std::string name = engine::printable(o.touches.string());
    std::error_code ec;
    const auto status = std::filesystem::status(o.touches, ec);
    if (status.type() == std::filesystem::file_type::directory) {
        std::cerr << name << ": is a folder, not a touch script\n";
        return false;
    }
    if (status.type() == std::filesystem::file_type::not_found || ec) {
        std::cerr << name << ": cannot be read: " << (ec ? ec.message() : "no such file") << "\n";
        return false;
    }
    // A device, a pipe or a socket may never end: only a file on disk is read.
    if (status.type() != std::filesystem::file_type::regular) {
        std::cerr << name << ": is not a regular file, not a touch script\n";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(o.touches, ec);
    if (ec || size > kMostTouchScriptBytes) {
        std::cerr << name << ": is too large for a touch script: " << size << " bytes (at most "
                  << kMostTouchScriptBytes << ")\n";
        return false;
    }
    std::ifstream in(o.touches, std::ios::binary);
    if (!in) {
        std::cerr << name << ": cannot be read\n";
        return false;
    }
    auto parsed = engine::headless::TouchScript::parse(in, o.touches.string());
    if (!parsed.ok()) {
        std::cerr << parsed.error().describe() << "\n";
        return false;
    }
    script = std::move(parsed.value());
    return true;
}

int runHeadless(const app::Options& o) {
    std::optional<engine::headless::TouchScript> script;
    if (!readTouches(o, script)) {
        return 2;
    }
    engine::headless::HeadlessPlatform platform;
    platform.setScreenSize(o.width, o.height);
    if (!o.arch.empty()) {
        platform.setCpuArchitecture(o.arch);
    }
    platform.setPreferencePath(o.saveDir.empty() ? std::filesystem::path(".") : o.saveDir);
    engine::headless::HeadlessAudio audio(o.assets / "sounds");
    audio.records.setLimit(0); // nothing here reads them: a run of any length keeps none
    auto game = loadGame(o, audio, platform);
    if (!game || !game->start(o.seed)) {
        return 1;
    }
    const auto* touches = script ? &*script : nullptr;
    if (!o.verbose) {
        engine::headless::runFrames(game->stage(), audio, o.frames, touches);
    } else {
        // The time of each block of ticks, to see whether a long run slows down as it goes.
        constexpr std::uint64_t kBlock = 10000;
        for (std::uint64_t done = 0; done < o.frames;) {
            const std::uint64_t count = std::min(kBlock, o.frames - done);
            const auto start = std::chrono::steady_clock::now();
            engine::headless::runFrames(game->stage(), audio, count, touches);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            std::cerr << "ticks " << done + 1 << " to " << done + count << ": " << took.count() << " ms\n";
            done += count;
        }
    }
    std::cout << game::dumpState(*game).dump(2) << "\n";
    return 0;
}

#ifdef TRENDLE_HAVE_SDL
int runWindowed(const app::Options& o) {
    std::optional<engine::headless::TouchScript> script;
    if (!readTouches(o, script)) {
        return 2;
    }
    engine::sdl::WindowOptions window;
    window.width = o.width;
    window.height = o.height;
    window.fullscreen = o.fullscreen;
    window.icon = app::windowIcon(o.assets);
    // The timelines are read and the opening art rasterised while SDL opens the window and its renderer,
    // the longest steps before the first frame; neither needs the other.
    auto svgLoading = std::async(std::launch::async, engine::svg); // librsvg loads while timelines are read
    auto preparing = std::async(std::launch::async | std::launch::deferred,
                                [&o] { return game::Game::prepare(o.assets); });
    auto sdl = engine::sdl::SdlApp::create(window, o.assets / "sounds", std::cerr);
    if (!sdl) {
        return 1;
    }
    if (!o.saveDir.empty()) {
        sdl->platform().setPreferencePath(o.saveDir);
    }
    sdl->renderer().setDebugOutlines(o.debugOutlines, &app::debugOutlineStyle);
    game::Game::Prepared prepared = preparing.get();
    sdl->noteLaunchStep("timelines and opening art");
    for (const auto& e : prepared.errors) {
        std::cerr << e.describe() << "\n";
    }
    if (!prepared.errors.empty()) {
        return 1;
    }
    auto game = game::Game::assemble(std::move(prepared), sdl->audio(), sdl->platform(), std::cerr);
    if (!game->start(o.seed)) {
        return 1;
    }
    sdl->noteLaunchStep("game started");
    engine::sdl::RunOptions run;
    run.maxFrames = o.frames;
    run.screenshots = o.screenshots;
    run.verbose = o.verbose;
    run.keyboard = game::keyboardBindings();
    run.gamepad = game::gamepadBindings();
    if (script) {
        // The touches go in before each tick, as the headless runner dispatches them.
        engine::Stage& stage = game->stage();
        run.beforeTick = [&script, &stage](std::uint64_t tick) { script->dispatch(tick, stage); };
    }
    const int code = sdl->run(game->stage(), run);
    if (o.dumpState) {
        std::cout << game::dumpState(*game).dump(2) << "\n";
    }
    return code;
}
#endif

} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "trendle: " << error << "\n" << app::usage();
        return 2;
    }
    if (options->help) {
        std::cout << app::usage();
        return 0;
    }
    if (options->version) {
        std::cout << "trendle " << TRENDLE_VERSION << "\n";
        return 0;
    }
    if (options->assets.empty()) {
        const auto places =
            app::assetPlaces(app::runningExecutable(argc > 0 ? argv[0] : "trendle"), TRENDLE_ASSETS_DIR);
        const auto found = app::findAssets(places, std::cerr);
        if (!found) {
            return 1;
        }
        options->assets = *found;
    }
    if (options->verbose) {
        std::cerr << "trendle: assets from " << engine::printable(options->assets.string()) << "\n";
    }
    if (options->headless) {
        return runHeadless(*options);
    }
#ifdef TRENDLE_HAVE_SDL
    return runWindowed(*options);
#else
    std::cerr << "trendle: built without a window; use --headless\n";
    return 2;
#endif
}
