/*
 * Turns small SVG files, written by the tests, into 32-bit pixel stores and checks sizes, colours,
 * ids and failures. A test fills an ArtFolder, points an ArtLibrary at its path and reads the
 * result back with at() and the channel helpers. Two routes lead to a store: rasterize() gives the
 * caller a result holding a store or a load error, while shared() keeps a store per name and hands
 * out a pointer to it. Ids and storesMade() tell a new rasterisation from a reused one. The folder
 * is declared before the library that reads it, so it is destroyed after it.
 */
#include "engine/ArtLibrary.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::ArtLibrary;
using engine::PixelStore;

/// A fresh art folder under the system's temp folder, removed with everything in it at the end of the test.
class ArtFolder {
public:
    // The process id and a random number together keep test processes that run side by side out of
    // one another's folders, since the destructor deletes whatever the path holds.
    ArtFolder() {
        std::random_device random;
        path_ = fs::temp_directory_path() /
                ("trendle-art-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    // The overload with an error code reports a failed removal there instead of throwing. An
    // exception leaving a destructor would end the whole test program.
    ~ArtFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would hold the same path, and whichever object died first would delete the folder
    // under the other.
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;
    const fs::path& path() const { return path_; }

    // Opening for output truncates, so writing a name again replaces its art; several tests count
    // on that to swap the picture behind a name. The stream closes as the method returns, so the
    // text is in the file before a library reads it. Binary mode keeps line ends as given.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream out(path_ / (name + ".svg"), std::ios::binary);
        out << text;
    }

private:
    fs::path path_;
};

// Takes whole pixel sizes. Tests that need a fraction, a percentage or a viewBox spell out their
// own element instead. An empty body gives a picture of that size with nothing drawn.
std::string svg(int width, int height, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\">" + body + "</svg>";
}

// A 10 x 10 art: an opaque red square from (2, 2) to (8, 8), a half-transparent blue one from (0, 8) to
// (2, 10), transparent elsewhere.
const std::string kSquares = svg(10, 10,
                                 "<rect x=\"2\" y=\"2\" width=\"6\" height=\"6\" fill=\"#ff0000\"/>"
                                 "<rect x=\"0\" y=\"8\" width=\"2\" height=\"2\" fill=\"#0000ff\" "
                                 "fill-opacity=\"0.5\"/>");

// Rows follow each other without padding: in a store 10 wide, (1, 9) is index 9 * 10 + 1 = 91. The
// vector's at() throws past the end of the store, but an x past the end of a row reads the next
// row: (10, 0) is the same index as (0, 1).
std::uint32_t at(const PixelStore& store, int x, int y) {
    return store.pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(store.width) +
                           static_cast<std::size_t>(x));
}
// Alpha is the top byte, then red, green and blue: 0xFFFF0000 is opaque red. The value is
// unsigned, so the shift brings in zeros and needs no mask.
int alphaOf(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}
int redOf(std::uint32_t pixel) {
    return static_cast<int>((pixel >> 16) & 0xFF);
}
int greenOf(std::uint32_t pixel) {
    return static_cast<int>((pixel >> 8) & 0xFF);
}
int blueOf(std::uint32_t pixel) {
    return static_cast<int>(pixel & 0xFF);
}

// The size comes from the width and height in the SVG: 30 x 20 gives 600 pixels, with no padding
// counted.
TEST(ArtLibrary, RasterisesArtIntoAStoreOfTheSvgsOwnSize) {
    ArtFolder folder;
    folder.write("tutTitle", svg(30, 20, "<rect width=\"30\" height=\"20\" fill=\"#00ff00\"/>"));
    ArtLibrary library(folder.path());

    ASSERT_TRUE(library.exists("tutTitle"));
    auto result = library.rasterize("tutTitle", false);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const PixelStore& store = result.value();
    EXPECT_EQ(store.width, 30);
    EXPECT_EQ(store.height, 20);
    EXPECT_FALSE(store.opaque);
    ASSERT_EQ(store.pixels.size(), 600u);
    // The first and the last pixel together show that the fill reaches both ends of the store.
    EXPECT_EQ(at(store, 0, 0), 0xFF00FF00u);
    EXPECT_EQ(at(store, 29, 19), 0xFF00FF00u);
    EXPECT_FALSE(library.exists("tutMissing"));
}

TEST(ArtLibrary, FractionalAndViewBoxSizesGiveWholePixelsRoundedUp) {
    ArtFolder folder;
    folder.write("fraction", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10.5\" height=\"3.2px\"/>");
    folder.write("viewBoxOnly", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 25\"/>");
    ArtLibrary library(folder.path());

    auto fraction = library.rasterize("fraction", false);
    ASSERT_TRUE(fraction.ok()) << fraction.error().describe();
    EXPECT_EQ(fraction.value().width, 11);
    EXPECT_EQ(fraction.value().height, 4);

    // With neither width nor height, the extent of the viewBox stands in for them.
    auto viewBoxOnly = library.rasterize("viewBoxOnly", false);
    ASSERT_TRUE(viewBoxOnly.ok()) << viewBoxOnly.error().describe();
    EXPECT_EQ(viewBoxOnly.value().width, 40);
    EXPECT_EQ(viewBoxOnly.value().height, 25);
}

TEST(ArtLibrary, TransparentArtGivesPremultipliedPixelsOverTransparentBlack) {
    ArtFolder folder;
    folder.write("squares", kSquares);
    ArtLibrary library(folder.path());

    auto result = library.rasterize("squares", false);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const PixelStore& store = result.value();
    EXPECT_EQ(at(store, 2, 2), 0xFFFF0000u);
    EXPECT_EQ(at(store, 7, 7), 0xFFFF0000u);
    // The store's corners and points right beside the red square: (1, 5) is one pixel to its left
    // and (8, 2) one to its right, so a square drawn a pixel too wide would show here.
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{9, 0}, std::pair{9, 9}, std::pair{1, 5}, std::pair{8, 2}}) {
        EXPECT_EQ(at(store, x, y), 0u) << x << "," << y;
    }
    // Half-transparent blue, premultiplied: the blue channel is scaled by alpha.
    const std::uint32_t half = at(store, 1, 9);
    // Half of 255 is 127.5, which may round either way; the tolerance of 1 allows for both.
    EXPECT_NEAR(alphaOf(half), 128, 1);
    // Full blue scaled by alpha equals alpha. A store that was not premultiplied would hold 255
    // here.
    EXPECT_EQ(blueOf(half), alphaOf(half));
    EXPECT_EQ(redOf(half), 0);
    EXPECT_EQ(greenOf(half), 0);
}

// The same picture as in the transparent test, now laid over black: what was 0 becomes 0xFF000000,
// and red that was already opaque stays as it was.
TEST(ArtLibrary, OpaqueArtShowsBlackWhereTheArtIsTransparent) {
    ArtFolder folder;
    folder.write("squares", kSquares);
    ArtLibrary library(folder.path());

    auto result = library.rasterize("squares", true);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const PixelStore& store = result.value();
    EXPECT_TRUE(store.opaque);
    EXPECT_EQ(at(store, 0, 0), 0xFF000000u);
    EXPECT_EQ(at(store, 9, 0), 0xFF000000u);
    EXPECT_EQ(at(store, 5, 5), 0xFFFF0000u);
    const std::uint32_t half = at(store, 1, 9); // half blue over black
    EXPECT_EQ(alphaOf(half), 255);
    // Blue at half strength over black is 127.5 + 0, the same value that premultiplying gives;
    // alpha alone differs from the transparent store.
    EXPECT_NEAR(blueOf(half), 128, 1);
    EXPECT_EQ(redOf(half), 0);
    for (std::uint32_t pixel : store.pixels) {
        ASSERT_EQ(alphaOf(pixel), 255);
    }
}

// The scale applies to the drawing as well as to the store, so pixel (x, y) at scale 2 shows the
// art at (x / 2, y / 2). The red square from 2 to 8 covers pixels 4 to 15.
TEST(ArtLibrary, ScaleTwoDoublesTheSizeAndTheDrawing) {
    ArtFolder folder;
    folder.write("squares", kSquares);
    ArtLibrary library(folder.path());

    auto result = library.rasterize("squares", false, 2.0);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const PixelStore& store = result.value();
    EXPECT_EQ(store.width, 20);
    EXPECT_EQ(store.height, 20);
    EXPECT_EQ(at(store, 3, 3), 0u);          // (1.5, 1.5) in the art: outside the red square
    EXPECT_EQ(at(store, 4, 4), 0xFFFF0000u); // (2, 2): its corner
    EXPECT_EQ(at(store, 15, 15), 0xFFFF0000u);
    EXPECT_EQ(at(store, 16, 16), 0u); // (8, 8): just outside

    auto half = library.rasterize("squares", false, 0.75);
    ASSERT_TRUE(half.ok()) << half.error().describe();
    EXPECT_EQ(half.value().width, 8); // ceil(7.5)
    EXPECT_EQ(half.value().height, 8);
}

// rasterize() and blank() draw their ids from one counter, so an id tells apart any two stores
// made here, whichever call made them.
TEST(ArtLibrary, EveryStoreGetsAFreshIdStartingAtOne) {
    ArtFolder folder;
    folder.write("squares", kSquares);
    ArtLibrary library(folder.path());

    auto first = library.rasterize("squares", false);
    auto second = library.rasterize("squares", false);
    const PixelStore blank = library.blank(3, 2, false);
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(first.value().id, 1u);
    EXPECT_EQ(second.value().id, 2u);
    EXPECT_EQ(blank.id, 3u);
    // The same art gives the same pixels under different ids: an id names a store, not a picture.
    EXPECT_EQ(first.value().pixels, second.value().pixels);

    // A failed rasterisation uses up no id.
    EXPECT_FALSE(library.rasterize("missing", false).ok());
    EXPECT_EQ(library.rasterize("squares", true).value().id, 4u);
}

// A store whose art was rasterised within the limit carries a remake function and can drop its
// pixels until they are needed again. One that took longer has no such function, and its pixels
// stay.
TEST(ArtLibrary, ArtRasterisedWithinTheRemakeLimitCanMakeTheSamePixelsAgainAndSlowerArtKeepsThem) {
    ArtFolder folder;
    folder.write("squares", kSquares);
    ArtLibrary library(folder.path());

    // An hour is far more than a 20 x 20 picture needs, so the outcome does not hang on the speed
    // of the machine.
    library.setRemakeLimit(std::chrono::hours(1));
    auto quick = library.rasterize("squares", false, 2.0);
    ASSERT_TRUE(quick.ok());
    const PixelStore& store = quick.value();
    // Copied before the release, which empties the store's own vector; the copy is what the
    // restored pixels are compared with.
    const std::vector<std::uint32_t> picture = store.pixels;
    ASSERT_TRUE(store.remake);
    // Releasing and restoring work through a const reference, so code that may not change the
    // picture can still drop its memory and bring it back.
    store.release();
    EXPECT_EQ(store.heldBytes(), 0u);
    ASSERT_TRUE(store.restore());
    EXPECT_EQ(store.pixels, picture);

    // No rasterisation takes no time: with a limit of 0 every store keeps its pixels.
    library.setRemakeLimit(std::chrono::microseconds(0));
    auto slow = library.rasterize("squares", false, 2.0);
    ASSERT_TRUE(slow.ok());
    EXPECT_FALSE(slow.value().remake);
    // Without a remake function the pixels could not be brought back, so this release has to leave
    // them in place.
    slow.value().release();
    EXPECT_EQ(slow.value().pixels, picture);
}

// Making a blank store reads no file, which is why the library can be given a folder that the test
// does not create.
TEST(ArtLibrary, BlankStoresAreTransparentOrOpaqueBlack) {
    ArtLibrary library("unused");
    const PixelStore clear = library.blank(4, 3, false);
    const PixelStore black = library.blank(2, 5, true);
    EXPECT_EQ(clear.width, 4);
    EXPECT_EQ(clear.height, 3);
    EXPECT_EQ(clear.pixels, std::vector<std::uint32_t>(12, 0u));
    EXPECT_TRUE(black.opaque);
    EXPECT_EQ(black.pixels, std::vector<std::uint32_t>(10, 0xFF000000u));
    // A negative side gives a store without pixels; cast to an unsigned size, -1 * 7 would
    // otherwise ask for an enormous vector.
    EXPECT_TRUE(library.blank(-1, 7, false).pixels.empty());
}

// One row of the table: the text put in bad.svg, and what the error has to mention. The content is
// a C string, so it is written up to its first zero byte.
struct BadArt {
    const char* label;
    const char* content;  // nullptr: no file at all
    const char* expected; // a fragment of the message
};

TEST(ArtLibrary, BadArtIsALoadErrorNamingTheFile) {
    // clang-format off
    const BadArt cases[] = {
        {"missing file",        nullptr,                          "no such art file"},
        {"not XML",             "this is not an svg file",        "not a valid SVG"},
        {"XML that is not SVG", "<?xml version=\"1.0\"?><html><body>hello</body></html>", "not a valid SVG"},
        {"unclosed SVG",        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect", "not a valid SVG"},
        {"zero size",           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"/>", "no usable width and height"},
        {"zero height",         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"0\"/>", "no usable width and height"},
        {"negative size",       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"-5\" height=\"5\"/>", "no usable width and height"},
        {"percentages only",    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" height=\"50%\"/>", "no usable width and height"},
        {"huge",                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1e9\" height=\"1e9\"/>", "too large"},
        {"one byte",            "<",                              "not a valid SVG"},
        {"empty file",          "",                               "not a valid SVG"},
        {"binary",              "\x89PNG\r\n\x1a\n\0\0\0",        "not a valid SVG"},
        {"30000 px square",     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\"/>", "the art is too large: 30000 x 30000 px at scale 1, more than 4096 px a side"},
        {"one side too long",   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4096.5\" height=\"8\"/>", "4097 x 8 px"},
        {"a huge viewBox",      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 90000\"/>", "10 x 90000 px"},
    };
    // clang-format on
    ArtFolder folder;
    // Written before the failures and rasterised after them. Its id of 1 shows that the 30 failed
    // calls in between, 15 rows in two modes, used up no id.
    folder.write("good", kSquares);
    ArtLibrary library(folder.path());
    for (const BadArt& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.content != nullptr) {
            // The rows share one file name, so each write replaces the art of the row before, and
            // the error is expected to name the same path throughout.
            folder.write("bad", c.content);
        } else {
            // Removing a file that is not there is no error, so this row also works as the first
            // one, when bad.svg has not been written yet.
            fs::remove(folder.path() / "bad.svg");
        }
        // Both background modes have to refuse the art with the same message.
        for (bool opaque : {false, true}) {
            auto result = library.rasterize("bad", opaque);
            ASSERT_FALSE(result.ok());
            EXPECT_EQ(result.error().file, (folder.path() / "bad.svg").string());
            EXPECT_NE(result.error().message.find(c.expected), std::string::npos) << result.error().message;
        }
    }
    // The library still works after all that.
    auto good = library.rasterize("good", false);
    ASSERT_TRUE(good.ok()) << good.error().describe();
    EXPECT_EQ(good.value().id, 1u);
}

// The limit of 4096 pixels a side is applied after scaling: 2048 at scale 2 is exactly 4096 and
// fits, 2049 gives 4098 and does not. Art of 8192 fits at scale 0.5, while 3000 at 1.5 makes 4500.
TEST(ArtLibrary, TheSizeBudgetCountsThePixelsAtTheScaleAsked) {
    struct Case {
        int side;
        double scale;
        bool fits;
    };
    const Case cases[] = {{4096, 1.0, true},  {4097, 1.0, false}, {2048, 2.0, true},
                          {2049, 2.0, false}, {8192, 0.5, true},  {3000, 1.5, false}};
    ArtFolder folder;
    ArtLibrary library(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " px at scale " + std::to_string(c.scale));
        const std::string side = std::to_string(c.side);
        // The height of 8 stays far below the limit at these scales, so the width alone decides.
        folder.write("square",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"8\"/>");
        const auto result = library.rasterize("square", false, c.scale);
        EXPECT_EQ(result.ok(), c.fits);
        if (!result.ok()) {
            // Looking at the message as well keeps art refused for some other reason from passing
            // as too large.
            EXPECT_NE(result.error().message.find("too large"), std::string::npos) << result.error().message;
        }
    }
}

// Something does exist at the path, but exists() answers for files, not folders. The error still
// names the path, as it does for a missing file.
TEST(ArtLibrary, AFolderInPlaceOfAnArtFileIsALoadError) {
    ArtFolder folder;
    fs::create_directory(folder.path() / "odd.svg");
    ArtLibrary library(folder.path());
    EXPECT_FALSE(library.exists("odd"));
    auto result = library.rasterize("odd", false);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().file, (folder.path() / "odd.svg").string());
}

TEST(ArtLibrary, BadScalesAreALoadError) {
    ArtFolder folder;
    folder.write("squares", kSquares);
    ArtLibrary library(folder.path());
    // Zero and a negative scale leave no picture, and infinity has no size in pixels. NaN needs
    // its own case because each ordered comparison with it is false, so a test such as scale <= 0
    // lets it through.
    for (double scale :
         {0.0, -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(scale);
        EXPECT_FALSE(library.rasterize("squares", false, scale).ok());
    }
}

TEST(ArtLibrary, SharedRasterisesOnceAndKeepsTheStoreForTheRun) {
    ArtFolder folder;
    folder.write("squares", kSquares);
    ArtLibrary library(folder.path());

    const PixelStore* first = library.shared("squares");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->opaque);
    EXPECT_EQ(first->width, 10);
    EXPECT_EQ(at(*first, 5, 5), 0xFFFF0000u);

    // Changing the file afterwards changes nothing: the art was rasterised once.
    folder.write("squares", svg(4, 4, ""));
    // The pointers are compared, not the pictures: the file now holds a 4 x 4 drawing, and both
    // the address and the width of 10 show that it was not read again.
    EXPECT_EQ(library.shared("squares"), first);
    EXPECT_EQ(first->width, 10);

    // Other names and other rasterisations get their own stores.
    folder.write("other", kSquares);
    const PixelStore* other = library.shared("other");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_NE(other->id, first->id);
    // Adding a store for another name must not move or replace the first one, because callers hold
    // on to plain pointers.
    EXPECT_EQ(library.shared("squares"), first);
}

TEST(ArtLibrary, ASharedStoreHandedOverIsShownWithoutRasterisingAgain) {
    ArtFolder folder;
    folder.write("squares", kSquares);
    folder.write("kept", kSquares);
    ArtLibrary library(folder.path());

    auto cached = std::make_shared<const PixelStore>(library.rasterize("squares", false).value());
    // Read after the rasterisation above, so an increase from here on would mean that sharing made
    // a store of its own.
    const std::uint64_t made = library.storesMade();
    library.share("squares", cached);
    EXPECT_TRUE(library.hasShared("squares"));
    // The very object handed over comes back, not a copy of it, and the count in the next check
    // stays where it was.
    EXPECT_EQ(library.shared("squares"), cached.get());
    EXPECT_EQ(library.storesMade(), made);

    // A name that has its store keeps it: clips already show it.
    const PixelStore* kept = library.shared("kept");
    // This second store is made and then turned down: share() does not replace one already in use,
    // since a pointer to it has been given out.
    library.share("kept", std::make_shared<const PixelStore>(library.rasterize("kept", false).value()));
    EXPECT_EQ(library.shared("kept"), kept);
    // Nothing handed over is nothing shared.
    library.share("none", nullptr);
    EXPECT_FALSE(library.hasShared("none"));
}

TEST(ArtLibrary, ArtSharedAheadIsTheStoreSharedLaterAndArtThatFailsIsLeftToReportItself) {
    ArtFolder folder;
    folder.write("squares", kSquares);
    folder.write("kept", kSquares);
    folder.write("broken", "<svg");
    ArtLibrary library(folder.path());
    // Shared before the list is handed in, so that shareAhead() meets a name that already has its
    // store.
    const PixelStore* kept = library.shared("kept");
    const std::uint64_t made = library.storesMade();

    // The list mixes the cases on purpose: new art, art already shared, art that cannot be parsed,
    // a file that is not there, and a name given twice. Neither failure stops the rest, and the
    // repeated name makes one store.
    library.shareAhead({"squares", "kept", "broken", "missing", "squares"});
    // One new store: "kept" had its own, and the failures made none.
    EXPECT_EQ(library.storesMade(), made + 1);
    ASSERT_TRUE(library.hasShared("squares"));
    const PixelStore* ahead = library.shared("squares");
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->width, 10);
    EXPECT_FALSE(ahead->opaque);
    EXPECT_EQ(at(*ahead, 5, 5), 0xFFFF0000u);
    EXPECT_EQ(library.shared("kept"), kept);
    // Asking for the art later finds the store made ahead, so the count does not move again.
    EXPECT_EQ(library.storesMade(), made + 1);

    // The failures are tried, and told, when a clip asks for them, as they would have been.
    EXPECT_FALSE(library.hasShared("broken"));
    EXPECT_FALSE(library.hasShared("missing"));
    // The capture begins after shareAhead(), so the messages found below come from the calls to
    // shared().
    testing::internal::CaptureStderr();
    EXPECT_EQ(library.shared("broken"), nullptr);
    EXPECT_EQ(library.shared("missing"), nullptr);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("broken.svg"), std::string::npos) << told;
    EXPECT_NE(told.find("missing.svg"), std::string::npos) << told;
}

// Curved edges, group opacity, rotation and a gradient leave pixels partly covered, which is where
// an opaque and a transparent store could drift apart.
TEST(ArtLibrary, OpaqueStoresHaveFullAlphaAndRowsInPlaceWhateverTheArtDraws) {
    // 13 px wide, so that rows are not a round number of pixels.
    const std::string bodies[] = {
        "<circle cx=\"6.3\" cy=\"4.7\" r=\"4.1\" fill=\"#ff0000\"/>",
        "<g opacity=\"0.4\"><rect x=\"1\" y=\"1\" width=\"9\" height=\"5\" fill=\"#00ff00\"/></g>",
        "<rect x=\"3\" y=\"2\" width=\"6\" height=\"4\" fill=\"#0000ff\" transform=\"rotate(30 6 4)\"/>",
        "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"0\"/>"
        "<stop offset=\"1\" stop-color=\"#fff\"/></linearGradient></defs>"
        "<rect width=\"13\" height=\"9\" fill=\"url(#g)\"/>",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        ArtFolder folder;
        // The white pixel comes last in the SVG and so is painted over the body. It marks the end
        // of the first row.
        folder.write("art",
                     svg(13, 9, body + "<rect x=\"12\" y=\"0\" width=\"1\" height=\"1\" fill=\"#ffffff\"/>"));
        ArtLibrary library(folder.path());
        auto opaque = library.rasterize("art", true);
        auto clear = library.rasterize("art", false);
        ASSERT_TRUE(opaque.ok() && clear.ok());
        // 117 pixels, with nothing added at the end of a row.
        ASSERT_EQ(opaque.value().pixels.size(), 13u * 9u);
        for (std::size_t i = 0; i < opaque.value().pixels.size(); ++i) {
            // Premultiplied art over black is the transparent picture with its alpha made full.
            ASSERT_EQ(opaque.value().pixels[i], clear.value().pixels[i] | 0xFF000000u) << "pixel " << i;
        }
        // These two are neighbours in memory, index 12 and index 13. If rows were shifted by a
        // pixel, the white one would turn up in the wrong place.
        EXPECT_EQ(at(clear.value(), 12, 0), 0xFFFFFFFFu); // the last pixel of the first row
        EXPECT_NE(at(clear.value(), 0, 1), 0xFFFFFFFFu);  // nor is the first of the next row
    }
}

// A failure is remembered as a store is: the second request gives null again without another
// message.
TEST(ArtLibrary, SharedGivesNullForBadArtAndReportsItOnce) {
    ArtFolder folder;
    folder.write("broken", "<svg");
    ArtLibrary library(folder.path());

    testing::internal::CaptureStderr();
    const PixelStore* first = library.shared("broken");
    const PixelStore* second = library.shared("broken");
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    const std::string file = (folder.path() / "broken.svg").string();
    const std::size_t where = printed.find(file);
    ASSERT_NE(where, std::string::npos) << printed;
    // The search goes on just past the first match, so a second mention of the path anywhere in
    // the output fails the test.
    EXPECT_EQ(printed.find(file, where + 1), std::string::npos) << printed;
}

} // namespace
