// The command line of the `trendle` executable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The most ticks --frames takes: about 46 hours of play at 60 ticks a second.
inline constexpr std::uint64_t kMaxFrames = 10'000'000;

struct Options {
    std::filesystem::path assets;  ///< the assets folder (timelines/, art/, sounds/)
    std::filesystem::path saveDir; ///< where the saved store lives; empty = the platform's preference path
    std::uint64_t seed = 1;
    bool headless = false;
    std::uint64_t frames = 0; ///< headless: ticks to run; windowed: stop after N (0 = never); <= kMaxFrames
    std::filesystem::path touches; ///< the touch script (headless and windowed runs)
    int width = 1280;              ///< window size, or the screen size a headless run reports
    int height = 720;
    bool fullscreen = false;
    std::string arch; ///< headless: the processor architecture to report ("ARM")
    bool debugOutlines = false;
    std::vector<std::pair<std::uint64_t, std::filesystem::path>> screenshots; ///< windowed: tick, BMP path
    bool verbose = false;
    bool dumpState = false; ///< windowed: print the state dump when the run ends (headless always does)
    bool help = false;
};

/// Parses argv. On a bad command line returns nothing and puts the reason in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

/// The --help text.
std::string usage();

} // namespace app
