/*
 * Builds a short list of candidate folders, then takes the first that contains a timelines
 * directory. The running executable's path feeds the list, so an installed copy is preferred to
 * the build's own folder. The filesystem queries report failure through error codes.
 */
#include "app/AssetFolder.h"

#include "engine/LoadError.h"

#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::vector<fs::path> assetPlaces(const fs::path& executable, const fs::path& builtIn) {
    std::vector<fs::path> places;
    // Two steps up drop the file name and its folder: /usr/bin/trendle gives /usr, hence
    // /usr/share/trendle. A bare "trendle" leaves an empty prefix, which adds no place.
    const fs::path prefix = executable.parent_path().parent_path();
    if (!prefix.empty()) {
        places.push_back(prefix / "share" / "trendle");
    }
    if (!builtIn.empty()) {
        places.push_back(builtIn);
    }
    return places;
}

bool holdsAssets(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "timelines", ec);
}

std::optional<fs::path> findAssets(const std::vector<fs::path>& places, std::ostream& err) {
    for (const fs::path& place : places) {
        if (holdsAssets(place)) {
            return place;
        }
    }
    err << "trendle: cannot find the game's assets (a folder holding timelines/); looked in:";
    for (const fs::path& place : places) {
        err << " " << engine::printable(place.string());
        // Comparing addresses finds the last place, so place must stay a reference.
        err << (&place == &places.back() ? "" : ",");
    }
    err << "; give the folder with --assets DIR\n";
    return std::nullopt;
}

fs::path runningExecutable(const fs::path& fallback) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) {
        return fs::absolute(fallback, ec);
    }
    return self;
}

} // namespace app
