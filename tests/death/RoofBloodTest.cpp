// The death roof's blood lies on its slab: every stain of the roof's stages, clean or dried, and every
// pool its three splats grow stays inside the span that the roof's art covers in each of its frames
// (clean and bloody), at both ends, instead of running past the slab into the sky.
#include "TownFixture.h"
#include "death/BloodStage.h"
#include "support/ShownArt.h"

#include <algorithm>
#include <string>

namespace deathtest {

namespace {

using support::shownArt;

TEST(RoofBlood, EveryStainAndPoolOfTheDeathRoofLiesInsideTheRoofsArtInEachOfItsFrames) {
    Town town;
    ASSERT_TRUE(town.ok());
    // The camera over the roof, so that the boxes compared are those a player sees.
    town.standAt(450, -1060, 1);
    engine::Clip& art = *town.world().child("goblinroof");
    auto& roof = *dynamic_cast<game::BloodContainer*>(town.world().find("deathroof2.roof"));
    engine::Clip& holder = *roof.child("blood");
    // The x span that every frame of the roof's art covers.
    double left = -1e9, right = 1e9;
    for (int frame = 1; frame <= art.totalFrames(); ++frame) {
        art.gotoAndStop(frame);
        const engine::Rect r = shownArt(art);
        ASSERT_FALSE(r.empty) << "roof frame " << frame;
        left = std::max(left, r.left);
        right = std::min(right, r.right);
    }
    const double perPixel = town.world().stageMatrix().a;
    int checked = 0;
    auto within = [&](const engine::Rect& r, const std::string& what) {
        if (r.empty) {
            return;
        }
        ++checked;
        EXPECT_GE(r.left, left) << what << " starts " << (left - r.left) / perPixel
                                << " px left of the roof's art";
        EXPECT_LE(r.right, right) << what << " ends " << (r.right - right) / perPixel
                                  << " px right of the roof's art";
    };
    for (int frame = 1; frame <= roof.totalFrames(); ++frame) {
        roof.gotoAndStop(frame);
        for (const auto& c : roof.children()) {
            if (c.get() != &holder) {
                within(shownArt(*c), "a stain of the roof's frame " + std::to_string(frame));
            }
        }
    }
    for (int n = 1; n <= roof.member().splats; ++n) {
        engine::Clip& splat = *roof.splat(n);
        splat.gotoAndStop(splat.totalFrames());
        within(shownArt(splat), "splat " + std::to_string(n) + " grown");
    }
    EXPECT_GT(checked, 8);
}

} // namespace

} // namespace deathtest
