// One headless tick of the upper floors with the characters who knock the player about at work, against
// the same tick with them switched off by their area flags. The body hovers over the upper street (its
// gravity step 0, so no floor rewrites the flags) with the view high, so that God walks in both; with
// the flags on, the kicker's and the walkers' sections play them, the thrower speaks and the voices and
// footsteps are levelled; with them off, the sections leave them where they stand. The ball throws in
// both (it ignores the flags).
#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "game/Game.h"
#include "shell/GameRoot.h"
#include "world/World.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>

namespace {

void UpperFloorsTickWithKnockers(benchmark::State& state) {
    const auto save = std::filesystem::temp_directory_path() / "trendle-knockers-bench";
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
    game::GameRoot& root = game->root();
    game::PhysicsBody* body = root.stats.get();
    auto* world = dynamic_cast<game::World*>(root.find("cam.main"));
    if (!body || !world || root.currentFrame() != 30) {
        state.SkipWithError("the game did not reach play");
        return;
    }
    const bool on = state.range(0) == 1;
    const auto setFlags = [&] {
        world->tutOn = 0;
        world->mainOn = on ? 1 : 0;
        world->upfloorsOn = on ? 1 : 0;
        world->hohenterOn = on ? 1 : 0;
        body->gravity = 0;
        body->setX(-1000);
        body->setY(-1950);
    };
    for (int i = 0; i < 120; ++i) { // the camera up, the sections set to their state
        setFlags();
        game->stage().tick();
    }
    for (auto _ : state) {
        setFlags();
        game->stage().tick();
    }
    state.counters["flags_on"] = on ? 1 : 0;
    state.counters["view_y"] = world->y();
    state.counters["clips"] = double(game->stage().clipCount());
}
BENCHMARK(UpperFloorsTickWithKnockers)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
