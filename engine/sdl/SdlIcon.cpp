/*
 * Turns a picture file into straight-alpha ARGB pixels and gives them to SDL as a window's icon.
 * setWindowIcon checks its arguments, then picks the cairo reader or the art library reader by the
 * file's extension. Both readers return premultiplied pixels in tightly packed rows, set the size
 * through their references and report failure as an empty vector. One pass of unpremultiply then
 * converts the pixels in place. The SDL surface only borrows that vector, so the vector has to
 * outlive it.
 */
#include "engine/sdl/SdlIcon.h"

#include "engine/ArtLibrary.h"
#include "engine/SvgLibrary.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

namespace engine::sdl {

namespace {

/// Straight-alpha ARGB of premultiplied ARGB (the art library's and cairo's pixels; SDL wants straight).
std::uint32_t unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    // Alpha 0 would divide by zero below and carries no colour; at alpha 255 both forms are equal.
    if (a == 0 || a == 255) {
        return a == 0 ? 0 : p;
    }
    // Adding a / 2 rounds to the nearest value: c = 64 at a = 128 gives (16320 + 64) / 128 = 128.
    // The cap keeps a channel larger than its alpha from spilling into the next one.
    auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (channel((p >> 16) & 0xff) << 16) | (channel((p >> 8) & 0xff) << 8) |
           channel(p & 0xff);
}

/// The pixels of a PNG file, or an empty vector (with the reason on `log`).
std::vector<std::uint32_t> readPng(const std::filesystem::path& file, int& width, int& height,
                                   std::ostream& log) {
    if (!svg().ok()) {
        log << "window icon " << file.string() << ": " << svg().error << "\n";
        return {};
    }
    cairo_surface_t* png = svg().cairo_image_surface_create_from_png(file.string().c_str());
    std::vector<std::uint32_t> pixels;
    // Cairo reports a failed load through a surface in an error state, not a null pointer, so the
    // status is what tells, and that surface is destroyed too.
    if (svg().cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        log << "window icon " << file.string() << ": "
            << svg().cairo_status_to_string(svg().cairo_surface_status(png)) << "\n";
        svg().cairo_surface_destroy(png);
        return pixels;
    }
    // Whatever format the PNG decodes to, draw it into ARGB32 rows of our own.
    width = svg().cairo_image_surface_get_width(png);
    height = svg().cairo_image_surface_get_height(png);
    cairo_surface_t* argb = svg().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = svg().cairo_create(argb);
    svg().cairo_set_source_surface(cr, png, 0, 0);
    svg().cairo_paint(cr);
    svg().cairo_destroy(cr);
    // Pending drawing has to reach memory before the pixels are read directly.
    svg().cairo_surface_flush(argb);
    const unsigned char* data = svg().cairo_image_surface_get_data(argb);
    const int stride = svg().cairo_image_surface_get_stride(argb);
    if (data != nullptr) {
        pixels.resize(std::size_t(width) * std::size_t(height));
        // Cairo may pad its rows, so each is found by stride and copied without the padding;
        // setWindowIcon counts on a pitch of width * 4.
        for (int y = 0; y < height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
            std::copy(row, row + width, pixels.begin() + std::ptrdiff_t(y) * width);
        }
    }
    svg().cairo_surface_destroy(argb);
    svg().cairo_surface_destroy(png);
    return pixels;
}

/// The pixels of an SVG file rasterised by the art library to kIconSide px on its longer side.
std::vector<std::uint32_t> readSvg(const std::filesystem::path& file, int& width, int& height,
                                   std::ostream& log) {
    ArtLibrary art(file.parent_path());
    const std::string name = file.stem().string();
    auto sized = art.rasterize(name, false);
    if (!sized.ok()) {
        log << "window icon: " << sized.error().describe() << "\n";
        return {};
    }
    const int side = std::max(sized.value().width, sized.value().height);
    // The first pass only measures the picture. At 64x32 the longer side is 64, so this one scales
    // by 128 / 64 = 2 and gives 128x64.
    auto icon = art.rasterize(name, false, side > 0 ? double(kIconSide) / side : 1.0);
    if (!icon.ok()) {
        log << "window icon: " << icon.error().describe() << "\n";
        return {};
    }
    width = icon.value().width;
    height = icon.value().height;
    return std::move(icon.value().pixels);
}

} // namespace

bool setWindowIcon(SDL_Window* window, const std::filesystem::path& file, std::ostream& log) {
    std::error_code ec;
    if (window == nullptr || file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        if (!file.empty()) {
            log << "window icon " << file.string() << ": no such file\n";
        }
        return false;
    }
    int width = 0, height = 0;
    // Just the exact extension ".png" goes to cairo; every other one goes to the art library.
    std::vector<std::uint32_t> pixels =
        file.extension() == ".png" ? readPng(file, width, height, log) : readSvg(file, width, height, log);
    if (pixels.empty() || width <= 0 || height <= 0) {
        return false;
    }
    for (std::uint32_t& p : pixels) {
        p = unpremultiply(p);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        log << "window icon " << file.string() << ": " << SDL_GetError() << "\n";
        return false;
    }
    SDL_SetWindowIcon(window, surface); // SDL copies the pixels
    SDL_FreeSurface(surface);
    return true;
}

} // namespace engine::sdl
