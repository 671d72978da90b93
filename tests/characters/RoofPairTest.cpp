// The roof pair on the real town: their six conversations in order across the player's visits, an
// exchange that plays to its end whatever the player does, no talk with a ghost or after the hit-men
// death, their fall and lying dead until the credits send them back, and their dialogue panned to the
// player's side.
#include "characters/RoofPair.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "shell/GameFixture.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace gametest;
using game::RoofFigure1;
using game::RoofFigure2;

namespace {

class RoofPair : public GameFixture {
protected:
    void SetUp() override {
        launchToPlay();
        ASSERT_NE(world().find("deathspike.deathspike.trendles.vorp2"), nullptr);
        standAt(kAway);
        run(60);
    }
    static constexpr double kInZone = 600;
    static constexpr double kAway = 320; ///< on the roof, the pair in view, out of their zone
    game::AnimationState& guts() { return *root().guts.get(); }
    RoofFigure1& vorp1() {
        return *dynamic_cast<RoofFigure1*>(world().find("deathspike.deathspike.trendles.vorp1"));
    }
    RoofFigure2& vorp2() {
        return *dynamic_cast<RoofFigure2*>(world().find("deathspike.deathspike.trendles.vorp2"));
    }
    engine::Clip& head1() { return *vorp1().child("head"); }
    engine::Clip& head2() { return *vorp2().child("head"); }
    engine::Clip& track() { return *world().find("goblintrendlessound.talk"); }
    /// Puts the player on the death roof at `x`, where he stands still.
    void standAt(double x) {
        world().mainOn = 1; // as the street and the floors above it leave them
        world().upfloorsOn = 1;
        body().setX(x);
        if (std::abs(body().y() + 1070) > 50) {
            body().setY(-1100);
        }
    }
    /// Far from the roof, down in the tutorial street.
    void goFarAway() {
        world().tutOn = 1;
        body().setX(-2500);
        body().setY(-20);
    }
    bool atRest(const engine::Clip& head) { return !head.playing(); }
    /// How far the figure's body reaches below the line of its feet (its own origin), in the figure's
    /// own pixels; and whether it lies flat (wider than tall) or stands.
    struct Pose {
        double belowFeet;
        bool lying;
    };
    static Pose pose(const engine::Clip& figure) {
        const engine::Rect box = figure.child("body")->stageBounds();
        const double scale = std::hypot(figure.stageMatrix().a, figure.stageMatrix().b);
        const double feet = figure.stageMatrix().apply({0, 0}).y;
        return {(box.bottom - feet) / scale, box.width() > box.height()};
    }
    /// True on the first frame of a label that the clip plays (a line or an answer starting).
    static bool startsLabel(const engine::Clip& c) {
        return c.playing() && !c.currentLabel().empty() &&
               c.frameOfLabel(c.currentLabel()) == c.currentFrame();
    }

    /// What one exchange did: the line the track played, the answer's label, whether it ran to its end.
    struct Heard {
        std::string line, answer;
        bool ended = false;
    };
    /// Runs until the second figure's head has started an exchange and finished it (or `limit` ticks),
    /// with the player moved by `where` each tick (the exchange's tick count since it started, -1 before).
    template <class Where> Heard hearExchange(Where where, int limit = 1200) {
        Heard h;
        int since = -1;
        for (int t = 0; t < limit; ++t) {
            standAt(where(since));
            run(1);
            if (since < 0 && head2().playing()) {
                since = 0;
            } else if (since >= 0) {
                ++since;
            }
            if (since >= 0 && h.line.empty() && startsLabel(track())) {
                h.line = std::string(track().currentLabel());
            }
            if (since >= 0 && h.answer.empty() && startsLabel(head1())) {
                h.answer = std::string(head1().currentLabel());
            }
            if (since > 0 && atRest(head2()) && vorp2().speaking == 0) {
                h.ended = true;
                return h;
            }
        }
        return h;
    }
};

TEST_F(RoofPair, TheSixConversationsComeInOrderAcrossVisitsAndThenBeginAgain) {
    EXPECT_EQ(head2().currentFrame(), 1);
    std::vector<std::string> lines, answers;
    for (int visit = 0; visit < 7; ++visit) {
        SCOPED_TRACE(testing::Message() << "visit " << visit);
        // He comes into the zone and, once the exchange has begun, walks away: it plays to its end.
        const Heard h = hearExchange([](int since) { return since < 0 ? kInZone : kAway; });
        ASSERT_TRUE(h.ended);
        lines.push_back(h.line);
        answers.push_back(h.answer);
        // Out of the zone nothing more starts.
        for (int t = 0; t < 320; ++t) {
            standAt(kAway);
            run(1);
            ASSERT_FALSE(head2().playing()) << "tick " << t;
        }
    }
    const std::vector<std::string> order{"talk1", "talk2", "talk3", "talk4", "talk5", "talk6", "talk1"};
    EXPECT_EQ(lines, order) << "the dialogue track's lines";
    EXPECT_EQ(answers, order) << "the first figure's answers";
}

TEST_F(RoofPair, WhileAnExchangeRunsTheFiguresGestureAndListenAndAfterTheSixthBothHeadsRest) {
    for (int n = 0; n < 5; ++n) {
        ASSERT_TRUE(hearExchange([](int) { return kInZone; }).ended);
    }
    bool gestured = false, listened = false;
    // The sixth: standing in the zone, heard to its end; the track's wrap puts both heads to frame 1.
    const Heard sixth = hearExchange([&](int since) {
        if (since >= 0 && vorp2().speaking == 1) {
            const std::string_view l2 = vorp2().currentLabel(), l1 = vorp1().currentLabel();
            gestured |= l2 == "loop1" || l2 == "loop2" || l2 == "loop3";
            listened |= l1 == "loop1";
        }
        return kInZone;
    });
    ASSERT_TRUE(sixth.ended);
    EXPECT_EQ(sixth.line, "talk6");
    EXPECT_TRUE(gestured) << "the second figure gestures while he speaks";
    EXPECT_TRUE(listened) << "the first figure listens";
    ASSERT_TRUE(runUntil([&] { return track().currentFrame() == 1; }, 300));
    EXPECT_EQ(head1().currentFrame(), 1);
    EXPECT_EQ(head2().currentFrame(), 1);
    EXPECT_EQ(vorp2().speaking, 0);
}

TEST_F(RoofPair, EachExchangeRaisesSpeakingStartsItsLineAndTheAnswerAndEndsOnItsOwnFrames) {
    struct Exchange {
        int first, speaking, line, answer, end;
        const char* label;
    };
    const Exchange exchanges[] = {
        {2, 77, 105, 229, 341, "talk1"},         {342, 401, 429, 537, 624, "talk2"},
        {625, 686, 715, 832, 961, "talk3"},      {962, 1031, 1059, 1138, 1251, "talk4"},
        {1252, 1313, 1341, 1427, 1493, "talk5"}, {1494, 1573, 1604, 1692, 1780, "talk6"},
    };
    for (const Exchange& e : exchanges) {
        SCOPED_TRACE(e.label);
        vorp2().speaking = 0;
        int rose = 0, line = 0, answer = 0;
        for (int f = e.first; f <= e.end; ++f) {
            if (f < e.end) {
                head2().gotoAndStop(f);
            } else {
                head2().gotoAndPlay(f); // so that the end frame's stop shows
            }
            rose = rose == 0 && vorp2().speaking == 1 ? f : rose;
            line = line == 0 && startsLabel(track()) && track().currentLabel() == e.label ? f : line;
            answer = answer == 0 && startsLabel(head1()) && head1().currentLabel() == e.label ? f : answer;
        }
        EXPECT_EQ(rose, e.speaking);
        EXPECT_EQ(line, e.line);
        EXPECT_EQ(answer, e.answer);
        if (e.end != exchanges[5].end) {
            EXPECT_EQ(vorp2().speaking, 0) << "silent after the exchange";
            EXPECT_FALSE(head2().playing()) << "the head stops on the exchange's end";
        }
        track().gotoAndStop(1);
        head1().gotoAndStop(1);
    }
}

TEST_F(RoofPair, AGhostInTheZoneStartsNothingButAnExchangeUnderWayPlaysToItsEnd) {
    guts().dead = 1;
    for (int t = 0; t < 400; ++t) {
        standAt(kInZone);
        run(1);
        ASSERT_FALSE(head2().playing()) << "tick " << t;
    }
    guts().dead = 0;
    const Heard h = hearExchange([&](int since) {
        if (since == 0) {
            guts().dead = 1; // he dies just after it began
        }
        return kInZone;
    });
    EXPECT_TRUE(h.ended);
    EXPECT_EQ(h.line, "talk1");
    EXPECT_EQ(h.answer, "talk1");
    guts().dead = 0;
}

TEST_F(RoofPair, TheHitmenDeathFellsBothTheyLieDeadTalkNoMoreAndTheCreditsBringThemBack) {
    for (const engine::Clip* figure :
         {static_cast<engine::Clip*>(&vorp1()), static_cast<engine::Clip*>(&vorp2())}) {
        const Pose standing = pose(*figure);
        EXPECT_FALSE(standing.lying) << figure->name();
        EXPECT_NEAR(standing.belowFeet, 0, 3) << figure->name() << " stands on the roof";
    }
    // The death comes while they talk: the line runs on to its end.
    standAt(kInZone);
    ASSERT_TRUE(runUntil([&] { return vorp2().speaking == 1 && track().playing(); }, 600));
    root().donehitmen = 1;
    int deadTicks = 0;
    // As the death scene does: both to "dead", then again each tick while `dying` is still 0.
    vorp1().gotoAndPlay("dead");
    vorp2().gotoAndPlay("dead");
    EXPECT_EQ(vorp1().dying, 1);
    EXPECT_EQ(vorp2().dying, 1);
    engine::Clip& splat = *root().find("soundbank.splat5");
    const int splatBefore = splat.currentFrame();
    while ((vorp1().playing() || vorp2().playing()) && deadTicks < 100) {
        standAt(kInZone);
        run(1);
        ++deadTicks;
    }
    EXPECT_EQ(vorp1().currentFrame(), RoofFigure1::kLiesDead);
    EXPECT_EQ(vorp2().currentFrame(), RoofFigure2::kLiesDead);
    EXPECT_EQ(deadTicks, RoofFigure1::kLiesDead - RoofFigure1::kDead);
    for (const engine::Clip* figure :
         {static_cast<engine::Clip*>(&vorp1()), static_cast<engine::Clip*>(&vorp2())}) {
        const Pose dead = pose(*figure);
        EXPECT_TRUE(dead.lying) << figure->name();
        EXPECT_NEAR(dead.belowFeet, 0, 3) << figure->name() << " lies on the roof, not above or through it";
    }
    EXPECT_NE(splat.currentFrame(), splatBefore) << "the second figure's last frame steps the impact sound";
    ASSERT_TRUE(runUntil([&] { return !track().playing(); }, 400)) << "the line runs to its end";
    ASSERT_TRUE(runUntil([&] { return !head2().playing(); }, 100)) << "and its exchange";
    // Dead, in view, the player in the zone: nothing moves, nothing starts.
    const int head2Frame = head2().currentFrame();
    for (int t = 0; t < 400; ++t) {
        standAt(kInZone);
        run(1);
    }
    EXPECT_EQ(vorp1().currentFrame(), RoofFigure1::kLiesDead);
    EXPECT_EQ(vorp2().currentFrame(), RoofFigure2::kLiesDead);
    EXPECT_EQ(head2().currentFrame(), head2Frame);
    EXPECT_FALSE(track().playing());
    // The first figure's frame 1 run again while the deed is done: straight back to lying dead.
    vorp1().gotoAndStop(1);
    EXPECT_EQ(vorp1().currentFrame(), RoofFigure1::kLiesDead);
    EXPECT_FALSE(vorp1().playing());
    // The credits: the deed cleared, both sent to frame 1; the section plays them and they talk again.
    root().donehitmen = 0;
    vorp1().gotoAndStop(1);
    vorp2().gotoAndStop(1);
    EXPECT_EQ(vorp1().dying, 0);
    EXPECT_EQ(vorp2().dying, 0);
    goFarAway();
    run(90); // off screen and back: the section plays them again when they come into view
    const Heard h = hearExchange([](int) { return kInZone; });
    EXPECT_TRUE(h.ended);
    EXPECT_EQ(h.line, "talk2") << "the head goes on with the next exchange";
}

TEST_F(RoofPair, TheirDialogueIsLevelledAndPannedByThePlayersSide) {
    engine::Clip& holder = *world().child("goblintrendlessound");
    struct Case {
        double dx; ///< the player's offset from the holder
        double pan;
    };
    for (const Case c : {Case{-60, 0.6}, Case{-150, 1}, Case{40, -0.4}, Case{170, -1}, Case{0, 0}}) {
        standAt(holder.x() + c.dx);
        run(30);
        const double dy = std::abs(body().y() - holder.y());
        EXPECT_NEAR(track().soundPan(), c.pan, 1e-9) << "dx " << c.dx;
        EXPECT_NEAR(track().soundVolume(), std::clamp(100 - (std::abs(c.dx) / 7 + dy / 6), 0.0, 100.0) / 100,
                    1e-9)
            << "dx " << c.dx;
    }
}

} // namespace
