// ArtLibrary: the game's library bitmaps, one SVG file per art class, rasterised into PixelStores.
//
// The art of class `name` is `<artFolder>/<name>.svg`; the SVG's own width and height, in px, are the
// art's size (an SVG that gives only a viewBox takes the viewBox's size). rasterize() makes a new
// PixelStore each call, with an id that is unique for this library (counting from 1), so a renderer can
// keep one texture per store. shared() keeps one transparent store per name for the run, for art placed
// directly by timelines; share() lets a cache that has rasterised the same picture hand its store over,
// so the art is rasterised once. The library keeps the stores of shared() alive for its own lifetime;
// rasterize() and blank() give the caller its own store. Loading happens at start-up or in a frame
// script, never while drawing.
//
// A store rasterize() made within the remake limit can make its pixels again (PixelStore::remake), so a
// renderer may let go of them once it has their texture; art that took longer keeps its pixels, since a
// renderer would rasterise it again on a draw when its evicted texture shows, and that draw would be
// late by as long (when a scene comes back, a dozen bitmaps at once). The limit is in time, not pixels
// (a small art full of paths can take longer than a big flat one), and the time is the processor time
// of the rasterising thread, so that a busy machine does not make every art look slow.
//
// Bad art never crashes: a missing, unreadable or invalid file is a LoadError naming the file, and so is
// any art when librsvg or cairo cannot be opened (engine/SvgLibrary.h), the error naming the library.
#pragma once

#include "engine/Bitmap.h"
#include "engine/LoadError.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ArtLibrary {
public:
    /// The largest bitmap side rasterize() makes, in px at the scale asked: art beyond it is refused
    /// (a LoadError naming the file) before any pixel is made.
    static constexpr int kMaxArtSide = 4096;
    /// Art rasterised within this much processor time can make its pixels again (see above).
    static constexpr std::chrono::microseconds kDefaultRemakeLimit{2000};

    explicit ArtLibrary(std::filesystem::path artFolder);

    /// True when `<artFolder>/<name>.svg` exists as a file. Says nothing about whether it is valid.
    bool exists(std::string_view name) const;

    /// The file that holds the art of class `name`.
    std::filesystem::path fileOf(std::string_view name) const;

    /// Rasterises the art of class `name` at `scale` into a new store of ceil(width * scale) by
    /// ceil(height * scale) pixels. Transparent stores start at 0 (transparent black); `opaque` ones start
    /// black, show the art over black and have alpha 255 everywhere. On failure (missing or unreadable
    /// file, invalid SVG, no usable size, more than kMaxArtSide px a side, bad scale, librsvg or cairo
    /// not to be opened) returns a LoadError naming the file, with librsvg's message when it gave one; no
    /// id is used up then.
    Result<PixelStore> rasterize(std::string_view name, bool opaque, double scale = 1.0);

    /// The transparent, scale-1 store of `name`, rasterised on the first call and kept for the run.
    /// Returns nullptr when the art cannot be rasterised; the error is printed on stderr once, and later
    /// calls return nullptr without trying again. The pointer is valid as long as the library.
    const PixelStore* shared(std::string_view name);

    /// Makes `store` (a transparent, scale-1 rasterisation of `name`) the shared store of `name`, unless
    /// the name has one already (or has failed): clips placed from then on show it and nothing is
    /// rasterised again. Keeps the store alive as long as the library. A null store is ignored.
    void share(std::string_view name, std::shared_ptr<const PixelStore> store);

    /// Rasterises ahead the shared stores of `names` that shared() would make on a first call, as it
    /// makes them; a name that has its store already is skipped, and art that fails is left for shared()
    /// to try and report when it is asked for. For a thread that has the library to itself, before the
    /// stage that uses it starts.
    void shareAhead(const std::vector<std::string>& names);

    /// Every store shared() has made or share() was given, oldest first (a renderer may upload them
    /// ahead of their first showing). Valid as long as the library.
    const std::vector<const PixelStore*>& sharedStores() const { return sharedOrder_; }

    /// True when shared() has been asked for `name` or share() has given it a store.
    bool hasShared(std::string_view name) const { return shared_.find(name) != shared_.end(); }

    /// Stores made so far by rasterize() and blank(); each takes one id.
    std::uint64_t storesMade() const { return nextId_ - 1; }

    /// Sets the remake limit for stores made from now on; 0 gives none of them `remake`.
    void setRemakeLimit(std::chrono::microseconds limit) { remakeLimit_ = limit; }

    /// A new store of `width` by `height` pixels (negative sizes count as 0), all 0 or, when `opaque`,
    /// all opaque black, with a fresh id.
    PixelStore blank(int width, int height, bool opaque);

private:
    std::filesystem::path artFolder_;
    std::uint64_t nextId_ = 1;
    std::chrono::microseconds remakeLimit_ = kDefaultRemakeLimit;
    /// Stores kept by shared() and share(); null marks art that failed.
    std::map<std::string, std::shared_ptr<const PixelStore>, std::less<>> shared_;
    std::vector<const PixelStore*> sharedOrder_;
};

} // namespace engine
