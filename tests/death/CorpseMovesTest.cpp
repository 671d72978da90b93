// The corpse's moves after it lands, in the real town: the street tumbles toward the viewer with their
// wall reversals in screen direction (mirrored slots included), skull rolls and camera framing, the
// final street rests, and the roads off the roof (the push from the last roof rest, the glasses fall,
// the missed edge test) down to the street landing.
#include "TownFixture.h"

#include <cmath>
#include <set>
#include <vector>

namespace deathtest {

namespace {

using game::CorpseBody;
using game::CorpseSlot;

class CorpseMoves : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(town_.ok());
        game::CorpseManager& m = town_.corpses();
        m.angle1can1 = m.angle1can2 = m.angle2can1 = m.angle2can2 = 1;
        town_.root().donespike = town_.root().donehitmen = 1;
        // The perspective index held where the parallax leaves a shifting slot in place.
        town_.world().mainOn = 0;
        town_.world().tracker = CorpseSlot::kTrackerAtRest;
    }

    /// Lays slot `n`'s corpse on rest `rest`, as an old corpse lies there (its rest frame's script runs:
    /// `hold` 0, no release; a random stop's roll may not stop there, so the rest is recorded as the
    /// stop records it), its slot at `slotX`, mirrored or not.
    CorpseBody& lay(int n, int rest, double slotX, bool mirrored) {
        CorpseSlot& s = *town_.corpses().slot(n);
        s.setScaleX(mirrored ? -1 : 1);
        s.setX(slotX);
        s.setVisible(true);
        CorpseBody& b = *s.body();
        b.fromroof = 1;
        b.gotoAndStop(CorpseBody::restFrame(rest));
        b.stop();
        b.vulturestop = rest;
        EXPECT_FALSE(b.playing());
        return b;
    }

    /// The player's body, alive, standing in the street at `x` (the camera follows him there).
    void playerAt(double x, double y = 0) {
        town_.body().setX(x);
        town_.body().setY(y);
    }

    Town town_;
};

/// The street wall the body's box overlaps on screen: -1 `left`, +1 `right`, 0 none.
int wallHit(Town& town, const CorpseBody& b) {
    const engine::Rect box = b.stageBounds();
    if (box.overlaps(town.area("left").stageBounds())) {
        return -1;
    }
    return box.overlaps(town.area("right").stageBounds()) ? 1 : 0;
}

double screenCentre(const engine::Clip& c) {
    const engine::Rect r = c.stageBounds();
    return (r.left + r.right) / 2;
}

/// Where the body's origin lies in the corpse manager's space (world px, whatever the camera does).
double worldX(Town& town, const engine::Clip& c) {
    return town.corpses().stageMatrix().inverse().apply(c.stageMatrix().apply({0, 0})).x;
}

/// Moves the body inside its slot until its box lies `gap` screen px short of the wall on screen side
/// `side` (-1 left, +1 right); a negative gap overlaps the wall by that much.
void placeBeforeWall(Town& town, CorpseBody& b, int side, double gap) {
    const engine::Rect wall = town.area(side < 0 ? "left" : "right").stageBounds();
    const double before = screenCentre(b);
    b.setX(b.x() + 10);
    const double perLocal = (screenCentre(b) - before) / 10; // screen px per px of the body's x
    b.setX(b.x() - 10);
    const engine::Rect box = b.stageBounds();
    const double shift = side < 0 ? (wall.right + gap) - box.left : (wall.left - gap) - box.right;
    b.setX(b.x() + shift / perLocal);
}

struct TumbleCase {
    const char* what;
    int rest;        ///< the street rest the push finds the corpse on
    bool mirrored;   ///< the slot of a death facing left
    double dice2;    ///< below 6: toward lower x
    int wallSide;    ///< the screen side of the wall the corpse starts by
    double gap;      ///< screen px short of it (negative: overlapping it)
    int screenFirst; ///< the screen direction of the first steps: -1 left, +1 right
    bool reverses;   ///< meets the wall ahead and turns back
};

TEST_F(CorpseMoves, ATumbleStepsTowardTheViewerAndTurnsBackOnlyAtTheWallAheadOnScreen) {
    const TumbleCase cases[] = {
        {"unmirrored, lower x, toward the left wall", 5, false, 2, -1, 40, -1, true},
        {"unmirrored, higher x, toward the right wall", 5, false, 8, 1, 40, 1, true},
        {"mirrored, lower x moves right, toward the right wall", 5, true, 2, 1, 40, 1, true},
        {"mirrored, higher x moves left, toward the left wall", 6, true, 8, -1, 40, -1, true},
        {"a draw of exactly 6 is toward higher x", 7, false, 6, 1, 40, 1, true},
        {"unmirrored, away from the left wall it overlaps", 5, false, 8, -1, -10, 1, false},
        {"mirrored, away from the left wall it overlaps", 6, true, 2, -1, -10, 1, false},
        {"second angle, unmirrored, toward the left wall", 13, false, 2, -1, 40, -1, true},
        {"second angle, mirrored, toward the right wall", 14, true, 2, 1, 40, 1, true},
        {"second angle, last tumble, mirrored, toward the left wall", 15, true, 8, -1, 40, -1, true},
        {"a first step already on the wall turns back at once", 13, false, 2, -1, 2, -1, true},
    };
    playerAt(900);
    town_.tick(40);
    for (const TumbleCase& c : cases) {
        SCOPED_TRACE(c.what);
        CorpseBody& b = lay(2, c.rest, c.wallSide < 0 ? 200 : 1500, c.mirrored);
        // Pushed: the first tumble frame draws the step and direction; the case then sets them.
        b.play();
        town_.tick();
        const int first = b.currentFrame();
        ASSERT_EQ(first, CorpseBody::restFrame(c.rest) + 1);
        b.dice = 5;
        b.dice2 = c.dice2;
        placeBeforeWall(town_, b, c.wallSide, c.gap);
        ASSERT_EQ(c.gap < 0, wallHit(town_, b) == c.wallSide);
        const int restAt = CorpseBody::restFrame(c.rest + 1);
        int reversals = 0;
        int screenDirection = 0;
        int firstDirection = 0;
        while (b.playing() && b.currentFrame() < restAt) {
            const double x0 = b.x();
            const double s0 = worldX(town_, b);
            const bool lower = b.dice2 < 6;
            town_.tick();
            const int f = b.currentFrame();
            const double stepped = b.x() - x0;
            const double moved = worldX(town_, b) - s0;
            const bool full = std::abs(std::abs(stepped) - 5) < 1e-9;
            if (std::abs(stepped) > 1e-9) {
                EXPECT_EQ(stepped < 0, lower) << "frame " << f;
                screenDirection = moved < 0 ? -1 : 1;
                firstDirection = firstDirection != 0 ? firstDirection : screenDirection;
            }
            // The wall ahead is the one on the screen side the step moved toward.
            const bool hitAhead = full && wallHit(town_, b) == screenDirection;
            const bool turned = (b.dice2 < 6) != lower;
            if (full) {
                EXPECT_EQ(turned, hitAhead) << "frame " << f << " hit " << wallHit(town_, b);
                if (turned) {
                    EXPECT_EQ(b.dice2, lower ? 10 : 1);
                }
            } else {
                EXPECT_FALSE(turned) << "a slowing or settling frame turned, frame " << f;
            }
            reversals += turned ? 1 : 0;
        }
        EXPECT_EQ(firstDirection, c.screenFirst);
        EXPECT_EQ(reversals > 0, c.reverses);
        if (c.reverses) {
            EXPECT_EQ(screenDirection, -c.screenFirst) << "moves away from the wall after turning";
        }
        EXPECT_FALSE(b.playing());
        EXPECT_EQ(b.currentFrame(), restAt);
        EXPECT_EQ(b.vulturestop, c.rest + 1);
        EXPECT_EQ(town_.corpses().hold, 0);
    }
}

TEST_F(CorpseMoves, ATumbleHoldsTheOthersUntilItsSettleFrameSlowsInFourStepsAndRollsTheSkull) {
    struct Frames {
        int rest;     ///< from
        int fullLast; ///< last full step
        int skullAt;  ///< the skull roll
        double range; ///< dice's range
    };
    const Frames tumbles[] = {{5, 236, 235, 10},  {6, 277, 274, 15},  {7, 315, 315, 15},
                              {13, 547, 550, 10}, {14, 593, 590, 15}, {15, 636, 636, 15}};
    playerAt(900);
    town_.tick(40);
    std::set<bool> skullBranches;
    for (int round = 0; round < 4; ++round) {
        for (const Frames& t : tumbles) {
            SCOPED_TRACE("from rest " + std::to_string(t.rest));
            CorpseBody& b = lay(3, t.rest, 800, round % 2 == 1);
            b.setX(2.5);
            engine::Clip& stages = *b.child("head")->child("head");
            stages.gotoAndStop(round == 3 ? stages.totalFrames() : 1);
            b.play();
            const int restAt = CorpseBody::restFrame(t.rest + 1);
            double dice = -1;
            while (b.playing()) {
                const double x0 = b.x();
                const int stage0 = stages.currentFrame();
                town_.tick();
                const int f = b.currentFrame();
                if (f == CorpseBody::restFrame(t.rest) + 1) {
                    dice = b.dice;
                    EXPECT_GE(dice, 0);
                    EXPECT_LT(dice, t.range);
                }
                const double step = std::abs(b.x() - x0);
                if (f <= t.fullLast) {
                    EXPECT_NEAR(step, dice, 1e-9) << "frame " << f;
                } else if (f <= t.fullLast + 4) {
                    const double divisor[] = {1.5, 2, 2.5, 3};
                    EXPECT_NEAR(step, dice / divisor[f - t.fullLast - 1], 1e-9) << "frame " << f;
                } else {
                    EXPECT_EQ(step, 0) << "frame " << f;
                }
                EXPECT_EQ(town_.corpses().hold, f == restAt - 1 || f == restAt ? 0 : 1) << "frame " << f;
                if (f == t.skullAt) {
                    const bool damaged = b.skulldice > 25;
                    skullBranches.insert(damaged);
                    const int expected = damaged ? std::min(stage0 + 1, stages.totalFrames()) : stage0;
                    EXPECT_EQ(stages.currentFrame(), expected) << "skulldice " << b.skulldice;
                } else {
                    EXPECT_EQ(stages.currentFrame(), stage0) << "frame " << f;
                }
            }
            EXPECT_EQ(b.currentFrame(), restAt);
            EXPECT_EQ(b.vulturestop, t.rest + 1);
        }
    }
    EXPECT_EQ(skullBranches.size(), 2u) << "both sides of the skull roll came up";
}

TEST_F(CorpseMoves, ATumbleFramesTheCameraOnlyWhileThePlayerLiesAtStreetLevel) {
    struct Case {
        double playerY;
        bool framed;
    };
    const Case cases[] = {{0, true}, {-124.5, true}, {-125, false}, {-1820, false}};
    struct Framing {
        int rest;
        double scale;
        double vadjust;
    };
    const Framing framings[] = {{5, 125, 450},  {6, 110, 475},  {7, 100, 500},
                                {13, 125, 450}, {14, 110, 475}, {15, 100, 500}};
    for (const Case& c : cases) {
        for (const Framing& fr : framings) {
            SCOPED_TRACE("player y " + std::to_string(c.playerY) + ", from rest " + std::to_string(fr.rest));
            CorpseBody& b = lay(4, fr.rest, 800, false);
            game::Camera& cam = town_.camera();
            cam.SETSCALE = 77;
            cam.SETVADJUST = 33;
            town_.guts().cinematic = 0;
            // Pushed: the start frame's script runs at once and reads where the player lies.
            town_.body().setY(c.playerY);
            b.gotoAndPlay(CorpseBody::restFrame(fr.rest) + 1);
            EXPECT_EQ(town_.guts().cinematic, c.framed ? 1 : 0);
            EXPECT_EQ(cam.SETSCALE, c.framed ? fr.scale : 77);
            EXPECT_EQ(cam.SETVADJUST, c.framed ? fr.vadjust : 33);
            b.gotoAndStop(1);
        }
    }
}

TEST_F(CorpseMoves, APushLeavesACorpseOnItsLastStreetRestOrOnTheMoveAsItIs) {
    const int cases[] = {8, 16};
    for (int rest : cases) {
        SCOPED_TRACE("rest " + std::to_string(rest));
        CorpseBody& lying = lay(5, rest, 700, false);
        const double x = lying.x();
        // A corpse landing on it pushes it with its own `pusher`.
        CorpseBody& pusher = lay(6, 5, 700, false);
        town_.corpses().hold = 0;
        pusher.megahit();
        EXPECT_FALSE(lying.playing());
        pusher.gotoAndStop(1); // its own push set it tumbling too
        town_.tick(5);
        EXPECT_EQ(lying.currentFrame(), CorpseBody::restFrame(rest));
        EXPECT_EQ(lying.x(), x);
        EXPECT_EQ(lying.vulturestop, rest);
        EXPECT_EQ(town_.corpses().hold, 0);
    }
    // One on the move keeps going where it was.
    CorpseBody& moving = lay(5, 5, 700, false);
    moving.play();
    town_.tick(3);
    const int at = moving.currentFrame();
    lay(6, 5, 700, false).megahit();
    town_.tick();
    EXPECT_EQ(moving.currentFrame(), at + 1);
}

struct OffRoofCase {
    const char* what;
    int rest;         ///< the roof rest the push finds it on
    int doneglasses;  ///< the player has taken the glasses
    double slotShift; ///< slot x beyond the usual roof spot (far right: past the roof's edge area)
    const char* drop; ///< the drop it leaves by, "" when it stays on the roof
    int endRest;
};

TEST_F(CorpseMoves, ADropFramesTheFallWideUnlessTheCameraAlreadyLooksAt150OrLower) {
    struct Case {
        double vadjustBefore;
        bool framed;
    };
    playerAt(900);
    town_.tick(40);
    game::Camera& cam = town_.camera();
    for (const char* drop : {"drop1", "drop2", "drop3", "drop4"}) {
        for (const Case& c : {Case{-149.5, true}, Case{33, true}, Case{-150, false}, Case{-500, false}}) {
            SCOPED_TRACE(std::string(drop) + " from " + std::to_string(c.vadjustBefore));
            CorpseBody& b = lay(3, 4, 800, false);
            town_.guts().cinematic = 0;
            cam.SETSCALE = 123;
            cam.SETVADJUST = c.vadjustBefore;
            b.gotoAndPlay(drop);
            EXPECT_DOUBLE_EQ(cam.SETSCALE, c.framed ? 65 : 123);
            EXPECT_DOUBLE_EQ(cam.SETVADJUST, c.framed ? -10 : c.vadjustBefore);
            EXPECT_EQ(town_.guts().cinematic, c.framed ? 1 : 0);
            b.gotoAndStop(CorpseBody::restFrame(4));
            b.stop();
        }
    }
    town_.guts().cinematic = 0;
}

TEST_F(CorpseMoves, PushedToTheRoofsEdgeACorpseDropsToTheStreetHoldingTheOthersAndNeverReleasesThePlayer) {
    const OffRoofCase cases[] = {
        {"pushed from the last roof rest", 4, 1, 0, "drop2", 5},
        {"pushed from the second angle's last roof rest", 12, 1, 0, "drop4", 13},
        {"rolled on from rest 3, glasses still there: the glasses fall", 3, 0, 0, "drop2", 5},
        {"rolled on from rest 11, glasses still there", 11, 0, 0, "drop4", 13},
        {"rolled on from rest 3, glasses taken: stops on the last roof rest", 3, 1, 0, "", 4},
        {"rolled on from rest 11, glasses taken", 11, 1, 0, "", 12},
        {"rolled on from rest 3 past the roof's edge area", 3, 1, 600, "drop1", 5},
        {"rolled on from rest 11 past the roof's edge area", 11, 0, 600, "drop3", 13},
    };
    for (const OffRoofCase& c : cases) {
        SCOPED_TRACE(c.what);
        town_.root().doneglasses = c.doneglasses;
        playerAt(400, -1100);
        CorpseBody& b = lay(7, c.rest, 500 - 211 + c.slotShift, false);
        b.fromroof = 0;
        // The player waits, parked, for the current death's corpse.
        town_.corpses().deadstop();
        const int gutsFrame = town_.guts().currentFrame();
        ASSERT_EQ(gutsFrame, town_.guts().frameOfLabel("dead1"));
        b.play();
        std::set<int> frames;
        const int dropAt = *c.drop != '\0' ? b.frameOfLabel(c.drop) : -1;
        int ticks = 0;
        while (b.playing() && ticks++ < 400) {
            town_.tick();
            frames.insert(b.currentFrame());
            if (b.playing() && CorpseBody::restOn(b.currentFrame()) == 0) {
                EXPECT_EQ(town_.corpses().hold, 1) << "frame " << b.currentFrame();
            }
        }
        EXPECT_EQ(frames.count(dropAt) == 1, *c.drop != '\0');
        EXPECT_EQ(b.vulturestop, c.endRest);
        EXPECT_EQ(b.currentFrame(), CorpseBody::restFrame(c.endRest));
        EXPECT_EQ(town_.corpses().hold, 0);
        EXPECT_EQ(b.fromroof, *c.drop != '\0' ? 1 : 0);
        // Whatever it did, the player (waiting for the current death's corpse) was not released.
        EXPECT_EQ(town_.guts().currentFrame(), gutsFrame);
        EXPECT_FALSE(town_.guts().playing());
        b.gotoAndStop(1);
        town_.corpses().slot(7)->stopShifter();
    }
}

TEST_F(CorpseMoves, ACorpseAskedToLeaveWhileItMovesGoesAtItsNextRestAndAWaitingOneGoesBeforeItsSlotIsUsed) {
    playerAt(900);
    town_.tick(40);
    struct Case {
        const char* what;
        int rest;     ///< where the push finds it
        int askAfter; ///< ticks into its move when the rotation asks it to leave
        int marksAt;  ///< the rest whose removal frame it waits on
    };
    const Case cases[] = {
        {"asked in its first tumble", 5, 10, 6},
        {"asked on the last frame that holds the others", 13, 34, 14},
        {"asked while it rolls on along the roof", 3, 20, 4},
    };
    town_.root().doneglasses = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CorpseBody& b = lay(8, c.rest, c.rest == 3 ? 500 - 211 : 800, false);
        b.play();
        town_.tick(c.askAfter);
        ASSERT_TRUE(b.playing());
        b.vulturetime();
        EXPECT_TRUE(b.playing()) << "it moves on";
        EXPECT_FALSE(b.marked());
        for (int t = 0; t < 200 && b.playing(); ++t) {
            town_.tick();
        }
        ASSERT_FALSE(b.playing());
        // It came to rest, gave `hold` back, and waits there to be taken once the view is high.
        EXPECT_EQ(b.vulturestop, c.marksAt);
        EXPECT_TRUE(b.marked());
        EXPECT_EQ(b.currentFrame(), CorpseBody::vultureFrame(c.marksAt));
        EXPECT_EQ(town_.corpses().hold, 0);
        EXPECT_TRUE(town_.corpses().slot(8)->visible());
        b.removeNow();
        EXPECT_EQ(b.currentFrame(), 1);
        EXPECT_FALSE(town_.corpses().slot(8)->visible());
    }
    // A corpse still waiting when its slot comes round is reset first, and the new death's corpse in
    // that slot is not touched by the old removal's watch, even once the view is high.
    CorpseSlot& s = *town_.corpses().slot(1);
    CorpseBody& old = lay(1, 5, 800, false);
    old.vulturetime();
    ASSERT_TRUE(old.marked());
    town_.freeFallAt(700, 0, 1, 1);
    town_.corpses().killHim();
    EXPECT_TRUE(s.visible());
    EXPECT_EQ(old.currentLabel(), "angle1missed");
    EXPECT_FALSE(old.marked());
    town_.world().setY(CorpseBody::kViewHigh + 100);
    town_.tick(3);
    EXPECT_TRUE(s.visible());
    EXPECT_TRUE(old.playing());
    EXPECT_GT(old.currentFrame(), old.frameOfLabel("angle1missed"));
    EXPECT_LT(old.currentFrame(), CorpseBody::restFrame(5) + 1);
}

} // namespace
} // namespace deathtest
