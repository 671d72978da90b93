// The window's bitmaps are held once: a store the art library made lets go of its pixels once the
// renderer has its texture, and makes the same picture again when a renderer needs it a second time; a
// store that cannot make its pixels again keeps them.
#include "engine/sdl/SdlRenderer.h"

#include "engine/ArtLibrary.h"
#include "engine/Clip.h"
#include "support/ClipStage.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// A remake limit every rasterisation here passes, however slow the machine.
constexpr std::chrono::microseconds kAnyTime = std::chrono::hours(1);

class HeldOnce : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("trendle", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        std::ofstream(art.path() / "square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480">)"
            << R"(<rect width="640" height="480" fill="#3060c0"/></svg>)";
        library.setRemakeLimit(kAnyTime);
        ASSERT_FALSE(clips.addSymbol(R"({"symbol":"Root","frames":1})").empty());
        clips.registry().add<engine::Clip>("Root");
        stage = &clips.start("Root");
        ASSERT_TRUE(clips.started());
    }
    void TearDown() override {
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }

    /// The window's pixel at its centre after `draw` draws the stage, as 0xRRGGBB.
    std::uint32_t centreAfterDraw(engine::sdl::SdlRenderer& draw) {
        draw.draw(*stage);
        std::uint32_t pixel = 0;
        const SDL_Rect one{32, 24, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0)
            << SDL_GetError();
        return pixel & 0xFFFFFFu;
    }

    /// The library's opaque store of `name` at `scale`; a store that cannot be made fails the test.
    engine::PixelStore rasterize(const std::string& name, double scale = 1.0) {
        auto made = library.rasterize(name, true, scale);
        if (!made.ok()) {
            ADD_FAILURE() << made.error().describe();
            return {};
        }
        return std::move(made.value());
    }

    support::TempFolder art;
    support::ClipStage clips{art.path()}; ///< an empty root, started, for the bitmaps to be added to
    engine::Stage* stage = nullptr;
    engine::ArtLibrary library{art.path()};
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::ostringstream log;
};

TEST_F(HeldOnce, AnUploadedBitmapLetsGoOfItsPixelsAndMakesThemAgainForTheNextUpload) {
    const engine::PixelStore square = rasterize("square");
    const std::vector<std::uint32_t> picture = square.pixels;
    ASSERT_GE(square.heldBytes(), std::size_t(640 * 480 * 4));
    // A hand-made store cannot be made again: it keeps its pixels.
    engine::PixelStore handMade = library.blank(640, 480, true);
    handMade.pixels.assign(handMade.pixels.size(), 0xFFC03060u);
    stage->root().addBitmap(&handMade, 0, 0);
    stage->root().addBitmap(&square, 0, 0);

    {
        engine::sdl::SdlRenderer first(renderer, log);
        EXPECT_EQ(centreAfterDraw(first), 0x3060C0u);
        EXPECT_EQ(first.lastStats().bitmapBytes, std::size_t(2 * 640 * 480 * 4));
        EXPECT_EQ(square.heldBytes(), 0u) << "the texture and the store both hold the bitmap";
        EXPECT_EQ(handMade.heldBytes(), std::size_t(640 * 480 * 4));
        EXPECT_EQ(centreAfterDraw(first), 0x3060C0u);
        EXPECT_EQ(square.heldBytes(), 0u);
    }
    // A renderer without its texture (as after an eviction) gets the same picture, and lets go again.
    engine::sdl::SdlRenderer second(renderer, log);
    EXPECT_EQ(centreAfterDraw(second), 0x3060C0u);
    EXPECT_EQ(square.heldBytes(), 0u);
    EXPECT_TRUE(square.restore());
    EXPECT_EQ(square.pixels, picture);
    EXPECT_EQ(log.str().find("cannot be made again"), std::string::npos) << log.str();
}

TEST_F(HeldOnce, AnEvictedBitmapIsRasterisedAgainWhenItShowsAgain) {
    // Three bitmaps of which two fit the texture budget: showing the third evicts the first.
    constexpr int kSide = 2000;
    constexpr std::size_t kBytes = std::size_t(kSide) * kSide * 4;
    static_assert(2 * kBytes <= engine::sdl::SdlRenderer::kBitmapBudgetBytes);
    static_assert(3 * kBytes > engine::sdl::SdlRenderer::kBitmapBudgetBytes);
    // None is made ahead while hidden: one texture already passes the ceiling of those.
    static_assert(2 * kBytes > engine::sdl::SdlRenderer::kPrefetchCeilingBytes);
    const char* colours[3] = {"#c03020", "#20c030", "#3020c0"};
    for (int i = 0; i < 3; ++i) {
        std::ofstream(art.path() / ("big" + std::to_string(i) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000">)"
            << R"(<rect width="1000" height="1000" fill=")" << colours[i] << R"("/></svg>)";
    }
    std::vector<engine::PixelStore> big;
    std::vector<engine::Clip*> shown;
    for (int i = 0; i < 3; ++i) {
        big.push_back(rasterize("big" + std::to_string(i), 2.0));
    }
    for (const engine::PixelStore& store : big) {
        shown.push_back(&stage->root().addBitmap(&store, 0, 0));
        shown.back()->setVisible(false);
    }
    auto showOnly = [&](int which) {
        for (int i = 0; i < 3; ++i) {
            shown[std::size_t(i)]->setVisible(i == which);
        }
    };

    engine::sdl::SdlRenderer draw(renderer, log);
    const std::uint32_t expected[3] = {0xC03020u, 0x20C030u, 0x3020C0u};
    for (int i = 0; i < 3; ++i) {
        showOnly(i);
        EXPECT_EQ(centreAfterDraw(draw), expected[i]) << i;
        EXPECT_EQ(big[std::size_t(i)].heldBytes(), 0u) << i;
    }
    EXPECT_EQ(draw.lastStats().bitmapBytes, 2 * kBytes) << "the first texture is evicted";
    // Shown again, the first bitmap is rasterised again, uploaded, and lets go of its pixels again.
    showOnly(0);
    EXPECT_EQ(centreAfterDraw(draw), expected[0]);
    EXPECT_EQ(draw.lastStats().texturesCreated, 1);
    EXPECT_EQ(big[0].heldBytes(), 0u);
    EXPECT_EQ(log.str().find("cannot be made again"), std::string::npos) << log.str();
}

TEST_F(HeldOnce, AStoreThatLetGoOfItsPixelsIsNotMadeAheadByANewRenderer) {
    const engine::PixelStore square = rasterize("square");
    engine::Clip& clip = stage->root().addBitmap(&square, 0, 0);
    {
        engine::sdl::SdlRenderer first(renderer, log);
        EXPECT_EQ(centreAfterDraw(first), 0x3060C0u);
    }
    // Hidden, a store with its pixels would be uploaded ahead; one without them waits until it shows.
    clip.setVisible(false);
    engine::sdl::SdlRenderer second(renderer, log);
    second.draw(*stage);
    EXPECT_EQ(second.lastStats().texturesPrefetched, 0);
    EXPECT_EQ(square.heldBytes(), 0u);
    clip.setVisible(true);
    EXPECT_EQ(centreAfterDraw(second), 0x3060C0u);
    EXPECT_EQ(second.lastStats().texturesCreated, 1);
}

TEST_F(HeldOnce, ArtThatHasGoneSinceItsUploadIsNotDrawnAgainAndSaysSo) {
    const engine::PixelStore square = rasterize("square");
    stage->root().addBitmap(&square, 0, 0);
    {
        engine::sdl::SdlRenderer first(renderer, log);
        EXPECT_EQ(centreAfterDraw(first), 0x3060C0u);
    }
    std::filesystem::remove(art.path() / "square.svg");
    engine::sdl::SdlRenderer second(renderer, log);
    EXPECT_EQ(centreAfterDraw(second), 0u);
    EXPECT_NE(log.str().find("cannot be made again"), std::string::npos) << log.str();
    EXPECT_FALSE(square.restore());
}

} // namespace
