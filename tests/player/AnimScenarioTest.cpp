// Headless scenarios on the real town, driven through the pad and the jump button: the labels the
// animation clip passes through and where the body ends up.
#include "player/AnimFixture.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

using namespace animtest;

namespace {

using Labels = std::vector<std::string>;

class Scenario : public Player {
protected:
    /// True when `expected` appears in the trace in this order (other labels may come between).
    bool passesThrough(const Labels& expected) const {
        auto it = trace.begin();
        for (const std::string& label : expected) {
            it = std::find(it, trace.end(), label);
            if (it == trace.end()) {
                return false;
            }
            ++it;
        }
        return true;
    }
    void jump() {
        buttons().goJumpTouch();
        buttons().stopJumpTouch();
    }
    double highest = 0;
    void runWatchingHeight(int n) {
        for (int i = 0; i < n; ++i) {
            runTraced(1);
            highest = std::min(highest, body().y());
        }
    }
};

// The tutorial street: the start floor's surface at y 0, the ledge above it at y -200 from x -2400 to
// -2200, with its hang point at (-2410, -202) that catches a player facing right.
constexpr double kStreet = 0;
constexpr double kLedgeTop = -200;
constexpr double kHangX = -2410;
constexpr double kHangY = -202 + 138;

TEST_F(Scenario, RunningTurningAndStopping) {
    startPlaying();
    placeAt(-2800, kStreet);
    startTrace();
    pad().goRightTouch();
    runTraced(40);
    const double ranTo = body().x();
    EXPECT_GT(ranTo, -2800 + 150); // up to 8 px a frame once the cap is 4
    EXPECT_LT(ranTo, -2800 + 40 * 8);
    EXPECT_EQ(body().topspeed, 4);
    // Reverse: the run turn, the flip at its end, and the run on to the left.
    pad().stopRightTouch();
    pad().goLeftTouch();
    runTraced(45);
    EXPECT_EQ(facingFrame(), 1);
    EXPECT_LT(body().x(), ranTo - 60);
    const double turnedAt = body().x();
    // Release: a stop by the stride's phase, then standing.
    pad().stopLeftTouch();
    runTraced(60);
    EXPECT_EQ(anim().movestate, game::MoveState::Idle);
    EXPECT_LT(body().x(), turnedAt);
    EXPECT_GT(body().x(), turnedAt - 80); // the motor winds down over a few frames
    EXPECT_DOUBLE_EQ(body().y(), kStreet);
    EXPECT_TRUE(passesThrough({"run", "runloop", "runturn", "runloop"})) << ::testing::PrintToString(trace);
    const bool stopped = std::any_of(trace.begin(), trace.end(), [](const std::string& l) {
        return l == "stopping3a" || l == "stopping4a" || l == "stopping5a";
    });
    EXPECT_TRUE(stopped) << ::testing::PrintToString(trace);
    EXPECT_TRUE(trace.back() == "idlea" || trace.back() == "idleloop" || trace.back() == "idleb")
        << ::testing::PrintToString(trace);
}

TEST_F(Scenario, AQuickPressGivesTheSingleStepOfElevenPixels) {
    startPlaying();
    placeAt(-2800, kStreet, 1);
    startTrace();
    pad().goLeftTouch();
    run(2);
    pad().stopLeftTouch();
    ASSERT_TRUE(runTracedUntil([&] { return anim().currentLabel() == "onestep"; }, 20));
    const double stepFrom = body().x(); // the motors ran until the step froze them
    runTraced(40);
    EXPECT_EQ(trace, (Labels{"idleloop", "run", "onestep", "idlea"}));
    EXPECT_DOUBLE_EQ(body().x(), stepFrom - 11);
    EXPECT_EQ(anim().onestep, 0);
}

TEST_F(Scenario, TheStandingJumpRisesInPlaceAndRestsInItsHold) {
    startPlaying();
    placeAt(-2800, kStreet);
    startTrace();
    jump();
    runWatchingHeight(80);
    EXPECT_EQ(trace, (Labels{"idleloop", "jump1", "comingdown1", "jump1hold", "idlec"}))
        << ::testing::PrintToString(trace);
    EXPECT_LT(highest, -80);
    EXPECT_DOUBLE_EQ(body().y(), kStreet);
    EXPECT_NEAR(body().x(), -2800, 1e-9);
    EXPECT_EQ(anim().findOn, 0); // the standing jump's rest keeps the finder off
}

TEST_F(Scenario, TheHopTravelsTowardTheHeldDirectionAndRestsWithTheFinderOn) {
    startPlaying();
    placeAt(-2800, kStreet);
    startTrace();
    pad().goRightTouch();
    jump();
    runWatchingHeight(20);
    pad().stopRightTouch();
    runWatchingHeight(60);
    EXPECT_TRUE(passesThrough({"jump2", "jump2switch1", "jump2hold", "idled"}))
        << ::testing::PrintToString(trace);
    EXPECT_LT(highest, -60);
    EXPECT_GT(body().x(), -2800 + 40);
    EXPECT_DOUBLE_EQ(body().y(), kStreet);
    EXPECT_EQ(anim().findOn, 1);
    EXPECT_EQ(anim().hopping, 1);
}

TEST_F(Scenario, TheRunningLeapFliesOnAndRunsOnWhileTheDirectionIsHeld) {
    startPlaying();
    placeAt(-2950, kStreet);
    pad().goRightTouch();
    run(25);
    ASSERT_EQ(anim().jumpstate, game::JumpState::Running);
    const double from = body().x();
    startTrace();
    jump();
    runWatchingHeight(50);
    EXPECT_TRUE(passesThrough({"jump3", "jump3hold", "jumpreturn1", "runloop"}))
        << ::testing::PrintToString(trace);
    EXPECT_LT(highest, -80);
    EXPECT_GT(body().x(), from + 250); // eight px a frame all the way
    EXPECT_DOUBLE_EQ(body().y(), kStreet);
    EXPECT_EQ(anim().movestate, game::MoveState::Running);
    pad().stopRightTouch();
}

TEST_F(Scenario, TheLeapWithoutADirectionLandsIntoAStop) {
    startPlaying();
    placeAt(-2950, kStreet);
    pad().goRightTouch();
    run(25);
    startTrace();
    jump();
    run(2);
    pad().stopRightTouch();
    runTraced(80);
    EXPECT_TRUE(passesThrough({"jump3", "jump3hold", "stopping2"})) << ::testing::PrintToString(trace);
    EXPECT_EQ(anim().movestate, game::MoveState::Idle);
    EXPECT_DOUBLE_EQ(body().y(), kStreet);
}

TEST_F(Scenario, WalkingOffTheLedgeFallsToTheStreetIntoTheLandingHold) {
    startPlaying();
    placeAt(-2300, kLedgeTop, 1);
    run(5);
    ASSERT_DOUBLE_EQ(body().y(), kLedgeTop);
    startTrace();
    pad().goLeftTouch();
    ASSERT_TRUE(runTracedUntil([&] { return anim().movestate == game::MoveState::Airborne; }, 120));
    pad().stopLeftTouch();
    runTraced(60);
    EXPECT_TRUE(passesThrough({"run", "runloop", "comingdown0", "comingdown0hold", "idlec"}))
        << ::testing::PrintToString(trace);
    EXPECT_EQ(trace.back(), "idlec");
    EXPECT_DOUBLE_EQ(body().y(), kStreet);
    EXPECT_LT(body().x(), -2400);
    EXPECT_EQ(body().DONTMOOF, 0);
}

TEST_F(Scenario, AJumpUnderTheLedgeCatchesItAndUpClimbsOntoIt) {
    startPlaying();
    placeAt(-2440, kStreet);
    startTrace();
    jump();
    ASSERT_TRUE(runTracedUntil([&] { return anim().hanging == 1; }, 60)) << ::testing::PrintToString(trace);
    runTraced(30);
    const double hungAt = body().y();
    EXPECT_DOUBLE_EQ(body().x(), kHangX);
    EXPECT_DOUBLE_EQ(hungAt, kHangY);
    EXPECT_EQ(anim().movestate, game::MoveState::Hanging);
    runTraced(200); // the hang holds still
    EXPECT_DOUBLE_EQ(body().y(), hungAt);
    pad().goUpTouch();
    pad().stopUpTouch();
    runTraced(60);
    EXPECT_TRUE(passesThrough({"jump1", "hang1", "hang1hanging", "climb1", "idle"}))
        << ::testing::PrintToString(trace);
    EXPECT_DOUBLE_EQ(body().y(), kLedgeTop); // 140 up, then down onto the ledge's floor
    EXPECT_NEAR(body().x(), kHangX + 13.2, 1e-9);
    EXPECT_EQ(anim().movestate, game::MoveState::Idle);
    EXPECT_EQ(body().DONTMOOF, 1); // until the next run start
}

// Every jump that can catch a ledge, at the hang points of the tutorial and main streets: wherever
// the catch happens in the arc, the body hangs exactly 138 px below the hang point, at its x, stays
// there, and the climb lifts it to 2 px above the hang point before the fall puts it on the ledge.
TEST_F(Scenario, EveryJumpHangsExactlyBelowTheHangPointAndClimbsToJustAboveIt) {
    enum class Jump { Standing, Hop, Leap };
    struct Row {
        const char* hang;
        game::Area area;
        double floorY;
        Jump jump;
    };
    const Row rows[] = {
        {"grabber1tutOn_34", game::Area::Tutorial, kStreet, Jump::Standing},
        {"grabber1tutOn_34", game::Area::Tutorial, kStreet, Jump::Hop},
        {"grabber1tutOn_34", game::Area::Tutorial, kStreet, Jump::Leap},
        {"grabber2tutOn_33", game::Area::Tutorial, kStreet, Jump::Hop},
        {"grabber1mainOn_36", game::Area::Main, kStreet, Jump::Leap},
        {"grabber1mainOn_36", game::Area::Main, kStreet, Jump::Standing},
        {"grabber1mainOn_36", game::Area::Main, kStreet, Jump::Hop},
        {"grabber2mainOn_37", game::Area::Main, kStreet, Jump::Standing},
        {"grabber2mainOn_37", game::Area::Main, kStreet, Jump::Leap},
    };
    startPlaying();
    auto* world = dynamic_cast<game::World*>(body().parent());
    ASSERT_NE(world, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.hang) + " jump kind " + std::to_string(static_cast<int>(r.jump)));
        const engine::Clip* hang = world->find(r.hang);
        ASSERT_NE(hang, nullptr);
        // The members named *1* catch a player facing right, *2* one facing left.
        const int facing = std::string(r.hang).rfind("grabber1", 0) == 0 ? 2 : 1;
        const double toward = facing == 2 ? 1 : -1;
        const int runUp = r.jump == Jump::Leap ? 18 : 0;
        bool caught = false;
        // Start points from under the ledge outward, until one jump of this kind catches it.
        for (double back = 0; back <= 360 && !caught; back += 12) {
            for (game::Area a : {game::Area::Tutorial, game::Area::Main}) {
                world->flag(a) = a == r.area ? 1 : 0;
            }
            anim().hanging = 0;
            body().gravity = 2;
            body().gravityClip()->gotoAndPlay("comingdown");
            placeAt(hang->x() - toward * (back + 20), r.floorY, facing);
            body().DONTMOOF = 0;
            if (r.jump != Jump::Standing) {
                facing == 2 ? pad().goRightTouch() : pad().goLeftTouch();
            }
            run(runUp);
            jump();
            caught = runUntil([&] { return anim().hanging == 1; }, 70);
            pad().stopRightTouch();
            pad().stopLeftTouch();
        }
        if (!caught) {
            ADD_FAILURE() << "no start point within 380 px catches";
            continue;
        }
        run(3);
        EXPECT_EQ(anim().movestate, game::MoveState::Hanging);
        EXPECT_DOUBLE_EQ(body().HANGHEIGHT, hang->y() + 138);
        EXPECT_DOUBLE_EQ(body().y(), hang->y() + 138);
        EXPECT_DOUBLE_EQ(body().x(), hang->x());
        run(40);
        EXPECT_DOUBLE_EQ(body().y(), hang->y() + 138) << "the hang holds still";
        pad().goUpTouch();
        pad().stopUpTouch();
        ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == 1780; }, 60)); // the climb's last lift
        EXPECT_DOUBLE_EQ(body().y(), hang->y() - 2);
    }
}

TEST_F(Scenario, WhileHangingBothHandsGripTheLedgesTop) {
    startPlaying();
    placeAt(-2440, kStreet);
    jump();
    ASSERT_TRUE(runUntil([&] { return anim().hanging == 1; }, 60));
    auto* world = dynamic_cast<game::World*>(body().parent());
    ASSERT_NE(world, nullptr);
    const engine::Clip* hang = world->find("grabber1tutOn_34");
    ASSERT_NE(hang, nullptr);
    for (int tick = 0; tick < 60; tick += 10) {
        run(10); // through the grab, into the hanging loop and its swing
        // On screen, measured from the hang point's 30 px box: the ledge's floor starts 10 px to the
        // right of its middle and its top lies 2 px below it.
        const engine::Rect point = hang->stageBounds();
        const double px = point.width() / 30, midX = (point.left + point.right) / 2;
        const double ledgeTop = (point.top + point.bottom) / 2 + 2 * px, ledgeLeft = midX + 10 * px;
        for (const char* hand : {"FrontHand", "BackHand"}) {
            SCOPED_TRACE(std::string(hand) + " " + std::to_string(tick + 10) + " ticks into the hang");
            const engine::Clip* h = anim().child(hand);
            ASSERT_NE(h, nullptr);
            const engine::Rect box = h->stageBounds();
            EXPECT_GT(box.right, ledgeLeft + 4 * px) << "beside the ledge, not on it";
            EXPECT_LE(box.top, ledgeTop + 2 * px) << "below the ledge's top";
            EXPECT_GE(box.bottom, ledgeTop - 2 * px) << "above the ledge's top";
        }
    }
}

TEST_F(Scenario, DownDropsFromTheLedgeBackToTheStreet) {
    startPlaying();
    placeAt(-2440, kStreet);
    startTrace();
    jump();
    ASSERT_TRUE(runTracedUntil([&] { return anim().hanging == 1; }, 60));
    runTraced(20);
    pad().goDownTouch();
    pad().stopDownTouch();
    runTraced(60);
    EXPECT_TRUE(passesThrough({"hang1", "comingdown3", "comingdown3hold", "idled"}))
        << ::testing::PrintToString(trace);
    EXPECT_EQ(trace.back(), "idled");
    EXPECT_DOUBLE_EQ(body().y(), kStreet);
    EXPECT_DOUBLE_EQ(body().x(), kHangX);
    EXPECT_EQ(anim().hanging, 0);
    EXPECT_EQ(anim().findOn, 1);
}

TEST_F(Scenario, AHitKnocksThePlayerBackAndLeavesHimStandingFrozen) {
    startPlaying();
    placeAt(-2700, kStreet);
    startTrace();
    anim().gotoAndPlay("moosehit1"); // as the dodgeball sends it to a player facing right
    runTraced(30);
    EXPECT_EQ(trace, (Labels{"idleloop", "moosehit1", "idle", "idleloop"}));
    EXPECT_DOUBLE_EQ(body().x(), -2700 - 105);
    EXPECT_DOUBLE_EQ(body().y(), kStreet);
    EXPECT_EQ(body().DONTMOOF, 1);
    // A press runs again.
    pad().goRightTouch();
    runTraced(20);
    EXPECT_EQ(trace.back(), "runloop");
    EXPECT_GT(body().x(), -2700 - 105);
    pad().stopRightTouch();
}

TEST_F(Scenario, StandingIdleBringsOutTheTabletAndAPressPutsItAway) {
    startPlaying();
    placeAt(-2800, kStreet);
    ASSERT_EQ(root().tweetmove, 1);
    anim().gotoAndPlay("idle");
    startTrace();
    int ticks = 0;
    ASSERT_TRUE(runTracedUntil(
        [&] {
            ++ticks;
            return anim().currentLabel() == "ipad";
        },
        400));
    EXPECT_NEAR(ticks, 150, 3); // the second pass of the idle timer
    runTraced(40);
    EXPECT_EQ(anim().currentLabel(), "ipadloop");
    EXPECT_EQ(anim().movestate, game::MoveState::Locked);
    const double x = body().x();
    pad().goRightTouch(); // the press moves nothing while the tablet is out
    run(1);
    pad().stopRightTouch();
    runTraced(40);
    EXPECT_EQ(trace, (Labels{"idle", "idleloop", "idlea", "idleloop", "ipad", "ipadloop", "ipadout", "idle",
                             "idleloop"}))
        << ::testing::PrintToString(trace);
    EXPECT_DOUBLE_EQ(body().x(), x);
    EXPECT_EQ(body().DONTMOOF, 0);
    EXPECT_EQ(anim().movestate, game::MoveState::Idle);
}

TEST_F(Scenario, ThreeStandingJumpsSpeakThreeTakesInTurn) {
    startPlaying();
    placeAt(-2800, kStreet);
    const std::size_t from = audio.records.size();
    for (int i = 0; i < 3; ++i) {
        jump();
        ASSERT_TRUE(runUntil([&] { return anim().currentLabel() == "idlec"; }, 120));
        run(30); // let the landing voice end
    }
    std::vector<std::string> takeoffs;
    for (const std::string& f : filesPlayedSince(from)) {
        if (f.rfind("voice_jump1", 0) == 0) {
            takeoffs.push_back(f);
        }
    }
    EXPECT_EQ(takeoffs,
              (std::vector<std::string>{"voice_jump1a.mp3", "voice_jump1b.mp3", "voice_jump1c.mp3"}));
    EXPECT_TRUE(anyStartsWith(filesPlayedSince(from), "voice_jumpdown"));
}

} // namespace
