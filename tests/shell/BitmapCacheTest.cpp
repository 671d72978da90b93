// The bitmap cache: one rasterisation per store, ahead of time when prepared, and timeline-placed art
// of a class cached transparent shown from the cache's own store.
#include "shell/BitmapCache.h"

#include "GameFixture.h"
#include "engine/ArtLibrary.h"

#include <fstream>

namespace {

using gametest::TempFolder;

// Writes two small SVG pictures into a temporary folder and lets the library and the cache work on
// them. The tests watch the library's storesMade(): a count that stands still means pixels were
// reused, a step of one means a new rasterisation. Pointers from find() and shared() are compared
// as addresses, which tells two stores of the same picture apart.
class BitmapCacheTest : public ::testing::Test {
protected:
    BitmapCacheTest() : art(folder.path()) {
        for (const char* name : {"square", "other"}) {
            std::ofstream(folder.path() / (std::string(name) + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6">)"
                << R"(<rect x="2" y="1" width="4" height="4" fill="#ff0000"/></svg>)";
        }
    }
    // Declared before art, which is constructed from its path: members are built in this order.
    TempFolder folder;
    engine::ArtLibrary art;
    game::BitmapCache cache;
    std::ostringstream log;
};

TEST_F(BitmapCacheTest, APreparedRasterisationIsTakenByTheNextStoreOfItsKindOnly) {
    ASSERT_TRUE(cache.prepare(art, "square", true, log));
    ASSERT_TRUE(cache.prepare(art, "square", true, log)); // waits already: nothing more
    EXPECT_EQ(art.storesMade(), 1u);

    ASSERT_TRUE(cache.store(art, "square", false, log)); // the other kind rasterises
    EXPECT_EQ(art.storesMade(), 2u);
    ASSERT_TRUE(cache.store(art, "square", true, log)); // takes the prepared pixels
    EXPECT_EQ(art.storesMade(), 2u);
    const engine::PixelStore* taken = cache.find("square");
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->opaque);
    // The red rectangle starts at x 2, y 1, so the first pixel is uncovered, which in an opaque
    // store is black with full alpha.
    EXPECT_EQ(taken->pixels.front(), 0xFF000000u);

    ASSERT_TRUE(cache.store(art, "square", true, log)); // once: the next store rasterises again
    EXPECT_EQ(art.storesMade(), 3u);
    EXPECT_NE(cache.find("square"), taken);
    // The replaced store is still read here, so the cache must keep it alive after a newer one
    // takes its name.
    EXPECT_EQ(cache.find("square")->pixels, taken->pixels);
    EXPECT_EQ(log.str(), "");
}

TEST_F(BitmapCacheTest, TimelineArtShowsTheTransparentEntryAndNeverAnOpaqueOne) {
    ASSERT_TRUE(cache.store(art, "square", false, log));
    ASSERT_TRUE(cache.store(art, "other", true, log));
    const std::uint64_t made = art.storesMade();

    EXPECT_EQ(art.shared("square"), cache.find("square"));
    EXPECT_EQ(art.storesMade(), made);
    const engine::PixelStore* other = art.shared("other");
    ASSERT_NE(other, nullptr);
    // The cached entry is opaque, so shared() makes a transparent store of its own, the one extra
    // in the count below.
    EXPECT_NE(other, cache.find("other"));
    EXPECT_FALSE(other->opaque);
    EXPECT_EQ(art.storesMade(), made + 1);
}

TEST_F(BitmapCacheTest, ArtThatCannotBeRasterisedIsReportedAndPreparesNothing) {
    EXPECT_FALSE(cache.prepare(art, "missing", false, log));
    EXPECT_NE(log.str().find("missing.svg"), std::string::npos) << log.str();
    EXPECT_FALSE(cache.store(art, "missing", false, log));
    EXPECT_EQ(cache.find("missing"), nullptr);
}

} // namespace
