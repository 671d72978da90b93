// One headless tick of the upper floors with the characters who knock the player about at work, against
// the same tick with them switched off by their area flags. The body hovers over the upper street (its
// gravity step 0, so no floor rewrites the flags) with the view high, so that God walks in both; with
// the flags on, the kicker's and the walkers' sections play them, the thrower speaks and the voices and
// footsteps are levelled; with them off, the sections leave them where they stand. The ball throws in
// both (it ignores the flags).
#include "InPlay.h"
#include "Memory.h"
#include "body/PhysicsBody.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

namespace {

void UpperFloorsTickWithKnockers(benchmark::State& state) {
    bench::resetPeakMemory();
    bench::InPlay play(state, "trendle-knockers-bench");
    if (!play.ok()) {
        return;
    }
    game::GameRoot& root = play.root();
    game::PhysicsBody* body = root.stats.get();
    auto* world = dynamic_cast<game::World*>(root.find("cam.main"));
    if (!world) {
        state.SkipWithError("no world");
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
        play.tick();
    }
    for (auto _ : state) {
        setFlags();
        play.tick();
    }
    state.counters["peak_MB"] = bench::peakMemoryMiB();
    state.counters["flags_on"] = on ? 1 : 0;
    state.counters["view_y"] = world->y();
    state.counters["clips"] = double(play.stage().clipCount());
}
BENCHMARK(UpperFloorsTickWithKnockers)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
