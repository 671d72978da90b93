// The fire escape beside the death roof, played by touches alone: up the scaffold to the upper street,
// off its right end down onto the death roof, and from there up the fire escape, a jump, a hang and a
// climb a level and a jump from its top landing, back onto the upper street and on up God's stairs onto
// his roof, without the scaffold.
//
// With TRENDLE_TOUCH_LOG set, the touch script notes each level reached (tools/replay_window.sh plays it).
#include "TouchRoute.h"

#include <string>

namespace deathtest {

namespace {

TEST(FireEscape, FromTheDeathRoofAJumpAHangAndAClimbALevelLeadBackUpToTheUpperStreet) {
    Town town;
    ASSERT_TRUE(town.ok());
    TouchRoute route(town);
    ASSERT_TRUE(route.climbScaffold()) << route.failure();
    town.note("on the upper street");
    // Off the upper street's right end: the fall lands on the death roof's slope.
    town.hold(1);
    ASSERT_TRUE(route.until([&] { return route.y() > -1300 && route.standing(); }, 900)) << route.failure();
    town.hold(0);
    ASSERT_TRUE(route.until([&] { return route.standing(); }, 120));
    town.note("on the death roof");
    EXPECT_GT(route.y(), -1100) << "on the death roof, x " << route.x();
    // Back left, facing the building, below the fire escape's first hang point (x 210): he slides on
    // to about x 270 after letting go, short of the roof's end at x 250.
    ASSERT_TRUE(route.run(
        -1, [&] { return route.x() <= 316; }, 300))
        << route.failure();
    EXPECT_GT(route.y(), -1100) << "still on the death roof";
    // Three levels, each a jump to the hang point at its edge and a climb.
    const double levels[] = {-1250, -1530, -1680};
    for (double level : levels) {
        ASSERT_TRUE(route.climbLevel()) << route.failure() << " toward the level at " << level;
        EXPECT_NEAR(route.y(), level, 10);
        town.note("up the fire escape at y " + std::to_string(int(route.y())));
    }
    // From the top landing a standing jump lands on the upper street's end.
    town.jump();
    ASSERT_TRUE(route.until([&] { return route.standing() && route.y() < -1800; }, 120))
        << "standing at x " << route.x() << " y " << route.y();
    town.note("on the upper street again");
    EXPECT_NEAR(route.y(), -1820, 5);
    EXPECT_EQ(town.world().upfloorsOn, 1);
    // And on along it to the foot of God's stairs (a tantrum on the way may stop him: he sets off again),
    // up them and onto his roof.
    for (int tries = 0; tries < 3 && route.x() > -600; ++tries) {
        route.run(
            -1, [&] { return route.x() < -600; }, 600);
        route.until([&] { return route.standing(); }, 600);
    }
    ASSERT_TRUE(route.upToThePlank()) << route.failure();
}

} // namespace

} // namespace deathtest
