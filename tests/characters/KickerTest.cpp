// The kicker on the high ledges: his test schedule over the three bursts, and in the real town the kick to
// the right from a contact on the player's left side, the bump to the left from one on his right side,
// with the knock rule, the height and the ledges set moving.
#include "characters/Kicker.h"

#include "characters/KnockerTown.h"

#include <map>

using namespace knockertest;
using game::Kicker;

TEST(KickerSchedule, EachBurstTestsEverySecondFrameStartingAndEndingOnTheLeft) {
    std::map<Kicker::Test, int> count;
    for (int f = 1; f <= Kicker::kFrames; ++f) {
        ++count[Kicker::testOn(f)];
    }
    EXPECT_EQ(count[Kicker::Test::Left], 27);
    EXPECT_EQ(count[Kicker::Test::Right], 24);
    const std::pair<int, Kicker::Test> cases[] = {
        {16, Kicker::Test::None},   {17, Kicker::Test::None},   {18, Kicker::Test::Left},
        {19, Kicker::Test::None},   {20, Kicker::Test::Right},  {48, Kicker::Test::Right},
        {50, Kicker::Test::Left},   {52, Kicker::Test::None},   {59, Kicker::Test::None},
        {74, Kicker::Test::None},   {76, Kicker::Test::Left},   {78, Kicker::Test::Right},
        {106, Kicker::Test::Right}, {108, Kicker::Test::Left},  {110, Kicker::Test::None},
        {135, Kicker::Test::Left},  {137, Kicker::Test::Right}, {165, Kicker::Test::Right},
        {167, Kicker::Test::Left},  {168, Kicker::Test::None},
    };
    for (const auto& [frame, test] : cases) {
        EXPECT_EQ(Kicker::testOn(frame), test) << "frame " << frame;
    }
}

class KickerTown : public ::testing::Test {
protected:
    KnockerTown town;
    Kicker& kicker() { return dynamic_cast<Kicker&>(town.find("cam.main.section3.talvo")); }

    /// The body on the ledge beside the kicker, the sensor of `side` in his box for that side, at the
    /// ledge's height plus `dy`.
    void stand(Kicker::Test side, const Player& p, double dy = 0) {
        town.standAt(side == Kicker::Test::Left ? -1130 : -1250, -1870, p.facing);
        Kicker& k = kicker();
        k.stop();
        if (side == Kicker::Test::Left) {
            town.alignX(*town.body().leftSensor(), town.find("cam.main.section3.talvo.hitL"));
        } else {
            town.alignX(*town.body().rightSensor(), town.find("cam.main.section3.talvo.hitR"));
        }
        town.body().setY(town.body().y() + dy);
        p.apply(town);
    }
};

TEST_F(KickerTown, ALeftContactKicksHimRightAndARightContactBumpsHimLeftByTheKnockRule) {
    ASSERT_TRUE(town.ok());
    struct Case {
        Kicker::Test side;
        Player player;
        const char* label; ///< "" for no hit
        int facingAfter;   ///< the flip clip's frame after the hit
    };
    const Case cases[] = {
        // Left side touched: to the right with the kick.
        {Kicker::Test::Left, {1}, "godkick2", 2},
        {Kicker::Test::Left, {-1}, "godkick1", 1},
        {Kicker::Test::Left, {1, -1}, "godkick1", 1}, // a turn to the left ends first
        {Kicker::Test::Left, {-1, 1}, "godkick2", 2}, // a turn to the right ends first
        {Kicker::Test::Left, {1, 0, true}, "", 2},    // already reacting
        {Kicker::Test::Left, {1, 0, false, true}, "", 2},
        {Kicker::Test::Left, {1, 0, false, false, true}, "godkick2", 2}, // a free fall does not protect
        // Right side touched: to the left with the bump.
        {Kicker::Test::Right, {1}, "moosehit1", 2},
        {Kicker::Test::Right, {-1}, "moosehit2", 1},
        {Kicker::Test::Right, {-1, 1}, "moosehit1", 2},
        {Kicker::Test::Right, {1, -1}, "moosehit2", 1},
        {Kicker::Test::Right, {-1, 0, true}, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.side == Kicker::Test::Left ? "left" : "right") << " facing "
                                        << c.player.facing << " turning " << c.player.turning << " smacked "
                                        << c.player.smacked << " dead " << c.player.dead);
        stand(c.side, c.player);
        const int before = kicker().knocks.count;
        const double x = town.body().x();
        engine::Clip& ledge = town.find("cam.main.talvo2");
        ledge.gotoAndStop(1);
        if (c.side == Kicker::Test::Left) {
            kicker().hitLeft();
        } else {
            kicker().hitRight();
        }
        EXPECT_EQ(town.root().facing->currentFrame(), c.facingAfter);
        if (*c.label == '\0') {
            EXPECT_EQ(kicker().knocks.count, before);
            EXPECT_FALSE(ledge.playing()) << "no hit, the ledges rest";
            continue;
        }
        EXPECT_EQ(kicker().knocks.last, c.label);
        EXPECT_EQ(town.guts().currentLabel(), c.label);
        EXPECT_EQ(town.guts().turningleft + town.guts().turningright, 0);
        EXPECT_TRUE(ledge.playing()) << "every hit sets the ledges moving";
        town.tick(10);
        if (c.side == Kicker::Test::Left) {
            EXPECT_GT(town.body().x(), x + 40) << "kicked to the right";
        } else {
            EXPECT_LT(town.body().x(), x - 40) << "bumped to the left";
        }
    }
}

TEST_F(KickerTown, OnlyAPlayerAboveMinus1800IsHitAndAHiddenFigureTestsNothing) {
    ASSERT_TRUE(town.ok());
    // The body's y either side of -1800; the box follows the body, so only the height decides.
    stand(Kicker::Test::Left, {1});
    engine::Clip& hitL = town.find("cam.main.section3.talvo.hitL");
    const double boxY = hitL.y();
    const double groundY = town.body().y();
    for (const auto& [y, hits] :
         {std::pair{-1800.5, true}, std::pair{-1800.0, false}, std::pair{-1799.0, false}}) {
        SCOPED_TRACE(testing::Message() << "body y " << y);
        town.resetPlayer(1);
        town.body().setY(y);
        hitL.setY(boxY + (y - groundY));
        const int before = kicker().knocks.count;
        kicker().hitLeft();
        EXPECT_EQ(kicker().knocks.count - before, hits ? 1 : 0);
    }
    hitL.setY(boxY);
    town.body().setY(groundY);
    // A whole loop with the player kept in the left box: hits only on test frames, never while hidden.
    stand(Kicker::Test::Left, {1});
    Kicker& k = kicker();
    k.gotoAndPlay(2);
    std::vector<int> hitFrames;
    for (int i = 0; i < Kicker::kFrames; ++i) {
        const int before = k.knocks.count;
        town.resetPlayer(1);
        town.alignX(*town.body().leftSensor(), town.find("cam.main.section3.talvo.hitL"));
        town.tick();
        if (k.knocks.count != before) {
            hitFrames.push_back(k.currentFrame());
            EXPECT_TRUE(town.find("cam.main.section3.talvo.talvo").visible()) << "frame " << k.currentFrame();
        }
    }
    EXPECT_EQ(hitFrames.size(), 27u) << "every left test of the loop";
    for (int f : hitFrames) {
        EXPECT_EQ(Kicker::testOn(f), Kicker::Test::Left) << "frame " << f;
    }
}

TEST_F(KickerTown, OnEveryFrameThatTestsASideHisKickReachesIntoThatSidesBox) {
    ASSERT_TRUE(town.ok());
    Kicker& k = kicker();
    k.gotoAndPlay(2);
    int tests = 0;
    for (int i = 0; i < Kicker::kFrames; ++i) {
        town.tick();
        const Kicker::Test test = Kicker::testOn(k.currentFrame());
        if (test == Kicker::Test::None) {
            continue;
        }
        ++tests;
        const bool left = test == Kicker::Test::Left;
        SCOPED_TRACE(testing::Message()
                     << "holder frame " << k.currentFrame() << (left ? " left" : " right"));
        engine::Clip& figure = town.find("cam.main.section3.talvo.talvo");
        ASSERT_TRUE(figure.visible());
        const engine::Clip& leg = *figure.child("leg");
        // Out to his right for the left box (a player's left side), to his left for the right one.
        EXPECT_LE(left ? leg.rotation() : -leg.rotation(), -60) << "the leg kicks out";
        EXPECT_TRUE(
            leg.hitTest(town.find(left ? "cam.main.section3.talvo.hitL" : "cam.main.section3.talvo.hitR")))
            << "and reaches the box";
    }
    EXPECT_EQ(tests, 27 + 24);
}
