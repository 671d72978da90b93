// PixelStore: one rasterised bitmap in memory, shared by every display bitmap that shows it.
//
// Pixels are 32-bit, premultiplied-alpha ARGB in native byte order (cairo's CAIRO_FORMAT_ARGB32), row
// after row, `width * height` of them. An opaque store has alpha 255 everywhere. Stores are made once
// (by the art library or the game's bitmap cache) and their picture never changes afterwards; `id` is
// unique for the run, so a renderer can keep one texture per store.
//
// A store the art library rasterised quickly knows how to make its pixels again (`remake`). Such a store may
// let go of its pixels once a renderer holds them as a texture (release()), so a bitmap is held once,
// and gets them back, the same picture, when they are needed again (restore(): a texture that was
// evicted). A store without `remake` (blank ones, hand-made ones) never lets go of its pixels.
// Only a renderer reads the pixels, and it releases and restores them inside its draw, on the game's
// one thread: that is why `pixels` may change in a const store, while the picture it stands for does
// not. Code that wants a store's pixels after it has been drawn calls restore() first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct PixelStore {
    std::uint64_t id = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;
    /// The pixels, or none while released. Mutable: releasing and restoring keep the picture.
    mutable std::vector<std::uint32_t> pixels;
    /// Makes the same `width * height` pixels again; empty when the store cannot do that.
    std::function<std::vector<std::uint32_t>()> remake;

    /// Bytes of pixels held in memory now.
    std::size_t heldBytes() const { return pixels.capacity() * sizeof(std::uint32_t); }
    /// True when every pixel is in memory.
    bool hasPixels() const { return pixels.size() >= std::size_t(width) * std::size_t(height); }
    /// Lets go of the pixels when the store can make them again; otherwise keeps them.
    void release() const {
        if (remake) {
            std::vector<std::uint32_t>().swap(pixels);
        }
    }
    /// Makes the pixels again after release(). False when they are not all there afterwards.
    bool restore() const {
        if (!hasPixels() && remake) {
            std::vector<std::uint32_t> made = remake();
            if (made.size() == std::size_t(width) * std::size_t(height)) {
                pixels = std::move(made);
            }
        }
        return hasPixels();
    }
};

} // namespace engine
