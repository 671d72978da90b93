// The mixer's cost with every streamed song and ambience of the town open at once, per second of
// audio: each iteration mixes one second (44100 frames) in device-sized buffers of 1024 frames, so the
// time per iteration against 1 s is the share of one core the town's sound takes. Also reports the
// loudest sample of the sum (the limiter keeps it below full scale).
#include "Memory.h"
#include "characters/PositionalSound.h"
#include "engine/MixerAudio.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

void BM_MixTheTownsStreams(benchmark::State& state) {
    bench::resetPeakMemory();
    engine::MixerAudio audio(std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds");
    int streams = 0;
    for (const game::PositionalSoundRow& row : game::kPositionalSounds) {
        if (row.file[0] != '\0') {
            const engine::ChannelId c = audio.play(row.file, 0, true, engine::SoundKind::Stream);
            audio.setVolume(c, 1, streams % 2 == 0 ? -0.5 : 0.5);
            ++streams;
        }
    }
    audio.settle(); // every stream open before the clock starts
    constexpr int kBuffer = 1024;
    std::vector<float> out(std::size_t(kBuffer) * engine::Mixer::kChannels);
    float peak = 0;
    for (auto _ : state) {
        for (int mixed = 0; mixed < engine::MixerAudio::kDefaultSampleRate; mixed += kBuffer) {
            audio.mixer().mix(out.data(), kBuffer);
            for (float s : out) {
                peak = std::max(peak, std::abs(s));
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["streams"] = streams;
    state.counters["peak"] = peak;
    state.counters["peak_MB"] = bench::peakMemoryMiB();
}
BENCHMARK(BM_MixTheTownsStreams)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
