// The death art pieces: each draws its one bitmap through the first-use cache at its own origin and
// stops, and the corpse heads' bitmaps follow the stage naming, variant 3 without a stage d.
#include "death/DeathArt.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(DeathArt, EachOfTheSixtyEightPiecesDrawsItsOneBitmapAtItsOriginThroughTheFirstUseCache) {
    std::set<std::string> bitmaps;
    for (const game::ArtPieceRow& row : game::deathArtPieces()) {
        SCOPED_TRACE(std::string(row.symbol));
        ASSERT_EQ(row.calls().size(), 1u);
        const game::ArtCall& call = row.calls()[0];
        EXPECT_EQ(call.kind, game::ArtCallKind::FirstUse);
        EXPECT_EQ(call.x, 0);
        EXPECT_EQ(call.y, 0);
        EXPECT_FALSE(row.keepsPlaying);
        bitmaps.insert(std::string(call.bitmap));
    }
    EXPECT_EQ(game::deathArtPieces().size(), 68u);
    EXPECT_EQ(bitmaps.size(), 68u) << "one bitmap a piece";
    int heads = 0;
    for (int variant = 1; variant <= 10; ++variant) {
        for (const char* stage : {"", "a", "b", "c", "d"}) {
            if (variant == 3 && std::string(stage) == "d") {
                continue;
            }
            const std::string name = "deathHead" + std::to_string(variant) + stage;
            EXPECT_EQ(bitmaps.count(name), 1u) << name;
            ++heads;
        }
    }
    EXPECT_EQ(heads, 49);
    EXPECT_EQ(bitmaps.count("deathHeadOMG"), 1u);
}

} // namespace
