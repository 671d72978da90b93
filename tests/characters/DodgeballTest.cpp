// The dodgeball and its thrower: the roll-away draw by band, the hit frames, and in the real town the knock
// to the right, the throw held off by the stopper, the cycle in step with the thrower, the depth swaps
// and the thrower's lines one per throw.
#include "characters/Dodgeball.h"

#include "characters/KnockerTown.h"
#include "world/World.h"

#include <algorithm>

using namespace knockertest;
using game::BallThrower;
using game::BallThrowerVoice;
using game::Dodgeball;

TEST(DodgeballDraw, EachBandOfFourteenTakesItsPathAndTheLastSixteenThePathSeven) {
    const std::pair<double, int> cases[] = {{0, 1},     {13.99, 1}, {14, 2},    {27.99, 2}, {28, 3},
                                            {41.99, 3}, {42, 4},    {55.99, 4}, {56, 5},    {69.99, 5},
                                            {70, 6},    {83.99, 6}, {84, 7},    {90, 7},    {99.99, 7}};
    for (const auto& [dice, path] : cases) {
        EXPECT_EQ(Dodgeball::pathOf(dice), path) << "dice " << dice;
    }
    int tests = 0;
    for (int f = 1; f <= Dodgeball::kFrames; ++f) {
        tests += Dodgeball::testsOn(f);
    }
    EXPECT_EQ(tests, 45);
    EXPECT_FALSE(Dodgeball::testsOn(19));
    EXPECT_FALSE(Dodgeball::testsOn(103));
    EXPECT_TRUE(Dodgeball::testsOn(105));
    EXPECT_FALSE(Dodgeball::testsOn(107));
}

class DodgeballTown : public ::testing::Test {
protected:
    KnockerTown town;
    Dodgeball& ball() { return dynamic_cast<Dodgeball&>(town.find("cam.main.ballNest.ball1")); }
    engine::Clip& thrower() { return town.find("cam.main.section3.brisko"); }
    BallThrowerVoice& voice() { return dynamic_cast<BallThrowerVoice&>(town.find("cam.main.briskovoice")); }
    int depthOf(const char* name) {
        const auto& kids = town.world().children();
        const auto it =
            std::find_if(kids.begin(), kids.end(), [&](const auto& c) { return c->name() == name; });
        return int(it - kids.begin());
    }
    /// The ball stopped on `frame` with the player's core on it, his feet on the upper street.
    void meetBall(int frame, const Player& p) {
        town.standAt(-800, -1820, p.facing);
        ball().gotoAndStop(frame - 1);
        ball().stop();
        town.alignX(*town.body().coreSensor(), *ball().child("main"));
        p.apply(town);
    }
};

TEST_F(DodgeballTown, ABallThatTouchesThePlayerAlwaysKnocksHimToTheRight) {
    ASSERT_TRUE(town.ok());
    town.root().balldropstopper = 0;
    struct Case {
        Player player;
        bool stopper;
        const char* label; ///< "" for no knock
        int facingAfter;
    };
    const Case cases[] = {
        {{1}, false, "moosehit2", 2},
        {{-1}, false, "moosehit1", 1},
        {{1, -1}, false, "moosehit1", 1}, // a turn to the left ends first
        {{-1, 1}, false, "moosehit2", 2},
        {{1, 0, true}, false, "", 2},
        {{1, 0, false, true}, false, "", 2},
        {{1, 0, false, false, true}, false, "", 2},
        {{1}, true, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.player.facing << " turning " << c.player.turning
                                        << " smacked " << c.player.smacked << " dead " << c.player.dead
                                        << " falling " << c.player.freefalling << " stopper " << c.stopper);
        meetBall(46, c.player); // the second bounce, near the ground
        town.root().balldropstopper = c.stopper ? 1 : 0;
        const int before = ball().knocks.count;
        const double x = town.body().x();
        ball().gotoAndStop(46);
        EXPECT_EQ(town.root().facing->currentFrame(), c.facingAfter);
        if (*c.label == '\0') {
            EXPECT_EQ(ball().knocks.count, before);
            continue;
        }
        EXPECT_EQ(ball().knocks.last, c.label);
        EXPECT_EQ(town.guts().currentLabel(), c.label);
        ball().gotoAndStop(1); // out of his way
        town.tick(9);
        EXPECT_GT(town.body().x(), x + 90) << "pushed to the right";
    }
    town.root().balldropstopper = 0;
}

TEST_F(DodgeballTown, EveryCycleRunsInStepWithTheThrowerTakesTheDrawnPathAndEndsAtTheBallsOwnDepth) {
    ASSERT_TRUE(town.ok());
    town.root().balldropstopper = 0;
    town.standAt(-450, -1820, 1); // on the upper street, away from the ball's flight
    // To the start of a cycle.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 300; ++i) {
            town.tick();
            if (ball().currentFrame() == 2) {
                return true;
            }
        }
        return false;
    }());
    const int nest = depthOf("ballNest");
    const int swap = depthOf("ballswap");
    std::set<int> paths;
    for (int cycle = 0; cycle < 12; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_EQ(ball().currentFrame(), 2);
        EXPECT_EQ(thrower().currentFrame(), 2) << "the ball restarts the thrower";
        EXPECT_TRUE(thrower().child("ball")->visible());
        int frames = 0;
        bool swapped = false;
        int path = 0;
        do {
            town.tick();
            ++frames;
            if (ball().currentFrame() <= 106) {
                EXPECT_EQ(thrower().currentFrame(), ball().currentFrame()) << "in step";
            }
            if (path == 0 && ball().currentFrame() > Dodgeball::kDraw) {
                path = Dodgeball::pathOf(ball().dice);
                EXPECT_EQ(ball().currentFrame(), Dodgeball::kPaths[path - 1].first)
                    << "the path of the draw " << ball().dice;
            }
            swapped |= depthOf("ballNest") == swap;
            if (ball().currentFrame() == 21) {
                EXPECT_FALSE(thrower().child("ball")->visible()) << "the throw";
            }
        } while (ball().currentFrame() != 2 && frames < 200);
        // Frames 2 to 106 and the path's 24 frames: the draw's jump and the path's jump back to frame 2
        // each land within the tick that reaches them, so path 1 (which plays on from the draw) takes a
        // tick more than the others.
        EXPECT_EQ(frames, path == 1 ? 128 : 127);
        EXPECT_TRUE(swapped) << "the roll-away passes at the other depth";
        EXPECT_EQ(depthOf("ballNest"), nest) << "and comes back to its own";
        paths.insert(path);
    }
    EXPECT_GE(paths.size(), 3u) << "the draw picks different paths";
}

TEST_F(DodgeballTown, TheStopperHoldsTheThrowAndTheLinesComeOnePerThrowInTurn) {
    ASSERT_TRUE(town.ok());
    town.standAt(-450, -1820, 1);
    town.world().upfloorsOn = 1;
    // Held: back to frame 2 every 9 frames; the thrower winds up but neither speaks nor throws.
    town.root().balldropstopper = 1;
    for (int i = 0; i < 140; ++i) { // out of any throw under way
        town.tick();
    }
    int maxThrower = 0;
    for (int i = 0; i < 300; ++i) {
        town.tick();
        if (ball().currentFrame() <= 10) {
            maxThrower = std::max(maxThrower, thrower().currentFrame());
        }
    }
    const int lines = voice().lines;
    town.tick(100);
    EXPECT_LE(ball().currentFrame(), 10);
    EXPECT_LT(maxThrower, BallThrower::kLine);
    EXPECT_EQ(voice().lines, lines) << "no line while held";
    // Released: each throw speaks the next line, the sixth followed by the first.
    town.root().balldropstopper = 0;
    std::vector<std::string> heard;
    engine::Clip& head = town.find("cam.main.section3.brisko.head");
    int seen = voice().lines;
    for (int i = 0; i < 129 * 7 + 20 && heard.size() < 7; ++i) {
        town.world().upfloorsOn = 1;
        town.tick();
        if (voice().lines != seen) {
            seen = voice().lines;
            heard.emplace_back(head.currentLabel());
        }
    }
    // From wherever the lines stood (a throw may have spoken while the town was set up), in turn.
    std::vector<std::string> expected;
    for (int k = 0; k < 7; ++k) {
        expected.push_back("talk" + std::to_string((lines + k) % 6 + 1));
    }
    EXPECT_EQ(heard, expected);
}
