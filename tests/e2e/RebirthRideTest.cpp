// A run through the real town by touches: the player dies (the corpse manager's stop and the corpse's
// fade, as a landed corpse plays it), walks as a ghost to the maiden, is reborn at the action button,
// walks back to the main building, boards the elevator, rides to the upper floors and walks on. The
// game's state dump is written after each step (e2e_rebirth_ride.json in the test's binary folder).
#include "death/CorpseManager.h"
#include "game/StateDump.h"
#include "shell/GameFixture.h"
#include "world/World.h"

#include <fstream>

using namespace gametest;

namespace {

class RebirthRide : public GameFixture {
protected:
    /// Dispatches one touch-script line before the next tick.
    void touch(const std::string& what) {
        auto script = engine::headless::TouchScript::parse(
            std::to_string(stage().tickCount() + 1) + " " + what + "\n", "scenario");
        ASSERT_TRUE(script.ok());
        script.value().dispatch(stage().tickCount() + 1, stage());
    }
    /// Holds the pad's `button` until `done`, at most `limit` ticks, then lifts the finger.
    template <class F> bool holdUntil(const char* button, F done, int limit) {
        touch(std::string("down 1 control.") + button);
        const bool reached = runUntil(done, limit);
        touch(std::string("up 1 control.") + button);
        return reached;
    }
    void dump(const char* step) {
        nlohmann::json state = game::dumpState(*game);
        state.erase("saveFile");
        steps[step] = state;
    }
    game::PhysicsBody& body() { return *root().stats.get(); }
    game::AnimationClip& anim() { return static_cast<game::AnimationClip&>(*root().guts.get()); }
    game::World& world() { return *dynamic_cast<game::World*>(root().find("cam.main")); }

    nlohmann::json steps = nlohmann::json::object();
};

TEST_F(RebirthRide, DieBeRebornBoardTheElevatorRideUpAndWalkOn) {
    launchToPlay();
    ASSERT_TRUE(runUntil([&] { return anim().movestate == game::MoveState::Idle && body().y() == 0; }, 400));
    dump("1 start");

    // Dead where he stands: the kill and the corpse's fade.
    dynamic_cast<game::CorpseManager*>(root().deadbodies.get())->deadstop();
    run(5);
    root().facing.get()->setVisible(true);
    anim().gotoAndPlay("dead1");
    ASSERT_TRUE(runUntil([&] { return anim().movestate == game::MoveState::Idle; }, 300));
    ASSERT_EQ(anim().dead, 1);
    EXPECT_EQ(root().elevatoropen, 0);
    dump("2 ghost");

    // As a ghost along the streets to the maiden in the hall.
    const engine::Rect maiden = world().child("xmaiden")->parentBounds();
    ASSERT_TRUE(holdUntil(
        "buttRight", [&] { return body().x() > maiden.left + 20; }, 1500))
        << "stopped at x " << body().x() << " y " << body().y();
    run(20);
    dump("3 at the maiden");
    touch("tap Faction.stance00");
    ASSERT_TRUE(runUntil([&] { return anim().dead == 0 && anim().movestate == game::MoveState::Idle; }, 900));
    EXPECT_EQ(root().elevatoropen, 1) << "the rebirth opens the elevator";
    EXPECT_EQ(root().bodycount, 2);
    dump("4 reborn");

    // Back to the main building and into the car.
    ASSERT_TRUE(holdUntil(
        "buttLeft", [&] { return body().x() < -440; }, 1500))
        << "stopped at x " << body().x() << " y " << body().y();
    ASSERT_TRUE(runUntil([&] { return anim().movestate == game::MoveState::Idle; }, 60));
    EXPECT_DOUBLE_EQ(body().y(), 0);
    touch("tap Faction.stance00");
    run(1);
    EXPECT_EQ(root().elevatorgoing, 1);
    dump("5 boarded");

    ASSERT_TRUE(runUntil([&] { return world().child("elevatormover")->currentFrame() == 116; }, 200));
    run(5);
    EXPECT_EQ(world().upfloorsOn, 1);
    EXPECT_NEAR(body().y(), -1820, 4);
    dump("6 at the top");
    // Facing left at the top of the shaft he stands in the tantrum's trigger: the scene plays once.
    EXPECT_EQ(root().tantrumplayed, 1);
    ASSERT_TRUE(runUntil([&] { return anim().movestate == game::MoveState::Idle; }, 3000));
    dump("7 after the tantrum");

    // Off the car onto the upper street; the car goes back down empty.
    ASSERT_TRUE(holdUntil(
        "buttRight", [&] { return body().x() > -250; }, 200))
        << "stopped at x " << body().x() << " y " << body().y() << " movestate " << anim().movestate
        << " left " << body().DONTMOOFLEFT << " dontmoof " << body().DONTMOOF;
    run(70);
    EXPECT_EQ(root().elevatorgoing, 0);
    EXPECT_EQ(root().elevatorUP, 0);
    EXPECT_EQ(world().child("elevatormover")->currentFrame(), 1);
    EXPECT_EQ(world().upfloorsOn, 1);
    EXPECT_LT(body().y(), -1800);
    EXPECT_EQ(anim().movestate, game::MoveState::Idle);
    dump("8 walked on");

    std::ofstream(std::string(TRENDLE_TEST_BINARY_DIR) + "/e2e_rebirth_ride.json") << steps.dump(1);
}

} // namespace
