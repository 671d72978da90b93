// A street death frames the camera low on the street, where the singer with his guitar stands in front
// of the building beside the death roof: from the fall to the ghost's first steps, whenever any of him
// shows in the window, his head shows whole. Played by touches alone, off God's plank into the street.
#include "TouchRoute.h"
#include "support/ShownArt.h"

#include <algorithm>
#include <string>

namespace deathtest {

namespace {

using support::shownArt;

TEST(StreetDeathFraming, TheSingerBesideTheDeathRoofShowsHisHeadWholeWheneverHeShowsAtAStreetDeath) {
    Town town;
    ASSERT_TRUE(town.ok());
    // No special death takes the fall, no talking corpse holds the ghost back.
    town.plainDeaths();
    TouchRoute route(town);
    ASSERT_TRUE(route.climbScaffold()) << route.failure();
    ASSERT_TRUE(route.upToThePlank()) << route.failure();
    engine::Clip* singer = town.world().find("drom.drom");
    ASSERT_NE(singer, nullptr);
    const double bottom = town.stage().designHeight();
    int seen = 0;
    auto watch = [&] {
        const engine::Rect all = shownArt(*singer);
        const engine::Rect head = shownArt(*singer->child("head"));
        if (!all.empty && all.bottom > 0 && all.top < bottom) {
            ++seen;
            EXPECT_TRUE(head.top >= 0 && head.bottom <= bottom)
                << "tick " << town.stage().tickCount() << ": his head spans stage y " << head.top << " to "
                << head.bottom << ", his figure " << all.top << " to " << all.bottom << ", the player at "
                << route.x() << ", " << route.y();
        }
        return town.guts().currentLabel() == std::string_view("idleloop");
    };
    ASSERT_TRUE(route.dropOff(kStreetAngle1.first, kStreetAngle1.frames, kStreetAngle1.then))
        << route.failure();
    EXPECT_GT(route.y(), -125) << "the death was in the street";
    ASSERT_TRUE(route.until(watch, 1200));
    EXPECT_GT(seen, 30) << "the singer was in view";
}

} // namespace

} // namespace deathtest
