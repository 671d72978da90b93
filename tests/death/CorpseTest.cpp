// The corpse manager, its slots, the rotation and the corpse body in the real town.
#include "TownFixture.h"
#include "death/DeathZone.h"
#include "player/SoundBank.h"

#include <algorithm>
#include <array>
#include <vector>

namespace deathtest {

namespace {

using game::CorpseBody;
using game::CorpseManager;
using game::CorpseSlot;

constexpr double kStreetY = 0;
constexpr double kRoofY = -1100;

int slotNumber(const CorpseSlot* s) {
    return s != nullptr ? s->member().number : 0;
}

class Corpses : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(town_.ok());
        // No talking scene unless a test asks for one.
        CorpseManager& m = town_.corpses();
        m.angle1can1 = m.angle1can2 = m.angle2can1 = m.angle2can2 = 1;
        town_.root().donespike = town_.root().donehitmen = 1;
    }

    /// A death on a kill line by `killHim`, the player free-falling at (x, y); returns the slot used.
    CorpseSlot* die(double x, double y, int facing, int angle) {
        town_.freeFallAt(x, y, facing, angle);
        CorpseSlot* used = town_.corpses().YO.get();
        town_.corpses().killHim();
        return used;
    }

    Town town_;
};

struct KillCase {
    const char* what;
    double y;
    int facing;
    int angle;
    int dead;
    int freefalling;
    bool bothLines; ///< the roof line moved onto the street line
    bool dies;
    double slotOffset; ///< slot x minus body x
    double scaleX;
    const char* label;
};

TEST_F(Corpses, TheKillRulePlacesMirrorsAndStartsTheCurrentSlotByLineFacingAndFallAngle) {
    const KillCase cases[] = {
        {"street, facing right, angle 1", kStreetY, 1, 1, 0, 1, false, true, -168, 1, "angle1missed"},
        {"street, facing left, angle 2", kStreetY, -1, 2, 0, 1, false, true, -188, -1, "angle2missed"},
        {"roof, facing right, angle 2", kRoofY, 1, 2, 0, 1, false, true, -211, 1, "angle2"},
        {"roof, facing left, angle 1", kRoofY, -1, 1, 0, 1, false, true, -235, -1, "angle1"},
        {"a hit box on both lines: the street", kStreetY, 1, 1, 0, 1, true, true, -168, 1, "angle1missed"},
        {"a ghost passes the street line", kStreetY, 1, 1, 1, 1, false, false, 0, 0, ""},
        {"a ghost passes the roof line", kRoofY, 1, 1, 1, 1, false, false, 0, 0, ""},
        {"no free fall, street line", kStreetY, 1, 1, 0, 0, false, false, 0, 0, ""},
        {"no free fall, roof line", kRoofY, -1, 2, 0, 0, false, false, 0, 0, ""},
    };
    engine::Clip& roofLine = town_.area("killer");
    const double roofLineY = roofLine.y();
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.what);
        town_.freeFallAt(500, c.y, c.facing, c.angle);
        town_.guts().freefalling = c.freefalling;
        if (c.dead == 1) {
            town_.body().gotoAndStop("dead");
        }
        roofLine.setY(c.bothLines ? town_.area("killerstreet").y() : roofLineY);
        CorpseSlot* current = town_.corpses().YO.get();
        ASSERT_NE(current, nullptr);
        const bool wasShown = current->visible();
        town_.corpses().killHim();
        roofLine.setY(roofLineY);
        if (!c.dies) {
            EXPECT_EQ(current->visible(), wasShown);
            EXPECT_EQ(town_.corpses().YO.get(), current);
            EXPECT_EQ(town_.guts().freefalling, c.freefalling);
            continue;
        }
        EXPECT_TRUE(current->visible());
        EXPECT_DOUBLE_EQ(current->x() - town_.body().x(), c.slotOffset);
        EXPECT_DOUBLE_EQ(current->scaleX(), c.scaleX);
        EXPECT_EQ(current->body()->currentLabel(), c.label);
        EXPECT_TRUE(current->body()->playing());
        // Mirrored or not, the figure lies where the player hit the line.
        const engine::Rect lying = current->body()->child("corpse")->stageBounds();
        const engine::Rect hit = town_.body().coreSensor()->stageBounds();
        EXPECT_NEAR((lying.left + lying.right) / 2, (hit.left + hit.right) / 2, 20);
        // The player parked: a frozen, hidden ghost waiting on the death fade's first frame.
        EXPECT_EQ(town_.guts().dead, 1);
        EXPECT_EQ(town_.guts().freefalling, 0);
        EXPECT_EQ(town_.guts().movestate, game::MoveState::Locked);
        EXPECT_EQ(town_.body().DONTMOOF, 1);
        EXPECT_FALSE(town_.root().facing->visible());
        EXPECT_EQ(town_.guts().currentFrame(), town_.guts().frameOfLabel("dead1"));
        EXPECT_FALSE(town_.guts().playing());
        EXPECT_TRUE(town_.corpses().child("setBody")->playing());
        // Once dead, the next frame finds nothing more to kill.
        town_.corpses().killHim();
        EXPECT_EQ(town_.corpses().YO.get(), current);
        town_.tick(30);
    }
}

TEST_F(Corpses, TwentySevenDeathsUseTheThirteenSlotsInTurnAndTheNextSlotComesTwentyFourOrFiveFramesLater) {
    std::vector<int> used;
    std::vector<int> framesToNext;
    for (int death = 1; death <= 27; ++death) {
        CorpseSlot* s = die(200 + 100 * (death % 13), kStreetY, death % 2 ? 1 : -1, 1 + death % 2);
        used.push_back(slotNumber(s));
        int frames = 0;
        while (town_.corpses().YO.get() == s && frames < 40) {
            town_.tick();
            ++frames;
        }
        framesToNext.push_back(frames);
        town_.tick(3);
    }
    std::vector<int> expected;
    for (int death = 0; death < 27; ++death) {
        expected.push_back(death % 13 + 1);
    }
    EXPECT_EQ(used, expected);
    for (std::size_t i = 0; i < framesToNext.size(); ++i) {
        EXPECT_EQ(framesToNext[i], used[i] == 1 ? 24 : 25) << "death " << i + 1;
    }
}

TEST_F(Corpses, TheNextSlotsOldCorpseLeavesOnlyOnceTheViewIsHighAndItsSlotIsPutBack) {
    CorpseSlot& first = *town_.corpses().slot(1);
    const int depth = depthOf(first);
    const int anchorDepth = depthOf(*town_.corpses().child("swap1a"));
    die(600, kStreetY, 1, 1);
    ASSERT_GT(town_.settle(), 0);
    const int rest = first.body()->vulturestop;
    ASSERT_EQ(rest, 5) << "the first corpse lies on its street landing";
    EXPECT_EQ(first.body()->swap1done, 1);
    EXPECT_NE(depthOf(first), depth);
    for (int death = 2; death <= 13; ++death) {
        die(1200 + 40 * death, kStreetY, 1, 1);
        town_.tick(30);
    }
    // 24 frames after the thirteenth death the rotation asked the first corpse to leave: it waits on the
    // removal frame of its rest while the view is low, still shown and shifting.
    EXPECT_TRUE(first.body()->marked());
    EXPECT_EQ(first.body()->currentFrame(), CorpseBody::vultureFrame(first.body()->vulturestop));
    town_.tick(90);
    EXPECT_LT(town_.world().y(), CorpseBody::kViewHigh);
    EXPECT_TRUE(first.visible());
    EXPECT_TRUE(first.body()->marked());
    // High above the street (the upper street) the view rises past 1700 and the corpse goes.
    town_.standAt(-600, -1820, 1);
    int frames = 0;
    while (first.visible() && frames < 200) {
        town_.tick();
        ++frames;
    }
    EXPECT_GE(town_.world().y(), CorpseBody::kViewHigh);
    EXPECT_FALSE(first.visible());
    EXPECT_EQ(first.body()->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(first.body()->x(), 2.5);
    EXPECT_EQ(first.body()->vulturestop, 0);
    EXPECT_EQ(first.body()->swap1done, 0);
    EXPECT_FALSE(first.shifterRunning());
    EXPECT_EQ(depthOf(first), depth);
    EXPECT_EQ(depthOf(*town_.corpses().child("swap1a")), anchorDepth);
    // The fourteenth death takes slot 1 again, fresh.
    EXPECT_EQ(slotNumber(die(700, kStreetY, -1, 1)), 1);
    EXPECT_EQ(first.body()->currentLabel(), "angle1missed");
}

struct SlowCase {
    const char* zone;
    int frames;
    double from;
    double expected;
};

TEST_F(Corpses, SlowMotionStepsByATenthBetweenOneAndTwo) {
    const SlowCase cases[] = {
        {"zone2", 10, 1, 2}, // slow mower: ten frames up reach 2
        {"zone2", 12, 1, 2}, // and no further
        {"zone6", 10, 2, 1}, // setter: ten frames down reach exactly 1
        {"zone6", 12, 2, 1}, // and no lower
        {"zone4", 10, 2, 1}, // the ledge setters step down too
        {"zone5", 3, 1.5, 1.2},
    };
    for (const SlowCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " for " + std::to_string(c.frames) + " frames");
        auto& zone = dynamic_cast<game::DeathZone&>(town_.area(c.zone));
        const engine::Rect box = zone.parentBounds();
        town_.freeFallAt((box.left + box.right) / 2, (box.top + box.bottom) / 2 + 60, 1, 1);
        town_.body().slowmo = c.from;
        town_.camera().slowmo = c.from;
        for (int i = 0; i < c.frames; ++i) {
            zone.test();
        }
        EXPECT_EQ(town_.body().slowmo, c.expected);
        EXPECT_EQ(town_.camera().slowmo, c.expected);
    }
    // A setter leaves a player who is not free-falling alone; a ledge setter does not.
    auto& setter = dynamic_cast<game::DeathZone&>(town_.area("zone6"));
    town_.guts().freefalling = 0;
    town_.body().slowmo = 2;
    setter.test();
    EXPECT_EQ(town_.body().slowmo, 2);
    auto& ledgeSetter = dynamic_cast<game::DeathZone&>(town_.area("zone5"));
    town_.area("ledge").gotoAndStop(1);
    const engine::Rect box = ledgeSetter.parentBounds();
    town_.body().setX((box.left + box.right) / 2);
    town_.body().setY((box.top + box.bottom) / 2);
    ledgeSetter.test();
    EXPECT_EQ(town_.area("ledge").currentFrame(), 2);
    EXPECT_EQ(town_.area("ledge2").currentFrame(), 2);
    EXPECT_DOUBLE_EQ(town_.body().slowmo, 1.9);
}

TEST_F(Corpses, TheDropZonesFrameTheCameraForTheFreeFallTheSetterAndTheSlowMower) {
    struct Case {
        const char* symbol;
        double scale, vadjust;
    };
    const Case cases[] = {{"zone_deadfreefaller_785", 100, -500},
                          {"zone_deadsetter_787", 125, 550},
                          {"zone_deadslowmower_786", 110, -800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        game::DeathZone* zone = nullptr;
        for (const auto& child : town_.corpses().children()) {
            if (auto* z = dynamic_cast<game::DeathZone*>(child.get());
                z && std::string_view(z->member().symbol) == c.symbol) {
                zone = z;
            }
        }
        ASSERT_NE(zone, nullptr);
        const engine::Rect box = zone->parentBounds();
        town_.freeFallAt((box.left + box.right) / 2, (box.top + box.bottom) / 2 + 60, 1, 1);
        town_.camera().SETSCALE = town_.camera().SETVADJUST = 0;
        zone->test();
        EXPECT_DOUBLE_EQ(town_.camera().SETSCALE, c.scale);
        EXPECT_DOUBLE_EQ(town_.camera().SETVADJUST, c.vadjust);
    }
}

struct LandingCase {
    const char* what;
    double x;
    double y;
    int facing;
    int angle;
    const char* release;
    int rest;
    double playerShift; ///< the corner segments move the hidden player with the corpse
};

TEST_F(Corpses, AFreshCorpseLandsRestsAndGivesThePlayerBackByItsLineAndAngle) {
    const LandingCase cases[] = {
        {"roof, first angle", 500, kRoofY, 1, 1, "dead1", 1, 0},
        {"roof, second angle", 520, kRoofY, -1, 2, "dead2", 9, 0},
        {"street, first angle", 900, kStreetY, 1, 1, "dead1", 5, 0},
        {"street, second angle", 1100, kStreetY, -1, 2, "dead2", 13, 0},
        {"roof corner, first angle: bounced 48 right", 290, kRoofY, 1, 1, "dead1", 1, 48},
        {"roof corner, second angle: bounced 48 right", 290, kRoofY, 1, 2, "dead2", 9, 48},
        {"bounce back, second angle: 99 left, released by the first", 640, kRoofY, 1, 2, "dead1", 1, -99},
        {"bounce back facing left (mirrored): 99 left all the same", 640, kRoofY, -1, 2, "dead1", 1, -99},
        {"roof corner facing left (mirrored): 48 right all the same", 290, kRoofY, -1, 1, "dead1", 1, 48},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.what);
        town_.settle();
        town_.tick(80);
        CorpseSlot* s = die(c.x, c.y, c.facing, c.angle);
        ASSERT_NE(s, nullptr);
        const double killedAt = town_.body().x();
        bool released = false;
        for (int t = 0; t < 900 && !released; ++t) {
            town_.tick();
            released = town_.guts().playing();
        }
        ASSERT_TRUE(released) << s->body()->currentFrame() << " " << s->body()->currentLabel() << " hold "
                              << town_.corpses().hold << " slot " << s->member().number;
        EXPECT_EQ(town_.guts().currentLabel(), c.release);
        EXPECT_TRUE(town_.root().facing->visible());
        EXPECT_FALSE(s->body()->playing());
        EXPECT_EQ(s->body()->vulturestop, c.rest);
        EXPECT_EQ(s->body()->currentFrame(), CorpseBody::restFrame(c.rest));
        EXPECT_DOUBLE_EQ(town_.body().x() - killedAt, c.playerShift);
    }
}

TEST_F(Corpses, ALandingWaitsWhileTheTwoCorpsesItPushedRollOnAndReleasesOnlyOnceBothRest) {
    // Two corpses lie on the roof, on rest 1, where the next one comes down (in slots 3 and 4: the
    // rotation asks slot 2's corpse to leave while this runs).
    const double x = 500;
    for (int n : {3, 4}) {
        CorpseSlot& s = *town_.corpses().slot(n);
        s.setScaleX(1);
        s.setX(x - 211);
        s.setVisible(true);
        s.body()->gotoAndStop(CorpseBody::restFrame(1));
    }
    town_.tick(5);
    CorpseBody& a = *town_.corpses().slot(3)->body();
    CorpseBody& b = *town_.corpses().slot(4)->body();
    ASSERT_EQ(a.vulturestop, 1);
    CorpseSlot* s = die(x, kRoofY, 1, 1);
    ASSERT_EQ(slotNumber(s), 1);
    CorpseBody& landing = *s->body();
    bool bothPushed = false;
    int lastMove = -1;
    int moveTicks = 0;
    int holdTicks = 0;
    int releasedAt = -1;
    for (int t = 0; t < 400 && releasedAt < 0; ++t) {
        town_.tick();
        // Moving: played on past the rest where the push found it (the push itself comes a frame
        // before the first moving frame writes `hold`).
        auto moves = [](const CorpseBody& c) {
            return c.playing() && CorpseBody::restOn(c.currentFrame()) == 0;
        };
        const bool moving = moves(a) || moves(b);
        bothPushed = bothPushed || (a.playing() && b.playing());
        if (moving) {
            lastMove = t;
            holdTicks += town_.corpses().hold;
            ++moveTicks;
            EXPECT_FALSE(town_.guts().playing()) << "released while a pushed corpse moves, tick " << t;
        }
        if (town_.guts().playing()) {
            releasedAt = t;
        }
    }
    EXPECT_TRUE(bothPushed);
    // `hold` is one shared flag: a corpse that comes to rest writes 0 over the 1 of one still moving,
    // and each tumble writes 0 a frame before its rest; the landing samples it on two frames running.
    EXPECT_GT(holdTicks, moveTicks * 9 / 10);
    ASSERT_GE(releasedAt, 0);
    EXPECT_GT(releasedAt, lastMove + 1) << "the landing reads hold on two frames after the last rest";
    EXPECT_EQ(landing.vulturestop, 1);
    for (const CorpseBody* pushed : {&a, &b}) {
        // Each came to rest further on: rest 2, 3 or 4 on the roof, or over the edge onto the street
        // (where the two may push each other on).
        EXPECT_FALSE(pushed->playing());
        EXPECT_GT(pushed->vulturestop, 1);
        EXPECT_LE(pushed->vulturestop, 8);
    }
}

TEST_F(Corpses, ATalkingSceneMarksItsFlagAndEndsOnTheDecisionThatReleasesThePlayer) {
    CorpseManager& m = town_.corpses();
    m.angle1can1 = 0;
    CorpseSlot* s = die(500, kRoofY, 1, 1);
    CorpseBody& body = *s->body();
    while (body.currentFrame() < 5) {
        town_.tick();
    }
    body.candice = 90; // the roll that picks the first scene
    town_.tick();
    EXPECT_EQ(body.currentFrame(), 6);
    EXPECT_EQ(body.child("head")->currentFrame(), 16);
    int t = 0;
    while (!town_.guts().playing() && t < 1200) {
        town_.tick();
        ++t;
        if (body.currentLabel() == std::string_view("angle1can1")) {
            EXPECT_EQ(m.angle1can1, 1);
        }
    }
    EXPECT_EQ(m.angle1can1, 1);
    EXPECT_EQ(town_.guts().currentLabel(), "dead1");
    EXPECT_EQ(body.currentFrame(), body.frameOfLabel("angle1dead"));
    EXPECT_EQ(body.vulturestop, 1);
}

TEST_F(Corpses, TheImpactSoundComesFromTheScreenZoneTheCorpseLiesInTheCentreFirst) {
    struct Case {
        const char* where;
        int zone;     ///< the zone whose box gives the spot
        double along; ///< 0 its left edge, 0.5 its middle, 1 its right edge
        int expected; ///< the impact clip that steps, 0 for none
    };
    const Case cases[] = {
        {"the middle of zone 3", 3, 0.5, 3}, {"over zones 2 and 3", 3, 0, 3},
        {"over zones 1 and 2", 2, 0, 2},     {"over zones 3 and 4", 4, 0, 3},
        {"over zones 4 and 5", 5, 0, 4},     {"the middle of zone 1", 1, 0.5, 1},
        {"the middle of zone 5", 5, 0.5, 5}, {"left of the screen", 1, -2, 0},
    };
    CorpseSlot& s = *town_.corpses().slot(5);
    s.setVisible(true);
    CorpseBody& body = *s.body();
    body.gotoAndStop(20); // a frame of the roof landing without a script of its own
    const engine::Clip& probe = *body.child("soundblock");
    auto& bank = dynamic_cast<game::SoundBank&>(*town_.root().child("soundbank"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const engine::Rect zone = town_.root().child("soundzone" + std::to_string(c.zone))->stageBounds();
        const double target = zone.left + c.along * (zone.right - zone.left);
        const engine::Rect box = probe.stageBounds();
        const double scale = (box.right - box.left) / 40;
        s.setX(s.x() + (target - (box.left + box.right) / 2) / scale);
        s.setY(s.y() + ((zone.top + zone.bottom) / 2 - (box.top + box.bottom) / 2) / scale);
        std::array<int, 6> before{};
        for (int n = 1; n <= 5; ++n) {
            before[std::size_t(n)] = bank.child("splat" + std::to_string(n))->currentFrame();
        }
        body.megasplat();
        int stepped = 0;
        for (int n = 1; n <= 5; ++n) {
            if (bank.child("splat" + std::to_string(n))->currentFrame() != before[std::size_t(n)]) {
                EXPECT_EQ(stepped, 0) << "two impact sounds";
                stepped = n;
            }
        }
        EXPECT_EQ(stepped, c.expected);
        // Wound back, so that every case can step its clip again.
        for (int n = 1; n <= 5; ++n) {
            bank.child("splat" + std::to_string(n))->gotoAndStop(1);
        }
    }
}

TEST(CorpseTimeline, TheLabelsTheCodeJumpsToStandWhereItsScriptsNeedThem) {
    Town town;
    ASSERT_TRUE(town.ok());
    const CorpseBody& b = *town.corpses().slot(1)->body();
    struct Bound {
        const char* label;
        int first;
        int last;
    };
    // Fixed frames, and the frames this timeline chose where the scripts only bound them.
    const Bound bounds[] = {
        {"angle1", 2, 2},
        {"angle1bouncereturn", 13, 20},
        {"angle1hold", 13, 28},
        {"angle1dead", 30, 30},
        {"glassesfall1", 144, 147},
        {"angle1cornerbounce", 150, 150},
        {"angle1missed", 169, 169},
        {"angle1missedhold", 182, 197},
        {"angle2", 326, 326},
        {"angle2hold", 335, 350},
        {"angle2dead", 352, 352},
        {"glassesfall2", 443, 446},
        {"angle2cornerbounce", 449, 449},
        {"angle2cornerbounce2", 470, 470},
        {"angle2missed", 490, 490},
        {"angle2missedhold", 501, 516},
        {"angle1can1", 648, 648},
        {"angle1can2", 892, 892},
        {"angle2can1", 1147, 1147},
        {"angle2can2", 1474, 1474},
        {"drop1", 1570, 1570},
        {"drop2", 1585, 1585},
        {"drop3", 1597, 1597},
        {"drop4", 1612, 1612},
    };
    for (const Bound& bound : bounds) {
        const int at = b.frameOfLabel(bound.label);
        EXPECT_GE(at, bound.first) << bound.label;
        EXPECT_LE(at, bound.last) << bound.label;
    }
    EXPECT_LT(b.frameOfLabel("angle1bouncereturn"), b.frameOfLabel("angle1hold"));
    for (int n = 1; n <= CorpseBody::kRests; ++n) {
        EXPECT_EQ(b.frameOfLabel("vulture" + std::to_string(n)), 1625 + 3 * (n - 1)) << n;
    }
    EXPECT_EQ(b.totalFrames(), CorpseBody::kFrames);
}

} // namespace
} // namespace deathtest
