/*
 * Checks how the table of cairo, librsvg, gobject and glib functions is filled from shared
 * libraries, and what callers get when one of those cannot be used. The tests start from the usual
 * sonames, swap one for a name that does not load or for a library that lacks the wanted
 * functions, and look at the ok(), error and function pointers of the table that comes back. The
 * last test puts a failed table in force for one scope, follows the failure into ArtLibrary, then
 * leaves the scope and rasterises the same art.
 */
#include "engine/SvgLibrary.h"

#include "engine/ArtLibrary.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::ArtLibrary;
using engine::SvgLibrary;
using engine::SvgSonames;
using testing::HasSubstr;

/// An art folder holding one valid 4 x 2 art, "tutTitle", removed at the end of the test.
class OneArtFolder : public support::TempFolder {
public:
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a test can read it.
    OneArtFolder() {
        std::ofstream(path() / "tutTitle.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\">"
               "<rect width=\"4\" height=\"2\" fill=\"#00ff00\"/></svg>";
    }
};

constexpr const char* kNoSuchLibrary = "libtrendle-no-such-library.so.9";

/// The usual sonames with one of them replaced.
SvgSonames withOne(std::string SvgSonames::*which, std::string soname) {
    // The defaults are the usual sonames, so a failure in the result can only come from the one
    // replaced.
    SvgSonames names;
    names.*which = std::move(soname);
    return names;
}

TEST(SvgLibrary, TheUsualLibrariesGiveEveryFunctionAndTheyWork) {
    const SvgLibrary& library = engine::svg();
    ASSERT_TRUE(library.ok()) << library.error;
    // Real calls show more than a null check would: ARGB32 takes 4 bytes a pixel, so a row of 3
    // pixels is 12 bytes.
    EXPECT_EQ(library.cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, 3), 12);
    EXPECT_STREQ(library.cairo_status_to_string(CAIRO_STATUS_NO_MEMORY), "out of memory");
    EXPECT_NE(library.rsvg_handle_render_document, nullptr);
    EXPECT_NE(library.g_object_unref, nullptr);
    EXPECT_NE(library.g_error_free, nullptr);
}

TEST(SvgLibrary, AMissingLibraryIsNamedAndLeavesNoFunction) {
    std::string SvgSonames::*const each[] = {&SvgSonames::rsvg, &SvgSonames::cairo, &SvgSonames::gobject,
                                             &SvgSonames::glib};
    for (auto which : each) {
        const SvgLibrary library = engine::loadSvgLibrary(withOne(which, kNoSuchLibrary));
        const std::string usual = SvgSonames{}.*which;
        SCOPED_TRACE(usual);
        EXPECT_FALSE(library.ok());
        EXPECT_THAT(library.error, HasSubstr(std::string("cannot load ") + kNoSuchLibrary));
        // Whichever library failed, callers see no half-filled table.
        EXPECT_EQ(library.rsvg_handle_new_from_file, nullptr);
        // Checked for functions of several libraries, so it also covers those that did load.
        EXPECT_EQ(library.cairo_create, nullptr);
        EXPECT_EQ(library.g_error_free, nullptr);
    }
}

TEST(SvgLibrary, ALibraryWithoutAFunctionNamesTheLibraryAndTheFunction) {
    // cairo is a real library, but it has none of librsvg's or glib's functions.
    const SvgLibrary noRsvg = engine::loadSvgLibrary(withOne(&SvgSonames::rsvg, "libcairo.so.2"));
    EXPECT_FALSE(noRsvg.ok());
    EXPECT_THAT(noRsvg.error, HasSubstr("libcairo.so.2 has no function rsvg_handle_new_from_file"));
    // cairo itself was loaded under its usual name here, yet its functions are withheld too.
    EXPECT_EQ(noRsvg.cairo_create, nullptr);

    const SvgLibrary noGlib = engine::loadSvgLibrary(withOne(&SvgSonames::glib, "libcairo.so.2"));
    EXPECT_FALSE(noGlib.ok());
    EXPECT_THAT(noGlib.error, HasSubstr("libcairo.so.2 has no function g_error_free"));
    EXPECT_EQ(noGlib.rsvg_handle_new_from_file, nullptr);
}

TEST(SvgLibrary, ArtRasterisedWithoutTheLibraryIsALoadErrorNamingTheFileAndTheLibrary) {
    OneArtFolder folder;
    ArtLibrary art(folder.path());
    const SvgLibrary missing = engine::loadSvgLibrary(withOne(&SvgSonames::rsvg, kNoSuchLibrary));
    {
        // The block limits how long the failed table answers; `missing` is declared outside it and
        // so outlives `use`.
        engine::ScopedSvgLibrary use(missing);
        auto result = art.rasterize("tutTitle", false);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().file, (folder.path() / "tutTitle.svg").string());
        EXPECT_THAT(result.error().message, HasSubstr(kNoSuchLibrary));
        // A failed rasterise leaves no shared art behind under that name.
        EXPECT_EQ(art.shared("tutTitle"), nullptr);
    }
    // Once the usual table answers again the same art rasterises.
    auto again = art.rasterize("tutTitle", false);
    ASSERT_TRUE(again.ok()) << again.error().describe();
    EXPECT_EQ(again.value().width, 4);
    // Opaque green as alpha, red, green, blue: the fill #00ff00 with alpha FF in front.
    EXPECT_EQ(again.value().pixels.at(0), 0xFF00FF00u);
}

} // namespace
