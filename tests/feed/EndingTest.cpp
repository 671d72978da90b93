// The end trigger and the end pose in the real game: which walks into the zone fire it (all seven deeds,
// alive, on his feet, facing right, the ending not begun), and what firing does to the player, the
// camera and the pose that holds him.
#include "body/Camera.h"
#include "body/WorldAreas.h"
#include "feed/EndLauncher.h"
#include "player/AnimFixture.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"

#include <string>
#include <vector>

using namespace animtest;

namespace {

class Ending : public Player {
protected:
    void SetUp() override { startPlaying(); }
    /// Dispatches one touch-script line before the next tick.
    void touch(const std::string& what) {
        // The line is stamped with the same tick number it is then dispatched for: at a tick count
        // of 41 it reads "42 down 1 control.buttRight" and goes out for tick 42.
        auto script = engine::headless::TouchScript::parse(
            std::to_string(stage().tickCount() + 1) + " " + what + "\n", "ending");
        // A failed ASSERT leaves this helper only, so the calling test still runs on and then
        // fails on its own checks.
        ASSERT_TRUE(script.ok());
        script.value().dispatch(stage().tickCount() + 1, stage());
    }

    engine::Clip& world() { return *root().find("cam.main"); }
    engine::Clip& trigger() { return *world().child("endlauncher"); }
    engine::Clip& plaque() { return *world().find("hoh8.plaque"); }
    game::Camera& cam() { return *dynamic_cast<game::Camera*>(root().find("cam")); }
    /// The deeds as the plaque counts them: frame 1 none, frame 8 all seven.
    void deedsDone(int n) { plaque().gotoAndStop(n + 1); }
    /// The player standing in the zone, on the hall's floor.
    void standInZone(int facing = 2) { standInHall(trigger().x(), facing); }
    // Switches on both area flags, drops the player at the given x and lets the game run until he
    // settles into Idle. Callers may therefore count on an idle player, and must write any other
    // movestate after this call.
    void standInHall(double x, int facing = 2) {
        auto& areas = dynamic_cast<game::WorldAreas&>(world());
        areas.hohOn = 1;
        areas.mainOn = 1;
        placeAt(x, -274, facing);
        ASSERT_TRUE(runUntil([&] { return anim().movestate == game::MoveState::Idle; }, 60))
            << "movestate " << anim().movestate << " at " << body().x() << ", " << body().y() << " label "
            << anim().currentLabel();
    }
};

TEST_F(Ending, TheTriggerArmsAtThePlaquesLastFrameAndStaysArmed) {
    EXPECT_EQ(trigger().currentFrame(), 1);
    // Six deeds put the plaque on frame 7, one short of the frame that arms the trigger.
    deedsDone(6);
    EXPECT_EQ(trigger().currentFrame(), 1);
    deedsDone(7);
    EXPECT_EQ(trigger().currentFrame(), game::EndLauncher::kArmed);
    EXPECT_TRUE(trigger().hasFrameHandler("hitFloor"));
    deedsDone(0);
    EXPECT_EQ(trigger().currentFrame(), game::EndLauncher::kArmed)
        << "only the credits' reset moves the plaque";
}

// The state set up before one direct call of hitFloor, and whether it should fire. Facing is 2 for
// right and 1 for left; endtime is the value before the call.
struct TriggerCase {
    const char* name;
    int deeds;
    int facing;
    int dead;
    int movestate;
    int endtime;
    bool fires;
};

TEST_F(Ending, TheTriggerFiresOnlyForTheLivingPlayerOnHisFeetFacingRightWithAllSevenDeeds) {
    // Each refused case differs from the first one in a single field, so a wrong firing points
    // straight at the condition that failed.
    const std::vector<TriggerCase> cases{
        {"seven deeds, idle, facing right", 7, 2, 0, game::MoveState::Idle, 0, true},
        {"running", 7, 2, 0, game::MoveState::Running, 0, true},
        {"stopping", 7, 2, 0, game::MoveState::Stopping, 0, true},
        {"six deeds", 6, 2, 0, game::MoveState::Idle, 0, false},
        {"facing left", 7, 1, 0, game::MoveState::Idle, 0, false},
        {"a ghost", 7, 2, 1, game::MoveState::Idle, 0, false},
        {"in the air", 7, 2, 0, game::MoveState::Airborne, 0, false},
        {"hanging", 7, 2, 0, game::MoveState::Hanging, 0, false},
        {"locked", 7, 2, 0, game::MoveState::Locked, 0, false},
        {"the ending under way", 7, 2, 0, game::MoveState::Idle, 1, false},
    };
    // Since the trigger stays armed, the six-deeds case shows that hitFloor looks at the plaque
    // again and does not rely on having been armed.
    deedsDone(7); // armed once, for good
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The test runs by hand once the case is set up.
        trigger().removeFrameHandler("hitFloor");
        // Placement must come before the fields below, because it runs the game until movestate is
        // Idle and a state such as Hanging would not survive that.
        standInZone(c.facing);
        deedsDone(c.deeds);
        root().endtime = c.endtime;
        anim().dead = c.dead;
        anim().movestate = c.movestate;
        // Called directly with no tick in between, so the test sees exactly the values just
        // written.
        dynamic_cast<game::EndLauncher&>(trigger()).hitFloor();
        EXPECT_EQ(std::string(anim().currentLabel()) == "endnest", c.fires);
        // A refused case must leave endtime as it was. With the ending under way it is 1 both
        // before and after, so there the label check above is what tells a refusal from a firing.
        EXPECT_EQ(root().endtime, c.fires ? 1 : c.endtime);
        // All cases share one game, so the ghost and ending flags are cleared before the next
        // placement.
        anim().dead = 0;
        root().endtime = 0;
    }
}

TEST_F(Ending, AWalkIntoTheZoneFacingRightLocksThePlayerIntoTheEndPoseAndZoomsIn) {
    deedsDone(7);
    // He starts 200 units left of the trigger, so holding right carries him into the zone already
    // facing the way it demands.
    standInHall(trigger().x() - 200);
    const double pushBefore = cam().endpush;
    touch("down 1 control.buttRight");
    ASSERT_TRUE(runUntil([&] { return root().endtime == 1; }, 200)) << "x " << body().x();
    touch("up 1 control.buttRight");
    EXPECT_EQ(std::string(anim().currentLabel()), "endnest");
    EXPECT_EQ(anim().currentFrame(), anim().frameOfLabel("endnest"));
    EXPECT_EQ(anim().movestate, game::MoveState::Locked);
    EXPECT_EQ(anim().findOn, 0);
    EXPECT_EQ(anim().jumpstate, 0);
    EXPECT_EQ(body().DONTMOOF, 1);
    EXPECT_EQ(anim().cinematic, 1) << "the trigger's 1 comes after the pose's own 0";
    EXPECT_EQ(pushBefore, 0);
    EXPECT_EQ(cam().endpush, 50);
    EXPECT_EQ(cam().SETSCALE, 200);
    EXPECT_EQ(cam().slowscale, 500);

    // The pose wears the items, raises the brows and says its take; the pad moves him no more.
    auto& pose = *anim().child("endnest");
    auto& head = *dynamic_cast<game::PlayerHead*>(pose.child("head"));
    EXPECT_EQ(head.child("glasses1")->currentFrame(), 1);
    EXPECT_EQ(head.find("mouth.moustache")->currentFrame(), 1);
    run(3);
    // Comparing rfind at position 0 with 0 tests for a prefix, so any label that begins with
    // "congratulations" passes.
    EXPECT_EQ(std::string(head.child("mouth")->currentLabel()).rfind("congratulations", 0), 0u);
    const double x = body().x();
    touch("down 1 control.buttRight");
    run(30);
    touch("up 1 control.buttRight");
    touch("tap Faction.buttJump");
    run(30);
    // The comparison is exact: a held direction and a jump must not shift him at all.
    EXPECT_EQ(body().x(), x);
    EXPECT_EQ(std::string(anim().currentLabel()), "endnest");
    EXPECT_GE(pose.currentFrame(), pose.frameOfLabel("endholdloop"));
    EXPECT_LE(pose.currentFrame(), game::EndPose::kHoldEnd) << "it holds in its loop";
}

TEST_F(Ending, APlayerWhoLandsInTheZoneFiresItOnlyOnceOnHisFeet) {
    deedsDone(7);
    // With the handler in place the trigger would fire by itself as soon as standInZone has him
    // idle and facing right, before the airborne case could be set up.
    trigger().removeFrameHandler("hitFloor");
    standInZone();
    anim().movestate = game::MoveState::Airborne;
    dynamic_cast<game::EndLauncher&>(trigger()).hitFloor();
    EXPECT_EQ(root().endtime, 0);
    anim().movestate = game::MoveState::Idle;
    // Passing through frame 1 makes the return to kArmed a new arrival, which puts back the
    // handler removed above.
    trigger().gotoAndStop(1);
    trigger().gotoAndStop(game::EndLauncher::kArmed); // its test runs each frame again
    run(1);
    EXPECT_EQ(root().endtime, 1);
    // A second firing would start the pose over; an advance of exactly one frame shows that it
    // simply played on.
    const int frame = anim().child("endnest")->currentFrame();
    run(1);
    EXPECT_EQ(anim().child("endnest")->currentFrame(), frame + 1)
        << "a second frame in the zone starts nothing";
}

TEST_F(Ending, TheEndPoseClapsWithThreeStepsThenHoldsAndOnceDancingKeepsDancing) {
    deedsDone(7);
    trigger().removeFrameHandler("hitFloor");
    standInZone();
    dynamic_cast<game::EndLauncher&>(trigger()).hitFloor();
    ASSERT_EQ(root().endtime, 1);
    auto& pose = *anim().child("endnest");
    pose.gotoAndPlay("endholdclap");
    // The three steps, by the frame whose script plays each (its sound starts with the next tick).
    std::vector<int> stepFrames;
    // The clap lies at or beyond kHoldEnd and ends by jumping back to the lower frames of the
    // hold, which stops the loop. The guard of 80 ends it if that jump never comes, and the ASSERT
    // after the loop then fails.
    for (int guard = 0; guard < 80 && pose.currentFrame() >= game::EndPose::kHoldEnd; ++guard) {
        // Read before the tick, because a step played by frame 108 is recorded only once the pose
        // has moved on.
        const int frame = pose.currentFrame();
        const std::size_t before = audio.records.size();
        run(1);
        for (const std::string& f : filesPlayedSince(before)) {
            if (f.rfind("step_plain", 0) == 0) {
                stepFrames.push_back(frame);
            }
        }
    }
    ASSERT_LT(pose.currentFrame(), game::EndPose::kHoldEnd);
    // Comparing whole vectors checks number and order too, so a missing, doubled or extra step
    // fails.
    EXPECT_EQ(stepFrames, (std::vector<int>{108, 118, 126}));
    EXPECT_GE(pose.currentFrame(), pose.frameOfLabel("endholdloop"));
    pose.gotoAndPlay("enddance");
    EXPECT_EQ(std::string(pose.child("head")->currentLabel()), "banana");
    // Long enough to show that the dance repeats within its own loop and does not fall back to the
    // hold, whose frames are lower.
    run(200);
    EXPECT_GE(pose.currentFrame(), pose.frameOfLabel("enddanceloop"));
    EXPECT_LE(pose.currentFrame(), game::EndPose::kDanceEnd);
}

} // namespace
