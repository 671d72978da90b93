// Death and rebirth in the real game: the corpse manager's stop parks the clip, a corpse plays the
// fade that makes the ghost, and the maiden brings him back at the action button's press.
#include "body/ActionButton.h"
#include "body/Camera.h"
#include "body/Motor.h"
#include "characters/Maiden.h"
#include "death/CorpseManager.h"
#include "death/DeadTint.h"
#include "player/AnimFixture.h"
#include "player/PlayerHead.h"
#include "world/World.h"

#include <sstream>
#include <string>

using namespace animtest;

namespace {

using game::AnimationClip;

// Death is driven here from two ends: deadstop() parks the clip, then corpsePlays() takes the
// corpse's part and starts the fade. pressAtTheMaiden() needs a ghost, so becomeGhost() comes
// first.
class SceneDeath : public Player {
protected:
    // The press flags are zeroed after the start, so that no direction counts as held when a test
    // begins.
    void SetUp() override {
        startPlaying();
        body().leftpressed = 0;
        body().rightpressed = 0;
    }
    game::CorpseManager& corpses() { return *dynamic_cast<game::CorpseManager*>(root().deadbodies.get()); }
    engine::Clip& tint() { return *root().find("deadtint"); }
    game::World& world() { return *dynamic_cast<game::World*>(body().parent()); }
    game::Maiden& maiden() { return *dynamic_cast<game::Maiden*>(world().find("hohMaiden.maid.maid")); }
    game::Camera& cam() { return *dynamic_cast<game::Camera*>(root().find("cam")); }
    game::PlayerHead& head() { return *root().trendleHead.get(); }

    /// A corpse come to rest: it plays the death fade and shows the player again.
    void corpsePlays(const char* label) {
        // deadstop() hid the facing clip, so it has to be shown again before the fade plays.
        root().facing.get()->setVisible(true);
        anim().gotoAndPlay(label);
    }
    /// A death and its fade, to the ghost standing in "idle".
    void becomeGhost() {
        // The two flags are the reverse of what pressAtTheMaiden() sets, so a second death in the
        // same test leaves the hall's state first.
        world().tutOn = 1;
        world().hohOn = 0;
        placeAt(-2800, 0);
        corpses().deadstop();
        run(5);
        corpsePlays("dead1");
        // Frame 750 is "idle". The "dead1" fade takes 67 ticks to get there, so 100 leaves some
        // room.
        ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == 750; }, 100));
    }
    /// The ghost at the maiden in the hall, pressing the action button.
    void pressAtTheMaiden() {
        world().tutOn = 0;
        world().hohOn = 1;
        // The spot is a child of the world, which is also the body's parent, so its parent bounds
        // and the body's x and y share one coordinate space.
        const engine::Rect spot = world().child("xmaiden")->parentBounds();
        body().setX((spot.left + spot.right) / 2);
        body().setY(spot.bottom - 10);
        // No tick runs between the move and the press, so findOn is set by hand. The rebirth
        // clears it again within the press.
        anim().findOn = 1;
        game::ActionButton::press(root());
    }
    // Reads the total back from the file on disk, not from the live mySO, so it shows a count only
    // once that has really been written.
    int savedTotal() {
        std::ostringstream out;
        return engine::SavedStore::open(save.path(), "totalScore", out).get("totalTrendles");
    }
};

TEST_F(SceneDeath, TheCorpseManagerStoresItselfAndItsStopParksTheClipOnDead1) {
    // Checked before corpses() dereferences it, so a missing manager ends the test here.
    ASSERT_NE(root().deadbodies.get(), nullptr);
    placeAt(-2800, 0);
    // These values differ from the ones expected after the stop, so the checks below show that
    // deadstop() itself wrote them.
    anim().turningleft = 1;
    anim().hanging = 1;
    anim().freefalling = 1;
    body().leftMotor()->speed = 3;
    bank().setBankVolume(1);
    corpses().deadstop();
    EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("dead1"));
    EXPECT_FALSE(anim().playing());
    EXPECT_EQ(anim().findOn, 0);
    EXPECT_EQ(anim().movestate, game::MoveState::Locked);
    EXPECT_EQ(anim().jumpstate, game::JumpState::None);
    EXPECT_EQ(anim().turningleft, 0);
    EXPECT_EQ(anim().hanging, 0);
    EXPECT_EQ(anim().freefalling, 0);
    EXPECT_EQ(anim().dead, 1) << "the body's own timeline stopped on \"dead\"";
    EXPECT_EQ(std::string(root().soul.get()->currentLabel()), "dead");
    EXPECT_EQ(body().DONTMOOF, 1);
    // The stop takes the first tenth off the volume of 1. The fade carries on from this 0.9.
    EXPECT_DOUBLE_EQ(bank().soundVolume(), 0.9);
    EXPECT_EQ(body().leftMotor()->speed, 1);
    EXPECT_EQ(body().rightMotor()->speed, 1);
    EXPECT_FALSE(root().facing.get()->visible());
    run(30);
    EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("dead1")) << "parked until a corpse plays on";
    // The fade's counters and the tint belong to the frames after the first, so a parked clip
    // leaves them untouched.
    EXPECT_EQ(root().deadfade, 0);
    EXPECT_FALSE(tint().visible());
}

TEST_F(SceneDeath, EachDeathFadeMakesTheGhostFrameByFrame) {
    struct Fade {
        const char* label;
        // headRoll is where the dice is drawn, clear where cinematic returns to 0, and toIdle
        // where the clip has left for "idle". For "dead1" the roll falls on 1988 + 29 = 2017, and
        // the last frame of the fade is 1988 + 66 = 2054.
        int first, headRoll, clear, toIdle; ///< offsets from the first frame
    };
    const Fade fades[] = {{"dead1", 1988, 29, 66, 67}, {"dead2", 2059, 28, 65, 66}};
    for (const Fade& f : fades) {
        SCOPED_TRACE(f.label);
        // No rebirth lies between the two fades, so what the first one changed is put back by
        // hand: the counters, the soul's label and the tint.
        root().deadfade = 0;
        root().hellfade = 100;
        root().soul.get()->gotoAndStop("alive");
        tint().gotoAndStop(1);
        placeAt(-2800, 0);
        corpses().deadstop();
        run(3);
        // A roll is zero or more, so -1 marks that none has been drawn since this line.
        anim().dice = -1; // no roll yet
        corpsePlays(f.label);
        for (int k = 0; k <= f.toIdle; ++k) {
            SCOPED_TRACE("offset " + std::to_string(k));
            // Offset 0 is the state right after the jump to the label, before a tick has run.
            if (k > 0) {
                run(1);
            }
            // At the last offset the clip has already jumped to "idle", so its frame is checked
            // after the loop.
            if (k < f.toIdle) {
                ASSERT_EQ(anim().currentFrame(), f.first + k);
            }
            // The volume loses 0.1 a frame and stays at 0 from offset 9: offset 4 gives 0.5. The
            // tolerance absorbs the rounding of repeated decimal steps.
            EXPECT_NEAR(bank().soundVolume(), k <= 9 ? (9 - k) / 10.0 : 0, 1e-9);
            // It rises by 2 a frame and stops at 80 on offset 40, while hellfade falls by 4 a
            // frame and reaches 0 on offset 25.
            EXPECT_EQ(root().deadfade, 2 * std::min(k, 40));
            EXPECT_EQ(root().hellfade, 100 - 4 * std::min(k, 25));
            EXPECT_EQ(anim().cinematic, k >= 1 && k < f.clear ? 1 : 0);
            EXPECT_EQ(tint().visible(), k >= 1);
            // The head's roll is drawn on its own frame, not before.
            EXPECT_EQ(anim().dice >= 0, k >= f.headRoll) << "dice " << anim().dice;
            // The head is looked at on the roll's own frame only. A roll of 50 or less asks for
            // neither expression.
            if (k == f.headRoll) {
                const double roll = anim().dice;
                if (roll > 75) {
                    EXPECT_EQ(std::string(head().currentLabel()), "sad1");
                } else if (roll > 50) {
                    EXPECT_EQ(head().playwag1, 1);
                }
            }
        }
        EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("idle"));
        EXPECT_EQ(anim().dead, 1) << "still a ghost";
        EXPECT_EQ(tint().currentFrame(), game::DeadTint::kDarkHold);
        EXPECT_FALSE(tint().playing());
        EXPECT_EQ(anim().movestate, game::MoveState::Idle);
        EXPECT_EQ(anim().findOn, 1);
    }
}

TEST_F(SceneDeath, TheHeadRollIsSadAQuarterOfTheTimeAndAWagAnother) {
    int sad = 0;
    int wag = 0;
    constexpr int kRolls = 40;
    for (int i = 0; i < kRolls; ++i) {
        // Both traces of the last roll are wiped, or an old wag or "sad1" would be counted again.
        head().playwag1 = 0;
        head().gotoAndPlay("idle");
        anim().gotoAndPlay(2016); // the frame before the head roll of "dead1"
        // Entering the frame runs its script at once, so the roll can be read without a tick.
        anim().gotoAndPlay(2017);
        const bool isSad = head().currentLabel() == "sad1";
        const bool isWag = head().playwag1 == 1;
        // The limits are exclusive below: a roll of exactly 75 is a wag, and one of exactly 50 is
        // neither.
        EXPECT_EQ(isSad, anim().dice > 75);
        EXPECT_EQ(isWag, anim().dice > 50 && anim().dice <= 75);
        sad += isSad ? 1 : 0;
        wag += isWag ? 1 : 0;
    }
    // At a quarter chance for independent rolls, 40 of them miss an outcome altogether with
    // probability 0.75 to the 40th, about 1 in 100,000.
    EXPECT_GT(sad, 0);
    EXPECT_GT(wag, 0);
    EXPECT_LT(sad + wag, kRolls);
}

TEST_F(SceneDeath, TheMaidenBringsTheGhostBackAndCountsTheBodyInTheSaveFile) {
    // Totals are compared with these starting values, so the test does not depend on what the save
    // holds at first.
    const int total = root().mySO->get("totalTrendles");
    const int bodies = root().bodycount;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("rebirth " + std::to_string(round + 1));
        becomeGhost();
        EXPECT_EQ(root().deadfade, 80);
        EXPECT_EQ(root().hellfade, 0);
        EXPECT_EQ(bank().soundVolume(), 0);
        EXPECT_EQ(anim().dead, 1);

        pressAtTheMaiden();
        EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("alive1"));
        EXPECT_EQ(std::string(maiden().currentLabel()), "rise");
        EXPECT_EQ(anim().findOn, 0);
        EXPECT_EQ(anim().movestate, game::MoveState::Locked);
        EXPECT_EQ(anim().jumpstate, game::JumpState::None);
        EXPECT_EQ(body().DONTMOOF, 1);
        EXPECT_EQ(root().elevatoropen, 1);
        EXPECT_EQ(anim().cinematic, 1);
        EXPECT_EQ(cam().SETSCALE, round == 0 ? 200 : 250);
        EXPECT_EQ(cam().slowscale, 1000);

        // The first time the clip waits on its hold while the maiden's line has not reached its cue; her
        // cue stays reached, so the second rebirth ends early, before the hold.
        bool held = false;
        ASSERT_TRUE(runUntil(
            [&] {
                // Latches once the clip is seen between the two labels with her cue not reached
                // and the scene still cinematic.
                held = held || (anim().currentFrame() >= AnimationClip::frameOf("alive1hold") &&
                                anim().currentFrame() < AnimationClip::frameOf("alive1go") &&
                                maiden().ready == 0 && anim().cinematic == 1);
                return anim().currentFrame() == AnimationClip::frameOf("alive1go");
            },
            500));
        EXPECT_EQ(held, round == 0);
        EXPECT_EQ(maiden().ready, 1);
        EXPECT_EQ(anim().cinematic, 0);
        EXPECT_EQ(cam().slowscale, 0);
        EXPECT_EQ(std::string(tint().currentLabel()), "light");

        // 47 ticks after "alive1go" the maiden counts the body (48 after an early ending), as the clip
        // reaches "idle".
        const std::size_t from = audio.records.size();
        const int countAfter = round == 0 ? game::Maiden::kCount - game::Maiden::kEnding
                                          : game::Maiden::kCount2 - game::Maiden::kRiseGo2;
        // Stopping one tick short and then running one more pins the count to its exact tick.
        run(countAfter - 1);
        EXPECT_EQ(savedTotal(), total + round) << "not counted yet";
        EXPECT_EQ(root().bodycount, bodies + round);
        run(1);
        EXPECT_EQ(savedTotal(), total + round + 1);
        EXPECT_EQ(root().mySO->get("totalTrendles"), total + round + 1);
        // The clip reaches "idle" 47 ticks after "alive1go".
        EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("idle") + countAfter - 47);
        EXPECT_EQ(root().deadfade, 0);
        EXPECT_EQ(root().hellfade, 100);
        EXPECT_EQ(anim().dead, 0);
        EXPECT_DOUBLE_EQ(bank().soundVolume(), 1);
        EXPECT_TRUE(anyStartsWith(filesPlayedSince(from), "landing_marble"));
        EXPECT_FALSE(tint().visible());
        EXPECT_EQ(anim().movestate, game::MoveState::Idle);
        EXPECT_EQ(anim().findOn, 1);
        EXPECT_EQ(root().bodycount, bodies + round + 1);
    }
}

TEST_F(SceneDeath, AMaidenWhoseLineIsReadyBeforeHerRiseEndsPlaysAlive1goWithoutTheHold) {
    becomeGhost();
    pressAtTheMaiden();
    maiden().ready = 1;    // her cue already reached
    bool wentBack = false; // the hold repeats its frames: a step back
    int previous = anim().currentFrame();
    int ticks = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            ++ticks;
            wentBack = wentBack || anim().currentFrame() < previous;
            previous = anim().currentFrame();
            return anim().currentFrame() == AnimationClip::frameOf("alive1go");
        },
        400));
    EXPECT_FALSE(wentBack) << "never sent back to the hold";
    // The counter goes up with each call of the condition, so one is taken off to get the distance
    // from her rise to her early ending.
    EXPECT_EQ(ticks - 1, game::Maiden::kEarlyEnd - game::Maiden::kRise) << "at her early ending";
    EXPECT_EQ(anim().cinematic, 0);
}

TEST_F(SceneDeath, EveryRebirthOpensTheElevator) {
    becomeGhost();
    // Cleared after the death, so that only this press can account for the 1 below.
    root().elevatoropen = 0;
    pressAtTheMaiden();
    EXPECT_EQ(root().elevatoropen, 1);
}

TEST_F(SceneDeath, TouchingTheMaidenAgainDuringTheRebirthDoesNothing) {
    becomeGhost();
    pressAtTheMaiden();
    run(20);
    const int frame = anim().currentFrame();
    // The button is pressed directly, because pressAtTheMaiden() would set findOn back to 1 and
    // undo the lock under test.
    game::ActionButton::press(root());
    EXPECT_EQ(anim().currentFrame(), frame);
}

} // namespace

// The rebirth sends the blood roads whose last blood has been taken to their finished stage "done" and
// leaves the others where they stand.
using RebirthRoads = SceneDeath;

TEST_F(RebirthRoads, TheRebirthSendsEachFinishedRoadToDone) {
    struct Road {
        // Pointers to members let one loop reach the matching road and flag fields of the root.
        engine::ClipRef<engine::Clip> game::GameRoot::*road;
        int game::GameRoot::*done;
        int doneFlag;
        bool finished; ///< sent to "done"; else it stays on frame 2, where the test left it
    };
    // Roads 1 and 4 go to "done" with their flags set. Road 2 stays because its flag is 0, and
    // road 5 stays even with its flag at 1.
    const Road roads[] = {{&game::GameRoot::newbender1, &game::GameRoot::newbender1done, 1, true},
                          {&game::GameRoot::newbender2, &game::GameRoot::newbender2done, 0, false},
                          {&game::GameRoot::newbender4, &game::GameRoot::newbender4done, 1, true},
                          {&game::GameRoot::newbender5, &game::GameRoot::newbender5done, 1, false}};
    // The death comes before the roads are placed, so its ticks cannot move them off frame 2.
    becomeGhost();
    for (const Road& r : roads) {
        ASSERT_TRUE(root().*r.road);
        (root().*r.road)->gotoAndStop(2);
        root().*r.done = r.doneFlag;
    }
    pressAtTheMaiden();
    // Without a rebirth under way, the roads expected to stay put would pass for no reason.
    ASSERT_EQ(anim().currentFrame(), AnimationClip::frameOf("alive1"));
    for (const Road& r : roads) {
        const engine::Clip& road = *(root().*r.road);
        // The label is looked up on the road itself, so "done" may lie on a different frame in
        // each clip.
        EXPECT_EQ(road.currentFrame(), r.finished ? road.frameOfLabel("done") : 2);
        EXPECT_FALSE((root().*r.road)->playing());
    }
}
