// One headless tick of the town in play with the player standing as a ghost in the street, with no
// corpse in it and with all thirteen corpse slots holding a resting corpse (each with its parallax
// running, as after a street landing): what the dead cost a frame.
#include "InPlay.h"
#include "Memory.h"
#include "body/AnimationState.h"
#include "death/CorpseBody.h"
#include "death/CorpseManager.h"
#include "death/CorpseSlot.h"
#include "player/AnimationClip.h"

#include <benchmark/benchmark.h>

namespace {

void TownTickWithCorpses(benchmark::State& state) {
    bench::resetPeakMemory();
    bench::InPlay play(state, "trendle-death-bench");
    if (!play.ok()) {
        return;
    }
    game::GameRoot& root = play.root();
    auto* corpses = dynamic_cast<game::CorpseManager*>(root.deadbodies.get());
    game::PhysicsBody* body = root.stats.get();
    game::AnimationState* guts = root.guts.get();
    if (!corpses || !guts) {
        state.SkipWithError("no corpses or no player clip");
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
        play.run(120);
    }
    if (guts->dead == 1) {
        body->gotoAndStop("alive");
    }
    body->setX(600);
    body->setY(0);
    guts->freefalling = 0;
    play.run(60);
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
        play.tick();
    }
    state.counters["corpses"] = resting;
    state.counters["peak_MB"] = bench::peakMemoryMiB();
    state.counters["clips"] = double(play.stage().clipCount());
}
BENCHMARK(TownTickWithCorpses)->Arg(0)->Arg(13)->Unit(benchmark::kMicrosecond);

} // namespace
