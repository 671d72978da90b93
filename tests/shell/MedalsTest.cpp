// Unlocking medals: the save, the copy, the board's lock and, the first time only, the popup.
#include "ShellScenario.h"

#include <fstream>

using namespace gametest;

namespace {

// Plays the real game and calls the root's unlock methods directly, then checks what each call did
// at once (the save file, the root's copy, the board's lock clip, the badge frame) and what the
// popup's timeline does over the following ticks. The popup rests hidden on frame 1, sounds its
// opening on frame 2, speaks the badge's medal on frame 30, has sounded its closing by frame 103
// and returns to frame 1. Sounds are checked from a mark, the length of audio.records taken before
// the action, so that earlier sounds do not count.
class Medals : public ShellScenario {
protected:
    // Pads the number to two digits: 7 gives medalname07.mp3, 12 gives medalname12.mp3.
    std::string voice(int n) { return (n < 10 ? "medalname0" : "medalname") + std::to_string(n) + ".mp3"; }

    /// Runs ticks until the popup stands on `frame`.
    void runPopupTo(int frame) {
        // Gives up after 200 ticks and fails the test. The popup also rests on frame 1, so a
        // caller waiting for its return must first let it leave that frame.
        ASSERT_TRUE(runUntil([&] { return popup().currentFrame() == frame; }, 200))
            << "popup frame " << frame;
    }
};

TEST_F(Medals, TheFirstUnlockSavesAndShowsThePopupWithItsSoundsThenItRestsAgain) {
    launchToPlay();
    ASSERT_EQ(popup().currentFrame(), 1);
    EXPECT_FALSE(popup().visible());
    EXPECT_TRUE(root().need("medals.medals.lock07").visible());

    const size_t mark = audio.records.size();
    root().unlockMedal07();
    EXPECT_EQ(savedNow().get("medal07"), 1) << "flushed at once";
    // The copy counts from zero: medal 7 is at index 6.
    EXPECT_EQ(root().medal[6], 1);
    EXPECT_FALSE(root().need("medals.medals.lock07").visible());
    EXPECT_EQ(popup().badgeFrame(), 7);
    EXPECT_TRUE(filesPlayedSince(mark).empty()) << "nothing sounds before the popup's frame 2";

    run(1);
    EXPECT_EQ(popup().currentFrame(), 2) << "starts on the next frame";
    EXPECT_TRUE(popup().visible());
    EXPECT_EQ(filesPlayedSince(mark), std::vector<std::string>{"medal_open.mp3"});
    runPopupTo(29);
    EXPECT_EQ(filesPlayedSince(mark).size(), 1u);
    // This tick brings frame 30, where the voice starts; up to frame 29 only the opening sound was
    // heard.
    run(1);
    EXPECT_EQ(filesPlayedSince(mark), (std::vector<std::string>{"medal_open.mp3", voice(7)}));
    EXPECT_TRUE(root().need("medalsunlock.medals").playing()) << "the badge animation plays";
    EXPECT_EQ(popup().badgeFrame(), 7) << "the badge keeps its frame";
    runPopupTo(103);
    EXPECT_EQ(filesPlayedSince(mark),
              (std::vector<std::string>{"medal_open.mp3", voice(7), "medal_close.mp3"}));
    runPopupTo(1);
    EXPECT_FALSE(popup().visible());
    EXPECT_FALSE(popup().playing());
    run(30);
    EXPECT_EQ(popup().currentFrame(), 1);
    EXPECT_EQ(filesPlayedSince(mark).size(), 3u);
}

TEST_F(Medals, UnlockingAgainShowsNoPopupButStillWritesAndFlushes) {
    launchToPlay();
    root().unlockMedal03();
    // Takes the popup off its resting frame 1, so that the wait for frame 1 below is for the end
    // of its run.
    run(1);
    runPopupTo(1);
    // Take the save away: only a flush brings the medal back.
    std::filesystem::remove(save.path() / "totalScore.json");
    // Shown again by hand, so that finding it hidden below proves the second unlock hides the lock
    // too.
    root().need("medals.medals.lock03").setVisible(true);
    const size_t mark = audio.records.size();

    root().unlockMedal03();
    EXPECT_EQ(savedNow().get("medal03"), 1);
    EXPECT_FALSE(root().need("medals.medals.lock03").visible());
    // Longer than the way to the closing sound, so a popup that had started would have left sounds
    // after the mark.
    run(120);
    EXPECT_EQ(popup().currentFrame(), 1);
    EXPECT_FALSE(popup().visible());
    EXPECT_TRUE(filesPlayedSince(mark).empty());
}

TEST_F(Medals, ASecondNewMedalWhileThePopupPlaysSwitchesTheBadgeAndSpeaksByWhenItCame) {
    struct Case {
        int secondAtPopupFrame;
        std::vector<int> spoken;
    };
    // The voice is picked on frame 30 from the badge standing there. A second medal on frame 10 or
    // 29 has changed the badge in time, so 12 is spoken and 4 is not; on frame 31 or 80 medal 4
    // has already been spoken and 12 stays silent.
    const Case cases[] = {{10, {12}}, {29, {12}}, {31, {4}}, {80, {4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("second unlock on popup frame " + std::to_string(c.secondAtPopupFrame));
        // Each case needs a launch without a save. With the last case's save, medals 4 and 12
        // would already be won and no popup would start.
        game.reset();
        std::filesystem::remove(save.path() / "totalScore.json");
        launchToPlay();
        const size_t mark = audio.records.size();
        root().unlockMedal04();
        runPopupTo(c.secondAtPopupFrame);
        root().unlockMedal12();
        EXPECT_EQ(popup().badgeFrame(), 12);
        EXPECT_EQ(popup().currentFrame(), c.secondAtPopupFrame) << "not restarted";
        runPopupTo(1);
        std::vector<std::string> want = {"medal_open.mp3"};
        for (int n : c.spoken) {
            want.push_back(voice(n));
        }
        want.push_back("medal_close.mp3");
        EXPECT_EQ(filesPlayedSince(mark), want);
        // The medal that was not spoken must be saved all the same.
        const auto saved = savedNow();
        EXPECT_EQ(saved.get("medal04"), 1);
        EXPECT_EQ(saved.get("medal12"), 1);
    }
}

TEST_F(Medals, TwoNewMedalsInOneFrameShowAndSpeakTheLastOne) {
    launchToPlay();
    const size_t mark = audio.records.size();
    root().unlockMedal15();
    // No tick runs between the two unlocks, so badge 9 has replaced 15 before the popup starts,
    // and one run of the popup serves both.
    root().unlockMedal09();
    run(1);
    runPopupTo(1);
    EXPECT_EQ(filesPlayedSince(mark),
              (std::vector<std::string>{"medal_open.mp3", voice(9), "medal_close.mp3"}));
}

TEST_F(Medals, AMissingMedalKeyIsNotLockedSoTheUnlockSavesWithoutAPopup) {
    // Written before the launch, so that the game starts from it. It holds no medal keys, so
    // medal11 is absent rather than 0, and only a medal that reads as locked brings the popup.
    std::ofstream(save.path() / "totalScore.json") << R"({"newgame": 1, "setnav": 2, "setalpha": 2})";
    launchToPlay();
    root().unlockMedal11();
    run(40);
    EXPECT_FALSE(popup().visible());
    EXPECT_EQ(popup().currentFrame(), 1);
    EXPECT_EQ(savedNow().get("medal11"), 1);
}

TEST_F(Medals, EveryMedalUnlocksItsOwnKeyLockAndBadge) {
    launchToPlay();
    // In medal order, because the loop calls entry n - 1 for medal n; a swapped pair would fail
    // the badge and save checks.
    void (game::GameRoot::*const unlocks[])() = {
        &game::GameRoot::unlockMedal01, &game::GameRoot::unlockMedal02, &game::GameRoot::unlockMedal03,
        &game::GameRoot::unlockMedal04, &game::GameRoot::unlockMedal05, &game::GameRoot::unlockMedal06,
        &game::GameRoot::unlockMedal07, &game::GameRoot::unlockMedal08, &game::GameRoot::unlockMedal09,
        &game::GameRoot::unlockMedal10, &game::GameRoot::unlockMedal11, &game::GameRoot::unlockMedal12,
        &game::GameRoot::unlockMedal13, &game::GameRoot::unlockMedal14, &game::GameRoot::unlockMedal15,
        &game::GameRoot::unlockMedal16, &game::GameRoot::unlockMedal17, &game::GameRoot::unlockMedal18,
        &game::GameRoot::unlockMedal19, &game::GameRoot::unlockMedal20};
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        const std::string key = game::medalKey(n);
        // Drops the five letters of "medal": medal07 leaves 07, which gives medals.medals.lock07.
        const std::string lock = "medals.medals.lock" + key.substr(5);
        ASSERT_TRUE(root().need(lock).visible());
        (root().*unlocks[n - 1])();
        // No tick runs in this loop, so the badge must change within the unlock call itself.
        EXPECT_EQ(popup().badgeFrame(), n);
        EXPECT_FALSE(root().need(lock).visible());
        const auto saved = savedNow();
        // Reads all twenty keys each time, so an unlock that writes a neighbour's key is caught:
        // after n = 3, medals 1 to 3 read 1 and 4 to 20 read 0.
        for (int m = 1; m <= 20; ++m) {
            EXPECT_EQ(saved.get(game::medalKey(m)), m <= n ? 1 : 0) << game::medalKey(m);
        }
    }
}

TEST_F(Medals, AfterARestartTheBoardShowsWonMedalsUnlockedAndTheInfoPageReadsTheSave) {
    launchToPlay();
    root().unlockMedal02();
    restart();
    EXPECT_EQ(root().medal[1], 1);
    EXPECT_FALSE(root().need("medals.medals.lock02").visible()) << "the board's first frame read the copy";
    EXPECT_TRUE(root().need("medals.medals.lock03").visible());
    // A medal saved behind the copy's back: the board keeps its lock, the info page shows none.
    root().mySO->set("medal03", 1);
    tap("medalbutt.buttUp");
    // Brings the panel fully in from frame 1 to 30; the board takes no touches before that.
    run(29);
    tap("medals.medals.butt03");
    // Medal n has its page on frame n + 1, as frame 1 stands for no choice: medal 3 is on frame 4.
    EXPECT_EQ(root().need("medals.medals.medals").currentFrame(), 4);
    EXPECT_FALSE(root().need("medals.medals.medals.lock").visible());
    EXPECT_TRUE(root().need("medals.medals.lock03").visible());
    // Medal 4 is in neither the save nor the copy, so its page shows the lock.
    tap("medals.medals.butt04");
    EXPECT_TRUE(root().need("medals.medals.medals.lock").visible());
}

TEST_F(Medals, AMedalWonWhileThePanelIsOpenLosesItsBoardLockAtOnceButNotItsPageLock) {
    launchToPlay();
    tap("medalbutt.buttUp");
    run(29);
    tap("medals.medals.butt08");
    ASSERT_TRUE(root().need("medals.medals.medals.lock").visible());
    root().unlockMedal08();
    EXPECT_FALSE(root().need("medals.medals.lock08").visible());
    EXPECT_TRUE(root().need("medals.medals.medals.lock").visible()) << "until chosen again";
    // The page's lock is set when a medal is chosen, so going to medal 1 and back makes page 8
    // look at the save again.
    tap("medals.medals.butt01");
    tap("medals.medals.butt08");
    EXPECT_FALSE(root().need("medals.medals.medals.lock").visible());
}

} // namespace
