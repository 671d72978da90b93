// The upper singer, `section3.vesk.vesk` in his demon holder: on the upper street the section plays him
// while he is on screen and stops him where he is off screen (his head's frames: world/SingerHeadTest).
#include "body/PhysicsBody.h"
#include "characters/PositionalSound.h"
#include "shell/GameFixture.h"
#include "world/World.h"

using namespace gametest;

namespace {

class UpperStreet : public GameFixture {
protected:
    void SetUp() override {
        launchToPlay();
        world().mainOn = 1; // as the way up sets them
        world().upfloorsOn = 1;
        body().setX(-150);
        body().setY(-1840);
        run(30);
    }
    engine::Clip& singer() { return at("cam.main.section3.vesk.vesk"); }
    game::PositionalSound& song() { return at<game::PositionalSound>("cam.main.vesk"); }
};

TEST_F(UpperStreet, TheSectionPlaysTheSingerOnScreenAndStopsHimWhereHeIsOffScreen) {
    ASSERT_TRUE(runUntil([&] { return song().currentFrame() == 2; }, 60)) << "his floor starts his song";
    run(60);
    EXPECT_TRUE(singer().playing());
    EXPECT_FALSE(singer().child("head")->playing()) << "the head stands on the frame it is given";
    body().setX(-1080); // the street's left end, by the kicker's ledges
    body().setY(-1840);
    ASSERT_TRUE(runUntil([&] { return !singer().playing(); }, 100));
    const int frame = singer().currentFrame();
    run(30);
    EXPECT_EQ(singer().currentFrame(), frame);
}

} // namespace
