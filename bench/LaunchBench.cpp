// The launch as a player meets it: the game's executable started afresh each time, in a process of its
// own (so the libraries, the window system and the driver are opened as on a real launch), timed from
// the process's start to the first frame it shows, as its --verbose report says ("first frame shown").
// `process_ms` is the whole run of that process, a tick and its exit included. Like WindowFrame it needs
// a display: an X server (Xvfb), or else it runs on SDL's dummy video with its software renderer.
// HeadlessLaunch is the whole process of `--headless --frames 1`: the timelines, the start and one tick.
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Launched {
    std::string output; ///< standard output and error together
    double wallMs = 0;
    int status = -1;
};

Launched launch(const std::string& args) {
    std::string env;
    const char* display = std::getenv("DISPLAY");
    if ((display == nullptr || *display == '\0') && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        env = "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software ";
    }
    const fs::path save = fs::temp_directory_path() / "trendle-launch-bench";
    const std::string cmd = env + TRENDLE_APP_PATH + " " + args + " --assets " + TRENDLE_ASSETS_DIR +
                            " --save-dir " + save.string() + " 2>&1";
    Launched r;
    const auto start = std::chrono::steady_clock::now();
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    std::array<char, 4096> buf{};
    while (const std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) {
        r.output.append(buf.data(), n);
    }
    r.status = pclose(p);
    r.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return r;
}

void LaunchToFirstFrame(benchmark::State& state) {
    constexpr const char* kShown = "first frame shown ";
    double processMs = 0;
    for (auto _ : state) {
        const Launched r = launch("--frames 1 --verbose");
        const auto at = r.output.find(kShown);
        if (r.status != 0 || at == std::string::npos) {
            state.SkipWithError(("the game showed no frame: " + r.output.substr(0, 500)).c_str());
            break;
        }
        const double ms = std::strtod(r.output.c_str() + at + std::string(kShown).size(), nullptr);
        if (ms <= 0) {
            state.SkipWithError("the game could not tell when it was launched");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        processMs += r.wallMs;
    }
    state.counters["process_ms"] = benchmark::Counter(processMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void HeadlessLaunch(benchmark::State& state) {
    for (auto _ : state) {
        const Launched r = launch("--headless --frames 1");
        if (r.status != 0) {
            state.SkipWithError(("the game did not run: " + r.output.substr(0, 500)).c_str());
            break;
        }
        state.SetIterationTime(r.wallMs / 1000.0);
    }
}
BENCHMARK(HeadlessLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
