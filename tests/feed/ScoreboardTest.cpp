// The hall's scoreboard on the real game: what its parts show when they are created from the saved
// total and the body count, the rank bands, and the rewrite at a rebirth.
#include "feed/Scoreboard.h"

#include "engine/SavedStore.h"
#include "shell/GameFixture.h"

using namespace gametest;

namespace {

TEST(ScoreboardRank, TheBandsOfTenFromTheTopDown) {
    struct Case {
        int total, frame;
    };
    // The frame is the total divided by ten, rounded down, plus one, and stops at 11: 55 gives 5 +
    // 1 = 6, 99 gives 10, and 250 gives 11 where the sum alone would give 26.
    const Case cases[] = {{0, 1},  {9, 1},   {10, 2},  {19, 2},   {20, 3},  {55, 6},
                          {89, 9}, {90, 10}, {99, 10}, {100, 11}, {250, 11}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::rankFrame(c.total), c.frame) << "total " << c.total;
    }
    EXPECT_EQ(game::countText(42), "42");
    EXPECT_EQ(game::countText(0), "0");
    EXPECT_EQ(game::countText(1000), "1000");
}

class Scoreboard : public GameFixture {
protected:
    /// Launches with `total` bodies saved from earlier runs, up to the moment the world exists.
    void launchWithSaved(int total) {
        // A negative total writes no store at all, which stands for a first launch; 0 still writes
        // one, with a saved total of 0.
        if (total >= 0) {
            engine::SavedStore store = engine::SavedStore::open(save.path(), "totalScore", log);
            store.set("newgame", 1);
            store.set("totalTrendles", total);
            // The values must be on disk before launch, since the parts take them when they are
            // created.
            ASSERT_TRUE(store.flush());
        }
        launch();
        // The scoreboard clip does not exist right after launch, and board() dereferences the
        // lookup unchecked, so it may be used only after this wait.
        ASSERT_TRUE(runUntil([&] { return root().find("cam.main.hohArch.scoreboard") != nullptr; }, 600));
    }
    engine::Clip& board() { return *root().find("cam.main.hohArch.scoreboard"); }
    // The count fields in "score" and "totalScore" share one name, so the part's name tells them
    // apart.
    std::string text(const char* part) { return board().find(std::string(part) + ".totalTrendles")->text(); }
};

TEST_F(Scoreboard, OnTheVeryFirstLaunchItShowsBodyOneTotalZeroAndTheFirstRank) {
    launchWithSaved(-1);
    EXPECT_EQ(text("score"), "1");
    EXPECT_EQ(text("totalScore"), "0");
    EXPECT_EQ(board().child("rank")->currentFrame(), 1);
    EXPECT_EQ(board().child("trophies")->currentFrame(), 1);
    run(10);
    EXPECT_EQ(board().child("rank")->currentFrame(), 1) << "every part holds still";
    EXPECT_EQ(board().child("trophies")->currentFrame(), 1);
}

TEST_F(Scoreboard, ItsPartsTakeTheSavedTotalAndItsRankWhenTheyAreCreated) {
    struct Case {
        int total, rank;
    };
    for (const Case c :
         {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{19, 2}, Case{99, 10}, Case{100, 11}, Case{250, 11}}) {
        SCOPED_TRACE(testing::Message() << "saved total " << c.total);
        launchWithSaved(c.total);
        EXPECT_EQ(text("totalScore"), std::to_string(c.total));
        EXPECT_EQ(text("score"), "1");
        EXPECT_EQ(board().child("rank")->currentFrame(), c.rank);
        // The game goes first so that it no longer uses the save directory when that is removed;
        // the empty one made afterwards keeps this case's total out of the next.
        game.reset();
        std::filesystem::remove_all(save.path());
        std::filesystem::create_directories(save.path());
    }
}

TEST_F(Scoreboard, ARebirthRewritesBothCountsAndTheRankOnlyWhenTheBandChanges) {
    struct Case {
        int before;
        int rankBefore, rankAfter;
    };
    // 19 becomes 20 and enters the next band, 5 becomes 6 and stays in its own, and 99 becomes 100
    // and reaches the last.
    for (const Case c : {Case{19, 2, 3}, Case{5, 1, 1}, Case{99, 10, 11}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.before);
        launchWithSaved(c.before);
        ASSERT_EQ(board().child("rank")->currentFrame(), c.rankBefore);
        // The maiden's count, as her ceremony makes it 47 frames after "alive1go".
        engine::Clip* maiden = root().find("cam.main.hohMaiden.maid.maid");
        ASSERT_NE(maiden, nullptr);
        maiden->gotoAndPlay("rise");
        // The wait ends at any change of the text; the next check then demands a rise of exactly
        // one.
        ASSERT_TRUE(runUntil([&] { return text("totalScore") != std::to_string(c.before); }, 900));
        EXPECT_EQ(text("totalScore"), std::to_string(c.before + 1));
        EXPECT_EQ(text("score"), "2");
        EXPECT_EQ(board().child("rank")->currentFrame(), c.rankAfter);
        // The body count kept at the root must agree with the "2" on the board.
        EXPECT_EQ(root().bodycount, 2);
        game.reset();
        std::filesystem::remove_all(save.path());
        std::filesystem::create_directories(save.path());
    }
}

} // namespace
