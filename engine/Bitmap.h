// PixelStore: one rasterised bitmap in memory, shared by every display bitmap that shows it.
//
// Pixels are 32-bit, premultiplied-alpha ARGB in native byte order (cairo's CAIRO_FORMAT_ARGB32), row
// after row, `width * height` of them. An opaque store has alpha 255 everywhere. Stores are made once
// (by the art library or the game's bitmap cache) and never change afterwards; `id` is unique for the
// run, so a renderer can keep one texture per store.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct PixelStore {
    std::uint64_t id = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<std::uint32_t> pixels;
};

} // namespace engine
