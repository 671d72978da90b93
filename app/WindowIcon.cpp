#include "app/WindowIcon.h"

#include <cstdint>
#include <system_error>

namespace app {

std::filesystem::path windowIcon(const std::filesystem::path& assets) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path best;
    std::uintmax_t bestSize = 0;
    // The biggest file is the biggest picture: the window manager scales it down where it wants less.
    for (fs::recursive_directory_iterator it(assets / "icons", ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sizeError;
        const std::uintmax_t size = it->is_regular_file(sizeError) ? it->file_size(sizeError) : 0;
        if (!sizeError && it->path().extension() == ".png" && size > bestSize) {
            best = it->path();
            bestSize = size;
        }
    }
    if (!best.empty()) {
        return best;
    }
    return assets / "art" / (std::string(kIconArt) + ".svg");
}

} // namespace app
