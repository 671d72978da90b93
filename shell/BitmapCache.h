// BitmapCache: the library bitmaps that GameRoot rasterises once and every art clip shares.
//
// A map from art class name to one pixel store. Caching a class again replaces its entry; the old
// store stays alive (display bitmaps may still show it), so every store the cache made lives as long
// as the cache, which is the whole run. Entries are never removed. A transparent entry is also handed
// to the art library for the same art placed by timelines (ArtLibrary::share), so that art is not
// rasterised a second time.
#pragma once

#include "engine/ArtLibrary.h"
#include "engine/Bitmap.h"

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class BitmapCache {
public:
    /// Rasterises `artClass` (transparent, or opaque over black) and stores it under its name,
    /// replacing any entry; a transparent store is offered to `art` for its timeline-placed art of the
    /// same class. Returns false, with a message on `log`, when the art cannot be rasterised;
    /// the cache is then unchanged.
    bool store(engine::ArtLibrary& art, std::string_view artClass, bool opaque, std::ostream& log);

    /// Rasterises `artClass` now, kept aside for the next store() of the same class and kind, which
    /// then takes these pixels instead of rasterising (once: a later store() rasterises again). Nothing
    /// happens when such pixels wait already. Returns false, with a message, when the art cannot be
    /// rasterised.
    bool prepare(engine::ArtLibrary& art, std::string_view artClass, bool opaque, std::ostream& log);

    /// The entry of `artClass`, or nullptr. The store lives as long as the cache.
    const engine::PixelStore* find(std::string_view artClass) const;

    std::size_t size() const { return entries_.size(); }
    /// Pixel stores made so far, replaced ones included.
    std::size_t storesMade() const { return entries_.size() + replaced_.size(); }

private:
    std::map<std::string, std::shared_ptr<const engine::PixelStore>, std::less<>> entries_;
    std::vector<std::shared_ptr<const engine::PixelStore>> replaced_;
    /// Prepared pixels by class and kind (opaque or not), never shown yet.
    std::map<std::pair<std::string, bool>, engine::PixelStore, std::less<>> prepared_;
};

} // namespace game
