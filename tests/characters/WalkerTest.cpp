// The moose head and the pigeon: their test frames, the push by the phase of their walk, and in the real
// town the bump on their floors by the knock rule.
#include "characters/Walker.h"

#include "characters/KnockerTown.h"

using namespace knockertest;
using game::Push;
using game::WalkerFigure;

TEST(WalkerSchedule, EveryThirdFrameTestsAndThePhaseSaysWhichWayTheBumpGoes) {
    struct Case {
        const char* name;
        int tests;
        std::vector<std::pair<int, Push>> pushes;
        int lastTest;
    };
    const Case cases[] = {
        {"moose head",
         42,
         {{2, Push::Left}, {62, Push::Left}, {65, Push::Right}, {122, Push::Right}, {125, Push::Left}},
         125},
        {"pigeon", 60, {{2, Push::Left}, {83, Push::Left}, {86, Push::Right}, {179, Push::Right}}, 179},
    };
    for (size_t n = 0; n < game::kWalkers.size(); ++n) {
        const game::WalkerRow& row = game::kWalkers[n];
        const Case& c = cases[n];
        SCOPED_TRACE(c.name);
        WalkerFigure figure(row);
        int tests = 0;
        int last = 0;
        for (int f = 1; f <= row.frames; ++f) {
            if (WalkerFigure::testsOn(f, row.frames)) {
                ++tests;
                last = f;
            }
        }
        EXPECT_EQ(tests, c.tests);
        EXPECT_EQ(last, c.lastTest);
        for (const auto& [frame, push] : c.pushes) {
            EXPECT_TRUE(WalkerFigure::testsOn(frame, row.frames)) << frame;
            EXPECT_EQ(figure.pushOn(frame), push) << "frame " << frame;
        }
        EXPECT_FALSE(WalkerFigure::testsOn(3, row.frames));
        EXPECT_FALSE(WalkerFigure::testsOn(4, row.frames));
    }
}

class WalkerTown : public ::testing::Test {
protected:
    KnockerTown town;

    WalkerFigure& figure(const char* walker) {
        return dynamic_cast<WalkerFigure&>(town.find(std::string("cam.main.") + walker + ".main"));
    }
    /// The player on the walker's floor, his right sensor in the figure's box, the walker stopped.
    void standAtFigure(const char* walker, double floorY, const Player& p) {
        engine::Clip& holder = town.find(std::string("cam.main.") + walker);
        WalkerFigure& f = figure(walker);
        holder.stop();
        f.stop();
        town.standAt(holder.x() - 120, floorY, p.facing);
        town.alignX(*town.body().rightSensor(), *f.child("hitter"));
        p.apply(town);
    }
};

TEST_F(WalkerTown, ABumpOnTheWalkersFloorKnocksThePlayerTheWayOfItsPhase) {
    ASSERT_TRUE(town.ok());
    struct Case {
        const char* walker;
        double floorY;
        int game::GameState::*flag;
        int frame;
        Player player;
        bool onFloor;
        const char* label; ///< "" for no bump
        int facingAfter;
    };
    using G = game::GameState;
    const Case cases[] = {
        // Pushing left (moose frames up to 62 and from 123, pigeon up to 85).
        {"moosehead", -620, &G::mooseheadactive, 62, {-1}, true, "moosehit2", 1},
        {"moosehead", -620, &G::mooseheadactive, 62, {1}, true, "moosehit1", 2},
        {"moosehead", -620, &G::mooseheadactive, 125, {1}, true, "moosehit1", 2},
        // Pushing right (moose 63-122, pigeon from 86).
        {"moosehead", -620, &G::mooseheadactive, 65, {1}, true, "moosehit2", 2},
        {"moosehead", -620, &G::mooseheadactive, 65, {-1}, true, "moosehit1", 1},
        {"pigeon", -220, &G::pigeonactive, 83, {1}, true, "moosehit1", 2},
        {"pigeon", -220, &G::pigeonactive, 86, {1}, true, "moosehit2", 2},
        // A turn under way ends first, the label follows the new facing.
        {"pigeon", -220, &G::pigeonactive, 86, {1, -1}, true, "moosehit1", 1},
        {"pigeon", -220, &G::pigeonactive, 83, {-1, 1}, true, "moosehit1", 2},
        // Not hit: off the walker's floor, already reacting, a ghost; a free fall does not protect.
        {"pigeon", -220, &G::pigeonactive, 86, {1}, false, "", 2},
        {"moosehead", -620, &G::mooseheadactive, 65, {1, 0, true}, true, "", 2},
        {"moosehead", -620, &G::mooseheadactive, 65, {1, 0, false, true}, true, "", 2},
        {"moosehead", -620, &G::mooseheadactive, 65, {1, 0, false, false, true}, true, "moosehit2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.walker << " frame " << c.frame << " facing " << c.player.facing
                                        << " turning " << c.player.turning << " on floor " << c.onFloor);
        standAtFigure(c.walker, c.floorY, c.player);
        WalkerFigure& f = figure(c.walker);
        // The floor holds the flag from the foot sensor; the case sets it as the floor would.
        town.root().*(c.flag) = c.onFloor ? 1 : 0;
        const int before = f.knocks.count;
        const double x = town.body().x();
        // The frame before (which tests nothing), then the test frame: its own script makes the test.
        f.gotoAndStop(c.frame - 1);
        f.gotoAndStop(c.frame);
        EXPECT_EQ(town.root().facing->currentFrame(), c.facingAfter);
        if (*c.label == '\0') {
            EXPECT_EQ(f.knocks.count, before);
            continue;
        }
        EXPECT_EQ(f.knocks.count, before + 1);
        EXPECT_EQ(f.knocks.last, c.label);
        EXPECT_EQ(town.guts().currentLabel(), c.label);
        town.root().*(c.flag) = 0;
        town.tick(9);
        const bool right = f.pushOn(c.frame) == Push::Right;
        if (right) {
            EXPECT_GT(town.body().x(), x + 60);
        } else {
            EXPECT_LT(town.body().x(), x - 60);
        }
    }
}
