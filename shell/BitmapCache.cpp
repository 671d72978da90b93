#include "shell/BitmapCache.h"

namespace game {

bool BitmapCache::store(engine::ArtLibrary& art, std::string_view artClass, bool opaque, std::ostream& log) {
    auto pixels = art.rasterize(artClass, opaque);
    if (!pixels.ok()) {
        log << "bitmap cache: " << pixels.error().describe() << "\n";
        return false;
    }
    auto fresh = std::make_shared<const engine::PixelStore>(std::move(pixels.value()));
    if (!opaque) {
        art.share(artClass, fresh);
    }
    auto it = entries_.find(artClass);
    if (it == entries_.end()) {
        entries_.emplace(std::string(artClass), std::move(fresh));
    } else {
        replaced_.push_back(std::move(it->second));
        it->second = std::move(fresh);
    }
    return true;
}

const engine::PixelStore* BitmapCache::find(std::string_view artClass) const {
    auto it = entries_.find(artClass);
    return it == entries_.end() ? nullptr : it->second.get();
}

} // namespace game
