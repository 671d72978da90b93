// The main building's elevator in the real town, headless: boarding, the ride up with walking and
// jumping frozen, the wait at the top, the way back down empty, and the armed car.
#include "world/Elevator.h"

#include "body/Camera.h"
#include "player/AnimFixture.h"
#include "world/World.h"

namespace {

using game::JumpState;

class Elevator : public animtest::Player {
protected:
    void SetUp() override { startPlaying(); }

    game::World& world() { return *dynamic_cast<game::World*>(root().find("cam.main")); }
    game::Camera& cam() { return *dynamic_cast<game::Camera*>(root().find("cam")); }
    engine::Clip& ride() { return *world().child("elevatormover"); }
    engine::Clip& car() { return *ride().child("xelevator"); }
    double carSurface() { return ride().y() + car().y() + game::ElevatorCar::kSurface; }
    engine::Clip& sfx() { return *ride().child("elevatorsfx"); }

    /// Stands the player at the foot of the shaft, on the street.
    void atTheShaft() {
        world().mainOn = 1; // the street floors are live once the player has come this far
        placeAt(-455, 0);
    }
    void press() { buttons().goStance00(); }
    /// Boards from the street and rides to the top.
    void rideUp() {
        root().elevatoropen = 1;
        atTheShaft();
        press();
        ASSERT_TRUE(runUntil([&] { return ride().currentFrame() == game::ElevatorRide::kFrames; }, 200));
        run(1);
    }
};

TEST_F(Elevator, BeforeTheFirstRebirthTheButtonStartsNothingAndTheCarCarriesNothing) {
    atTheShaft();
    press();
    run(5);
    EXPECT_EQ(root().elevatorUP, 0);
    EXPECT_EQ(root().elevatorgoing, 0);
    EXPECT_EQ(ride().currentFrame(), 1);
    EXPECT_FALSE(ride().playing());
    EXPECT_DOUBLE_EQ(body().y(), 0);
}

TEST_F(Elevator, APressIsRefusedWhileDeadWhileAirborneOrWhileARideIsUnderWay) {
    root().elevatoropen = 1;
    struct Case {
        const char* why;
        int dead, jumpstate, going;
    };
    const Case cases[] = {{"dead", 1, JumpState::Standing, 0},
                          {"airborne", 0, JumpState::None, 0},
                          {"under way", 0, JumpState::Standing, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        atTheShaft();
        anim().dead = c.dead;
        anim().jumpstate = c.jumpstate;
        root().elevatorgoing = c.going;
        press();
        EXPECT_EQ(root().elevatorUP, 0);
        EXPECT_FALSE(ride().playing());
        anim().dead = 0;
        root().elevatorgoing = 0;
    }
}

TEST_F(Elevator, TheRideCarriesTheBodyUpOverItsFramesWithWalkingAndJumpingFrozen) {
    root().elevatoropen = 1;
    atTheShaft();
    const std::size_t mark = audio.records.size();
    press();
    EXPECT_EQ(root().elevatorUP, 1);
    EXPECT_EQ(root().elevatorgoing, 1);
    EXPECT_TRUE(anyStartsWith(filesPlayedSince(mark), "elevator_up"));
    struct Row {
        int tick;   // ticks after the press
        int frame;  // the ride's frame then
        int nojump; // NOJUMP
        int frozen; // DONTMOOFLEFT and DONTMOOFRIGHT
    };
    const Row rows[] = {{1, 2, 1, 1},     {2, 3, 1, 1},     {57, 58, 1, 1},
                        {114, 115, 1, 1}, {115, 116, 0, 0}, {130, 116, 0, 0}};
    int ticks = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "tick " << r.tick);
        while (ticks < r.tick) {
            // The pad held right on the way up: the body must not walk off the car.
            body().rightpressed = ticks < 114 ? 1 : 0;
            body().goingright();
            run(1);
            ++ticks;
        }
        EXPECT_EQ(ride().currentFrame(), r.frame);
        EXPECT_EQ(anim().NOJUMP, r.nojump);
        EXPECT_EQ(body().DONTMOOFLEFT, r.frozen);
        EXPECT_EQ(body().DONTMOOFRIGHT, r.frozen);
        // Snapped onto the surface in every frame; the fall step after the snap leaves it a little below.
        EXPECT_GE(body().y(), carSurface());
        EXPECT_LT(body().y(), carSurface() + 3 * body().gravity + 1) << "held on the car's surface";
        EXPECT_EQ(root().elevatorgoing, 1);
        EXPECT_EQ(root().elevatorused, 1);
        EXPECT_EQ(world().upfloorsOn, 1);
        EXPECT_EQ(body().footsound, game::ElevatorCar::kMetalSteps);
        EXPECT_EQ(root().tweetmove, 10);
        EXPECT_FALSE(anim().child("shadow")->visible());
        EXPECT_DOUBLE_EQ(cam().SETVADJUST, 350);
        EXPECT_DOUBLE_EQ(cam().SETSCALE, 100);
        if (r.frozen == 1) {
            EXPECT_DOUBLE_EQ(body().x(), game::ElevatorRide::kCarMiddleX) << "centred and not walking";
        }
    }
    EXPECT_NEAR(body().y(), -1820, 4) << "the upper floor's level";
    EXPECT_FALSE(ride().playing());
    // The car's five pictures stand on the ride's frame.
    for (const char* path : game::ElevatorRide::kCarPictures) {
        EXPECT_EQ(world().find(path)->currentFrame(), game::ElevatorRide::kFrames) << path;
    }
}

TEST_F(Elevator, AtTheTopAPressDoesNothingAndWalkingOffSendsTheCarBackDownEmpty) {
    rideUp();
    press();
    EXPECT_EQ(ride().currentFrame(), game::ElevatorRide::kFrames);
    EXPECT_EQ(root().elevatorUP, 1);
    // Off the car onto the upper street.
    const std::size_t mark = audio.records.size();
    placeAt(-650, -1820, 1);
    EXPECT_EQ(root().elevatorgoing, 0);
    EXPECT_EQ(root().elevatorUP, 0) << "disarmed on the way through frame 115";
    EXPECT_TRUE(anyStartsWith(filesPlayedSince(mark), "elevator_down"));
    EXPECT_EQ(sfx().currentLabel(), "elevatordown");
    const int after = ride().currentFrame();
    EXPECT_LT(after, 116);
    EXPECT_EQ((116 - after) % 2, 0) << "two frames back per frame";
    ASSERT_TRUE(runUntil([&] { return ride().currentFrame() == 1; }, 80));
    run(5);
    EXPECT_EQ(ride().currentFrame(), 1);
    EXPECT_DOUBLE_EQ(body().y(), -1820) << "the body stays upstairs";
}

TEST_F(Elevator, ABodyPushedOffBeforeTheTopLeavesTheCarArmedAndTheRideGoesOnWhenItIsBack) {
    root().elevatoropen = 1;
    atTheShaft();
    press();
    run(40);
    const int reached = ride().currentFrame();
    const std::size_t mark = audio.records.size();
    // Pushed off to the side, well away from the car.
    body().setX(-900);
    run(6);
    EXPECT_EQ(root().elevatorUP, 1) << "still armed";
    EXPECT_EQ(root().elevatorgoing, 0);
    // The first frame off: one frame on and two back; then two back per frame.
    EXPECT_EQ(ride().currentFrame(), reached + 1 - 2 * 6);
    EXPECT_FALSE(anyStartsWith(filesPlayedSince(mark), "elevator_down"));
    // Back on the car, without a press: up again from where the car is.
    const int from = ride().currentFrame();
    body().setX(-460);
    body().setY(carSurface());
    run(1);
    EXPECT_EQ(root().elevatorgoing, 1);
    EXPECT_TRUE(ride().playing());
    run(3);
    EXPECT_EQ(ride().currentFrame(), from + 3);
}

TEST_F(Elevator, AHangingBodyIsNotSnappedAndASceneKeepsTheFraming) {
    root().elevatoropen = 1;
    atTheShaft();
    press();
    run(10);
    anim().movestate = game::MoveState::Hanging;
    anim().cinematic = 1;
    cam().SETSCALE = 123;
    body().gravity = 0; // hold the body where it is
    const double y = body().y();
    run(1);
    EXPECT_DOUBLE_EQ(body().y(), y);
    EXPECT_DOUBLE_EQ(cam().SETSCALE, 123);
}

TEST_F(Elevator, TheGlintPlaysUntilTheFirstRideAndThenRestsOnItsFirstFrame) {
    engine::Clip& glint = *world().find("mainbuilding.elevatorfront.glint");
    run(3);
    EXPECT_TRUE(glint.playing());
    rideUp();
    ASSERT_TRUE(runUntil([&] { return glint.currentFrame() == 1; }, 40));
    run(30);
    EXPECT_EQ(glint.currentFrame(), 1);
    EXPECT_FALSE(glint.playing());
}

TEST_F(Elevator, TheRebirthOpensTheDoorAndTheElevator) {
    engine::Clip& door = *world().find("mainbuilding.elevatorfront.front");
    EXPECT_EQ(door.currentFrame(), 1);
    anim().gotoAndPlay("alive1");
    EXPECT_EQ(root().elevatoropen, 1);
    EXPECT_EQ(door.currentFrame(), 2);
}

} // namespace
