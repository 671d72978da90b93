// The real town, headless: the body driven the way the pad drives it.
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "shell/GameFixture.h"
#include "world/World.h"

using namespace gametest;

namespace {

class Town : public GameFixture {
protected:
    game::PhysicsBody& body() { return *root().stats.get(); }
    game::World& world() { return *dynamic_cast<game::World*>(root().find("cam.main")); }
    game::Camera& camera() { return *dynamic_cast<game::Camera*>(root().find("cam")); }
    void holdRight() {
        body().rightpressed = 1;
        body().leftpressed = 0;
        body().goingright();
    }
};

TEST_F(Town, HoldingRightRunsFromTheStartAcrossTheTutorialIntoTheMainStreet) {
    launchToPlay();
    ASSERT_DOUBLE_EQ(body().y(), 0); // fallen onto the start floor
    EXPECT_EQ(world().tutOn, 1);
    EXPECT_EQ(world().mainOn, 0);
    double mainOnAt = 0, tutOffAt = 0;
    for (int i = 0; i < 400 && body().x() < -1300; ++i) {
        holdRight();
        run(1);
        EXPECT_DOUBLE_EQ(body().y(), 0) << "at x " << body().x();
        if (world().mainOn == 1 && mainOnAt == 0) {
            mainOnAt = body().x();
        }
        if (world().tutOn == 0 && tutOffAt == 0) {
            tutOffAt = body().x();
        }
    }
    // mainOn on the last tutorial floor (from x -2100), tutOn off on the first main-street floor.
    EXPECT_GT(mainOnAt, -2100 - 16);
    EXPECT_LT(mainOnAt, -2100 + 32);
    EXPECT_GT(tutOffAt, -1760 - 16);
    EXPECT_LT(tutOffAt, -1760 + 32);
    EXPECT_EQ(world().upfloorsOn, 0);
    EXPECT_EQ(world().hohenterOn, 0);
    EXPECT_EQ(body().footsound, 1);
    EXPECT_EQ(root().SETtweet, 15);
    // Standing still, the camera settles on the main street's framing.
    body().rightpressed = 0;
    run(300);
    EXPECT_NEAR(camera().scaleX(), 150 * 1.2 / 100, 1e-3);
    EXPECT_NEAR(camera().y(), 445, 0.5);
    EXPECT_NEAR(world().x(), -body().x(), 1e-3);
    EXPECT_NEAR(world().y(), 130 - body().y(), 1e-3);
}

TEST_F(Town, RunningLeftFromTheStartStopsAtTheTownsLeftEnd) {
    launchToPlay();
    for (int i = 0; i < 120; ++i) {
        body().leftpressed = 1;
        body().rightpressed = 0;
        body().goingleft();
        run(1);
    }
    EXPECT_EQ(body().DONTMOOFLEFT, 1);
    EXPECT_GT(body().x(), -3066 + 12);
    EXPECT_DOUBLE_EQ(body().y(), 0);
}

} // namespace
