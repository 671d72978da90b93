#include "engine/SvgLibrary.h"

#include <dlfcn.h>
#include <utility>

namespace engine {

namespace {

thread_local const SvgLibrary* tChosen = nullptr;

/// The reason dlopen or dlsym last failed on this thread.
std::string lastDlError() {
    const char* reason = dlerror();
    return reason != nullptr ? reason : "no reason given";
}

/// Looks up `name` in the library `handle` (opened as `soname`) into `slot`; on failure says so in
/// `error` and leaves the slot empty.
template <typename Function>
void lookUp(void* handle, const std::string& soname, const char* name, Function& slot, std::string& error) {
    if (!error.empty()) {
        return;
    }
    dlerror();
    void* found = dlsym(handle, name);
    if (found == nullptr) {
        error = soname + " has no function " + name + " (" + lastDlError() + ")";
        return;
    }
    slot = reinterpret_cast<Function>(found);
}

void* openLibrary(const std::string& soname, std::string& error) {
    if (!error.empty()) {
        return nullptr;
    }
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = "cannot load " + soname + " (" + lastDlError() + ")";
    }
    return handle;
}

} // namespace

SvgLibrary loadSvgLibrary(const SvgSonames& sonames) {
    SvgLibrary table;
    std::string& error = table.error;
    void* rsvg = openLibrary(sonames.rsvg, error);
    void* cairo = openLibrary(sonames.cairo, error);
    void* gobject = openLibrary(sonames.gobject, error);
    void* glib = openLibrary(sonames.glib, error);

    // The name of each function is spelt once, as the slot it fills.
#define TRENDLE_LOOK_UP(library, function) lookUp(library, sonames.library, #function, table.function, error)
    TRENDLE_LOOK_UP(rsvg, rsvg_handle_new_from_file);
    TRENDLE_LOOK_UP(rsvg, rsvg_handle_get_intrinsic_size_in_pixels);
    TRENDLE_LOOK_UP(rsvg, rsvg_handle_get_intrinsic_dimensions);
    TRENDLE_LOOK_UP(rsvg, rsvg_handle_render_document);
    TRENDLE_LOOK_UP(cairo, cairo_create);
    TRENDLE_LOOK_UP(cairo, cairo_destroy);
    TRENDLE_LOOK_UP(cairo, cairo_status);
    TRENDLE_LOOK_UP(cairo, cairo_status_to_string);
    TRENDLE_LOOK_UP(cairo, cairo_paint);
    TRENDLE_LOOK_UP(cairo, cairo_set_source_surface);
    TRENDLE_LOOK_UP(cairo, cairo_format_stride_for_width);
    TRENDLE_LOOK_UP(cairo, cairo_image_surface_create);
    TRENDLE_LOOK_UP(cairo, cairo_image_surface_create_for_data);
    TRENDLE_LOOK_UP(cairo, cairo_image_surface_create_from_png);
    TRENDLE_LOOK_UP(cairo, cairo_image_surface_get_data);
    TRENDLE_LOOK_UP(cairo, cairo_image_surface_get_width);
    TRENDLE_LOOK_UP(cairo, cairo_image_surface_get_height);
    TRENDLE_LOOK_UP(cairo, cairo_image_surface_get_stride);
    TRENDLE_LOOK_UP(cairo, cairo_surface_status);
    TRENDLE_LOOK_UP(cairo, cairo_surface_flush);
    TRENDLE_LOOK_UP(cairo, cairo_surface_destroy);
    TRENDLE_LOOK_UP(gobject, g_object_unref);
    TRENDLE_LOOK_UP(glib, g_error_free);
#undef TRENDLE_LOOK_UP

    if (!error.empty()) {
        // A half-filled table would crash on its first empty slot: callers go by ok() alone.
        SvgLibrary failed;
        failed.error = std::move(error);
        return failed;
    }
    return table;
}

const SvgLibrary& svg() {
    if (tChosen != nullptr) {
        return *tChosen;
    }
    static const SvgLibrary library = loadSvgLibrary(SvgSonames{});
    return library;
}

ScopedSvgLibrary::ScopedSvgLibrary(const SvgLibrary& library) : previous_(tChosen) {
    tChosen = &library;
}

ScopedSvgLibrary::~ScopedSvgLibrary() {
    tChosen = previous_;
}

} // namespace engine
