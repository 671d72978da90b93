/*
 * Checks zones that act when a sensor of the body overlaps them: two tantrum triggers and one that
 * silences footsteps. A trigger needs contact, the right facing, a living body, a suitable move
 * state and a tantrum not yet played. That last flag lives on the root and is shared, so one
 * trigger firing disarms the other. The final test shows that the two kinds of zone use different
 * sensors.
 */
#include "body/TriggerZone.h"

#include "ControlFixture.h"

namespace {

using game::MoveState;

using controltest::ControlFixture;

// A zone at (0, 0) covers -80..80 x -240..0: the body's core (-20..20 x -100..0) and feet (y -10..10)
// are in it with the body at x 0, out of it at x 500.
struct TantrumCase {
    const char* symbol;
    double bodyX;
    int facing;
    int dead;
    int movestate;
    int played; ///< GameRoot's tantrumplayed before
    bool fires;
};

// The left trigger wants facing 2 and the right one facing 1. Idle, stopping and running fire;
// airborne, hanging and locked do not. The `TurningFromIdle` row is held off by the played flag
// already, so it says nothing about that state.
const TantrumCase kCases[] = {
    {"xtantrumL_43", 0, 2, 0, MoveState::Idle, 0, true},
    {"xtantrumL_43", 0, 2, 0, MoveState::Stopping, 0, true},
    {"xtantrumL_43", 0, 1, 0, MoveState::Idle, 0, false},
    {"xtantrumL_43", 500, 2, 0, MoveState::Idle, 0, false},
    {"xtantrumL_43", 0, 2, 1, MoveState::Idle, 0, false},
    {"xtantrumL_43", 0, 2, 0, MoveState::Airborne, 0, false},
    {"xtantrumL_43", 0, 2, 0, MoveState::Hanging, 0, false},
    {"xtantrumL_43", 0, 2, 0, MoveState::Locked, 0, false},
    {"xtantrumL_43", 0, 2, 0, MoveState::Idle, 1, false},
    {"xtantrumR_44", 0, 1, 0, MoveState::Running, 0, true},
    {"xtantrumR_44", 0, 2, 0, MoveState::Running, 0, false},
    {"xtantrumR_44", 0, 1, 0, MoveState::TurningFromIdle, 1, false},
};

class TantrumTriggerTest : public ControlFixture, public ::testing::WithParamInterface<TantrumCase> {};

TEST_P(TantrumTriggerTest, FiresOnlyWhenAllFiveConditionsHold) {
    const TantrumCase& c = GetParam();
    place(c.symbol, "zone", 0, 0);
    start();
    // The gate is closed on purpose: rows that still fire show that the triggers ignore the
    // tutorial flag.
    world().tutOn = 0; // no area gate
    body().setX(c.bodyX);
    facing().gotoAndStop(c.facing);
    guts().dead = c.dead;
    guts().movestate = c.movestate;
    root().tantrumplayed = c.played;
    tick();
    EXPECT_EQ(takeLabels(), c.fires ? std::vector<std::string>{"tantrum1"} : std::vector<std::string>{});
    EXPECT_EQ(root().tantrumplayed, c.fires ? 1 : c.played);
    EXPECT_FALSE(at("main.zone").visible());
}

INSTANTIATE_TEST_SUITE_P(Members, TantrumTriggerTest, ::testing::ValuesIn(kCases), [](const auto& row) {
    return std::string(row.param.symbol) + "_case" + std::to_string(row.index);
});

class TriggerZoneTest : public ControlFixture {};

// Contact alone is not enough, and the facing is tested on every frame, so turning inside the zone
// fires it.
TEST_F(TriggerZoneTest, TurningToFaceRightInsideTheLeftTriggerFiresItAndDisarmsBoth) {
    place("xtantrumL_43", "left", 0, 0);
    place("xtantrumR_44", "right", 1000, 0);
    start();
    facing().gotoAndStop(1);
    tick(2);
    EXPECT_TRUE(takeLabels().empty());
    facing().gotoAndStop(2);
    tick();
    EXPECT_EQ(takeLabels(), std::vector<std::string>{"tantrum1"});
    guts().gotoAndStop(1);
    // Position and facing now suit the right trigger, so its silence comes from the shared
    // `tantrumplayed` flag.
    body().setX(1000);
    facing().gotoAndStop(1);
    tick(3);
    EXPECT_TRUE(takeLabels().empty());
}

TEST_F(TriggerZoneTest, TheFootSoundZoneSilencesOnlyWhileTheFeetAreInIt) {
    place("zoneturnfootsoundoff_1004", "quiet", 0, 0);
    start();
    body().footsound = 3;
    tick();
    EXPECT_EQ(body().footsound, 0);
    // A fresh value written while the body moves out must survive, since the zone writes 0 on
    // contact and does nothing otherwise.
    body().footsound = 2;
    body().setX(500);
    tick();
    EXPECT_EQ(body().footsound, 2);
}

TEST_F(TriggerZoneTest, TheCoreDecidesForTantrumsAndTheFeetForTheFootSoundZone) {
    // This zone spans y -290..-50, overlapping the core at -100..0 but not the feet at -10..10.
    // The next one spans 5..245, overlapping the feet but not the core.
    place("zoneturnfootsoundoff_1004", "quiet", 0, -50); // over the core, above the feet
    place("xtantrumL_43", "tantrum", 0, 245);            // around the feet, below the core
    start();
    // Facing right meets the tantrum's other condition, so the choice of sensor is what keeps it
    // quiet.
    facing().gotoAndStop(2);
    body().footsound = 4;
    tick(2);
    EXPECT_EQ(body().footsound, 4);
    EXPECT_TRUE(takeLabels().empty());
    EXPECT_EQ(root().tantrumplayed, 0);
}

} // namespace
