// One frame of the window as a player waits for it: a tick, the draw of the whole town and the present,
// in the real SDL backend (its renderer, its textures, its sound loading and mixing). It needs a display:
// an X server (Xvfb: `xvfb-run -s "-screen 0 1280x720x24" build/bench/bench/trendle_bench
// --benchmark_filter=WindowFrame`), or SDL's dummy video with its software renderer
// (SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software); without one it is skipped with a message. Vsync is
// off, so the present costs what the driver takes, not the wait for a screen. Arg 0 times the frames of
// play along the street (from the tap's fade on, walking right, jumping, walking back left); arg 1 times
// every frame from the first after launch (the loader, the title, the tap and the same walk).
#ifdef TRENDLE_HAVE_SDL
#include "Memory.h"
#include "engine/Stage.h"
#include "engine/headless/TouchScript.h"
#include "engine/sdl/SdlApp.h"
#include "game/Game.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

// Start, then run right and left along the street, jumping now and then.
constexpr const char* kWalk = R"(
352 tap (loadgraphic_1118).butt
420 down 1 control.buttRight
900 down 2 Faction.buttJump
906 up 2 Faction.buttJump
1500 up 1 control.buttRight
1510 down 1 control.buttLeft
2400 up 1 control.buttLeft
)";

void WindowFrame(benchmark::State& state) {
    bench::resetPeakMemory();
    engine::sdl::WindowOptions window;
    window.vsync = false;
    std::ostringstream log;
    auto app = engine::sdl::SdlApp::create(window, std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds", log);
    if (!app) {
        state.SkipWithError(("no display to draw in (" + log.str() +
                             "); run under Xvfb or with SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software")
                                .c_str());
        return;
    }
    const auto save = std::filesystem::temp_directory_path() / "trendle-window-bench";
    std::filesystem::create_directories(save);
    app->platform().setPreferencePath(save);
    std::vector<engine::LoadError> errors;
    auto game = game::Game::load(TRENDLE_ASSETS_DIR, app->audio(), app->platform(), log, errors);
    if (!game || !game->start(1)) {
        state.SkipWithError("the game does not load");
        return;
    }
    auto script = engine::headless::TouchScript::parse(kWalk, "walk");
    engine::Stage& stage = game->stage();
    SDL_Renderer* renderer = app->renderer().sdlRenderer();
    app->renderer().warmUp(stage);
    app->audio().openDevice(); // as the game's loop does after its first frame: the mix plays as in play
    std::vector<double> frames;
    const auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        engine::headless::runFrames(stage, app->audio(), 1, &script.value());
        app->renderer().draw(stage);
        SDL_RenderPresent(renderer);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        frames.push_back(ms);
        return ms;
    };
    if (state.range(0) == 0) {
        while (stage.tickCount() < 420) {
            frame();
        }
        frames.clear();
    }
    for (auto _ : state) {
        state.SetIterationTime(frame() / 1000.0);
        if (stage.tickCount() >= 2600) {
            state.SkipWithError("the walk's script ran out");
            break;
        }
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["longest_ms"] = frames.back();
    }
    state.counters["quads"] = double(app->renderer().lastStats().quads);
    state.counters["peak_MB"] = bench::peakMemoryMiB();
    state.SetLabel(app->renderer().driverName());
    game.reset();
    std::filesystem::remove_all(save);
}
BENCHMARK(WindowFrame)->Arg(0)->Iterations(1500)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WindowFrame)->Arg(1)->Iterations(2500)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
#endif
