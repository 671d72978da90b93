/*
 * Checks what a press of the action button does to hotspots under the player's finder, to the
 * elevator and to a ghost at the maiden. Small symbols written as JSON take the place of the
 * game's displays and are placed in the world before the fixture is started. A test then sets the
 * player's state directly, sends a touch, and reads back the labels the player's clip entered, the
 * root's flags and the frames of the displays. Presses are paired with lifts wherever a further
 * press follows. The elevator and rebirth fixtures build on the same helpers and add their own
 * clips.
 */
#include "ControlFixture.h"

namespace {

using game::JumpState;
using game::MoveState;

using controltest::ControlFixture;
using controltest::GutsProbe;

// Hotspots stand on the world's origin (box -60..60 x -200..0), under the finder of the body at x 0;
// a hotspot at x 1000 is out of reach.
class ActionButtonTest : public ControlFixture {
protected:
    // Sets up the displays that deeds move on. One symbol carries all six display names, so it can
    // serve under each of the six instance names, and the board is nested in the arch to give the
    // path main.hohArch.scoreboard.trophies. They stand at x 5000, well away from the body. Call
    // it before ready().
    void hall() {
        stillSymbol(R"({"symbol":"ctlDisplay","frames":10,"layers":[]})");
        stillSymbol(R"({"symbol":"ctlHoh","frames":1,"layers":[
            {"kind":"clip","symbol":"ctlDisplay","name":"statue"},{"kind":"clip","symbol":"ctlDisplay","name":"tarp"},
            {"kind":"clip","symbol":"ctlDisplay","name":"front"},{"kind":"clip","symbol":"ctlDisplay","name":"oyvey"},
            {"kind":"clip","symbol":"ctlDisplay","name":"polaroid"},{"kind":"clip","symbol":"ctlDisplay","name":"plaque"}]})");
        stillSymbol(
            R"({"symbol":"ctlBoard","frames":1,"layers":[{"kind":"clip","symbol":"ctlDisplay","name":"trophies"}]})");
        stillSymbol(
            R"({"symbol":"ctlArch","frames":1,"layers":[{"kind":"clip","symbol":"ctlBoard","name":"scoreboard"}]})");
        for (const char* h : {"hoh3", "hoh4", "hoh5", "hoh6", "hoh8", "hohCan"}) {
            place("ctlHoh", h, 5000, 0);
        }
        place("ctlArch", "hohArch", 5000, 0);
    }
    void press() { touchBegin(1, "Faction.stance00"); }
    void lift() { touchEnd(1, "Faction.stance00"); }
    /// Gives every scene the entry state the animation clip's scenes give themselves.
    void scenesLock() {
        for (const char* scene : {"getglasses", "getmoustache", "getspraycan", "pabst01", "billboard1",
                                  "billboard2", "billboard3", "strave1"}) {
            // The probe runs this when its clip enters the label, so the state changes in the
            // middle of a press, before the next hotspot under the finder is tried.
            guts().onLabel[scene] = [](GutsProbe& g) {
                g.findOn = 0;
                g.jumpstate = 0;
                g.movestate = game::MoveState::Locked;
                g.turningleft = 0;
                g.turningright = 0;
            };
        }
    }
    // Starts the world and then puts the player in the state in which hotspots answer. The clips
    // are placed before this call, and a test that needs another state sets it afterwards.
    void ready() {
        start();
        guts().findOn = 1;
        guts().movestate = game::MoveState::Idle;
    }
    int frameOf(const std::string& path) { return at(path).currentFrame(); }
};

// One row per deed. Facing is a frame of the facing clip, 1 for left and 2 for right, and the flag
// is a pointer to member, so one loop can read a different field of the root for each row.
struct DeedCase {
    const char* hotspot;
    int facing;
    const char* label;
    int game::GameRoot::*flag;
    const char* display;
};

TEST_F(ActionButtonTest, EachDeedIsTakenOnceWithItsDisplayAndTheDeedSteps) {
    const DeedCase cases[] = {
        {"hotspotglasses", 2, "getglasses", &game::GameRoot::doneglasses, "main.hoh3.statue"},
        {"hotspotmoustache", 2, "getmoustache", &game::GameRoot::donemoustache, "main.hoh6.tarp"},
        {"hotspotspraycan", 1, "getspraycan", &game::GameRoot::donespraycan, "main.hohCan.front"},
        {"hotspotstrave", 1, "strave1", &game::GameRoot::donepolaroid, "main.hoh4.polaroid"},
    };
    const char* names[] = {"xglasses", "xmoustache", "xspraycan", "xstrave"};
    hall();
    // All four wait out of reach at x 1000. The loop brings one at a time to x 0 and sends it
    // back, so a press meets a single hotspot.
    for (int i = 0; i < 4; ++i) {
        place(cases[i].hotspot, names[i], 1000, 0);
    }
    ready();
    int steps = 0;
    for (int i = 0; i < 4; ++i) {
        const DeedCase& c = cases[i];
        SCOPED_TRACE(c.hotspot);
        at(std::string("main.") + names[i]).setX(0);
        facing().gotoAndStop(c.facing);
        press();
        lift();
        ++steps;
        EXPECT_EQ(takeLabels(), std::vector<std::string>{c.label});
        EXPECT_EQ(root().*c.flag, 1);
        EXPECT_EQ(frameOf(c.display), 2);
        // Both counters rest on frame 1 and move one frame per deed, whichever deed it is: after
        // the third they stand on frame 4.
        EXPECT_EQ(frameOf("main.hoh8.plaque"), 1 + steps);
        EXPECT_EQ(frameOf("main.hohArch.scoreboard.trophies"), 1 + steps);
        // Takes the player's clip off the scene's label, so the second press comes from outside
        // the scene with the deed already done.
        guts().gotoAndStop(1);
        press(); // a second press after the deed does nothing
        lift();
        EXPECT_TRUE(takeLabels().empty());
        EXPECT_EQ(frameOf("main.hoh8.plaque"), 1 + steps);
        at(std::string("main.") + names[i]).setX(1000);
    }
}

TEST_F(ActionButtonTest, TheBeerCanIsNoDeedAndTakesNoStep) {
    hall();
    place("hotspotpabst01", "xpabst01", 0, 0);
    ready();
    press();
    EXPECT_EQ(takeLabels(), std::vector<std::string>{"pabst01"});
    EXPECT_EQ(root().donepabst01, 1);
    // The plaque is still on its resting frame, although the flag is set and the scene has
    // started.
    EXPECT_EQ(frameOf("main.hoh8.plaque"), 1);
}

// The five rows show the rule: the player must be idle and not turning left, and must either face
// right or be turning right. Facing 1 with turningright 1 takes the moustache and ends on facing
// 2, while facing 2 with turningleft 1 is refused.
TEST_F(ActionButtonTest, TheMoustacheNeedsIdleAndFacingOrTurningRight) {
    struct Case {
        int facing, turningleft, turningright, movestate;
        bool takes;
    };
    place("hotspotmoustache", "xmoustache", 0, 0);
    ready();
    for (const Case& c : {Case{2, 0, 0, MoveState::Idle, true}, Case{1, 0, 1, MoveState::Idle, true},
                          Case{2, 1, 0, MoveState::Idle, false}, Case{2, 0, 0, MoveState::Running, false},
                          Case{1, 0, 0, MoveState::Idle, false}}) {
        // A deed is taken once, so the flag is cleared for each row; otherwise the rows after the
        // first would be refused for the wrong reason.
        root().donemoustache = 0;
        guts().gotoAndStop(1);
        facing().gotoAndStop(c.facing);
        guts().turningleft = c.turningleft;
        guts().turningright = c.turningright;
        guts().movestate = c.movestate;
        press();
        lift();
        EXPECT_EQ(root().donemoustache, c.takes ? 1 : 0);
        EXPECT_EQ(takeLabels().size(), c.takes ? 1u : 0u);
        if (c.takes) {
            EXPECT_EQ(facing().currentFrame(), 2) << "a pending turn to the right is faced";
            EXPECT_EQ(guts().turningright, c.turningright) << "the turn flag is left to the scene";
        }
    }
}

TEST_F(ActionButtonTest, TheBillboardPlaysItsThreeScenesInTurnAndStepsEachTime) {
    hall();
    place("hotspotbillboard", "xbillboard", 0, 0);
    ready();
    facing().gotoAndStop(1);
    std::vector<std::string> seen;
    for (int pressNo = 1; pressNo <= 5; ++pressNo) {
        // Presses 1 and 2 come without the spray can and both give billboard1. With the can, press
        // 3 gives billboard2, and presses 4 and 5 give billboard3.
        if (pressNo == 3) {
            root().donespraycan = 1;
        }
        press();
        lift();
        auto labels = takeLabels();
        ASSERT_EQ(labels.size(), 1u);
        seen.push_back(labels[0]);
        // The billboard's own clip moves on with each press, from frame 2 to frame 6, unlike the
        // plaque, which moves once in the five.
        EXPECT_EQ(frameOf("main.xbillboard"), 1 + pressNo);
        guts().gotoAndStop(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"billboard1", "billboard1", "billboard2", "billboard3",
                                              "billboard3"}));
    EXPECT_EQ(root().donebillboard, 1);
    EXPECT_EQ(frameOf("main.hoh5.oyvey"), 2);
    EXPECT_EQ(frameOf("main.hoh8.plaque"), 2) << "one deed step, at the deed";
    facing().gotoAndStop(2);
    press();
    EXPECT_TRUE(takeLabels().empty()) << "facing right";
    EXPECT_EQ(frameOf("main.xbillboard"), 6);
}

TEST_F(ActionButtonTest, TheRemarkRestartsItsLineOnEveryPressAndStartsNoScene) {
    place("hotspotblackonblonde", "xblackonblonde", 0, 0);
    ready();
    for (int i = 0; i < 2; ++i) {
        // Moves the voice clip off its line, so that finding it there again on the second round
        // can only come from the second press.
        at("soundbank.speak").gotoAndStop(1);
        press();
        lift();
        EXPECT_EQ(at("soundbank.speak").currentLabel(), "blackonblonde");
        EXPECT_TRUE(at("soundbank.speak").playing());
        EXPECT_TRUE(at("main.xblackonblonde").playing());
        EXPECT_TRUE(takeLabels().empty());
        tick(12);
        EXPECT_EQ(frameOf("main.xblackonblonde"), 1) << "played through and back to rest";
    }
}

// The two refusals are tried one at a time: first dead with findOn still 1, then alive with findOn
// 0. The lift between them makes the second touch a new press.
TEST_F(ActionButtonTest, AGhostOrAPlayerWithoutFindOnUsesNoHotspot) {
    place("hotspotglasses", "xglasses", 0, 0);
    ready();
    guts().dead = 1;
    press();
    lift();
    guts().dead = 0;
    guts().findOn = 0;
    press();
    EXPECT_TRUE(takeLabels().empty());
    EXPECT_EQ(root().doneglasses, 0);
}

TEST_F(ActionButtonTest, TwoHotspotsUnderTheFinderBothFireAndTheLaterSceneWins) {
    hall();
    place("hotspotglasses", "xglasses", 0, 0);
    place("hotspotmoustache", "xmoustache", 0, 0);
    place("hotspotpabst01", "xpabst01", 0, 0);
    ready();
    // Needed before the press: the glasses' scene must lock the player at once for the moustache
    // to be refused. That scene also clears findOn, yet the beer can still fires, so clearing it
    // midway doesn't end the press for the hotspots that follow.
    scenesLock();
    facing().gotoAndStop(2);
    press();
    EXPECT_EQ(takeLabels(), (std::vector<std::string>{"getglasses", "pabst01"}));
    EXPECT_EQ(root().donemoustache, 0) << "the moustache needs the idle state the first scene ended";
    EXPECT_EQ(guts().currentLabel(), "pabst01");
}

// The player starts alive and within reach of an open elevator that isn't moving, so a bare press
// boards, and the refusal test changes that state row by row.
class ElevatorTest : public ActionButtonTest {
protected:
    void SetUp() override {
        stillSymbol(R"({"symbol":"ctlSfx","frames":3,"labels":[["elevatorup",2]],"layers":[]})");
        // The hotspot inside the mover borrows the glasses' symbol for its box and goes by the
        // name xelevator. With the mover at the origin it lies under the finder of a body at x 0.
        stillSymbol(R"({"symbol":"ctlMover","frames":116,"layers":[)" +
                    controltest::rectLayer("", 0, 0, 1, 1) +
                    R"(,{"kind":"clip","symbol":"ctlSfx","name":"elevatorsfx"},
            {"kind":"clip","symbol":"hotspotglasses","name":"xelevator"}]})");
        stillSymbol(R"({"symbol":"ctlThirty","frames":30,"layers":[]})");
        // One holder symbol serves as both section3 and ballNest. Its two clips have the same 30
        // frames, so a frame of ball1 is also a valid frame of brisko.
        stillSymbol(
            R"({"symbol":"ctlHolder","frames":1,"layers":[{"kind":"clip","symbol":"ctlThirty","name":"brisko"},
            {"kind":"clip","symbol":"ctlThirty","name":"ball1"}]})");
        place("ctlMover", "elevatormover", 0, 0);
        place("ctlHolder", "section3", 0, 0);
        place("ctlHolder", "ballNest", 0, 0);
        ready();
        root().elevatoropen = 1;
        guts().findOn = 0; // boarding does not look at findOn
        // A frame other than the resting one, so that brisko on frame 7 after boarding shows that
        // it was set to match ball1.
        at("main.ballNest.ball1").gotoAndStop(7);
    }
};

TEST_F(ElevatorTest, BoardsWhenOpenAliveOnTheFloorAndNotRiding) {
    press();
    EXPECT_EQ(root().elevatorUP, 1);
    EXPECT_EQ(root().elevatorgoing, 1);
    EXPECT_TRUE(at("main.elevatormover").playing());
    EXPECT_EQ(at("main.elevatormover.elevatorsfx").currentLabel(), "elevatorup");
    EXPECT_EQ(frameOf("main.section3.brisko"), 7);
    EXPECT_TRUE(at("main.section3.brisko").playing());
}

// The rows are, in order, a closed elevator, one already going, a dead player, a jumpstate of
// None, and a body moved to x 800, far beyond the hotspot's edge at 60.
TEST_F(ElevatorTest, DoesNotBoardClosedDeadGroundedOrRiding) {
    struct Case {
        int open, going, dead, jumpstate;
        double bodyX;
    };
    for (const Case& c : {Case{0, 0, 0, JumpState::Standing, 0}, Case{1, 1, 0, JumpState::Standing, 0},
                          Case{1, 0, 1, JumpState::Standing, 0}, Case{1, 0, 0, JumpState::None, 0},
                          Case{1, 0, 0, JumpState::Running, 800}}) {
        root().elevatoropen = c.open;
        root().elevatorgoing = c.going;
        // Cleared before each press, so a 0 afterwards means that this very press did not board.
        root().elevatorUP = 0;
        guts().dead = c.dead;
        guts().jumpstate = c.jumpstate;
        body().setX(c.bodyX);
        press();
        lift();
        EXPECT_EQ(root().elevatorUP, 0);
        EXPECT_FALSE(at("main.elevatormover").playing());
    }
}

// Builds the maiden's display with a clip named maid inside another of that name, hence the path
// main.hohMaiden.maid.maid. The player is left alive with findOn set, so a test only has to set
// dead to have a ghost at the hotspot.
class RebirthTest : public ActionButtonTest {
protected:
    void SetUp() override {
        stillSymbol(R"({"symbol":"ctlGleam","frames":100,"layers":[]})");
        stillSymbol(R"({"symbol":"ctlMaiden","frames":3,"labels":[["rise",2]],"layers":[]})");
        stillSymbol(
            R"({"symbol":"ctlMaid","frames":1,"layers":[{"kind":"clip","symbol":"ctlGleam","name":"gleam"},
            {"kind":"clip","symbol":"ctlMaiden","name":"maid"}]})");
        stillSymbol(
            R"({"symbol":"ctlHohMaiden","frames":1,"layers":[{"kind":"clip","symbol":"ctlMaid","name":"maid"}]})");
        place("ctlHohMaiden", "hohMaiden", 0, 0);
        place("hotspotmaiden", "xmaiden", 0, 0);
        ready();
    }
};

TEST_F(RebirthTest, TheGhostAtTheMaidenStartsTheRebirth) {
    guts().dead = 1;
    press();
    EXPECT_TRUE(at("main.xmaiden").playing());
    EXPECT_EQ(root().reborn, 1);
    // The gleam has 100 frames and started on the first, so the press has sent it straight to its
    // end.
    EXPECT_EQ(frameOf("main.hohMaiden.maid.gleam"), 100);
    EXPECT_EQ(at("main.hohMaiden.maid.maid").currentLabel(), "rise");
    EXPECT_EQ(takeLabels(), std::vector<std::string>{"alive1"});
}

// Each press lacks one of the two conditions: the first has findOn but a living player, the second
// a ghost but no findOn.
TEST_F(RebirthTest, ALivingPlayerOrAGhostWithoutFindOnStartsNoRebirth) {
    press();
    lift();
    guts().dead = 1;
    guts().findOn = 0;
    press();
    EXPECT_EQ(root().reborn, 0);
    EXPECT_TRUE(takeLabels().empty());
    // The label "rise" is on frame 2, so frame 1 shows that the maiden was not set off by either
    // press.
    EXPECT_EQ(at("main.hohMaiden.maid.maid").currentFrame(), 1);
}

} // namespace
