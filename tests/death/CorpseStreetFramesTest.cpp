// The street corpse frame by frame in the real town: the parallax divisor each landing and tumble frame
// sets, the frames of the four depth swaps, where the parallax puts the slot for a given scroll, and the
// frame on which a fresh street corpse gives the player back.
#include "TownFixture.h"
#include "death/BloodStage.h"
#include "player/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace deathtest {

namespace {

using game::CorpseBody;
using game::CorpseSlot;

/// The perspective index the tests hold: 20 short of the one at which a shifting slot stands still.
constexpr double kTracker = CorpseSlot::kTrackerAtRest - 20;

class CorpseStreetFrames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(town_.ok());
        town_.plainDeaths();
        town_.world().mainOn = 0; // nothing rewrites the perspective index
        town_.world().tracker = kTracker;
    }

    /// What one tick left behind on the corpse and its slot.
    struct Seen {
        int frame;
        double shiftspeed;
        std::vector<int> swaps; ///< the depth swaps (1 to 4) whose flag went to 1 on this tick
        bool depthMoved;
        double slotX;
        double startx;
        bool released;
        std::vector<int> splats; ///< the impact clips (1 to 5) that stepped on this tick
        std::vector<int> pushed; ///< the other slots whose corpse started to play on this tick
        double dicehead;
        int head;
    };

    /// Runs `start` and then ticks until the body stops on `until` (at most `limit` ticks), keeping
    /// the state that `start` and each tick left.
    /// `each` (if given) runs before every tick after the first.
    std::vector<Seen> follow(CorpseSlot& s, int until, const std::function<void()>& start,
                             const std::function<void()>& each = {}, int limit = 600) {
        CorpseBody& b = *s.body();
        std::vector<Seen> seen;
        for (int t = 0; t < limit && (t == 0 || !(b.currentFrame() == until && !b.playing())); ++t) {
            std::vector<int> before;
            for (int k = 1; k <= 4; ++k) {
                before.push_back(b.swapDone(k));
            }
            const int depth = depthOf(s);
            std::array<int, 6> splats{};
            for (int n = 1; n <= 5; ++n) {
                splats[std::size_t(n)] = splat(n).currentFrame();
            }
            std::array<bool, game::CorpseManager::kSlots + 1> played{};
            for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
                played[std::size_t(n)] = town_.corpses().slot(n)->body()->playing();
            }
            if (t == 0) {
                start();
            } else {
                if (each) {
                    each();
                }
                town_.tick();
            }
            Seen now{b.currentFrame(),
                     b.shiftspeed,
                     {},
                     depthOf(s) != depth,
                     s.x(),
                     s.startx,
                     town_.guts().playing(),
                     {},
                     {},
                     b.dicehead,
                     b.child("head")->currentFrame()};
            for (int k = 1; k <= 4; ++k) {
                if (before[std::size_t(k - 1)] == 0 && b.swapDone(k) == 1) {
                    now.swaps.push_back(k);
                }
            }
            for (int n = 1; n <= 5; ++n) {
                if (splat(n).currentFrame() != splats[std::size_t(n)]) {
                    now.splats.push_back(n);
                }
            }
            for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
                if (town_.corpses().slot(n) != &s && !played[std::size_t(n)] &&
                    town_.corpses().slot(n)->body()->playing()) {
                    now.pushed.push_back(n);
                }
            }
            seen.push_back(now);
        }
        return seen;
    }

    engine::Clip& splat(int n) const {
        return *town_.root().child("soundbank")->child("splat" + std::to_string(n));
    }

    Town town_;
};

struct LandingCase {
    const char* what;
    double x;
    int facing;
    int angle;
    int first; ///< the landing's first frame
    int rest;  ///< its rest frame, where the player is given back
    int splatAt;
    int headAt; ///< the head's roll
};

TEST_F(CorpseStreetFrames,
       AStreetLandingRampsTheParallaxFrom15To9SwapsDepthOnItsFirstFrameAndReleasesOnItsRest) {
    const LandingCase cases[] = {
        {"first angle: released 30 frames after the landing begins", 900, 1, 1, 169, 199, 175, 174},
        {"second angle: released 28 frames after the landing begins", 1100, -1, 2, 490, 518, 493, 493},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.what);
        town_.settle();
        town_.tick(80);
        town_.freeFallAt(c.x, 0, c.facing, c.angle);
        CorpseSlot* s = town_.corpses().YO.get();
        ASSERT_NE(s, nullptr);
        CorpseBody& b = *s->body();
        ASSERT_EQ(b.shifting, 0);
        // The death lands the corpse on the street at once: its first landing frame runs in the kill.
        const std::vector<Seen> seen = follow(*s, c.rest, [&] { town_.corpses().killHim(); });
        const double placedAt = seen.front().startx;
        ASSERT_FALSE(seen.empty());
        ASSERT_EQ(seen.back().frame, c.rest);
        int landedAt = -1;
        int releasedAt = -1;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const Seen& now = seen[i];
            if (now.frame < c.first) {
                ADD_FAILURE() << "the kill left the corpse on frame " << now.frame;
                continue;
            }
            landedAt = landedAt < 0 ? int(i) : landedAt;
            releasedAt = releasedAt < 0 && now.released ? int(i) : releasedAt;
            // A fresh corpse's street impact is always the bank's third splat, wherever it lies.
            EXPECT_EQ(now.splats, now.frame == c.splatAt ? std::vector<int>{3} : std::vector<int>{})
                << "frame " << now.frame;
            const int step = now.frame - c.first; // 15, 14, ... 9, then 9 to the rest
            EXPECT_DOUBLE_EQ(now.shiftspeed, step < 6 ? 15 - step : 9) << "frame " << now.frame;
            if (now.frame == c.first) {
                EXPECT_EQ(now.swaps, std::vector<int>{1});
                EXPECT_TRUE(now.depthMoved);
            } else {
                EXPECT_TRUE(now.swaps.empty()) << "frame " << now.frame;
                EXPECT_FALSE(now.depthMoved) << "frame " << now.frame;
            }
            EXPECT_DOUBLE_EQ(now.startx, placedAt) << "frame " << now.frame;
            // One roll of the head, on its frame, kept to the rest.
            if (now.frame >= c.headAt) {
                const Seen& rolled = *std::find_if(seen.begin(), seen.end(),
                                                   [&](const Seen& x) { return x.frame == c.headAt; });
                EXPECT_EQ(now.dicehead, rolled.dicehead) << "frame " << now.frame;
                EXPECT_EQ(now.head, rolled.head) << "frame " << now.frame;
                EXPECT_EQ(rolled.head, std::max(1, int(std::ceil(rolled.dicehead / 10))));
            } else if (i > 0) {
                EXPECT_EQ(now.dicehead, seen[i - 1].dicehead) << "rolled early, frame " << now.frame;
            }
            // Once the divisor holds still at 9, the slot stands (120 - tracker) / 0.9 left of startx.
            if (step > 6) {
                EXPECT_NEAR(now.slotX, placedAt - 20 / 0.9, 1e-9) << "frame " << now.frame;
            }
        }
        ASSERT_GE(landedAt, 0);
        ASSERT_GE(releasedAt, 0) << "never released";
        EXPECT_EQ(seen[std::size_t(releasedAt)].frame, c.rest);
        EXPECT_EQ(releasedAt - landedAt, c.rest - c.first);
        EXPECT_EQ(b.shifting, 1);
        EXPECT_TRUE(s->shifterRunning());
    }
}

/// The frames on which a street landing hurts the corpse and stains the roads.
struct ImpactCase {
    const char* what;
    double x;
    int facing;
    int angle;
    int first;    ///< the landing's first frame
    int rest;     ///< its rest frame
    int impact;   ///< road 1's blood and the limbs lying
    int damageAt; ///< the head's next damage stage
    int blood2At; ///< road 4's second blood of a corpse off the roof
};

const ImpactCase kImpacts[] = {
    {"first angle", 900, 1, 1, 169, 199, 175, 177, 181},
    {"second angle", 1000, -1, 2, 490, 518, 494, 496, 500},
};

/// The frames of the nine limb clips (one value when they move together).
std::set<int> limbFrames(const CorpseBody& b) {
    std::set<int> out;
    for (const char* limb :
         {"hand1", "hand2", "arm1", "arm2", "forearm1", "forearm2", "foot1", "foot2", "chest"}) {
        const engine::Clip* c = b.child(limb);
        out.insert(c != nullptr ? c->currentFrame() : 0);
    }
    return out;
}

/// The head's damage stage clip (the shown variant's own child).
const engine::Clip* headStage(const CorpseBody& b) {
    const engine::Clip* head = b.child("head");
    return head != nullptr ? head->child("head") : nullptr;
}

/// Moves slot `s` so that its body lies on road 4's first zone, and puts road 4's splats back at rest,
/// so that the next tick's blood there shows.
void keepOnRoad4(CorpseSlot& s, game::BloodContainer& road4) {
    const engine::Rect zone = road4.zone(1)->stageBounds();
    const engine::Rect box = s.body()->stageBounds();
    const engine::Rect slotBox = s.stageBounds();
    const double perPx = (slotBox.right - slotBox.left) / s.width();
    s.setX(s.x() + ((zone.left + zone.right) / 2 - (box.left + box.right) / 2) / perPx);
    s.setY(s.y() + ((zone.top + zone.bottom) / 2 - (box.top + box.bottom) / 2) / perPx);
    for (int n = 1; n <= 3; ++n) {
        road4.splat(n)->gotoAndStop(1);
    }
}

/// True while one of road 4's splats plays.
bool road4Bleeds(game::BloodContainer& road4) {
    for (int n = 1; n <= 3; ++n) {
        if (road4.splat(n)->playing()) {
            return true;
        }
    }
    return false;
}

TEST_F(CorpseStreetFrames, AFreshStreetLandingBleedsOnRoad1AndLaysTheLimbsOnItsImpactAndHurtsTheHeadOnce) {
    for (const ImpactCase& c : kImpacts) {
        SCOPED_TRACE(c.what);
        town_.settle();
        town_.tick(80);
        town_.freeFallAt(c.x, 0, c.facing, c.angle);
        CorpseSlot* s = town_.corpses().YO.get();
        ASSERT_NE(s, nullptr);
        CorpseBody& b = *s->body();
        auto* road1 = dynamic_cast<game::BloodContainer*>(town_.root().newbender1.get());
        ASSERT_NE(road1, nullptr);
        town_.corpses().killHim();
        ASSERT_EQ(b.currentFrame(), c.first);
        // The head's variant is chosen during the landing, and each variant has its own stage clip.
        const engine::Clip* stage = headStage(b);
        int stageBefore = stage != nullptr ? stage->currentFrame() : 0;
        const engine::Clip* head = b.child("head");
        int headBefore = head->currentFrame();
        int bledAt = 0;
        for (int t = 0; t < 60 && b.currentFrame() < c.rest; ++t) {
            const bool road1Before = road1->splat(1)->playing();
            town_.tick();
            const int frame = b.currentFrame();
            EXPECT_EQ(limbFrames(b), std::set<int>{frame >= c.impact ? 1 : 2}) << "frame " << frame;
            stage = headStage(b);
            ASSERT_NE(stage, nullptr) << "frame " << frame;
            if (head->currentFrame() == headBefore) {
                EXPECT_EQ(stage->currentFrame(), stageBefore + (frame == c.damageAt ? 1 : 0))
                    << "frame " << frame;
            } else {
                EXPECT_LT(frame, c.damageAt) << "the head changed after its damage";
            }
            stageBefore = stage->currentFrame();
            headBefore = head->currentFrame();
            if (bledAt == 0 && !road1Before && road1->splat(1)->playing()) {
                bledAt = frame;
            }
        }
        ASSERT_EQ(b.currentFrame(), c.rest);
        EXPECT_EQ(bledAt, c.impact);
        EXPECT_EQ(stageBefore, 2) << "one damage stage on from the first";
    }
}

TEST_F(CorpseStreetFrames, ACorpseOffTheRoofBleedsOnRoad4OnItsLandingsDamageFrameAndFourFramesLater) {
    town_.body().setX(900);
    town_.tick(40);
    auto* road4 = dynamic_cast<game::BloodContainer*>(town_.root().newbender4.get());
    ASSERT_NE(road4, nullptr);
    for (const ImpactCase& c : kImpacts) {
        SCOPED_TRACE(c.what);
        CorpseSlot& s = *town_.corpses().slot(2);
        s.setScaleX(1);
        s.setX(800);
        s.setY(0);
        s.setVisible(true);
        CorpseBody& b = *s.body();
        b.fromroof = 1;
        b.gotoAndStop(c.first);
        const engine::Clip* stage = headStage(b);
        ASSERT_NE(stage, nullptr);
        int stageBefore = stage->currentFrame();
        std::vector<int> bled;
        b.play();
        for (int t = 0; t < 60 && b.currentFrame() < c.rest; ++t) {
            keepOnRoad4(s, *road4);
            town_.tick();
            const int frame = b.currentFrame();
            EXPECT_EQ(stage->currentFrame(), stageBefore + (frame == c.damageAt ? 1 : 0))
                << "frame " << frame;
            stageBefore = stage->currentFrame();
            if (frame >= c.impact) {
                EXPECT_EQ(limbFrames(b), std::set<int>{1}) << "frame " << frame;
            }
            if (road4Bleeds(*road4)) {
                bled.push_back(frame);
            }
        }
        ASSERT_EQ(b.currentFrame(), c.rest);
        EXPECT_EQ(bled, (std::vector<int>{c.damageAt, c.blood2At}));
        b.stop();
    }
}

struct TumbleCase {
    int rest;                         ///< the street rest the push finds the corpse on
    double arriving;                  ///< `shiftspeed` as that rest left it
    int swapAt;                       ///< the frame of the depth swap
    int swap;                         ///< which of the four
    std::map<int, double> shiftspeed; ///< frame: the value it sets
};

TEST_F(CorpseStreetFrames, EachTumbleStepsTheParallaxDivisorOnItsFramesAndSwapsDepthOnTheFirstOfThem) {
    const TumbleCase cases[] = {
        {5, 9, 211, 2, {{211, 8.5}, {212, 8}, {213, 7.5}, {214, 7}}},
        {6, 7, 263, 3, {{263, 6.5}, {264, 6}, {265, 5.5}, {266, 5}, {267, 4.5}}},
        {7, 4.5, 297, 4, {{297, 4}, {298, 3.5}}},
        {13, 9, 526, 2, {{526, 8.5}, {527, 8}, {528, 7.5}, {529, 7}}},
        {14, 7, 579, 3, {{579, 6.5}, {580, 6}, {581, 5.5}, {582, 5}, {583, 4.5}}},
        {15, 4.5, 618, 4, {{618, 4}, {619, 3.5}}},
    };
    town_.body().setX(900);
    town_.tick(40);
    for (const TumbleCase& c : cases) {
        SCOPED_TRACE("from rest " + std::to_string(c.rest));
        CorpseSlot& s = *town_.corpses().slot(2);
        s.setScaleX(1);
        s.setX(800);
        s.setVisible(true);
        CorpseBody& b = *s.body();
        b.fromroof = 1;
        b.gotoAndStop(CorpseBody::restFrame(c.rest));
        b.stop();
        b.shiftspeed = c.arriving;
        for (int k = 1; k <= 4; ++k) {
            b.swapDone(k) = 0;
        }
        const std::vector<Seen> seen = follow(s, CorpseBody::restFrame(c.rest + 1), [&] {
            b.play();
            town_.tick();
        });
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().frame, CorpseBody::restFrame(c.rest + 1));
        double expected = c.arriving;
        int swaps = 0;
        for (const Seen& now : seen) {
            if (auto set = c.shiftspeed.find(now.frame); set != c.shiftspeed.end()) {
                expected = set->second;
            }
            EXPECT_DOUBLE_EQ(now.shiftspeed, expected) << "frame " << now.frame;
            if (now.frame == c.swapAt) {
                EXPECT_EQ(now.swaps, std::vector<int>{c.swap});
                EXPECT_TRUE(now.depthMoved);
                ++swaps;
            } else {
                EXPECT_TRUE(now.swaps.empty()) << "frame " << now.frame;
                EXPECT_FALSE(now.depthMoved) << "frame " << now.frame;
            }
        }
        EXPECT_EQ(swaps, 1);
        EXPECT_DOUBLE_EQ(b.shiftspeed, c.shiftspeed.rbegin()->second);
    }
}

TEST_F(CorpseStreetFrames, EachTumbleSplatsOnItsFrameAndTheFirstTwoPushACorpseItLiesOn) {
    struct Case {
        int rest;
        int splatAt;
        int pushAt; ///< 0: the last tumble pushes nothing
    };
    const Case cases[] = {{5, 231, 232},  {6, 272, 273},  {7, 314, 0},
                          {13, 546, 547}, {14, 588, 589}, {15, 635, 0}};
    town_.body().setX(900);
    town_.tick(40);
    for (const Case& c : cases) {
        SCOPED_TRACE("from rest " + std::to_string(c.rest));
        // The tumbling corpse and an old one lying in the same place, on a rest that a push resumes.
        std::vector<CorpseBody*> bodies;
        for (int n : {2, 9}) {
            CorpseSlot& s = *town_.corpses().slot(n);
            s.setScaleX(1);
            s.setX(800);
            s.setY(0);
            s.setVisible(true);
            CorpseBody& b = *s.body();
            b.fromroof = 1;
            b.setX(2.5);
            b.gotoAndStop(CorpseBody::restFrame(n == 2 ? c.rest : 13));
            b.stop();
            bodies.push_back(&b);
        }
        // Both kept on the screen's middle sound zone, where an impact is heard, as the camera moves.
        auto onScreen = [&] {
            const engine::Rect zone = town_.root().child("soundzone3")->stageBounds();
            const engine::Rect box = bodies[0]->child("soundblock")->stageBounds();
            const double perPx = (box.right - box.left) / 40;
            for (int n : {2, 9}) {
                CorpseSlot& s = *town_.corpses().slot(n);
                s.setX(s.x() + ((zone.left + zone.right) / 2 - (box.left + box.right) / 2) / perPx);
                s.setY(s.y() + ((zone.top + zone.bottom) / 2 - (box.top + box.bottom) / 2) / perPx);
            }
        };
        onScreen();
        CorpseBody& b = *bodies[0];
        const int restAt = CorpseBody::restFrame(c.rest + 1);
        const std::vector<Seen> seen = follow(
            *town_.corpses().slot(2), restAt,
            [&] {
                b.play();
                town_.tick();
                b.dice = 0; // tumbles in place, over the old corpse
            },
            onScreen);
        std::vector<int> splats;
        std::vector<int> pushes;
        for (const Seen& now : seen) {
            if (!now.splats.empty()) {
                splats.push_back(now.frame);
            }
            if (!now.pushed.empty()) {
                EXPECT_EQ(now.pushed, std::vector<int>{9});
                pushes.push_back(now.frame);
            }
        }
        EXPECT_EQ(splats, std::vector<int>{c.splatAt});
        EXPECT_EQ(pushes, c.pushAt != 0 ? std::vector<int>{c.pushAt} : std::vector<int>{});
        bodies[1]->stop();
    }
}

TEST_F(CorpseStreetFrames, EachTumbleBleedsOnTheRoadsOnItsBloodFrameAndAgainOnItsRest) {
    struct Case {
        int rest;
        int bloodAt;
    };
    const Case cases[] = {{5, 232}, {6, 273}, {7, 315}, {13, 547}, {14, 589}, {15, 636}};
    town_.body().setX(900);
    town_.tick(40);
    auto* road4 = dynamic_cast<game::BloodContainer*>(town_.root().newbender4.get());
    ASSERT_NE(road4, nullptr);
    CorpseSlot& s = *town_.corpses().slot(2);
    CorpseBody& b = *s.body();
    for (const Case& c : cases) {
        SCOPED_TRACE("from rest " + std::to_string(c.rest));
        s.setScaleX(1);
        s.setX(800);
        s.setY(0);
        s.setVisible(true);
        b.fromroof = 1;
        b.gotoAndStop(CorpseBody::restFrame(c.rest));
        b.stop();
        b.play();
        const int restAt = CorpseBody::restFrame(c.rest + 1);
        std::vector<int> bled;
        for (int t = 0; t < 80 && b.currentFrame() != restAt; ++t) {
            keepOnRoad4(s, *road4);
            town_.tick();
            if (t == 0) {
                b.dice = 0; // tumbles in place
            }
            if (road4Bleeds(*road4)) {
                bled.push_back(b.currentFrame());
            }
        }
        ASSERT_EQ(b.currentFrame(), restAt);
        EXPECT_EQ(bled, (std::vector<int>{c.bloodAt, restAt}));
        b.stop();
    }
}

TEST_F(CorpseStreetFrames, EachTumbleTakesItsFullStepsAndThenFourSlowingOnes) {
    struct Case {
        int rest;
        int first;    ///< the tumble's first frame, its first full step
        int fullLast; ///< its last full step
    };
    const Case cases[] = {{5, 200, 236},  {6, 244, 277},  {7, 285, 315},
                          {13, 519, 547}, {14, 555, 593}, {15, 601, 636}};
    town_.body().setX(900);
    town_.tick(40);
    CorpseSlot& s = *town_.corpses().slot(2);
    CorpseBody& b = *s.body();
    const double slowing = 1 / 1.5 + 1 / 2.0 + 1 / 2.5 + 1 / 3.0;
    for (const Case& c : cases) {
        SCOPED_TRACE("from rest " + std::to_string(c.rest));
        s.setScaleX(1);
        s.setX(800);
        s.setY(0);
        s.setVisible(true);
        b.fromroof = 1;
        b.gotoAndStop(CorpseBody::restFrame(c.rest));
        b.stop();
        b.play();
        town_.tick();
        ASSERT_EQ(b.currentFrame(), c.first);
        // From the second step on: one unit toward higher x per full step.
        b.dice = 1;
        b.dice2 = 9;
        const double from = b.x();
        ASSERT_TRUE(
            town_.runUntil([&] { return b.currentFrame() == CorpseBody::restFrame(c.rest + 1); }, 80));
        EXPECT_NEAR(b.x() - from, (c.fullLast - c.first) + slowing, 1e-9);
        b.stop();
    }
}

TEST_F(CorpseStreetFrames, EachTumbleDrawsItsStepBelowItsRange) {
    struct Case {
        int rest;
        double range;
    };
    town_.body().setX(900);
    town_.tick(40);
    CorpseSlot& s = *town_.corpses().slot(2);
    s.setX(800);
    s.setVisible(true);
    CorpseBody& b = *s.body();
    for (const Case& c : {Case{5, 10}, Case{6, 15}, Case{7, 15}, Case{13, 10}, Case{14, 15}, Case{15, 15}}) {
        SCOPED_TRACE("from rest " + std::to_string(c.rest));
        double highest = 0;
        for (int round = 0; round < 40; ++round) {
            b.fromroof = 1;
            b.gotoAndStop(CorpseBody::restFrame(c.rest));
            b.stop();
            b.play();
            town_.tick();
            ASSERT_EQ(b.currentFrame(), CorpseBody::restFrame(c.rest) + 1);
            EXPECT_GE(b.dice, 0);
            highest = std::max(highest, b.dice);
        }
        EXPECT_LT(highest, c.range);
        EXPECT_GT(highest, 0.9 * c.range) << "forty draws reach the top tenth of the range";
    }
    b.stop();
}

TEST_F(CorpseStreetFrames, TheParallaxMovesTheSlotByTheScrollDividedByATenthOfTheDivisor) {
    struct Case {
        double tracker;
        double shiftspeed;
        double offset; ///< slot x minus startx
    };
    const Case cases[] = {
        {120, 4, 0}, {100, 4, -50}, {100, 10, -20}, {140, 8, 25}, {60, 15, -40}, {90, 3.5, -30 / 0.35},
    };
    CorpseSlot& s = *town_.corpses().slot(4);
    s.setX(640);
    s.startShifter();
    ASSERT_DOUBLE_EQ(s.startx, 640);
    for (const Case& c : cases) {
        SCOPED_TRACE("tracker " + std::to_string(c.tracker) + ", shiftspeed " + std::to_string(c.shiftspeed));
        town_.world().tracker = c.tracker;
        s.body()->shiftspeed = c.shiftspeed;
        town_.tick();
        EXPECT_NEAR(s.x() - 640, c.offset, 1e-9);
        EXPECT_DOUBLE_EQ(s.startx, 640) << "the parallax keeps its start";
    }
    s.stopShifter();
}

TEST_F(CorpseStreetFrames, AFreshCorpsesHeadIsTheFirstOfTheTenBandsOfTenItsRollFallsIn) {
    CorpseSlot& s = *town_.corpses().slot(6);
    s.setVisible(true);
    CorpseBody& b = *s.body();
    const engine::Clip& head = *b.child("head");
    std::array<int, 11> chosen{};
    for (int round = 0; round < 300; ++round) {
        // The frame before a fresh street corpse's head choice.
        b.fromroof = 0;
        b.gotoAndStop(173);
        b.play();
        town_.tick();
        ASSERT_EQ(b.currentFrame(), 174);
        b.stop();
        ASSERT_GE(b.dicehead, 0);
        ASSERT_LT(b.dicehead, 100);
        int band = 1;
        while (b.dicehead > 10 * band) {
            ++band;
        }
        EXPECT_EQ(head.currentFrame(), band) << "roll " << b.dicehead;
        ++chosen[std::size_t(head.currentFrame())];
    }
    for (int band = 1; band <= 10; ++band) {
        EXPECT_GT(chosen[std::size_t(band)], 0) << "head " << band << " never came up";
    }
}

TEST_F(CorpseStreetFrames, ACorpseAskedToLeaveWaitsWhileTheViewIsBelow1700AndGoesAt1700) {
    CorpseSlot& s = *town_.corpses().slot(7);
    s.setVisible(true);
    CorpseBody& b = *s.body();
    b.gotoAndStop(CorpseBody::restFrame(5));
    b.stop();
    b.vulturestop = 5;
    b.vulturetime();
    ASSERT_TRUE(b.marked());
    for (const double y : {0.0, 1000.0, 1699.5, 1699.99}) {
        town_.world().setY(y);
        b.vultureWatch();
        EXPECT_TRUE(b.marked()) << "went with the view at " << y;
    }
    town_.world().setY(1700);
    b.vultureWatch();
    EXPECT_FALSE(b.marked());
}

} // namespace

} // namespace deathtest
