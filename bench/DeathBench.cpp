// One headless tick of the town in play with the player standing as a ghost in the street, with no
// corpse in it and with all thirteen corpse slots holding a resting corpse (each with its parallax
// running, as after a street landing): what the dead cost a frame.
#include "body/AnimationState.h"
#include "death/CorpseBody.h"
#include "death/CorpseManager.h"
#include "death/CorpseSlot.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "game/Game.h"
#include "player/AnimationClip.h"
#include "shell/GameRoot.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>

namespace {

void TownTickWithCorpses(benchmark::State& state) {
    const auto save = std::filesystem::temp_directory_path() / "trendle-death-bench";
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
    auto* corpses = dynamic_cast<game::CorpseManager*>(root.deadbodies.get());
    game::PhysicsBody* body = root.stats.get();
    game::AnimationState* guts = root.guts.get();
    if (!corpses || !body || !guts || root.currentFrame() != 30) {
        state.SkipWithError("the game did not reach play");
        return;
    }
    corpses->angle1can1 = corpses->angle1can2 = corpses->angle2can1 = corpses->angle2can2 = 1;
    const int count = int(state.range(0));
    for (int n = 0; n < count; ++n) {
        // A street death a little further along each time, left to come to rest.
        if (guts->dead == 1) {
            body->gotoAndStop("alive");
        }
        body->setX(300 + 100 * n);
        body->setY(0);
        guts->freefalling = 1;
        corpses->killHim();
        engine::headless::runFrames(game->stage(), audio, 120, nullptr);
    }
    if (guts->dead == 1) {
        body->gotoAndStop("alive");
    }
    body->setX(600);
    body->setY(0);
    guts->freefalling = 0;
    engine::headless::runFrames(game->stage(), audio, 60, nullptr);
    int resting = 0;
    for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
        const game::CorpseSlot* s = corpses->slot(n);
        resting +=
            s && s->visible() && s->body() && !s->body()->playing() && s->body()->vulturestop > 0 ? 1 : 0;
    }
    if (resting != count) {
        state.SkipWithError("the corpses did not come to rest");
        return;
    }
    for (auto _ : state) {
        game->stage().tick();
    }
    state.counters["corpses"] = resting;
    state.counters["clips"] = double(game->stage().clipCount());
}
BENCHMARK(TownTickWithCorpses)->Arg(0)->Arg(13)->Unit(benchmark::kMicrosecond);

} // namespace
