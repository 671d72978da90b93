// One headless tick of the whole laid-out town in play, the body running right along the street with a
// finger held on the pad's right (the pad's own loop calls `goingright` in every tick), and its share
// of the 33.3 ms frame budget of play at 30 frames per second.
#include "InPlay.h"
#include "Memory.h"
#include "body/PhysicsBody.h"

#include <benchmark/benchmark.h>

namespace {

void TownTickInPlay(benchmark::State& state) {
    bench::resetPeakMemory();
    bench::InPlay play(state, "trendle-body-bench");
    if (!play.ok()) {
        return;
    }
    game::PhysicsBody* body = play.root().stats.get();
    const engine::Clip* right = play.root().find("control.buttRight");
    if (!right) {
        state.SkipWithError("no pad");
        return;
    }
    const engine::Rect box = right->stageBounds();
    play.stage().touchBegin(1, {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    std::size_t soundRecords = 0;
    std::uint64_t n = 0;
    for (auto _ : state) {
        // As the window's loop does: the sounds move on a frame's time, so they end and are dropped.
        play.run(1);
        if (++n % 1024 == 0) {
            // The headless backend keeps every command for tests; a real device keeps none.
            state.PauseTiming();
            soundRecords += play.audio().records.size();
            play.audio().records.clear();
            state.ResumeTiming();
        }
        if (body->x() > 1600) { // back to the start of the street before the hall's stairs
            body->setX(-1700);
        }
    }
    if (body->rightpressed != 1) {
        state.SkipWithError("the pad let go");
    }
    state.counters["clips"] = double(play.stage().clipCount());
    state.counters["sound_commands_per_tick"] =
        double(soundRecords + play.audio().records.size()) / double(n);
    state.counters["peak_MB"] = bench::peakMemoryMiB();
}
BENCHMARK(TownTickInPlay)->Unit(benchmark::kMicrosecond);

} // namespace
