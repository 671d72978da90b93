// The maiden on the real game: the count of her rebirth ceremony over the real save file, the first
// ceremony of a launch against the later ones, and her hints and help checks for the player at her.
#include "characters/Maiden.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "characters/MaidenVoice.h"
#include "engine/SavedStore.h"
#include "engine/SymbolLibrary.h"
#include "shell/GameFixture.h"

#include <climits>
#include <map>
#include <set>

using namespace gametest;

namespace {

// Fixture for tests that run the whole game on a save folder of their own. launchWithSaved must
// come first: the accessors look their clips up by path and dereference the result unchecked, so
// they need a started game. They look up again at each call, so they also hold after game.reset()
// and a new launch, while a reference kept from the earlier game does not.
class MaidenGame : public GameFixture {
protected:
    /// Launches with `total` bodies saved from earlier runs, up to the moment the hall exists.
    void launchWithSaved(int total) {
        engine::SavedStore store = engine::SavedStore::open(save.path(), "totalScore", log);
        store.set("newgame", 1);
        store.set("totalTrendles", total);
        // The total has to be in the file before launch, because the game takes its starting total
        // from there. The ASSERT macros return from the function they stand in, so this helper
        // must stay void.
        ASSERT_TRUE(store.flush());
        launch();
        ASSERT_TRUE(runUntil([&] { return root().find("cam.main.hohArch.scoreboard") != nullptr; }, 600));
        ASSERT_NE(root().find("cam.main.hohMaiden.maid.maid"), nullptr);
    }
    game::Maiden& maiden() {
        return *dynamic_cast<game::Maiden*>(root().find("cam.main.hohMaiden.maid.maid"));
    }
    game::Camera& camera() { return *dynamic_cast<game::Camera*>(root().find("cam")); }
    game::AnimationState& guts() { return *root().guts.get(); }
    engine::Clip& world() { return *root().find("cam.main"); }
    // Opened afresh at each call, so a check reads what the game has written to the file and not
    // the total it holds in memory.
    engine::SavedStore savedFile() { return engine::SavedStore::open(save.path(), "totalScore", log); }

    struct Ceremony {
        int endingFrame = 0;  ///< the maiden's frame at the ending
        int ticksToEnd = 0;   ///< from the start of the ceremony to its ending
        int ticksToCount = 0; ///< from the ending to the count
        double scale = 0;     ///< the camera's zoom target during the ceremony
        // True if the player's clip stood at its hold label after at least one tick before the
        // ending.
        bool heldDuringWait = false;
    };
    /// Starts a ceremony as the action button does and runs it to its count.
    Ceremony runCeremony() {
        Ceremony c;
        // Taken before the ceremony starts, because a change from this value is how the second
        // loop recognises the count.
        const int before = root().bodycount;
        maiden().gotoAndPlay("rise");
        // No tick runs between entering "rise" and these reads, so the frame's own actions must
        // have set the zoom, the slow scale and the cinematic flag within the call.
        c.scale = camera().SETSCALE;
        EXPECT_EQ(camera().slowscale, game::Maiden::kSlowScale);
        EXPECT_EQ(guts().cinematic, 1);
        int ticks = 0;
        // The ending is the tick on which slowscale is back at 0. The limit keeps a ceremony that
        // never ends from hanging the test; ticksToEnd is then 1000.
        while (camera().slowscale != 0 && ticks < 1000) {
            run(1);
            ++ticks;
            c.heldDuringWait |= guts().currentLabel() == "alive1hold";
        }
        c.ticksToEnd = ticks;
        c.endingFrame = maiden().currentFrame();
        EXPECT_EQ(guts().cinematic, 0);
        ticks = 0;
        // The counter starts again at 0, so ticksToCount is measured from the ending and not from
        // the start of the ceremony.
        while (root().bodycount == before && ticks < 100) {
            run(1);
            ++ticks;
        }
        c.ticksToCount = ticks;
        EXPECT_EQ(maiden().currentFrame(), game::Maiden::kIdle) << "back in her idle loop";
        return c;
    }
};

TEST(MaidenBands, TheBandOfTenThatATotalExceeds) {
    // The totals lie on both sides of a step: 9 is still in band 0 and 10 is in band 1, 99 in band
    // 9 and 100 in band 10. 250 shows that the bands stop at 10.
    const std::pair<int, int> cases[] = {{0, 0},  {9, 0},  {10, 1},   {19, 1},
                                         {20, 2}, {99, 9}, {100, 10}, {250, 10}};
    for (const auto& [total, band] : cases) {
        EXPECT_EQ(game::Maiden::bandOf(total), band) << "total " << total;
    }
}

TEST_F(MaidenGame, TheCountRaisesBothTotalsSetsTheRankUnlocksItsMedalAndOpensTheHotTubPast99) {
    struct Case {
        int before;
        int rank;         ///< the scoreboard's rank frame after the count
        int medal;        ///< the one medal of 11..20 unlocked, 0 for none
        bool songStarted; ///< the hot-tub song already started before the ceremony
        bool hotTub;
        bool openAfterRestart;
    };
    // The expectations follow from the total after the count. From 19 it becomes 20, which is band
    // 2: rank frame 2 + 1 = 3 and medal 2 + 10 = 12. From 8 it becomes 9, band 0: rank frame 1 and
    // no medal. The last case also reaches 100, but with the song already started the tub stays
    // shut until the restart reads the saved 100.
    const Case cases[] = {{8, 1, 0, false, false, false},   {9, 2, 11, false, false, false},
                          {10, 2, 11, false, false, false}, {19, 3, 12, false, false, false},
                          {20, 3, 12, false, false, false}, {99, 11, 20, false, true, true},
                          {100, 11, 20, false, true, true}, {99, 11, 20, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved total " << c.before << " song started " << c.songStarted);
        launchWithSaved(c.before);
        engine::Clip* song = world().child("hottubsound");
        ASSERT_NE(song, nullptr);
        ASSERT_EQ(song->currentFrame(), 1);
        if (c.songStarted) {
            // Any frame past the first counts as started for this case; the assertion above makes
            // sure that the other cases begin with the song at rest.
            song->gotoAndStop(2);
        }
        const Ceremony done = runCeremony();
        EXPECT_EQ(done.ticksToCount, 47) << "the count follows the ending by 47 frames";

        const engine::SavedStore file = savedFile();
        EXPECT_EQ(file.get("totalTrendles"), c.before + 1) << "flushed at once";
        // All ten medals are read, so that the lower ones are shown to stay locked: going from 99
        // to 100 unlocks 20 and does not fill in 11 to 19.
        for (int n = 11; n <= 20; ++n) {
            EXPECT_EQ(file.get(game::medalKey(n)), n == c.medal ? 1 : 0) << "medal " << n;
        }
        // The run's own count is 1 at launch, so one ceremony makes it 2 whatever total was saved.
        // The board shows the two numbers in separate fields.
        EXPECT_EQ(root().bodycount, 2);
        engine::Clip& board = *world().find("hohArch.scoreboard");
        EXPECT_EQ(board.find("totalScore.totalTrendles")->text(), std::to_string(c.before + 1));
        EXPECT_EQ(board.find("score.totalTrendles")->text(), "2");
        EXPECT_EQ(board.child("rank")->currentFrame(), c.rank);
        EXPECT_EQ(root().hottub, c.hotTub ? 1 : 0);
        for (const char* ramp : {"hottub.ramp", "hottubBack.back.ramp"}) {
            ASSERT_NE(world().find(ramp), nullptr) << ramp;
            EXPECT_EQ(world().find(ramp)->currentFrame(), c.hotTub ? 2 : 1)
                << ramp << " let down with the tub";
        }
        // The second launch uses the same save folder, so the tub's state now comes from the total
        // that the ceremony wrote.
        game.reset();
        launch();
        run(10);
        EXPECT_EQ(root().hottub, c.openAfterRestart ? 1 : 0) << "after a restart";
        game.reset();
        // Medals stay in the save file, so without an empty folder the medal 11 of an earlier case
        // would still be unlocked when a later case expects 12 alone. The game is destroyed before
        // its folder is removed.
        std::filesystem::remove_all(save.path());
        std::filesystem::create_directories(save.path());
    }
}

TEST_F(MaidenGame, ASavedTotalAtTheLargestIntStaysThereAtARebirth) {
    // One more would overflow an int, which is undefined behaviour in C++, so the count has to
    // hold the total where it is. The rest of the ceremony goes on as usual, with band 10 and its
    // medal.
    launchWithSaved(INT_MAX);
    runCeremony();
    EXPECT_EQ(savedFile().get("totalTrendles"), INT_MAX) << "not wrapped to a negative total";
    EXPECT_EQ(world().find("hohArch.scoreboard.totalScore.totalTrendles")->text(), "2147483647");
    EXPECT_EQ(root().bodycount, 2) << "the run's own count still rises";
    EXPECT_EQ(savedFile().get(game::medalKey(20)), 1) << "the top band's medal";
}

TEST_F(MaidenGame, TheFirstCeremonyWaitsForTheRiseLinesCueAndLaterOnesEndAtOnce) {
    struct Case {
        double scale;
        int endingFrame, ticksToCount;
        bool held;
    };
    // The rows are successive ceremonies of a single launch, so their order matters: the first
    // leaves behind the state that makes the later ones short.
    const Case cases[] = {{200, game::Maiden::kEnding, 47, true},
                          {250, game::Maiden::kRiseGo2, 48, false},
                          {250, game::Maiden::kRiseGo2, 48, false}};
    launchWithSaved(0);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ceremony " << ++n);
        const Ceremony done = runCeremony();
        EXPECT_EQ(done.scale, c.scale);
        EXPECT_EQ(done.endingFrame, c.endingFrame);
        EXPECT_EQ(done.ticksToCount, c.ticksToCount);
        EXPECT_EQ(done.heldDuringWait, c.held);
        if (n == 1) {
            const game::MaidenLine& first = game::kMaidenTracks[2].lines[0];
            // Frames from the start of the line to its cue, whatever frame of the track the line
            // starts on.
            const int kFirstCue = first.cue - first.first;
            // Her line starts on frame 141, five frames in, and the wait lasts until its cue.
            EXPECT_GE(done.ticksToEnd, 5 + kFirstCue);
            // The cue can fall anywhere in a pass of her waiting loop, so the ending may follow it
            // by up to one whole pass, which is kHold - kRiseLoop + 1 frames.
            EXPECT_LE(done.ticksToEnd, 5 + kFirstCue + game::Maiden::kHold - game::Maiden::kRiseLoop + 1);
        } else {
            // The first line's cue set `ready` and nothing clears it, so a later ceremony does not
            // wait and takes one tick for each frame from kRise to kEarlyEnd.
            EXPECT_EQ(done.ticksToEnd, game::Maiden::kEarlyEnd - game::Maiden::kRise)
                << "`ready` is still 1 at frame 221";
        }
        EXPECT_EQ(maiden().risedoneonce, 1);
        // The run's count starts at 1 and the saved total at 0, so after the third ceremony they
        // are 4 and 3.
        EXPECT_EQ(root().bodycount, n + 1);
        EXPECT_EQ(savedFile().get("totalTrendles"), n);
    }
}

/// The maiden's lines that began to sound since record `from`.
std::vector<std::string> maidenLinesSince(const engine::headless::HeadlessAudio& audio, std::size_t from) {
    std::vector<std::string> lines;
    // `from` is the number of records before the ceremony, which is also the index of the first
    // new one.
    for (std::size_t i = from; i < audio.records.size(); ++i) {
        const auto& r = audio.records[i];
        if (r.command == engine::headless::HeadlessAudio::Command::Play && r.file.starts_with("maiden_")) {
            lines.push_back(r.file);
        }
    }
    return lines;
}

TEST_F(MaidenGame, EachCeremonySpeaksTheNextRiseLineAndTheEleventhStaysForEveryLaterOne) {
    // The sixth ceremony speaks idle02, so rise06 comes at the seventh and rise10 at the eleventh.
    // The twelfth entry repeats rise10 to show that the sequence neither runs out nor starts over.
    const char* const expected[] = {"rise01", "rise02", "rise03", "rise04", "rise05", "idle02",
                                    "rise06", "rise07", "rise08", "rise09", "rise10", "rise10"};
    launchWithSaved(0);
    const auto& holder = *dynamic_cast<game::MaidenVoiceHolder*>(world().child("maidensound"));
    int n = 0;
    for (const char* line : expected) {
        SCOPED_TRACE(testing::Message() << "ceremony " << ++n);
        const std::size_t from = audio.records.size();
        runCeremony();
        // A later ceremony ends before a long line does: let it finish.
        ASSERT_TRUE(runUntil([&] { return holder.speaking == 0; }, 400));
        // The whole list is compared, so a ceremony that spoke a second line would fail as well as
        // one that spoke the wrong line.
        EXPECT_EQ(maidenLinesSince(audio, from),
                  std::vector<std::string>{std::string("maiden_") + line + ".mp3"});
    }
}

TEST_F(MaidenGame, ALineSetsSpeakingOnItsFirstFramesAndClearsItOnItsLastAndARiseLineSetsReadyAtItsCue) {
    launchWithSaved(0);
    auto& holder = *dynamic_cast<game::MaidenVoiceHolder*>(world().child("maidensound"));
    engine::Clip& rise = *holder.child("rise");
    const game::MaidenLine& first = game::kMaidenTracks[2].lines[0];
    // Her own timeline is stopped so that the rise track, played by hand, is what sets `speaking`
    // and `ready` here.
    maiden().stop();
    rise.play();
    struct Seen {
        int speakingFrom = 0, speakingTo = 0, readyAt = 0;
    } seen;
    // The loop ends when the track stops by itself. In `seen`, 0 means not seen yet, which works
    // because clip frames count from 1; speakingTo is overwritten on each speaking tick and so
    // keeps the last one.
    for (int tick = 0; tick < 600 && rise.playing(); ++tick) {
        run(1);
        if (holder.speaking == 1 && seen.speakingFrom == 0) {
            seen.speakingFrom = rise.currentFrame();
        }
        if (holder.speaking == 1) {
            seen.speakingTo = rise.currentFrame();
        }
        if (maiden().ready == 1 && seen.readyAt == 0) {
            seen.readyAt = rise.currentFrame();
        }
    }
    EXPECT_EQ(seen.speakingFrom, first.first);
    EXPECT_EQ(seen.speakingTo, first.last - 1) << "0 again on its last frame";
    EXPECT_EQ(seen.readyAt, first.cue);
    EXPECT_EQ(rise.currentFrame(), first.last) << "stopped after the line";
    EXPECT_EQ(holder.speaking, 0);
    EXPECT_EQ(maiden().ready, 1) << "nothing clears her cue";
}

TEST_F(MaidenGame, HerHeadLipSyncsInStepWithTheLineAndRestsAtItsSegmentsEnd) {
    struct Case {
        int track;       ///< in kMaidenTracks
        const char* cue; ///< the hint track's label, or nullptr to play the track
        int segmentFirst;
        std::pair<int, int> firstRun; ///< the first run of frames that shows the mouth
    };
    // segmentFirst is the head frame that goes with the line's first frame. Three frames into the
    // rise line the head should be at 1772 + 3 = 1775, where the mouth first shows.
    const Case cases[] = {{2, nullptr, 1772, {1775, 1800}}, {0, "hitmen", 3, {10, 48}}};
    launchWithSaved(0);
    engine::Clip& head = *maiden().child("head");
    engine::Clip& mouth = *head.child("mouth");
    for (const Case& c : cases) {
        const game::MaidenTrackRow& row = game::kMaidenTracks[size_t(c.track)];
        const game::MaidenLine& line = row.lines[0];
        SCOPED_TRACE(line.head);
        engine::Clip& track = *world().find(std::string("maidensound.") + (c.track == 0 ? "hints" : "rise"));
        maiden().stop();
        ASSERT_EQ(head.currentFrame(), 1);
        EXPECT_FALSE(mouth.visible());
        c.cue != nullptr ? track.gotoAndPlay(c.cue) : track.play();
        int checked = 0;
        while (track.playing() && track.currentFrame() < line.last && checked < 600) {
            run(1);
            if (track.currentFrame() < line.first + 1 || track.currentFrame() >= line.last) {
                continue;
            }
            const int inStep = c.segmentFirst + track.currentFrame() - line.first;
            ASSERT_EQ(head.currentFrame(), inStep) << "at the track's frame " << track.currentFrame();
            const bool shown = inStep >= c.firstRun.first && inStep <= c.firstRun.second;
            // The table knows just the first run of mouth frames, so the mouth is checked up to
            // one frame past it, where it must be hidden again: head frame 1801 for the rise line,
            // 49 for the hint.
            if (inStep <= c.firstRun.second + 1) {
                EXPECT_EQ(mouth.visible(), shown) << "head frame " << inStep;
            }
            ++checked;
        }
        EXPECT_GT(checked, c.firstRun.second - c.segmentFirst);
        run(3);
        EXPECT_EQ(head.currentFrame(), 1) << "back at rest after the segment";
        EXPECT_FALSE(mouth.visible());
    }
}

/// With hint and help tracks in her voice holder, so that the line each check sends can be seen.
class MaidenChecks : public MaidenGame {
protected:
    void beforeStart(engine::SymbolLibrary& symbols) override {
        auto add = [&](const char* json) {
            auto parsed = engine::SymbolLibrary::parse(json, "test");
            ASSERT_TRUE(parsed.ok());
            symbols.add(std::move(parsed.value()));
        };
        add(R"({"symbol": "maidensound_1040", "frames": 2, "labels": [], "layers": [
                 {"kind": "clip", "name": "hints", "symbol": "testHints"},
                 {"kind": "clip", "name": "idle", "symbol": "testIdle"}]})");
        // The label frames must match the map in hintLine, which turns the frame the track was
        // sent to back into the label's name.
        add(R"({"symbol": "testHints", "frames": 1102, "layers": [], "labels": [
                 ["hitmen", 3], ["judgement", 283], ["secondwind", 489], ["onlyhuman", 796]]})");
        add(R"({"symbol": "testIdle", "frames": 468, "labels": [], "layers": []})");
    }
    /// Stands the player at her, with her own timeline stopped so that only the test's checks run.
    void standAtHer(int dead) {
        maiden().gotoAndStop(game::Maiden::kIdle);
        game::PhysicsBody& body = *root().stats.get();
        const engine::Rect zone = maiden().child("maidhitter")->stageBounds();
        const engine::Rect core = body.child("core")->stageBounds();
        const engine::Matrix toStage = world().stageMatrix(); // a zoom, no rotation
        // The difference of the edge sums, halved, is the distance between the centres in stage
        // pixels; dividing by the zoom turns it into world units. With a zone of 300 to 400, a
        // core of 100 to 140 and a zoom of 2: (700 - 240) / 2 / 2 = 115.
        body.setX(body.x() + ((zone.left + zone.right) - (core.left + core.right)) / 2 / toStage.a);
        body.setY(body.y() + ((zone.top + zone.bottom) - (core.top + core.bottom)) / 2 / toStage.d);
        guts().dead = dead;
        // Without this overlap the checks would stay silent because of the distance, and the tests
        // that expect silence would prove nothing.
        ASSERT_TRUE(body.child("core")->hitTest(*maiden().child("maidhitter")));
    }
    /// The line that one hint check sends to the hint track, "" for none.
    std::string hintLine() {
        engine::Clip& hints = *world().find("maidensound.hints");
        // Back to frame 1, which has no label, so that a line sent by an earlier check is not read
        // as the answer to this one. The frame is read without a tick in between, while the track
        // still stands on the label.
        hints.gotoAndStop(1);
        maiden().maidHint();
        static const std::map<int, std::string> lines = {
            {3, "hitmen"}, {283, "judgement"}, {489, "secondwind"}, {796, "onlyhuman"}};
        const auto it = lines.find(hints.currentFrame());
        return it != lines.end() ? it->second : "";
    }
};

TEST_F(MaidenChecks, TheHintPointsToASpecialDeathNotYetDoneOncePerVisitThenNowAndThenAGeneralLine) {
    struct Case {
        int donehitmen, donespike, maidenshutup;
        const char* pointer; ///< the one pointer spoken, "roll" for either by the roll, "" for general lines
    };
    // An undone hitmen death calls for "hitmen" and an undone spike death for "judgement"; the
    // roll decides when both are open. With both done, or with maidenshutup already 1, the general
    // lines are left.
    const Case cases[] = {{0, 0, 0, "roll"}, {0, 1, 0, "hitmen"}, {1, 0, 0, "judgement"},
                          {1, 1, 0, ""},     {0, 0, 1, ""},       {1, 1, 1, ""}};
    launchWithSaved(0);
    standAtHer(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hitmen " << c.donehitmen << " spike " << c.donespike
                                        << " shut up " << c.maidenshutup);
        root().donehitmen = c.donehitmen;
        root().donespike = c.donespike;
        std::set<std::string> heard;
        // The roll differs from pass to pass, so many passes are needed for each expected line to
        // be heard at least once, above all those for rolls under 10 or over 90.
        for (int i = 0; i < 300; ++i) {
            // Set again on each pass, because a spoken pointer raises it to 1 and the next check
            // would then go to the general lines.
            root().maidenshutup = c.maidenshutup;
            const std::string line = hintLine();
            const double dice = maiden().dice;
            heard.insert(line);
            const std::string pointer = c.pointer;
            if (pointer == "roll") {
                EXPECT_EQ(line, dice > 50 ? "hitmen" : "judgement") << "roll " << dice;
            } else if (!pointer.empty()) {
                EXPECT_EQ(line, pointer) << "roll " << dice;
            } else {
                // Both limits are strict: rolls from 10 to 90 inclusive stay silent.
                EXPECT_EQ(line, dice < 10 ? "secondwind" : dice > 90 ? "onlyhuman" : "") << "roll " << dice;
            }
            EXPECT_EQ(root().maidenshutup, pointer.empty() ? c.maidenshutup : 1);
        }
        const std::string pointer = c.pointer;
        const std::set<std::string> expected =
            pointer == "roll"  ? std::set<std::string>{"hitmen", "judgement"}
            : !pointer.empty() ? std::set<std::string>{pointer}
                               : std::set<std::string>{"secondwind", "onlyhuman", ""};
        // The checks on each roll would also pass if the roll never changed; comparing the sets
        // shows that each outcome really came up.
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(MaidenChecks, HerIdleLoopChecksForHintsOnEveryTwentiethFrameAndForHelpOnItsTwentiethOnly) {
    launchWithSaved(0);
    auto& holder = *dynamic_cast<game::MaidenVoiceHolder*>(world().child("maidensound"));
    engine::Clip& hints = *world().find("maidensound.hints");
    engine::Clip& idle = *world().find("maidensound.idle");
    const std::set<int> hintFrames = {20, 40, 60, 80, 100, 120};
    for (const int dead : {0, 1}) {
        standAtHer(dead);
        std::set<int> checked;
        for (int frame = game::Maiden::kIdle; frame < game::Maiden::kRise; ++frame) {
            // This state is restored before each frame so that a hint check, if the frame has one,
            // must point to a death. Left at the general lines, a check with a roll from 10 to 90
            // would be silent and go unnoticed.
            holder.speaking = 0;
            root().maidenshutup = 0;
            root().donehitmen = 0;
            root().donespike = 0;
            hints.gotoAndStop(1);
            idle.gotoAndStop(1);
            maiden().gotoAndStop(frame);
            // gotoAndStop runs the frame's actions, so a hint check shows as the hint track moved
            // off frame 1 and a help check as the idle track playing.
            if (hints.currentFrame() != 1 || idle.playing()) {
                checked.insert(frame);
            }
            idle.stop();
        }
        EXPECT_EQ(checked, dead == 1 ? std::set<int>{20} : hintFrames) << "dead " << dead;
    }
}

TEST_F(MaidenChecks, TheGhostHearsHelpAndNoHintsTheLivingPlayerHintsAndNoHelp) {
    struct Case {
        int dead;
        bool help, hint;
    };
    launchWithSaved(0);
    for (const Case c : {Case{1, true, false}, Case{0, false, true}}) {
        SCOPED_TRACE(testing::Message() << "dead " << c.dead);
        standAtHer(c.dead);
        engine::Clip& idle = *world().find("maidensound.idle");
        idle.gotoAndStop(1);
        root().maidenshutup = 0;
        root().donehitmen = 0;
        root().donespike = 0;
        maiden().maidHelp();
        EXPECT_EQ(idle.playing(), c.help);
        EXPECT_EQ(hintLine() != "", c.hint) << "with no special death done every passing hint check points";
        // Stopped so that the ghost's help is not still playing when the living player's case
        // expects none.
        idle.stop();
    }
}

TEST_F(MaidenChecks, WhileALinePlaysTheHintCheckDoesNothingButTheGhostsHelpStillStarts) {
    launchWithSaved(0);
    auto& holder = *dynamic_cast<game::MaidenVoiceHolder*>(world().child("maidensound"));
    for (const int dead : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "dead " << dead);
        standAtHer(dead);
        holder.speaking = 1;
        // With both deaths undone and maidenshutup at 0 a hint check would point, so silence here
        // can be put down to `speaking` alone.
        root().maidenshutup = 0;
        root().donehitmen = 0;
        root().donespike = 0;
        // A mark to tell whether the check got as far as rolling: it is still -1 afterwards if
        // `speaking` stopped the check first.
        maiden().dice = -1;
        engine::Clip& idle = *world().find("maidensound.idle");
        idle.gotoAndStop(1);
        EXPECT_EQ(hintLine(), "");
        EXPECT_EQ(root().maidenshutup, 0);
        EXPECT_EQ(maiden().dice, -1) << "no roll";
        maiden().maidHelp();
        EXPECT_EQ(idle.playing(), dead == 1);
        idle.stop();
    }
}

} // namespace
