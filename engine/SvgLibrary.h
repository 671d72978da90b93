// SvgLibrary: librsvg and cairo, opened at run time on first use instead of linked.
//
// The executable does not link librsvg and cairo: the loader would map and relocate their whole tree
// (pango, harfbuzz, gio, libxml2...) before main() starts, on the thread that opens the window. svg()
// opens them on its first call instead, on whichever thread asks first (the launch's worker, which
// rasterises the opening art), and answers the same table from then on, on every thread. The table's
// pointers have the libraries' own types and names, so a call reads `svg().cairo_create(surface)`.
//
// A library or a function that cannot be found is not fatal: the table is then empty, ok() is false
// and `error` says which library or function is missing; callers report it and draw nothing.
#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <string>

namespace engine {

/// The functions the art library and the window icon call, from librsvg, cairo and glib.
struct SvgLibrary {
    decltype(&::rsvg_handle_new_from_file) rsvg_handle_new_from_file = nullptr;
    decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) rsvg_handle_get_intrinsic_size_in_pixels = nullptr;
    decltype(&::rsvg_handle_get_intrinsic_dimensions) rsvg_handle_get_intrinsic_dimensions = nullptr;
    decltype(&::rsvg_handle_render_document) rsvg_handle_render_document = nullptr;

    decltype(&::cairo_create) cairo_create = nullptr;
    decltype(&::cairo_destroy) cairo_destroy = nullptr;
    decltype(&::cairo_status) cairo_status = nullptr;
    decltype(&::cairo_status_to_string) cairo_status_to_string = nullptr;
    decltype(&::cairo_paint) cairo_paint = nullptr;
    decltype(&::cairo_set_source_surface) cairo_set_source_surface = nullptr;
    decltype(&::cairo_format_stride_for_width) cairo_format_stride_for_width = nullptr;
    decltype(&::cairo_image_surface_create) cairo_image_surface_create = nullptr;
    decltype(&::cairo_image_surface_create_for_data) cairo_image_surface_create_for_data = nullptr;
    decltype(&::cairo_image_surface_create_from_png) cairo_image_surface_create_from_png = nullptr;
    decltype(&::cairo_image_surface_get_data) cairo_image_surface_get_data = nullptr;
    decltype(&::cairo_image_surface_get_width) cairo_image_surface_get_width = nullptr;
    decltype(&::cairo_image_surface_get_height) cairo_image_surface_get_height = nullptr;
    decltype(&::cairo_image_surface_get_stride) cairo_image_surface_get_stride = nullptr;
    decltype(&::cairo_surface_status) cairo_surface_status = nullptr;
    decltype(&::cairo_surface_flush) cairo_surface_flush = nullptr;
    decltype(&::cairo_surface_destroy) cairo_surface_destroy = nullptr;

    decltype(&::g_object_unref) g_object_unref = nullptr;
    decltype(&::g_error_free) g_error_free = nullptr;

    /// Empty when every function was found; else which library could not be opened, or which function
    /// it lacks, with the system's reason.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// The files the functions come from, by soname. Each function is looked up in the library it
/// belongs to.
struct SvgSonames {
    std::string rsvg = "librsvg-2.so.2";
    std::string cairo = "libcairo.so.2";
    std::string gobject = "libgobject-2.0.so.0";
    std::string glib = "libglib-2.0.so.0";
};

/// Opens the libraries named by `sonames` and looks up every function of the table. On any failure
/// returns a table without functions whose `error` names the first library or function missing. The
/// libraries opened stay open for the process's life.
SvgLibrary loadSvgLibrary(const SvgSonames& sonames);

/// The process's table, loaded from the usual sonames on the first call (safe from any thread: a
/// second caller waits for the first one's load) and the same one afterwards.
const SvgLibrary& svg();

/// For tests: while one lives, svg() on the thread that made it answers `library` (which must outlive
/// it) instead of the process's table.
class ScopedSvgLibrary {
public:
    explicit ScopedSvgLibrary(const SvgLibrary& library);
    ~ScopedSvgLibrary();
    ScopedSvgLibrary(const ScopedSvgLibrary&) = delete;
    ScopedSvgLibrary& operator=(const ScopedSvgLibrary&) = delete;

private:
    const SvgLibrary* previous_;
};

} // namespace engine
