// Where the game finds its assets when no --assets is given.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace app {

/// The folders looked in, in order: beside the executable in an installed layout (`<prefix>/bin/trendle`
/// or `<prefix>/games/trendle` reads `<prefix>/share/trendle/`), then the source tree's `assets/` the
/// game was built from (`builtIn`). `executable` is the running executable's own path.
std::vector<std::filesystem::path> assetPlaces(const std::filesystem::path& executable,
                                               const std::filesystem::path& builtIn);

/// True when `folder` looks like the game's assets: it holds a `timelines` folder.
bool holdsAssets(const std::filesystem::path& folder);

/// The first of `places` that holds assets; nothing, after one message on `err` naming every place
/// looked in, when none does.
std::optional<std::filesystem::path> findAssets(const std::vector<std::filesystem::path>& places,
                                                std::ostream& err);

/// The path of the running executable (from /proc/self/exe), or `fallback` when it cannot be read.
std::filesystem::path runningExecutable(const std::filesystem::path& fallback);

} // namespace app
