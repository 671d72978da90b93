// Reading every timeline of the game as a launch does: SymbolLibrary::loadFolder on assets/timelines,
// into a fresh library each time (the files stay in the page cache after the first read), with the
// benchmark's own peak memory (peak_MB, see Memory.h).
#include "Memory.h"
#include "engine/SymbolLibrary.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

void ReadTimelines(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::path(TRENDLE_ASSETS_DIR) / "timelines";
    bench::resetPeakMemory();
    std::size_t symbols = 0;
    for (auto _ : state) {
        engine::SymbolLibrary library;
        const auto errors = engine::SymbolLibrary::loadFolder(folder, library);
        if (!errors.empty()) {
            state.SkipWithError(("the timelines do not load: " + errors.front().describe()).c_str());
            break;
        }
        symbols = library.all().size();
        benchmark::DoNotOptimize(symbols);
    }
    state.counters["symbols"] = double(symbols);
    state.counters["peak_MB"] = bench::peakMemoryMiB();
}
BENCHMARK(ReadTimelines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
