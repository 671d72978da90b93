// The seventh death at the hall's entrance, in the real town: his watch every ten frames, the hold with
// the next speech and its subtitle for a player facing him, the kick and the laugh for one who turns his
// back, and the order of the speeches across holds and kicks.
#include "characters/SeventhDeath.h"

#include "characters/KnockerTown.h"

#include <vector>

using namespace knockertest;
using game::SeventhDeath;
using game::SeventhDeathHead;
using game::SeventhDeathVoice;

TEST(SeventhDeathSchedule, HeWatchesOnEveryTenthIdleFrameAndChecksTheHoldEveryTwentyFive) {
    int watches = 0;
    int outs = 0;
    for (int f = 1; f <= SeventhDeath::kFrames; ++f) {
        watches += SeventhDeath::watchesOn(f);
        outs += SeventhDeath::watchesOutOn(f);
    }
    EXPECT_EQ(watches, 11);
    EXPECT_EQ(outs, 13);
    for (int f : {9, 11, 111, 112, 120, 134}) {
        EXPECT_FALSE(SeventhDeath::watchesOn(f)) << f;
    }
    for (int f : {149, 151, 451, 475}) {
        EXPECT_FALSE(SeventhDeath::watchesOutOn(f)) << f;
    }
}

class SeventhDeathTown : public ::testing::Test {
protected:
    KnockerTown town;
    SeventhDeath& death() { return dynamic_cast<SeventhDeath&>(town.find("cam.main.hohDeath.death")); }
    SeventhDeathHead& head() {
        return dynamic_cast<SeventhDeathHead&>(town.find("cam.main.hohDeath.death.head"));
    }
    SeventhDeathVoice& voice() {
        return dynamic_cast<SeventhDeathVoice&>(town.find("cam.main.seventhdeathvoice"));
    }
    engine::Clip& subtitles() { return town.find("subtitles"); }

    /// The player on the hall's steps with his core in `zone` ("deathdetect" or "deathkicker").
    void standIn(const char* zone, int facing) {
        town.world().hohenterOn = 1;
        town.world().hohOn = 1;
        town.standAt(2760, -220, facing);
        town.alignX(*town.body().coreSensor(), town.find(std::string("cam.main.hohDeath.death.") + zone));
        town.resetPlayer(facing);
    }
    void awayFromHim() { town.body().setX(2400); }
    /// Runs the figure on until it stands on `frame` (at most `limit` ticks).
    bool runTo(int frame, int limit = 700) {
        for (int i = 0; i < limit; ++i) {
            if (death().currentFrame() == frame) {
                return true;
            }
            death().play();
            town.tick();
        }
        return death().currentFrame() == frame;
    }
    /// A hold from idle: the figure on the watch frame 10 with the player in the watch zone, facing him.
    void hold() {
        standIn("deathdetect", 1);
        death().gotoAndStop(9);
        death().play();
        town.tick();
        ASSERT_EQ(death().currentLabel(), "hold");
    }
    /// Lets the hold end (the player walks away) and the figure go back to idle.
    void leave() {
        awayFromHim();
        ASSERT_TRUE(runTo(SeventhDeath::kHoldLoopOut + 1));
        ASSERT_TRUE(runTo(SeventhDeath::kIdle + 1));
    }
    /// Waits until the voice has finished what it says.
    void silence() {
        for (int i = 0; i < 1200 && voice().speaking == 1; ++i) {
            town.tick();
        }
        ASSERT_EQ(voice().speaking, 0);
    }
};

TEST_F(SeventhDeathTown, FacingHimInTheWatchZoneHoldsHimAndTurningAwayInTheKickZoneGetsAKick) {
    ASSERT_TRUE(town.ok());
    struct Case {
        const char* zone;
        int facing;
        bool dead;
        const char* label; ///< the figure's label after the watch frame
        bool kicked;
    };
    const Case cases[] = {
        {"deathdetect", 1, false, "hold", false},  {"deathdetect", -1, false, "idle", false},
        {"deathkicker", -1, false, "kick1", true}, {"deathkicker", 1, false, "hold", false},
        {"deathkicker", -1, true, "idle", false},  {"deathdetect", 1, true, "idle", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " facing " << c.facing << " dead " << c.dead);
        standIn(c.zone, c.facing);
        if (c.dead) {
            town.makeGhost();
        }
        const int before = death().knocks.count;
        death().gotoAndStop(9);
        death().play();
        town.tick(); // frame 10: watch, then kick
        EXPECT_EQ(death().currentLabel(), c.label);
        EXPECT_EQ(death().knocks.count - before, c.kicked ? 1 : 0);
        if (c.kicked) {
            EXPECT_EQ(town.guts().currentLabel(), "godswat2");
            const double x = town.body().x();
            town.tick(10);
            EXPECT_LT(town.body().x(), x - 50) << "kicked away to the left, the way he faces";
        }
        death().gotoAndStop(SeventhDeath::kIdle);
    }
    // Between two watch frames nobody is seen.
    standIn("deathdetect", 1);
    death().gotoAndStop(11);
    death().play();
    town.tick(8);
    EXPECT_EQ(death().currentFrame(), 19);
    EXPECT_EQ(death().currentLabel(), "idle");
}

TEST_F(SeventhDeathTown, TheSpeechesGoInTurnThenTheFourthAgainUntilAKickSendsThemBackToTheFirst) {
    ASSERT_TRUE(town.ok());
    const auto heard = [&] {
        // The speech frame of a hold, and the voice's and the subtitle's labels right after.
        EXPECT_TRUE(runTo(SeventhDeath::kSpeech + 1));
        for (int i = 0; i < 30 && voice().speaking == 0; ++i) { // the head's speech starts its voice
            town.tick();
        }
        return std::pair{std::string(voice().currentLabel()), std::string(subtitles().currentLabel())};
    };
    const std::pair<std::string, std::string> order[] = {{"speak1", "deathtalk1"},
                                                         {"speak2", "deathtalk2"},
                                                         {"speak3", "deathtalk3"},
                                                         {"speak4", "deathtalk4"},
                                                         {"speak4", "deathtalk4"}};
    for (const auto& expected : order) {
        hold();
        EXPECT_EQ(heard(), expected);
        EXPECT_TRUE(subtitles().visible());
        silence();
        leave();
        EXPECT_EQ(subtitles().currentFrame(), 1) << "leaving the hold clears the subtitle";
    }
    // A kick: the laugh and its subtitle, and the first speech next time.
    standIn("deathkicker", -1);
    death().gotoAndStop(9);
    death().play();
    town.tick();
    ASSERT_EQ(death().currentLabel(), "kick1");
    ASSERT_TRUE(runTo(SeventhDeath::kLaugh + 1));
    EXPECT_EQ(head().currentLabel(), "laugh");
    EXPECT_EQ(head().deathsheadspeak, 0);
    town.tick();
    EXPECT_EQ(voice().currentLabel(), "laugh");
    EXPECT_EQ(subtitles().currentLabel(), "deathlaugh");
    EXPECT_TRUE(runTo(SeventhDeath::kIdle + 1));
    EXPECT_EQ(subtitles().currentLabel(), "deathlaugh") << "the kick does not clear the laugh's subtitle";
    silence();
    hold();
    EXPECT_EQ(heard(), (std::pair<std::string, std::string>{"speak1", "deathtalk1"}));
}

TEST_F(SeventhDeathTown, WhileHisVoiceIsBusyAHoldBringsNoNewSpeech) {
    ASSERT_TRUE(town.ok());
    hold();
    ASSERT_TRUE(runTo(SeventhDeath::kSpeech + 1));
    ASSERT_EQ(death().speeches, 1);
    leave(); // the speech goes on without its subtitle
    EXPECT_EQ(voice().speaking, 1);
    EXPECT_EQ(subtitles().currentFrame(), 1);
    hold();
    ASSERT_TRUE(runTo(SeventhDeath::kSpeech + 1));
    EXPECT_EQ(death().speeches, 1) << "no speech over a speech";
    EXPECT_EQ(subtitles().currentFrame(), 1);
    EXPECT_EQ(head().deathsheadspeak, 0) << "the first speech has not ended yet";
    // A ghost's hold ends at the next watch-out test.
    town.makeGhost();
    ASSERT_TRUE(runTo(SeventhDeath::kHoldLoopOut + 1, 60));
}
