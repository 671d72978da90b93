// Random: the game's one source of random numbers, owned by the Stage and seeded by the caller, so a
// headless run with the same seed and the same touches is the same run.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void reseed(std::uint64_t seed) { engine_.seed(seed); }

    /// A uniform number in [0, 1).
    double uniform() { return double(engine_() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::mt19937_64 engine_;
};

} // namespace engine
