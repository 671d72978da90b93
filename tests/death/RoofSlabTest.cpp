// The death roof's slab reaches past its floor's left end as far as a player standing on the edge reaches,
// and no further: walking left along the roof, the last place where he still stands has his core over
// the slab's art, and he falls where the art ends (within the core's half width), not through it.
#include "TouchRoute.h"

#include <algorithm>

namespace deathtest {

namespace {

TEST(RoofSlab, AtItsLeftEndThePlayerStandsOnTheSlabUntilHeStepsOffItsArt) {
    Town town;
    ASSERT_TRUE(town.ok());
    town.standAt(300, -1070, -1);
    ASSERT_NEAR(town.body().y(), -1060, 30) << "on the death roof";
    engine::Clip& slab = *town.world().child("goblinroof");
    const engine::Clip& core = *town.body().child("core");
    double lastLeft = 0, lastRight = 0, slabLeft = 0, perPixel = 1;
    town.hold(-1);
    for (int t = 0; t < 200; ++t) {
        const double y = town.body().y();
        town.tick();
        if (town.body().y() > y + 4) {
            break; // he falls
        }
        lastLeft = core.stageBounds().left;
        lastRight = core.stageBounds().right;
        slabLeft = slab.stageBounds().left;
        perPixel = town.world().stageMatrix().a;
    }
    town.hold(0);
    town.tick(30);
    EXPECT_GT(town.body().y(), -1000) << "he fell off the roof's left end";
    // Standing there for the last time, his core lay over the slab...
    EXPECT_LT(slabLeft, lastRight);
    // ... and the slab ends no further left than the core's left edge, with a few pixels to spare.
    EXPECT_GE((slabLeft - lastLeft) / perPixel, -5);
    EXPECT_LE((slabLeft - lastLeft) / perPixel, 20)
        << "the slab ends " << (slabLeft - lastLeft) / perPixel << " px right of his core's left edge";
}

} // namespace

} // namespace deathtest
