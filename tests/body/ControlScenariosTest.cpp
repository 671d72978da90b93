// The real game on the real town, played through the real controls: fingers on the pad (`control`) and
// on the jump and action cluster (`Faction`), nothing written into the body's fields by the test.
//
// The animation clip's segments are still being written, so the scenarios hold for both states of it:
// without its scripts (the clip plays through its frames, `movestate` stays 1, the body's own
// `topspeed` 8 caps the motors) and with them (the run's cap of 4, stops, single steps). Their figures
// are therefore stated by the rules (two moves a frame, a rise of 0.5 to the cap, flags at the floors'
// edges) rather than as one run's positions, and the body is brought to a spot by a run and short
// taps. Where a jump needs what its segment's frames will write (the take-off, `hangCheck`,
// `blockCheck`), the scenario writes it on that frame (see `takeOffIfTheClipDidNot`); once the segment
// does it itself, the scenario's write changes nothing.
#include "body/Camera.h"
#include "body/Gravity.h"
#include "body/Motor.h"
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "shell/GameFixture.h"
#include "world/World.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

using namespace gametest;

namespace {

/// A box of the town's layout file, by instance name.
struct LayoutBox {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

LayoutBox layoutBox(const std::string& name) {
    static const nlohmann::json town = [] {
        std::ifstream in(std::filesystem::path(TRENDLE_ASSETS_DIR) / "layout" / "town.json");
        return nlohmann::json::parse(in);
    }();
    for (const char* group : {"floors", "walls", "ceilings", "zones", "hotspots"}) {
        for (const auto& item : town[group]) {
            if (item["name"] == name) {
                const double x = item["x"], y = item["y"], w = item["w"], h = item["h"];
                return {x, x + w, y, y + h};
            }
        }
    }
    ADD_FAILURE() << "no " << name << " in the layout";
    return {};
}

// The body's side sensors reach from 12 to 32 px beside its x; the foot sensor 15 px either side.
constexpr double kSideReach = 32;
constexpr double kFootHalf = 15;
// The standing jump's frames, from its entry "jump1" (370): the take-off on 376, ledges from 383.
constexpr int kJump1TakeOff = 376;
constexpr int kJump1Ledges = 383;
constexpr int kJump1Ceilings = 379;
constexpr int kComingDown1 = 392; ///< the fall after a head bump
constexpr int kHang1Frame = 1375; ///< "hang1"
constexpr int kPabstFrame = 2661; ///< "pabst01"

class ControlScenarios : public GameFixture {
protected:
    static constexpr int kPadFinger = 1;
    static constexpr int kButtonFinger = 2;

    /// Waits until both motors are back at rest and the animation clip stands idle.
    void waitForRest() {
        ASSERT_TRUE(runUntil(
            [&] {
                return body().rightMotor()->currentFrame() == 1 && body().leftMotor()->currentFrame() == 1 &&
                       anim().movestate == game::MoveState::Idle;
            },
            300));
    }

    /// Brings the body, facing right, to rest with its x in [lo, hi]: a run with the pad's right held
    /// to 400 px short of `lo`, then taps of one frame.
    void walkRightInto(double lo, double hi) {
        if (body().x() < lo - 400) {
            press(kPadFinger, "control.buttRight");
            ASSERT_TRUE(runUntil([&] { return body().x() >= lo - 400; }, 2000));
            release(kPadFinger, "control.buttRight");
            waitForRest();
        }
        for (int taps = 0; body().x() < lo && taps < 200; ++taps) {
            press(kPadFinger, "control.buttRight");
            run(1);
            release(kPadFinger, "control.buttRight");
            waitForRest();
        }
        ASSERT_GE(body().x(), lo);
        ASSERT_LE(body().x(), hi);
        ASSERT_DOUBLE_EQ(body().gravity, 1) << "standing";
        ASSERT_EQ(body().facingFrame(), 2);
    }

    /// The take-off of the standing jump's frame 376, as that frame will make it: `jumpheight` 10, the
    /// arc when `gravity` is below 10, the freeze lifted, `Yoverride` when the camera locks jumps.
    /// Called after a tick that put the clip on that frame; nothing when the clip's own take-off has
    /// already started the arc. Until the segment exists, the scenario takes off for it.
    void takeOffIfTheClipDidNot() {
        engine::Clip& loop = *body().gravityClip();
        if (loop.currentFrame() >= game::Gravity::kArcFirst) {
            return;
        }
        body().jumpheight = 10;
        if (body().gravity < 10) {
            loop.gotoAndPlay("jumping");
        }
        body().DONTMOOF = 0;
        if (camera().lockjump == 1) {
            camera().Yoverride = 1;
        }
    }

    /// A tap on the jump button (touch begin and end).
    void tapJump() {
        press(kButtonFinger, "Faction.buttJump");
        release(kButtonFinger, "Faction.buttJump");
    }
};

TEST_F(ControlScenarios, HoldingThePadRightRunsFromTheStartAcrossTheTutorialIntoTheMainStreet) {
    launchToPlay();
    ASSERT_LT(body().x(), -2850); // on the start floor
    ASSERT_DOUBLE_EQ(body().y(), 0);
    EXPECT_EQ(world().tutOn, 1);
    EXPECT_EQ(world().mainOn, 0);

    // Each flag switches on the floor whose table writes it: not before the foot sensor reaches the
    // floor's box, and at the latest once the body's x is on it (a neighbour still under the sensor
    // may write its own value there first).
    struct Switch {
        const char* floor;
        int game::World::*flag;
        int value;
    };
    const std::vector<Switch> switches = {
        {"floorflat_24", &game::World::mainOn, 1},
        {"floorflat2_18", &game::World::tutOn, 0},
        {"floorflat2belowdrom_19", &game::World::hohenterOn, 1},
    };
    // The x at which the floors first saw each flag's value, and the x of the frame before.
    std::vector<double> switchedAt(switches.size(), 0), before(switches.size(), 0);

    press(kPadFinger, "control.buttRight");
    EXPECT_EQ(body().rightpressed, 1);
    EXPECT_EQ(body().leftpressed, 0);
    int frames = 0;
    double previousX = body().x(), cap = 0;
    while (body().x() < 600 && frames < 1000) {
        // The floors test the body where the previous frame left it; the motors move it afterwards.
        const double x = body().x();
        const double speedBefore = body().rightMotor()->speed, capBefore = body().topspeed;
        run(1);
        ++frames;
        const double speed = body().rightMotor()->speed;
        // Two moves a frame, the second after a rise of 0.5 while below the cap (which the run's
        // segment may raise within the frame, before or after the motor's script).
        if (frames > 1) {
            if (speedBefore < std::min(capBefore, body().topspeed)) {
                EXPECT_DOUBLE_EQ(speed, speedBefore + 0.5) << "frame " << frames;
            } else if (speedBefore >= std::max(capBefore, body().topspeed)) {
                EXPECT_DOUBLE_EQ(speed, speedBefore) << "frame " << frames;
            }
            EXPECT_DOUBLE_EQ(body().x() - x, speedBefore + speed) << "frame " << frames;
        }
        cap = std::max(cap, speed);
        ASSERT_DOUBLE_EQ(body().y(), 0) << "the street is level, frame " << frames << " x " << x;
        EXPECT_EQ(body().gravity, 1);
        for (std::size_t i = 0; i < switches.size(); ++i) {
            const LayoutBox f = layoutBox(switches[i].floor);
            const bool on = world().*switches[i].flag == switches[i].value;
            if (x + kFootHalf <= f.x0) {
                EXPECT_FALSE(on) << switches[i].floor << " not reached yet at x " << x;
            }
            if (x > f.x0) {
                EXPECT_TRUE(on) << switches[i].floor << " under the body at x " << x;
            }
            if (on && switchedAt[i] == 0) {
                switchedAt[i] = x;
                before[i] = previousX;
            }
        }
        previousX = x;
    }
    // Each flag switched in the first frame in which the foot sensor (15 px either side of x) lay
    // over the floor's box: the frame before, it still ended at or left of the edge.
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const double edge = layoutBox(switches[i].floor).x0 - kFootHalf;
        EXPECT_GT(switchedAt[i], edge) << switches[i].floor;
        EXPECT_LE(before[i], edge) << switches[i].floor;
    }
    EXPECT_EQ(cap, body().topspeed) << "the run reached its cap";
    EXPECT_EQ(world().tutOn, 0);
    EXPECT_EQ(world().mainOn, 1);
    EXPECT_EQ(world().upfloorsOn, 0);
    EXPECT_EQ(world().hohOn, 0);
    EXPECT_EQ(world().hohenterOn, 1);
    EXPECT_EQ(body().footsound, 1);
    EXPECT_EQ(root().tweetmove, 2); // floorflat2belowdrom_19: the second tablet scene
    EXPECT_EQ(camera().SETVADJUST, 430);
    EXPECT_EQ(camera().SETSCALE, 130);

    // Letting go: the flag clears at once and the pad rests on its frame 1 the next frame; the motor
    // plays on into its decay, 0.35 less a frame, and comes to rest at 1.
    release(kPadFinger, "control.buttRight");
    EXPECT_EQ(body().rightpressed, 0);
    run(1);
    EXPECT_EQ(at("control").currentFrame(), 1);
    run(1);
    EXPECT_DOUBLE_EQ(body().rightMotor()->speed, cap - 0.35);
    run(1);
    EXPECT_DOUBLE_EQ(body().rightMotor()->speed, cap - 0.7);
    ASSERT_TRUE(runUntil([&] { return body().rightMotor()->currentFrame() == 1; }, 100));
    EXPECT_DOUBLE_EQ(body().rightMotor()->speed, 1);
    EXPECT_DOUBLE_EQ(body().y(), 0);
}

TEST_F(ControlScenarios, ThePadsRunReachesTheHallAndTheWallAtTheTownsRightEndStopsIt) {
    launchToPlay();
    press(kPadFinger, "control.buttRight");
    struct Switch {
        const char* floor;
        int game::World::*flag;
        int value;
        int footsound;
    };
    // Along the hall entrance and the hall: the stairs and the door write their flags and footsteps.
    const std::vector<Switch> switches = {
        {"floorflathoh_27", &game::World::hohenterOn, 1, 4},
        {"floorflathoh1turnvisible_1032", &game::World::hohOn, 1, 4},
        {"floorflathoh1_1034", &game::World::mainOn, 0, 4},
        {"floorflathoh3_1035", &game::World::hohenterOn, 1, 3},
        {"floorflathoh3flipper_1033", &game::World::hohenterOn, 0, 3},
    };
    std::size_t next = 0;
    int frames = 0;
    while (body().x() < 6000 && frames < 2000) {
        const double x = body().x(); // where the floors find the body in the next frame
        run(1);
        ++frames;
        if (next < switches.size() && x >= layoutBox(switches[next].floor).x0 + kFootHalf) {
            // The foot sensor lies on this floor alone: its table's values hold.
            EXPECT_EQ(world().*switches[next].flag, switches[next].value) << switches[next].floor;
            EXPECT_EQ(body().footsound, switches[next].footsound) << switches[next].floor;
            EXPECT_EQ(camera().lockjump, 1) << switches[next].floor;
            ++next;
        }
    }
    EXPECT_EQ(next, switches.size());
    // The stairs of 55 px each were walked up: the hall floor's surface.
    EXPECT_DOUBLE_EQ(body().y(), -220);
    EXPECT_EQ(world().mainOn, 0);
    EXPECT_EQ(world().hohOn, 1);

    // The wall: the body stops with its right sensor in the wall, less than one frame's move deep,
    // and stays there while the pad still holds right.
    const LayoutBox wall = layoutBox("bookendright_42");
    ASSERT_TRUE(runUntil([&] { return body().DONTMOOFRIGHT == 1; }, 100));
    const double stopped = body().x();
    EXPECT_GT(stopped + kSideReach, wall.x0);
    EXPECT_LE(stopped + kSideReach - wall.x0, 16);
    run(100);
    EXPECT_DOUBLE_EQ(body().x(), stopped);
    EXPECT_EQ(body().rightpressed, 1);
    // The wall puts the motor back to 1 in every frame; the motor's own rise adds at most 0.5 after it.
    EXPECT_LE(body().rightMotor()->speed, 1.5);
    // Past x 5910 the world no longer follows the body: it drifts to -5910 by a thirtieth a frame.
    const double gap = world().x() + 5910;
    ASSERT_GT(std::abs(gap), 0.01);
    run(1);
    EXPECT_NEAR((world().x() + 5910) / gap, 29.0 / 30, 1e-9);
    run(200);
    EXPECT_NEAR(world().x(), -5910, 0.01);
    EXPECT_DOUBLE_EQ(body().x(), stopped);
}

TEST_F(ControlScenarios, AJumpFromTheJumpButtonSteeredByThePadLandsOnAStairOfTheHall) {
    launchToPlay();
    walkRightInto(2440, 2480); // on the street, just in front of the hall's stairs (from x 2500)
    const double standX = body().x();
    ASSERT_DOUBLE_EQ(body().y(), 0);

    tapJump(); // no direction held: the standing jump
    EXPECT_EQ(anim().currentFrame(), 370);
    EXPECT_EQ(body().DONTMOOF, 1);
    EXPECT_EQ(at("Faction.jumpButt").currentFrame(), 1); // the touch has ended
    ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == kJump1TakeOff; }, 10));
    EXPECT_DOUBLE_EQ(body().x(), standX); // frozen through the crouch
    takeOffIfTheClipDidNot();
    press(kPadFinger, "control.buttRight"); // steer right in the air

    // Until the body stands again: on the loop, with a floor's `gravity` 1, off the street.
    double peak = 0, previousY = 0;
    int frames = 0;
    while (frames < 60 &&
           !(body().y() < 0 && body().gravity == 1 && body().gravityClip()->currentFrame() <= 3)) {
        previousY = body().y();
        run(1);
        ++frames;
        peak = std::min(peak, body().y());
    }
    // The arc's 17 frames lift 116.605; its last frame also takes the loop's first step of 1.3.
    EXPECT_NEAR(peak, -(116.605 - 1.3), 1e-3);
    // It stands on the surface of the stair under it, 55 px a stair, and came down onto it.
    std::string under;
    for (const char* name : {"floorflathoh_27", "floorflathoh_28", "floorflathoh_29"}) {
        const LayoutBox f = layoutBox(name);
        if (body().x() >= f.x0 && body().x() < f.x1) {
            under = name;
            EXPECT_DOUBLE_EQ(body().y(), f.y0 + 54) << name << " after " << frames << " frames";
        }
    }
    ASSERT_FALSE(under.empty()) << "landed at x " << body().x() << ", y " << body().y();
    EXPECT_LT(previousY, body().y()) << "came down onto " << under << " from above";
    EXPECT_EQ(body().footsound, 4);
    EXPECT_EQ(camera().lockjump, 1);
    EXPECT_EQ(world().hohenterOn, 1);
    // Still held right, the body walks on up the next stair.
    const double landed = body().y();
    ASSERT_TRUE(runUntil([&] { return body().y() == landed - 55; }, 150));
}

TEST_F(ControlScenarios, TheLedgeAtThePigeonFloorCatchesAStandingJumpAndSendsTheHangLabel) {
    launchToPlay();
    // Facing right under grabber1mainOn_36 (x -730, a 30 px box): the hand sensor `hanger` reaches
    // 28 px ahead of the body's x.
    walkRightInto(-765, -718);

    tapJump();
    ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == kJump1TakeOff; }, 10));
    takeOffIfTheClipDidNot();
    // From frame 383 the standing jump may grab; until its segment writes it, the scenario does.
    ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == kJump1Ledges; }, 10));
    anim().hangCheck = 1;
    ASSERT_TRUE(runUntil([&] { return anim().hanging == 1; }, 20));
    EXPECT_EQ(anim().currentFrame(), kHang1Frame); // neither leaping nor hopping, `hanger` first
    EXPECT_EQ(anim().hangCheck, 0);
    EXPECT_EQ(anim().blockCheck, 0);
    EXPECT_DOUBLE_EQ(body().HANGX, -730);
    EXPECT_DOUBLE_EQ(body().HANGHEIGHT, -222 + 138);
    EXPECT_EQ(body().DONTMOOF, 1);
    EXPECT_DOUBLE_EQ(body().gravity, 1);
    // The arc was cut where the hands met the hang point's box (30 px square round its origin, the
    // hands 126 to 152 px above the feet), and the gravity clip stands there.
    EXPECT_GT(body().y(), (-222 - 15) + 126) << "the hands' bottom below the box's top";
    EXPECT_LT(body().y(), (-222 + 15) + 152) << "the hands' top above the box's bottom";
    EXPECT_GE(body().gravityClip()->currentFrame(), game::Gravity::kArcFirst);
    EXPECT_LE(body().gravityClip()->currentFrame(), game::Gravity::kArcLast);
    EXPECT_FALSE(body().gravityClip()->playing());
    const double y = body().y();
    run(10);
    // No fall while the gravity clip stands; the hang segment, where it runs, pins the body on the
    // hang point's spot.
    EXPECT_TRUE(body().y() == y || body().y() == body().HANGHEIGHT) << body().y();
}

TEST_F(ControlScenarios, TheMainStreetsCeilingBumpsTheHeadOfAStandingJumpBeneathIt) {
    launchToPlay();
    walkRightInto(-960, -790);
    const LayoutBox ceiling = layoutBox("blocker1mainOn_38");
    ASSERT_GT(body().x() - 15, ceiling.x0); // the head sensor reaches 15 px either side
    ASSERT_LT(body().x() + 15, ceiling.x1);

    tapJump();
    ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == kJump1TakeOff; }, 10));
    takeOffIfTheClipDidNot();
    // From frame 379 the standing jump may be bumped; until its segment writes it, the scenario does.
    ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == kJump1Ceilings; }, 10));
    anim().blockCheck = 1;
    double peak = 0;
    int bumpedOn = 0;
    for (int i = 0; i < 20 && bumpedOn == 0; ++i) {
        const int frame = anim().currentFrame();
        run(1);
        peak = std::min(peak, body().y());
        if (anim().currentFrame() == kComingDown1 && frame + 1 != kComingDown1) {
            bumpedOn = frame;
        }
    }
    ASSERT_NE(bumpedOn, 0) << "the head never reached the ceiling; peak " << peak;
    // The bump: the fall loop restarted mid-arc, the motors back to 1, "comingdown1" sent early.
    EXPECT_LT(bumpedOn, kComingDown1 - 1);
    EXPECT_LE(body().gravityClip()->currentFrame(), 3);
    EXPECT_GT(peak, -(116.605 - 1.3));
    EXPECT_LT(peak - 150, ceiling.y1); // the head sensor's top, 150 above the feet, in the ceiling
    EXPECT_DOUBLE_EQ(body().rightMotor()->speed, 1);
    EXPECT_DOUBLE_EQ(body().leftMotor()->speed, 1);
    // Down again on the street.
    ASSERT_TRUE(runUntil([&] { return body().y() == 0 && body().gravity == 1; }, 30));
}

TEST_F(ControlScenarios, TheActionButtonAtTheBeerCanSendsItsSceneOnceAndNothingElsewhere) {
    launchToPlay();
    // At the start floor no hotspot is under the finder: a press changes nothing.
    ASSERT_EQ(anim().findOn, 1);
    press(kButtonFinger, "Faction.stance00");
    EXPECT_NE(anim().currentFrame(), kPabstFrame);
    EXPECT_EQ(root().donepabst01, 0);
    release(kButtonFinger, "Faction.stance00");

    walkRightInto(-2790, -2690);
    const LayoutBox can = layoutBox("xpabst01");
    ASSERT_GT(body().x() + 25, can.x0); // the finder reaches 25 px either side
    ASSERT_LT(body().x() - 25, can.x1);
    press(kButtonFinger, "Faction.stance00");
    release(kButtonFinger, "Faction.stance00");
    EXPECT_EQ(anim().currentFrame(), kPabstFrame);
    EXPECT_TRUE(anim().playing());
    EXPECT_EQ(root().donepabst01, 1);
    EXPECT_EQ(body().facingFrame(), 2);

    run(5);
    const int frame = anim().currentFrame();
    press(kButtonFinger, "Faction.stance00");
    EXPECT_EQ(anim().currentFrame(), frame) << "a second press sends nothing";
}

TEST_F(ControlScenarios, TheCameraTrailsTheRunnerBySixFramesOfItsStepAndSettlesOnTheFloorsFraming) {
    launchToPlay();
    // Facing right, the look-ahead eases a thirtieth of the gap a frame toward the root's camera x
    // 512 less 185.
    const double lead = camera().x() - (512 - 185);
    ASSERT_GT(std::abs(lead), 0.01);
    run(1);
    EXPECT_NEAR((camera().x() - (512 - 185)) / lead, 29.0 / 30, 1e-9);

    // Running at its cap: the world eases a sixth of the gap a frame behind a body moving dx px a
    // frame, so it trails by 6 dx once the gap has settled.
    press(kPadFinger, "control.buttRight");
    ASSERT_TRUE(runUntil([&] { return body().x() >= -2600; }, 200));
    run(79);
    const double x = body().x();
    run(1);
    const double dx = body().x() - x;
    EXPECT_DOUBLE_EQ(dx, 2 * body().topspeed);
    EXPECT_NEAR(world().x() + body().x(), 6 * dx, 1e-3);
    EXPECT_NEAR(world().y(), 130, 1e-3);
    // The zoom closes the gap to the floor's SETSCALE x 1.2 / 100 by 1 / (10 - gravity / 7) a frame.
    const double target = camera().SETSCALE * 1.2 / 100;
    const double gap = camera().scaleX() - target;
    ASSERT_GT(std::abs(gap), 1e-3);
    run(1);
    EXPECT_NEAR((camera().scaleX() - target) / gap, 1 - 1 / (10 - 1.0 / 7), 1e-9);

    // Standing, the camera settles on the framing of the floor under the body.
    release(kPadFinger, "control.buttRight");
    waitForRest();
    run(300);
    struct Framing {
        const char* floor;
        double vadjust, scale;
    };
    const Framing framings[] = {{"floorflat_21", 500, 160},
                                {"floorflat_24", 350, 200},
                                {"floorflat2_18", 445, 150},
                                {"floorflat2tweet8_17", 440, 155}};
    bool framed = false;
    for (const Framing& f : framings) {
        const LayoutBox box = layoutBox(f.floor);
        if (body().x() + kFootHalf > box.x0 && body().x() - kFootHalf < box.x1 &&
            camera().SETVADJUST == f.vadjust && camera().SETSCALE == f.scale) {
            framed = true;
        }
    }
    EXPECT_TRUE(framed) << "x " << body().x() << ": " << camera().SETVADJUST << " / " << camera().SETSCALE;
    EXPECT_NEAR(camera().scaleX(), camera().SETSCALE * 1.2 / 100, 1e-4);
    EXPECT_NEAR(camera().scaleY(), camera().SETSCALE * 1.2 / 100, 1e-4);
    EXPECT_NEAR(camera().y(), camera().SETVADJUST, 0.05);
    EXPECT_NEAR(world().x(), -body().x(), 1e-3);
    EXPECT_NEAR(world().y(), 130, 1e-3);
    EXPECT_NEAR(camera().x(), 512 - 185, 1e-3);
}

} // namespace
