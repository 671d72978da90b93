// Engine and start-up timings: one tick over a few hundred clips, launch to the tap-to-start screen,
// the longest tick from launch to play, and a tick of play after the start-up. Every benchmark reports
// its own peak memory (peak_MB, see Memory.h).
#include "Memory.h"
#include "engine/ArtLibrary.h"
#include "engine/Stage.h"
#include "engine/SymbolLibrary.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "game/Game.h"
#include "shell/GameRoot.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// A clip whose per-frame handler tests its sensor against a zone, like the town's floors do.
class Sensor : public engine::Clip {
public:
    int hits = 0;

private:
    engine::ClipRef<engine::Clip> zone_;

protected:
    void frameScript(int frame) override {
        if (frame == 1) {
            zone_.bind(*stage().root().child("zone"));
            addFrameHandler("hit", [this] {
                if (zone_ && hitTest(*zone_)) {
                    ++hits;
                }
            });
        }
    }
};

/// A root with `count` sensors (each a two-frame clip with a rect inside) and a zone.
std::string crowdSymbols(int count, engine::SymbolLibrary& lib) {
    std::ostringstream root;
    root << R"({"symbol":"Crowd","frames":1,"layers":[{"kind":"rect","name":"zone","w":400,"h":400},)";
    for (int i = 0; i < count; ++i) {
        root << R"({"symbol":"Sensor","name":"s)" << i << R"(","x":)" << (i * 7) % 800 << R"(,"y":)"
             << (i * 13) % 480 << "}" << (i + 1 < count ? "," : "");
    }
    root << "]}";
    lib.add(engine::SymbolLibrary::parse(root.str(), "crowd").value());
    lib.add(engine::SymbolLibrary::parse(R"({"symbol":"Sensor","frames":2,"layers":[
        {"kind":"rect","name":"core","w":20,"h":40,"left":-10,"top":-40},
        {"kind":"rect","name":"foot","w":20,"h":4,"left":-10,"top":-2,"visible":false}]})",
                                         "sensor")
                .value());
    return "Crowd";
}

void BM_EngineTick(benchmark::State& state) {
    bench::resetPeakMemory();
    const int count = int(state.range(0));
    engine::SymbolLibrary lib;
    const std::string rootName = crowdSymbols(count, lib);
    engine::ClipRegistry registry;
    registry.add<Sensor>("Sensor");
    engine::ArtLibrary art(fs::temp_directory_path());
    engine::headless::HeadlessAudio audio(fs::temp_directory_path());
    engine::headless::HeadlessPlatform platform;
    std::ostringstream log;
    engine::Stage stage({lib, registry, art, audio, platform, log});
    stage.start(rootName);
    for (auto _ : state) {
        stage.tick();
    }
    state.counters["clips"] = double(stage.clipCount());
    state.counters["peak_MB"] = bench::peakMemoryMiB();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineTick)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// A 9,000-frame timeline of 20 layers keyed every 10 frames (like a lip-sync head), sought at random.
void BM_JumpOnALongTimeline(benchmark::State& state) {
    bench::resetPeakMemory();
    std::ostringstream text;
    text << R"({"symbol":"Long","frames":9000,"layers":[)";
    for (int layer = 0; layer < 20; ++layer) {
        text << R"({"kind":"rect","w":4,"h":4,"keys":[)";
        for (int f = 1; f <= 9000; f += 10) {
            text << R"({"frame":)" << f << R"(,"x":)" << (f * 7 + layer) % 300 << R"(,"tween":true})"
                 << (f + 10 <= 9000 ? "," : "");
        }
        text << "]}" << (layer + 1 < 20 ? "," : "");
    }
    text << "]}";
    engine::SymbolLibrary lib;
    lib.add(engine::SymbolLibrary::parse(text.str(), "long").value());
    lib.add(engine::SymbolLibrary::parse(
                R"({"symbol":"Holder","frames":1,"layers":[{"symbol":"Long","name":"head"}]})", "holder")
                .value());
    engine::ClipRegistry registry;
    engine::ArtLibrary art(fs::temp_directory_path());
    engine::headless::HeadlessAudio audio(fs::temp_directory_path());
    engine::headless::HeadlessPlatform platform;
    std::ostringstream log;
    engine::Stage stage({lib, registry, art, audio, platform, log});
    stage.start("Holder");
    engine::Clip& head = *stage.root().child("head");
    std::uint64_t x = 12345;
    for (auto _ : state) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        head.gotoAndStop(int(x >> 33) % 9000 + 1);
    }
    std::size_t keys = 0;
    for (const auto& l : lib.find("Long")->layers) {
        keys += l.keys.size();
    }
    state.counters["keyframes"] = double(keys);
    state.counters["timeline_KB"] =
        double(keys * sizeof(engine::Keyframe) + 20 * sizeof(engine::Layer)) / 1024.0;
    state.counters["peak_MB"] = bench::peakMemoryMiB();
}
BENCHMARK(BM_JumpOnALongTimeline)->Unit(benchmark::kNanosecond);

/// Loads the game and runs it until the tap-to-start button is armed (tick 351).
struct Launch {
    engine::headless::HeadlessPlatform platform;
    engine::headless::HeadlessAudio audio{fs::path(TRENDLE_ASSETS_DIR) / "sounds"};
    std::ostringstream log;
    std::unique_ptr<game::Game> game;

    explicit Launch(const fs::path& save) {
        platform.setPreferencePath(save);
        std::vector<engine::LoadError> errors;
        game = game::Game::load(TRENDLE_ASSETS_DIR, audio, platform, log, errors);
        game->start(1);
    }
    void run(std::uint64_t n) { engine::headless::runFrames(game->stage(), audio, n, nullptr); }
};

void BM_LaunchToTapToStart(benchmark::State& state) {
    bench::resetPeakMemory();
    const fs::path save = fs::temp_directory_path() / "trendle-bench-save";
    for (auto _ : state) {
        Launch launch(save);
        launch.run(351);
        benchmark::DoNotOptimize(launch.game->root().cachedData->size());
    }
    state.counters["peak_MB"] = bench::peakMemoryMiB();
    fs::remove_all(save);
}
BENCHMARK(BM_LaunchToTapToStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlayTickAfterStartUp(benchmark::State& state) {
    bench::resetPeakMemory();
    const fs::path save = fs::temp_directory_path() / "trendle-bench-save";
    Launch launch(save);
    launch.run(351);
    auto tap = engine::headless::TouchScript::parse("352 tap (loadgraphic_1118).butt\n", "tap").value();
    engine::headless::runFrames(launch.game->stage(), launch.audio, 60, &tap);
    for (auto _ : state) {
        launch.run(1);
    }
    state.counters["peak_MB"] = bench::peakMemoryMiB();
    state.counters["clips"] = double(launch.game->stage().clipCount());
    fs::remove_all(save);
}
BENCHMARK(BM_PlayTickAfterStartUp)->Unit(benchmark::kMicrosecond);

/// The longest single tick from launch to the first tick of play (the tap at 352, then the fade to the
/// root's frame 30): the time reported is that tick's, `at_tick` says which tick it was, and
/// `start_ms` is the time of loading and starting the game before the first tick.
void BM_StartUpLongestTick(benchmark::State& state) {
    bench::resetPeakMemory();
    const fs::path save = fs::temp_directory_path() / "trendle-bench-save";
    auto tap = engine::headless::TouchScript::parse("352 tap (loadgraphic_1118).butt\n", "tap").value();
    double atTick = 0;
    double started = 0;
    for (auto _ : state) {
        fs::remove_all(save);
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        Launch launch(save);
        started = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        double longest = 0;
        engine::Stage& stage = launch.game->stage();
        while (launch.game->root().currentFrame() != 30 && stage.tickCount() < 1000) {
            const auto t = Clock::now();
            engine::headless::runFrames(stage, launch.audio, 1, &tap);
            const double took = std::chrono::duration<double>(Clock::now() - t).count();
            if (took > longest) {
                longest = took;
                atTick = double(stage.tickCount());
            }
        }
        if (launch.game->root().currentFrame() != 30) {
            state.SkipWithError("the game did not reach play");
            break;
        }
        state.SetIterationTime(longest);
    }
    state.counters["at_tick"] = atTick;
    state.counters["start_ms"] = started; // loading and the root's frame 1, before the first tick
    state.counters["peak_MB"] = bench::peakMemoryMiB();
    fs::remove_all(save);
}
BENCHMARK(BM_StartUpLongestTick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
