// One headless tick of the whole laid-out town in play, the body running right along the street with a
// finger held on the pad's right (the pad's own loop calls `goingright` in every tick), and its share
// of the 33.3 ms frame budget of play at 30 frames per second.
#include "Memory.h"
#include "body/PhysicsBody.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "game/Game.h"
#include "shell/GameRoot.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>

namespace {

void TownTickInPlay(benchmark::State& state) {
    bench::resetPeakMemory();
    const auto save = std::filesystem::temp_directory_path() / "trendle-body-bench";
    std::filesystem::create_directories(save);
    engine::headless::HeadlessPlatform platform;
    platform.setPreferencePath(save);
    engine::headless::HeadlessAudio audio(std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds");
    std::ostringstream log;
    std::vector<engine::LoadError> errors;
    auto game = game::Game::load(TRENDLE_ASSETS_DIR, audio, platform, log, errors);
    if (!game || !game->start(1)) {
        state.SkipWithError("the game does not load");
        return;
    }
    auto tap = engine::headless::TouchScript::parse("352 tap (loadgraphic_1118).butt\n", "bench");
    engine::headless::runFrames(game->stage(), audio, 400, &tap.value());
    game::PhysicsBody* body = game->root().stats.get();
    if (!body || game->root().currentFrame() != 30) {
        state.SkipWithError("the game did not reach play");
        return;
    }
    const engine::Clip* right = game->root().find("control.buttRight");
    if (!right) {
        state.SkipWithError("no pad");
        return;
    }
    const engine::Rect box = right->stageBounds();
    game->stage().touchBegin(1, {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    std::size_t soundRecords = 0;
    std::uint64_t n = 0;
    for (auto _ : state) {
        // As the window's loop does: the sounds move on a frame's time, so they end and are dropped.
        engine::headless::runFrames(game->stage(), audio, 1, nullptr);
        if (++n % 1024 == 0) {
            // The headless backend keeps every command for tests; a real device keeps none.
            state.PauseTiming();
            soundRecords += audio.records.size();
            audio.records.clear();
            state.ResumeTiming();
        }
        if (body->x() > 1600) { // back to the start of the street before the hall's stairs
            body->setX(-1700);
        }
    }
    if (body->rightpressed != 1) {
        state.SkipWithError("the pad let go");
    }
    state.counters["clips"] = double(game->stage().clipCount());
    state.counters["sound_commands_per_tick"] = double(soundRecords + audio.records.size()) / double(n);
    state.counters["peak_MB"] = bench::peakMemoryMiB();
}
BENCHMARK(TownTickInPlay)->Unit(benchmark::kMicrosecond);

} // namespace
