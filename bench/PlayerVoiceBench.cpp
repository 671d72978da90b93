// The player's longest voice timelines as committed (the mouth, the speech bank, the head and the
// longest voice bank): the memory their keyframes take, and the time of one jump of a live clip to a
// random frame of each (a binary search per layer, the frame's script and its sound included).
#include "Memory.h"
#include "engine/ArtLibrary.h"
#include "engine/Stage.h"
#include "engine/SymbolLibrary.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "feed/FeedClasses.h"
#include "player/PlayerClasses.h"
#include "shell/GameRoot.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// The bytes a symbol's timeline takes: its layers, their keyframes, labels and sounds.
double timelineBytes(const engine::Symbol& s) {
    double bytes = sizeof(engine::Symbol) + double(s.className.capacity());
    for (const auto& layer : s.layers) {
        bytes += sizeof(engine::Layer) + double(layer.keys.capacity() * sizeof(engine::Keyframe));
        bytes += double(layer.symbol.capacity() + layer.name.capacity() + layer.text.capacity());
    }
    for (const auto& [name, frame] : s.labels) {
        bytes += sizeof(std::pair<std::string, int>) + double(name.capacity());
    }
    bytes += double(s.sounds.size() * sizeof(engine::FrameSound));
    return bytes;
}

void BM_JumpOnAVoiceTimeline(benchmark::State& state, const char* symbol) {
    bench::resetPeakMemory();
    engine::SymbolLibrary lib;
    engine::SymbolLibrary::loadFolder(fs::path(TRENDLE_ASSETS_DIR) / "timelines", lib);
    std::ostringstream root;
    root << R"({"symbol":"benchRoot","frames":1,"layers":[{"kind":"clip","symbol":")" << symbol
         << R"(","name":"probe"}]})";
    lib.add(engine::SymbolLibrary::parse(root.str(), "benchRoot.json").value());
    engine::ClipRegistry registry;
    game::registerPlayerClasses(registry);
    game::registerFeedClasses(registry);
    registry.add<game::GameRoot>("benchRoot");
    engine::ArtLibrary art(fs::path(TRENDLE_ASSETS_DIR) / "art");
    engine::headless::HeadlessAudio audio(fs::path(TRENDLE_ASSETS_DIR) / "sounds");
    engine::headless::HeadlessPlatform platform;
    std::ostringstream log;
    engine::Stage stage({lib, registry, art, audio, platform, log});
    stage.start("benchRoot");
    engine::Clip& probe = *stage.root().child("probe");
    const engine::Symbol& s = *lib.find(symbol);
    std::uint64_t x = 12345;
    std::uint64_t n = 0;
    for (auto _ : state) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        probe.gotoAndStop(int(x >> 33) % s.frames + 1);
        benchmark::DoNotOptimize(probe.currentFrame());
        if (++n % 256 == 0) {
            // Let the voices that the jumps started run out, as they would in play.
            state.PauseTiming();
            audio.advance(60000);
            stage.tick();
            audio.records.clear();
            state.ResumeTiming();
        }
    }
    std::size_t keys = 0;
    for (const auto& l : s.layers) {
        keys += l.keys.size();
    }
    state.counters["frames"] = s.frames;
    state.counters["layers"] = double(s.layers.size());
    state.counters["keyframes"] = double(keys);
    state.counters["timeline_KB"] = timelineBytes(s) / 1024.0;
    state.counters["peak_MB"] = bench::peakMemoryMiB();
}

BENCHMARK_CAPTURE(BM_JumpOnAVoiceTimeline, mouth, "vorpslitMOUFopen_18")->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_JumpOnAVoiceTimeline, speechBank, "soundbankspeak_23")->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_JumpOnAVoiceTimeline, head, "nurohead_14")->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_JumpOnAVoiceTimeline, screamBank, "soundbankscream_21")->Unit(benchmark::kNanosecond);

} // namespace
