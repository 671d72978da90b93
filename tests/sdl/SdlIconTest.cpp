// The window's icon: which file the game picks, and that a good PNG or SVG becomes the icon while a
// missing or broken file leaves the window as it was, with a message and no crash.
#include "engine/sdl/SdlIcon.h"

#include "app/WindowIcon.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <cairo.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Writes a square, half-transparent PNG and creates its folders first. It returns void because
// ASSERT_EQ can only be used in such a function.
void writePng(const fs::path& file, int side) {
    fs::create_directories(file.parent_path());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.9, 0.3, 0.6, 0.5);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, file.string().c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
}

TEST(WindowIcon, TheBiggestInstalledPngElseTheHerosHead) {
    support::TempFolder assets;
    // The folder is still empty, so the fallback path is returned without the SVG being there.
    EXPECT_EQ(app::windowIcon(assets.path()), assets.path() / "art" / "trendleHeadArt.svg");
    writePng(assets.path() / "icons/hicolor/16x16/apps/trendle.png", 16);
    // 256 is written between the two smaller sizes and also sorts between them by name, so taking
    // the first or last file found would fail.
    writePng(assets.path() / "icons/hicolor/256x256/apps/trendle.png", 256);
    writePng(assets.path() / "icons/hicolor/48x48/apps/trendle.png", 48);
    std::ofstream(assets.path() / "icons/README.txt") << std::string(100000, 'x'); // not a picture
    EXPECT_EQ(app::windowIcon(assets.path()), assets.path() / "icons/hicolor/256x256/apps/trendle.png");
    // The game's own assets have one.
    EXPECT_TRUE(fs::is_regular_file(app::windowIcon(TRENDLE_ASSETS_DIR)));
}

class Icon : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("trendle", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    // GoogleTest runs TearDown even after a fatal failure in SetUp, when `window` may still be
    // null. The window goes before SDL_Quit, which shuts down the video system it belongs to.
    void TearDown() override {
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }
    SDL_Window* window = nullptr;
    std::ostringstream log;
    support::TempFolder folder;
};

TEST_F(Icon, APngOrTheArtsSvgBecomesTheIcon) {
    writePng(folder.path() / "icon.png", 32);
    EXPECT_TRUE(engine::sdl::setWindowIcon(window, folder.path() / "icon.png", log)) << log.str();
    EXPECT_TRUE(engine::sdl::setWindowIcon(window, app::windowIcon(TRENDLE_ASSETS_DIR), log)) << log.str();
    // Success must be silent: both calls share this log, so a message from either one fails here.
    EXPECT_EQ(log.str(), "");
}

TEST_F(Icon, AMissingOrBrokenFileIsReportedAndLeftAlone) {
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the file is read.
    std::ofstream(folder.path() / "broken.png") << "not a png at all";
    std::ofstream(folder.path() / "broken.svg") << "<svg";
    for (const char* name : {"missing.png", "broken.png", "broken.svg"}) {
        // Emptied on each pass, so the name found below comes from this file's own message and not
        // from an earlier one.
        log.str("");
        EXPECT_FALSE(engine::sdl::setWindowIcon(window, folder.path() / name, log)) << name;
        EXPECT_NE(log.str().find(name), std::string::npos) << log.str();
    }
}

} // namespace
