/*
 * Turns art classes into shared pixel stores in two stages: prepare() rasterises early into
 * prepared_, keyed by class and opacity, and store() moves those pixels, or freshly rasterised
 * ones, into entries_, keyed by class alone. find() reads entries_ only, so pixels that are merely
 * prepared stay invisible to it.
 */
#include "shell/BitmapCache.h"

namespace game {

bool BitmapCache::prepare(engine::ArtLibrary& art, std::string_view artClass, bool opaque,
                          std::ostream& log) {
    std::pair<std::string, bool> key{std::string(artClass), opaque};
    if (prepared_.contains(key)) {
        return true;
    }
    auto pixels = art.rasterize(artClass, opaque);
    if (!pixels.ok()) {
        log << "bitmap cache: " << pixels.error().describe() << "\n";
        return false;
    }
    prepared_.emplace(std::move(key), std::move(pixels.value()));
    return true;
}

bool BitmapCache::store(engine::ArtLibrary& art, std::string_view artClass, bool opaque, std::ostream& log) {
    std::shared_ptr<const engine::PixelStore> fresh;
    auto ready = prepared_.find(std::pair{std::string(artClass), opaque});
    if (ready != prepared_.end()) {
        fresh = std::make_shared<const engine::PixelStore>(std::move(ready->second));
        // The pixels have been moved out, so a later store() that still found this entry would
        // take an emptied one.
        prepared_.erase(ready);
    } else {
        auto pixels = art.rasterize(artClass, opaque);
        if (!pixels.ok()) {
            log << "bitmap cache: " << pixels.error().describe() << "\n";
            return false;
        }
        fresh = std::make_shared<const engine::PixelStore>(std::move(pixels.value()));
    }
    if (!opaque) {
        art.share(artClass, fresh);
    }
    auto it = entries_.find(artClass);
    if (it == entries_.end()) {
        entries_.emplace(std::string(artClass), std::move(fresh));
    } else {
        // find() hands out raw pointers, so the old store is parked here and not freed;
        // storesMade() counts it.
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
