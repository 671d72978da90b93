// The camera's step: the easing shares of the zoom, its own height, the look-ahead and the world's
// follow, and the landing flag it clears.
#include "BodyFixture.h"
#include "body/FacingClip.h"

using namespace bodytest;

namespace {

class CameraStep : public BodyFixture {
protected:
    void SetUp() override { build(0, -3000, {}); }
};

TEST_F(CameraStep, FrameOnePlacesTheWorldAtTheBodyAndTheFirstStepEasesByTheShares) {
    EXPECT_DOUBLE_EQ(camera().scaleX(), 1.6);
    EXPECT_DOUBLE_EQ(world().x(), 0);
    EXPECT_DOUBLE_EQ(world().y(), 130 + 3000);
    EXPECT_DOUBLE_EQ(camera().startpush, 400);
    body()->gravity = 7; // the follow divisor of this step: 10 - 7 / 7 = 9
    body()->setX(60);
    const double worldY = world().y();
    body()->setY(-3000); // stands still for the step
    body()->gravity = 7;
    tick();
    EXPECT_DOUBLE_EQ(camera().scaleX(), 1.6 + (1.2 - 1.6) / 14);
    EXPECT_DOUBLE_EQ(camera().y(), 830 + (460 - 830) / 14.0 / 4);
    EXPECT_DOUBLE_EQ(camera().x(), 405 + ((400 - 185) - 405) / 30.0); // facing right
    EXPECT_DOUBLE_EQ(camera().speed, 9);
    EXPECT_DOUBLE_EQ(world().x(), (-60 - 0) / 6.0);
    EXPECT_NEAR(world().y(), worldY + ((130 + 3000) - worldY) / 9, 1e-9);
    EXPECT_EQ(world().footlocker, 0);
}

TEST_F(CameraStep, TheWorldFollowsSidewaysOnlyInsideTheTown) {
    struct Case {
        double bodyX;
        double expected; // world x after one step from 100
    };
    const Case cases[] = {{-2900, 100},
                          {5910, 100},
                          {-2899, 100 + (2899 - 100) / 6.0},
                          {-3000, 100 + (2900 - 100) / 30.0},
                          {6000, 100 + (-5910 - 100) / 30.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyX);
        world().setX(100);
        body()->setX(c.bodyX);
        body()->setY(-3000);
        body()->gravity = 1;
        tick();
        EXPECT_NEAR(world().x(), c.expected, 1e-9);
    }
}

TEST_F(CameraStep, YoverrideHoldsTheWorldsHeightAndSlowmoSlowsOnlyTheCamerasOwn) {
    camera().Yoverride = 1;
    camera().slowmo = 2;
    const double worldY = world().y();
    const double camY = camera().y();
    body()->setY(-2000);
    body()->gravity = 1;
    tick();
    EXPECT_DOUBLE_EQ(world().y(), worldY);
    EXPECT_DOUBLE_EQ(camera().y(), camY + (460 - camY) / 14 / 4 / 2);
}

TEST_F(CameraStep, TheLookAheadLeadsATurnAndHoldsAtTheTownsEnds) {
    anim().turningleft = 1; // a turn toward the left while facing right: the target moves at once
    tick();
    EXPECT_DOUBLE_EQ(camera().push, 400 + 105);
    anim().turningleft = 0;
    body()->setX(-2950); // facing right beyond the left end: the camera's x holds
    const double camX = camera().x();
    tick();
    EXPECT_DOUBLE_EQ(camera().x(), camX);
}

TEST_F(CameraStep, TheLookAheadAimsAheadOfTheFacingOrTheTurnAndHoldsOnlyPastTheTownsEnds) {
    struct Case {
        int facing; ///< the facing clip's frame
        int turningleft, turningright;
        double bodyX;
        double push;        ///< the look-ahead's target
        bool holds;         ///< the camera's x stays
        double endpush = 0; ///< the end's extra push to the right
    };
    constexpr int kLeft = game::FacingClip::kFacesLeft;
    constexpr int kRight = game::FacingClip::kFacesRight;
    const Case cases[] = {
        {kLeft, 0, 0, 0, 400 + 105, false},
        {kRight, 0, 0, 0, 400 - 185, false},
        {kRight, 1, 0, 0, 400 + 105, false},
        {kLeft, 0, 1, 0, 400 - 185, false},
        {kRight, 0, 0, -2930.5, 400 - 185, true},
        {kRight, 0, 0, -2929.5, 400 - 185, false},
        {kLeft, 0, 0, -2930.5, 400 + 105, false},
        {kLeft, 0, 0, 5910.5, 400 + 105, true},
        {kLeft, 0, 0, 5909.5, 400 + 105, false},
        {kRight, 0, 0, 5910.5, 400 - 185, false},
        {kRight, 1, 0, 5910.5, 400 + 105, true}, // a turn toward the left counts as facing left
        // The end moves the right look-ahead further on and leaves the left one.
        {kRight, 0, 0, 0, 400 - (185 + 50), false, 50},
        {kLeft, 0, 1, 0, 400 - (185 + 50), false, 50},
        {kLeft, 0, 0, 0, 400 + 105, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << " turns " << c.turningleft
                                        << c.turningright << " at " << c.bodyX);
        body()->facingClip()->gotoAndStop(c.facing);
        anim().turningleft = c.turningleft;
        anim().turningright = c.turningright;
        camera().endpush = c.endpush;
        body()->setX(c.bodyX);
        camera().setX(300);
        tick();
        EXPECT_DOUBLE_EQ(camera().push, c.push);
        EXPECT_DOUBLE_EQ(camera().x(), c.holds ? 300 : 300 + (c.push - 300) / 30);
    }
}

} // namespace
