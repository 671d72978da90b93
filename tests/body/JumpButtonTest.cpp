/*
 * Checks what a touch on the jump button starts, given the jump permission, the move state, the
 * held direction and a pending turn. The table test writes that state straight into the clips,
 * begins one touch and reads the results without running a frame, so the whole decision has to
 * happen inside the touch. The touch tests then cover holding, releasing and sliding, where a jump
 * must come from a new touch begin and from nothing else.
 */
#include "ControlFixture.h"
#include "body/ButtonCluster.h"

namespace {

using game::JumpState;
using game::MoveState;

using controltest::ControlFixture;

// One press: the state before it, then the expected label, freeze, facing and turn flags after it.
struct JumpCase {
    const char* what;
    int jumpstate;
    char held; ///< 'L', 'R' or '-'
    int movestate;
    int facingBefore;
    int turningleft;
    int turningright;
    int nojump;
    // Rows start with 0 or 1 because a running leap keeps this value, while the hop and the
    // standing jump set it to 1.
    int dontmoofBefore;
    const char* label; ///< "" when no jump starts
    int dontmoofAfter;
    int facingAfter;
    int turningleftAfter;
    int turningrightAfter;
};

// The order of the checks matters where conditions overlap. Standing with left held while stopping
// gives "jump2", but without a direction it gives "jump1" and keeps the pending turn. Finishing a
// turn means that the facing flips at once and the flag clears: facing 1 with `turningright` 1
// ends as facing 2 with 0.
const JumpCase kCases[] = {
    {"a hop with a direction held finishes a turn to the right", JumpState::Standing, 'R', MoveState::Idle, 1,
     0, 1, 0, 0, "jump2", 1, 2, 0, 0},
    {"a held direction beats the stopping row", JumpState::Standing, 'L', MoveState::Stopping, 1, 0, 0, 0, 0,
     "jump2", 1, 1, 0, 0},
    {"a standing jump while stopping leaves the turn pending", JumpState::Standing, '-', MoveState::Stopping,
     1, 0, 1, 0, 0, "jump1", 1, 1, 0, 1},
    {"a standing jump finishes a turn to the left", JumpState::Standing, '-', MoveState::TurningFromIdle, 2,
     1, 0, 0, 0, "jump1", 1, 1, 0, 0},
    {"a running leap leaves the freeze as it was (0)", JumpState::Running, '-', MoveState::Running, 2, 0, 0,
     0, 0, "jump3", 0, 2, 0, 0},
    {"a running leap leaves the freeze as it was (1)", JumpState::Running, 'R', MoveState::Running, 1, 0, 1,
     0, 1, "jump3", 1, 2, 0, 0},
    {"nothing starts during the elevator ride", JumpState::Standing, 'R', MoveState::Idle, 1, 0, 1, 1, 0, "",
     0, 1, 0, 1},
    {"nothing starts while airborne", JumpState::None, 'R', MoveState::Airborne, 1, 0, 0, 0, 0, "", 0, 1, 0,
     0},
    {"a permission other than 1 or 3 starts nothing", 2, '-', MoveState::Idle, 1, 1, 0, 0, 0, "", 0, 1, 1, 0},
};

class JumpButtonTest : public ControlFixture, public ::testing::WithParamInterface<JumpCase> {
protected:
    void SetUp() override { start(); }
    // `at()` returns the general clip type, so the cast relies on the clip named "Faction" being a
    // `ButtonCluster`.
    game::ButtonCluster& cluster() { return static_cast<game::ButtonCluster&>(at("Faction")); }
};

TEST_P(JumpButtonTest, PicksTheJumpOfTheFirstRowThatHolds) {
    const JumpCase& c = GetParam();
    guts().jumpstate = c.jumpstate;
    guts().movestate = c.movestate;
    guts().turningleft = c.turningleft;
    guts().turningright = c.turningright;
    guts().NOJUMP = c.nojump;
    facing().gotoAndStop(c.facingBefore);
    // The direction flags are set directly instead of through the pad, so no motor or run starts
    // before the jump is chosen.
    body().leftpressed = c.held == 'L';
    body().rightpressed = c.held == 'R';
    body().DONTMOOF = c.dontmoofBefore;

    touchBegin(1, "Faction.buttJump");

    const std::vector<std::string> expected =
        *c.label ? std::vector<std::string>{c.label} : std::vector<std::string>{};
    EXPECT_EQ(takeLabels(), expected);
    if (*c.label) {
        EXPECT_TRUE(guts().arrivedPlaying);
    }
    EXPECT_EQ(body().DONTMOOF, c.dontmoofAfter);
    EXPECT_EQ(facing().currentFrame(), c.facingAfter);
    EXPECT_EQ(guts().turningleft, c.turningleftAfter);
    EXPECT_EQ(guts().turningright, c.turningrightAfter);
    EXPECT_EQ(cluster().jumpPressed, 1);
    EXPECT_EQ(at("Faction.jumpButt").currentFrame(), 2)
        << "the pressed look shows whether or not a jump started";
}

INSTANTIATE_TEST_SUITE_P(Rows, JumpButtonTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return "case" + std::to_string(row.index); });

class JumpButtonTouchTest : public ControlFixture {
protected:
    void SetUp() override { start(); }
    game::ButtonCluster& cluster() { return static_cast<game::ButtonCluster&>(at("Faction")); }
};

TEST_F(JumpButtonTouchTest, HoldingDoesNotRepeatAndTheReleaseShowsTheReleasedLook) {
    touchBegin(1, "Faction.buttJump");
    tick(5);
    EXPECT_EQ(takeLabels(), std::vector<std::string>{"jump1"});
    touchEnd(1, "Faction.buttJump");
    EXPECT_EQ(cluster().jumpPressed, 0);
    EXPECT_EQ(at("Faction.jumpButt").currentFrame(), 1);
    // The earlier `takeLabels()` emptied the record, so the list checked below holds just what the
    // second touch adds.
    guts().gotoAndStop(1); // the jump is over
    touchBegin(1, "Faction.buttJump");
    EXPECT_EQ(takeLabels(), std::vector<std::string>{"jump1"}) << "each jump needs a new touch begin";
}

// The touch begins on another button of the cluster and moves over. The direction pad differs
// here: sliding onto one of its buttons does press it.
TEST_F(JumpButtonTouchTest, AFingerSlidingOntoTheButtonDoesNotJump) {
    touchBegin(1, "Faction.stance00");
    touchMove(1, "Faction.buttJump");
    EXPECT_TRUE(takeLabels().empty());
    EXPECT_EQ(cluster().jumpPressed, 0);
    // The look is shown by `jumpButt` while `buttJump` takes the touch, so the picture itself must
    // stay out of touch handling.
    EXPECT_FALSE(at("Faction.jumpButt").touchEnabled());
    EXPECT_FALSE(at("Faction.stance04visual").touchEnabled());
}

} // namespace
