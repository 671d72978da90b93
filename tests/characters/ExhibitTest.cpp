// The phone-creature exhibit in the real game: the keeper's five lines while the player visits, where
// the head and the creature break off when the ending begins, and the finale's chain of cues, from the
// keeper's "congratulations" to the player's last line and the credits.
#include "characters/Exhibit.h"

#include "body/WorldAreas.h"
#include "feed/Credits.h"
#include "player/AnimFixture.h"
#include "player/PlayerHead.h"

#include <map>
#include <string>
#include <vector>

using namespace animtest;

namespace {

// Plays the exhibit inside the running game and reads the results from clip frames, labels and the
// audio log. Each test starts from fresh play, puts the keeper's head or the creature's face on a
// chosen frame, and then uses the root's endtime as the switch between a visit (0) and the ending
// (1). The finale tests first put the player in his end pose, because the chain of cues reaches
// into that pose as well as the exhibit. Timing is counted in ticks of run(1), so the expected
// numbers depend on the exact frames that carry the checks and cues.
class Exhibit : public Player {
protected:
    void SetUp() override { startPlaying(); }

    engine::Clip& world() { return *root().find("cam.main"); }
    engine::Clip& head() { return *world().find("hoh9.kreb.krebhead"); }
    engine::Clip& figure() { return *world().find("hoh9.kreb"); }
    engine::Clip& curtains() { return *world().find("hoh9.elephone.elephone"); }
    engine::Clip& face() { return *world().find("hoh9.elephone.elephone.elephoneface"); }
    engine::Clip& voice() { return *world().child("krebsound"); }
    engine::Clip& creature() { return *world().child("elephonesound"); }

    /// The player locked in the end pose at the room's door, as the end trigger leaves him.
    void endPoseAtTheDoor() {
        auto& areas = dynamic_cast<game::WorldAreas&>(world());
        areas.hohOn = 1;
        areas.mainOn = 1;
        world().find("hoh8.plaque")->gotoAndStop(8);
        // Taken off before the player is placed at the launcher's x, so that landing there cannot
        // run this handler; the helper sets the pose and endtime itself.
        world().child("endlauncher")->removeFrameHandler("hitFloor");
        placeAt(world().child("endlauncher")->x(), -274, 2);
        // A failed ASSERT returns from this helper only, so the calling test would carry on
        // without the pose.
        ASSERT_TRUE(runUntil([&] { return anim().movestate == game::MoveState::Idle; }, 60));
        anim().gotoAndStop("endnest");
        // Set last, with no tick after it: a head resting on frame 1 starts the finale by itself
        // once endtime is 1, and the callers send the head to their own frame first.
        root().endtime = 1;
    }
    /// The keeper's recordings started since audio record `from`.
    std::vector<std::string> linesSince(std::size_t from) {
        std::vector<std::string> out;
        for (const std::string& f : filesPlayedSince(from)) {
            // rfind with position 0 matches only at the start of the name, so this is a prefix
            // test that drops the game's other sounds.
            if (f.rfind("kreb_", 0) == 0 || f.rfind("creature_", 0) == 0) {
                out.push_back(f);
            }
        }
        return out;
    }
};

TEST_F(Exhibit, WhileVisitedTheKeeperSaysHisFiveLinesOnceAndTheCreatureRoarsTwiceACycle) {
    // Marked before the clips play, because the first line already sounds on head frame 2.
    const std::size_t from = audio.records.size();
    for (engine::Clip* c : {&figure(), &head(), &curtains(), &face()}) {
        c->play();
    }
    ASSERT_TRUE(runUntil([&] { return !head().playing(); }, 1700));
    EXPECT_EQ(head().currentFrame(), 1) << "it rests after its cycle";
    // The order comes from starting head and face together. The face's second loop roars at 230 +
    // 734 = 964 and 658 + 734 = 1392, so the sequence by tick is 2, 230, 409, 658, 846, 964, 1091,
    // 1290, 1392.
    EXPECT_EQ(linesSince(from),
              // Head frames 2, 409, 846, 1091, 1290; face frames 230 and 658 of its 734-frame loop.
              (std::vector<std::string>{"kreb_speak1.mp3", "creature_roar1.mp3", "kreb_speak2.mp3",
                                        "creature_roar2.mp3", "kreb_speak3.mp3", "creature_roar1.mp3",
                                        "kreb_speak4.mp3", "kreb_speak5.mp3", "creature_roar2.mp3"}));
    EXPECT_EQ(curtains().currentFrame() >= 2 && curtains().currentFrame() <= 269, true)
        << "the drapes stay shut";
    EXPECT_EQ(root().endtime, 0);
}

TEST_F(Exhibit, WhenTheEndingBeginsTheHeadBreaksOffAtItsNextCheck) {
    struct Case {
        int from, check;
    };
    // The checks at 408, 845, 1090 and 1289 lie one frame before the next line starts, so a head
    // that breaks off there never begins that line. Starting at 395 is past the check at 392 and
    // must run on to 408.
    const std::vector<Case> cases{{100, 392},   {395, 408},   {500, 839},   {842, 845},  {900, 1081},
                                  {1085, 1090}, {1100, 1274}, {1280, 1289}, {1300, 1631}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from head frame " + std::to_string(c.from));
        // The previous case left endtime at 1. Clearing it places the head as during a visit, and
        // the ending then begins with the head already under way.
        root().endtime = 0;
        head().gotoAndPlay(c.from);
        root().endtime = 1;
        // The tick that enters the check frame runs its jump.
        int ticks = 0;
        // The bound lets a late jump fail the count instead of looping forever: from 395 to 408
        // the right answer is 13 ticks, and the loop gives up after 15.
        while (head().currentFrame() < 1633 && ticks <= c.check - c.from + 1) {
            run(1);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.check - c.from);
        EXPECT_EQ(std::string(head().currentLabel()), "congratulations");
    }
    head().gotoAndStop(1);
    root().endtime = 0;
}

TEST_F(Exhibit, DuringTheThirdLineTheVoiceRunsOnIntoTheFourthRecording) {
    head().gotoAndPlay(846);
    run(5);
    ASSERT_EQ(std::string(voice().currentLabel()), "speak3") << voice().currentFrame();
    root().endtime = 1;
    // Stops one frame short of the head's cue on 1645, so the label read next is where the voice
    // got to by itself.
    ASSERT_TRUE(runUntil([&] { return head().currentFrame() >= 1644; }, 300));
    EXPECT_EQ(std::string(voice().currentLabel()), "speak4") << "speak3 has no stop of its own";
    EXPECT_TRUE(voice().playing());
    ASSERT_TRUE(runUntil([&] { return head().currentFrame() >= 1645; }, 20));
    EXPECT_EQ(std::string(voice().currentLabel()), "congratulations");
    root().endtime = 0;
}

TEST_F(Exhibit, WhenTheEndingBeginsTheCreatureStopsAtItsNextCheckWithNoRoarUntilTheReveal) {
    struct Case {
        int from, stop;
    };
    // Roars sound on face frames 230 and 658. The stops at 223 and 657 come before them, while a
    // start at 231 has already passed the first roar and stops at 401.
    const std::vector<Case> cases{{100, 223}, {231, 401}, {400, 401}, {500, 657}, {700, 734}};
    head().gotoAndStop(100); // a head at rest would start the finale, whose reveal moves the creature on
    for (const Case& c : cases) {
        SCOPED_TRACE("from face frame " + std::to_string(c.from));
        root().endtime = 0;
        face().gotoAndPlay(c.from);
        root().endtime = 1;
        const std::size_t from = audio.records.size();
        // Runs 20 ticks beyond the expected stop, so a face that paused and went on would be
        // caught.
        run(c.stop - c.from + 20);
        EXPECT_EQ(face().currentFrame(), c.stop);
        EXPECT_FALSE(face().playing());
        EXPECT_TRUE(linesSince(from).empty());
    }
    root().endtime = 0;
}

TEST_F(Exhibit, TheFinaleRunsItsCuesOnTheirFramesAndEndsInTheLineThatStartsTheCredits) {
    endPoseAtTheDoor();
    engine::Clip& pose = *anim().child("endnest");
    auto& poseHead = *dynamic_cast<game::PlayerHead*>(pose.child("head"));
    auto& credits = *dynamic_cast<game::Credits*>(root().child("credits"));
    head().gotoAndPlay("congratulations");
    // The first frame after the head's jump on which each step is seen.
    std::map<std::string, int> seen;
    // Keeps only the first tick for a step, so a clip that holds or returns to the frame does not
    // overwrite it.
    auto note = [&](const std::string& step, bool now, int t) {
        if (now && !seen.count(step)) {
            seen[step] = t;
        }
    };
    // Samples before each tick, which makes t the number of ticks since the head's jump.
    for (int t = 0; t <= 1200 && !credits.rolling(); ++t) {
        note("voice congratulations", voice().currentFrame() == 1645, t);
        note("pull", figure().currentFrame() == 386, t);
        note("reveal of the curtains", curtains().currentFrame() == 270, t);
        note("clap", pose.currentFrame() == 84, t);
        note("face reveal", face().currentFrame() == 735, t);
        note("head's dance", head().currentFrame() == 2121, t);
        note("reactions", poseHead.currentLabel() == "elephonereact1", t);
        note("roar3", face().currentFrame() == 1009, t);
        note("dance2", head().currentFrame() == 2390, t);
        note("obsolete and the dance", pose.currentFrame() == 142, t);
        run(1);
    }
    // Comparing whole maps also fails on a step that was never seen. The times cannot be worked
    // out from frame numbers alone: the face goes from 735 to 1009, 274 frames, in 346 ticks.
    const std::map<std::string, int> expected{{"voice congratulations", 12},
                                              {"pull", 417},
                                              {"reveal of the curtains", 461},
                                              {"clap", 476},
                                              {"face reveal", 527},
                                              {"head's dance", 628},
                                              {"reactions", 863},
                                              {"roar3", 873},
                                              {"dance2", 945},
                                              {"obsolete and the dance", 1061}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(root().banana, 1);
    EXPECT_EQ(anim().cinematic, 1);
    ASSERT_TRUE(runUntil([&] { return credits.rolling(); }, 200)) << "the last line plays the credits";
}

TEST_F(Exhibit, TheEndPoseDancesOncePerEndingEvenIfTheHeadsCueRunsAgain) {
    endPoseAtTheDoor();
    engine::Clip& pose = *anim().child("endnest");
    head().gotoAndPlay(2505);
    run(2);
    ASSERT_EQ(root().banana, 1);
    run(40);
    const int dancing = pose.currentFrame();
    // The pose must already be in its loop, or the second cue would have nothing to send back.
    ASSERT_GE(dancing, pose.frameOfLabel("enddanceloop"));
    head().gotoAndPlay(2505);
    run(2);
    // Compared with the loop's first frame and not with the earlier position, since the loop may
    // have come round in between.
    EXPECT_GE(pose.currentFrame(), pose.frameOfLabel("enddanceloop")) << "not sent back to the dance's start";
}

TEST_F(Exhibit, AHeadRestingWhenTheEndingBeginsStartsTheFinaleItself) {
    ASSERT_EQ(head().currentFrame(), 1);
    ASSERT_FALSE(head().playing());
    run(10);
    EXPECT_EQ(head().currentFrame(), 1) << "it rests while the run goes on";
    root().endtime = 1;
    // The head is not moved by hand here, so the jump has to come from its own check while at
    // rest.
    run(2);
    EXPECT_GE(head().currentFrame(), 1633);
    root().endtime = 0;
}

} // namespace
