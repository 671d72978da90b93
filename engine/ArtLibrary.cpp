/*
 * Turns SVG files into premultiplied ARGB32 pixel stores with librsvg and cairo, and keeps one
 * shared store per name. `rasterizeFile` does the work and reports failures as a `LoadError`;
 * `rasterize` times it, numbers the result and may attach a way to make the pixels again. `shared`
 * and `shareAhead` fill the cache through `rasterize`, while `share` takes a finished store.
 * Stores from `rasterize` and `blank` draw their ids from the same counter.
 */
#include "engine/ArtLibrary.h"

#include "engine/SvgLibrary.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Premultiplied ARGB32 of an opaque black pixel.
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

// These deleters release library objects through the same `svg()` table that made them.
// `unique_ptr` does not call a deleter for null, so a failed creation needs no special care.
struct GObjectUnref {
    void operator()(gpointer object) const { svg().g_object_unref(object); }
};
struct ErrorFree {
    void operator()(GError* error) const { svg().g_error_free(error); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { svg().cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* context) const { svg().cairo_destroy(context); }
};

using HandlePtr = std::unique_ptr<RsvgHandle, GObjectUnref>;
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDestroy>;

LoadError artError(const fs::path& file, std::string message) {
    return LoadError{file.string(), 0, 0, "", std::move(message)};
}

/// librsvg's message, without the line break it often ends with.
std::string messageOf(const GError* error) {
    std::string message = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    // The cast matters: `isspace` is undefined for negative values, which the bytes of non-ASCII
    // text can be where `char` is signed.
    while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) {
        message.pop_back();
    }
    return message;
}

/// The art's own size in px: its width and height, or else its viewBox. Nothing when neither is usable.
std::optional<std::pair<double, double>> artSize(RsvgHandle* handle) {
    double width = 0;
    double height = 0;
    // Sizes given in percentages have no pixel value, so the viewBox stands in: a viewBox of "0 0
    // 64 32" gives 64 x 32.
    if (!svg().rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        svg().rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                                   &viewBox);
        if (!hasViewBox) {
            return std::nullopt;
        }
        width = viewBox.width;
        height = viewBox.height;
    }
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

/// Refuses art whose bitmap at `scale` would be more than kMaxArtSide px a side, before any pixel is
/// made: one 30000 px square would take gigabytes.
std::optional<LoadError> checkBudget(const fs::path& file, std::pair<double, double> size, double scale) {
    // Rounded up just as `rasterizeFile` does, so the limit applies to the real bitmap: 100.2 px
    // at scale 2 is 200.4 and counts as 201. The values stay doubles, so a huge size cannot
    // overflow before it is refused.
    const double width = std::ceil(size.first * scale);
    const double height = std::ceil(size.second * scale);
    if (width <= ArtLibrary::kMaxArtSide && height <= ArtLibrary::kMaxArtSide) {
        return std::nullopt;
    }
    char text[160];
    std::snprintf(text, sizeof text,
                  "the art is too large: %.0f x %.0f px at scale %g, more than %d px a side", width, height,
                  scale, ArtLibrary::kMaxArtSide);
    return artError(file, text);
}

} // namespace

ArtLibrary::ArtLibrary(fs::path artFolder) : artFolder_(std::move(artFolder)) {}

fs::path ArtLibrary::fileOf(std::string_view name) const {
    // The extension is appended, not replaced, so a name with a dot keeps all its parts: "a.b"
    // becomes "a.b.svg".
    return artFolder_ / (std::string(name) + ".svg");
}

bool ArtLibrary::exists(std::string_view name) const {
    std::error_code ec;
    return fs::is_regular_file(fileOf(name), ec);
}

namespace {

/// The processor time this thread has used: what a rasterisation costs, whatever else the machine runs.
std::chrono::nanoseconds threadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The art in `file` at `scale` as a new store without an id (see ArtLibrary::rasterize).
Result<PixelStore> rasterizeFile(const fs::path& file, bool opaque, double scale) {
    if (!std::isfinite(scale) || scale <= 0) {
        return artError(file, "cannot rasterise at scale " + std::to_string(scale));
    }
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Tested before `ec`, because a missing file can set the error code as well and would then get
    // the vaguer message below.
    if (status.type() == fs::file_type::not_found) {
        return artError(file, "no such art file");
    }
    if (ec) {
        return artError(file, "cannot read the art file: " + ec.message());
    }
    if (status.type() != fs::file_type::regular) {
        return artError(file, "the art file is not a regular file");
    }

    if (!svg().ok()) {
        return artError(file, "cannot rasterise the art: " + svg().error);
    }

    GError* rawError = nullptr;
    HandlePtr handle(svg().rsvg_handle_new_from_file(file.c_str(), &rawError));
    // Wrapped only after the call, since the smart pointer copies the address that the call has
    // just written.
    ErrorPtr error(rawError);
    if (!handle) {
        return artError(file, "not a valid SVG: " + messageOf(error.get()));
    }

    const auto size = artSize(handle.get());
    if (!size) {
        return artError(file, "the SVG has no usable width and height in px");
    }
    // Must come before the casts to `int` and the allocation below: it keeps both sides small
    // enough for them.
    if (auto refused = checkBudget(file, *size, scale)) {
        return *refused;
    }
    // The art is drawn at its exact scaled size and only the bitmap is rounded up. Art of 10.5 x 8
    // px at scale 1.5 draws 15.75 x 12 px into a 16 x 12 bitmap, so it is not stretched to fill
    // the last column.
    const double drawWidth = size->first * scale;
    const double drawHeight = size->second * scale;
    const double pixelWidth = std::ceil(drawWidth);
    const double pixelHeight = std::ceil(drawHeight);
    const int width = static_cast<int>(pixelWidth);
    const int height = static_cast<int>(pixelHeight);

    // Cairo draws straight into the store's pixels: rows of width * 4 bytes are a stride cairo accepts
    // for ARGB32 (it asks for a multiple of 4), so there is no second buffer and no copy. The vector's
    // fill is the only clear: 0 is transparent black, and opaque art starts as opaque black.
    PixelStore store;
    store.width = width;
    store.height = height;
    store.opaque = opaque;
    const int stride = width * 4;
    if (svg().cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) != stride) {
        return artError(file, "cannot make a bitmap " + std::to_string(width) + " px wide");
    }
    store.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                        opaque ? kOpaqueBlack : 0u);
    // The surface keeps a bare pointer into the vector, so the pixels must have their final size
    // by now and must not be reallocated while the surface lives.
    SurfacePtr surface(svg().cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(store.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, stride));
    if (svg().cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return artError(file, std::string("cannot make the bitmap: ") +
                                  svg().cairo_status_to_string(svg().cairo_surface_status(surface.get())));
    }
    // Declared after the surface and the store, so an early return destroys the context first,
    // then the surface, then the pixels they draw into.
    ContextPtr context(svg().cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, drawWidth, drawHeight};
    // `rawError` is still null here, as GLib requires of an error location, because a successful
    // load leaves it unset.
    if (!svg().rsvg_handle_render_document(handle.get(), context.get(), &viewport, &rawError)) {
        error.reset(rawError);
        return artError(file, "cannot render the SVG: " + messageOf(error.get()));
    }
    if (svg().cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
        return artError(file, std::string("cannot render the SVG: ") +
                                  svg().cairo_status_to_string(svg().cairo_status(context.get())));
    }
    // The context goes first, then the flush completes any pending drawing, and the surface is
    // gone before the pixels are handed to the caller.
    context.reset();
    svg().cairo_surface_flush(surface.get());
    surface.reset();
    return store;
}

} // namespace

Result<PixelStore> ArtLibrary::rasterize(std::string_view name, bool opaque, double scale) {
    fs::path file = fileOf(name);
    const std::chrono::nanoseconds start = threadCpuTime();
    Result<PixelStore> made = rasterizeFile(file, opaque, scale);
    const std::chrono::nanoseconds took = threadCpuTime() - start;
    if (made.ok()) {
        // Only a successful result takes an id, so a failure uses up no number.
        made.value().id = nextId_++;
    }
    // Only art that took less processor time than the limit gets a `remake`. The closure holds the
    // path, opacity and scale by value and nothing of the library, so it does not depend on this
    // object's lifetime.
    if (made.ok() && took < remakeLimit_) {
        // The same file at the same scale gives the same pixels; a file that has gone since gives
        // none, and the store then stays without them.
        made.value().remake = [file = std::move(file), opaque, scale] {
            Result<PixelStore> again = rasterizeFile(file, opaque, scale);
            return again.ok() ? std::move(again.value().pixels) : std::vector<std::uint32_t>{};
        };
    }
    return made;
}

const PixelStore* ArtLibrary::shared(std::string_view name) {
    auto it = shared_.find(name);
    if (it == shared_.end()) {
        Result<PixelStore> result = rasterize(name, false);
        std::shared_ptr<const PixelStore> store;
        if (result.ok()) {
            store = std::make_shared<const PixelStore>(std::move(result.value()));
        } else {
            // A failure is cached too, as a null entry: the message is printed once, and later
            // calls return null without trying the file again.
            std::cerr << result.error().describe() << "\n";
        }
        if (store) {
            // `sharedOrder_` holds plain pointers and the map owns the stores. The address must be
            // taken before the store is moved into the map.
            sharedOrder_.push_back(store.get());
        }
        it = shared_.emplace(std::string(name), std::move(store)).first;
    }
    return it->second.get();
}

void ArtLibrary::shareAhead(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (hasShared(name)) {
            continue;
        }
        // A failure here is neither printed nor stored, so a later `shared` call for that name
        // tries again and reports it.
        if (Result<PixelStore> made = rasterize(name, false); made.ok()) {
            share(name, std::make_shared<const PixelStore>(std::move(made.value())));
        }
    }
}

void ArtLibrary::share(std::string_view name, std::shared_ptr<const PixelStore> store) {
    // The first store under a name stays. Without this test `emplace` would keep the old entry
    // while `sharedOrder_` already listed the new store.
    if (store && !hasShared(name)) {
        sharedOrder_.push_back(store.get());
        shared_.emplace(std::string(name), std::move(store));
    }
}

PixelStore ArtLibrary::blank(int width, int height, bool opaque) {
    PixelStore store;
    store.id = nextId_++;
    // Negative sides become 0 before the conversion to `size_t`, which would turn them into huge
    // counts: `blank(-5, 10, false)` is 0 x 10 with no pixels, and still has an id.
    store.width = width > 0 ? width : 0;
    store.height = height > 0 ? height : 0;
    store.opaque = opaque;
    store.pixels.assign(static_cast<std::size_t>(store.width) * static_cast<std::size_t>(store.height),
                        opaque ? kOpaqueBlack : 0u);
    return store;
}

} // namespace engine
