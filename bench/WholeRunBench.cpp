// Every tick of a whole run of the game, played headless by its touch script (bench/whole_run_touches.txt:
// the title, the deeds, the four deaths and rebirths, the ending, the credits and a new run), each tick
// timed alone as the window's loop runs it (the touches, the sound a frame on, the stage): the median,
// the 99th percentile and the longest tick, and the tick it fell on. Arg 0 plays the sound through the
// headless recorder, with the saves written at once; arg 1 as the window does: the sound through its own
// loading, decoding and mixing (bench/MixerPump.h), so what opening and decoding sounds costs a tick shows
// here as it does in a window, and the saves written in the background.
#include "Memory.h"
#include "MixerPump.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "game/Game.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

void WholeRunTicks(benchmark::State& state) {
    bench::resetPeakMemory();
    const std::filesystem::path scriptFile =
        std::filesystem::path(TRENDLE_BENCH_DIR) / "whole_run_touches.txt";
    std::ifstream in(scriptFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto script = engine::headless::TouchScript::parse(text, scriptFile.string());
    if (text.empty() || !script.ok() || script.value().events().empty()) {
        state.SkipWithError("no whole run's touch script in bench/whole_run_touches.txt");
        return;
    }
    std::uint64_t seed = 1;
    if (const auto at = text.find("--seed "); at != std::string::npos) {
        seed = std::stoull(text.substr(at + 7));
    }
    const std::uint64_t ticks = script.value().events().back().frame + 600;
    const bool mixed = state.range(0) == 1;
    const auto save = std::filesystem::temp_directory_path() / "trendle-whole-run-bench";

    std::vector<double> times;
    std::uint64_t longestAt = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        engine::headless::HeadlessPlatform platform;
        platform.setPreferencePath(save);
        platform.setSavesInBackground(mixed);
        const auto sounds = std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds";
        engine::headless::HeadlessAudio recorder(sounds);
        recorder.records.setLimit(0);
        std::unique_ptr<bench::PumpedMixerAudio> pumped;
        if (mixed) {
            pumped = std::make_unique<bench::PumpedMixerAudio>(sounds);
        }
        engine::Audio& audio = mixed ? static_cast<engine::Audio&>(*pumped) : recorder;
        std::ostringstream log;
        std::vector<engine::LoadError> errors;
        auto game = game::Game::load(TRENDLE_ASSETS_DIR, audio, platform, log, errors);
        if (!game || !game->start(seed)) {
            state.SkipWithError("the game does not load");
            return;
        }
        engine::Stage& stage = game->stage();
        times.clear();
        times.reserve(ticks);
        double total = 0;
        double longest = 0;
        for (std::uint64_t i = 0; i < ticks; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine::headless::runFrames(stage, audio, 1, &script.value());
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            times.push_back(ms);
            total += ms;
            if (ms > longest) {
                longest = ms;
                longestAt = stage.tickCount();
            }
        }
        state.SetIterationTime(total / 1000.0);
        game.reset();
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) {
        return times[std::min(times.size() - 1, std::size_t(q * double(times.size())))];
    };
    state.counters["ticks"] = double(times.size());
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["longest_ms"] = times.back();
    state.counters["longest_at_tick"] = double(longestAt);
    state.counters["peak_MB"] = bench::peakMemoryMiB();
    std::filesystem::remove_all(save);
}
BENCHMARK(WholeRunTicks)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
