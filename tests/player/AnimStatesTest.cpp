// The animation clip as a state machine, in the real game: the frame each segment is entered on and
// the state it writes, where it goes on each input, and the sounds it plays.
#include "player/AnimFixture.h"
#include "player/PlayerHead.h"

#include <cmath>

using namespace animtest;

namespace {

using game::JumpState;
using game::MoveState;

using game::AnimationClip;

// No row expects -100 as a real value, so it is free to mean "the segment must leave this alone".
// The checks swap it for the marker that was planted before the label was sent.
constexpr int kKeep = -100;     ///< "not written": the sentinel the test puts in first stays
constexpr int kSentinel = 7;    ///< DONTMOOF before the label is sent
constexpr double kCapMark = 99; ///< topspeed before the label is sent

// The table tests call startPlaying() once and then reset() before each row, so one running game
// serves the whole table. Whatever a row leaves set and reset() does not write has to be cleared
// by the row itself.
class AnimStates : public Player {
protected:
    /// Back to a quiet stand on the start floor with every input released.
    void reset() {
        // The input flags are cleared first, so no direction is still held when the later steps
        // restart gravity and move the body. A held flag would turn the quiet stand into a run on
        // the next tick.
        body().leftpressed = 0;
        body().rightpressed = 0;
        pad().upPressed = 0;
        pad().downPressed = 0;
        anim().hanging = 0;
        anim().freefalling = 0;
        anim().dead = 0;
        anim().runback = 0;
        body().gravity = 2;
        // A row may end in a hang or in mid-air, so the gravity value and the gravity clip's
        // position are both put back. placeAt then sets the body on the floor at y 0, facing
        // right.
        body().gravityClip()->gotoAndPlay("comingdown");
        placeAt(-2800, 0);
    }
};

// Each row plants marker values, sends the label and compares. A field the segment writes must
// show the new value, and a field it leaves alone must still show its marker.
TEST_F(AnimStates, EachSegmentIsEnteredOnItsFrameAndWritesItsState) {
    // A pointer to member lets a row name just the fields its own segment writes, instead of
    // giving every row a column for each of them.
    struct Extra {
        int AnimationClip::*field;
        int value;
    };
    // With `ticks` 0 the check comes straight after the goto, so the entry frame's script must
    // already have run inside that call. The other rows start on frames without the state:
    // "runturn" needs 2 ticks to reach 108, "jump3" needs 1 to reach 43.
    struct Row {
        const char* label;
        bool stop; ///< sent as a stop
        int ticks; ///< ticks after the label before the check (to the first scripted frame)
        int frame;
        int movestate, jumpstate;
        double topspeed; ///< kKeep: unchanged
        int dontmoof;    ///< kKeep: unchanged
        int findOn;      ///< kKeep: unchanged
        std::vector<Extra> extra;
    };
    const Row rows[] = {
        {"run",
         false,
         0,
         5,
         MoveState::Running,
         JumpState::Standing,
         2,
         0,
         kKeep,
         {{&AnimationClip::onestep, 0}, {&AnimationClip::timer, 0}}},
        {"onestep",
         false,
         0,
         86,
         MoveState::Idle,
         JumpState::Standing,
         2,
         1,
         1,
         {{&AnimationClip::onestep, 1}}},
        {"runturn",
         false,
         2,
         108,
         MoveState::Running,
         JumpState::Standing,
         kKeep,
         kKeep,
         1,
         {{&AnimationClip::halfturn, 0}}},
        {"runturnidle", false, 0, 126, MoveState::Running, JumpState::Standing, 2, kKeep, 1, {}},
        {"idleturn",
         false,
         0,
         145,
         MoveState::TurningFromIdle,
         JumpState::Standing,
         kKeep,
         kKeep,
         1,
         {{&AnimationClip::onestep, 0}}},
        {"idleturnrun",
         false,
         0,
         173,
         MoveState::Running,
         JumpState::Standing,
         kKeep,
         kKeep,
         1,
         {{&AnimationClip::halfturn, 1}}},
        {"stopping2", false, 0, 188, MoveState::Stopping, JumpState::Standing, 2, kKeep, 1, {}},
        {"stopping3a", false, 0, 212, MoveState::Stopping, JumpState::Standing, 2, kKeep, 1, {}},
        {"stopping4a", false, 0, 261, MoveState::Stopping, JumpState::Standing, 2, kKeep, 1, {}},
        {"stopping5a", false, 0, 285, MoveState::Stopping, JumpState::Standing, 2, kKeep, 1, {}},
        {"runup1", false, 0, 313, MoveState::Stopping, JumpState::Standing, 2, kKeep, 1, {}},
        {"runup6", false, 0, 363, MoveState::Stopping, JumpState::Standing, 2, kKeep, 1, {}},
        {"jump3",
         false,
         1,
         43,
         MoveState::Airborne,
         JumpState::None,
         kKeep,
         kKeep,
         0,
         {{&AnimationClip::leaping, 1}, {&AnimationClip::hopping, 0}}},
        {"jump1",
         false,
         0,
         370,
         MoveState::Airborne,
         JumpState::None,
         2,
         kKeep,
         0,
         {{&AnimationClip::leaping, 0}, {&AnimationClip::hopping, 0}}},
        {"jump2",
         false,
         0,
         472,
         MoveState::Airborne,
         JumpState::None,
         4.5,
         kKeep,
         0,
         {{&AnimationClip::hopping, 1}, {&AnimationClip::hangCheck, 0}}},
        {"comingdown0",
         false,
         0,
         414,
         MoveState::Airborne,
         JumpState::Standing,
         kKeep,
         kKeep,
         0,
         {{&AnimationClip::hangCheck, 1}}},
        {"comingdown1",
         false,
         0,
         392,
         MoveState::Airborne,
         JumpState::Standing,
         kKeep,
         kKeep,
         0,
         {{&AnimationClip::hanging, 0}}},
        {"comingdown2",
         false,
         0,
         434,
         MoveState::Airborne,
         JumpState::Standing,
         kKeep,
         kKeep,
         0,
         {{&AnimationClip::hangCheck, 0}}},
        {"comingdown3",
         false,
         0,
         451,
         MoveState::Airborne,
         JumpState::Standing,
         kKeep,
         kKeep,
         0,
         {{&AnimationClip::hangCheck, 0}}},
        {"freefall3",
         true,
         0,
         527,
         MoveState::Airborne,
         JumpState::None,
         kKeep,
         1,
         0,
         {{&AnimationClip::freefalling, 1}, {&AnimationClip::leaping, 1}}},
        {"godkick1",
         false,
         0,
         609,
         MoveState::Locked,
         JumpState::None,
         kKeep,
         1,
         0,
         {{&AnimationClip::SMACKED, 1}}},
        {"godswat2",
         false,
         0,
         666,
         MoveState::Locked,
         JumpState::None,
         kKeep,
         1,
         0,
         {{&AnimationClip::SMACKED, 1}}},
        {"godlightning1",
         false,
         0,
         685,
         MoveState::Locked,
         JumpState::None,
         kKeep,
         1,
         0,
         {{&AnimationClip::SMACKED, 1}}},
        {"moosehit2",
         false,
         0,
         731,
         MoveState::Locked,
         JumpState::None,
         kKeep,
         1,
         0,
         {{&AnimationClip::hanging, 0}}},
        {"idle",
         false,
         0,
         750,
         MoveState::Idle,
         JumpState::Standing,
         kKeep,
         kKeep,
         1,
         {{&AnimationClip::SMACKED, 0}, {&AnimationClip::timer, 0}}},
        {"ipad", false, 0, 907, MoveState::Locked, JumpState::None, kKeep, 1, 0, {}},
        {"hang1",
         false,
         0,
         1375,
         MoveState::Hanging,
         JumpState::None,
         kKeep,
         kKeep,
         0,
         {{&AnimationClip::hanging, 1}}},
        {"hang2OUT",
         false,
         0,
         1635,
         MoveState::Hanging,
         JumpState::None,
         kKeep,
         kKeep,
         0,
         {{&AnimationClip::hanging, 1}}},
        {"hang3IN",
         false,
         2,
         1713,
         MoveState::Hanging,
         JumpState::None,
         kKeep,
         kKeep,
         0,
         {{&AnimationClip::hanging, 1}}},
        {"climb1",
         false,
         0,
         1745,
         MoveState::Hanging,
         JumpState::Standing,
         kKeep,
         kKeep,
         0,
         {{&AnimationClip::hanging, 0}}},
    };
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        reset();
        // The rows expect 0 or 1 in these fields, so a leftover 5 means the segment did not write.
        // The markers go in after reset(), which zeroes `hanging`, and before the label, because
        // rows with 0 ticks write their state during the goto itself.
        anim().SMACKED = 5;
        anim().timer = 5;
        anim().hanging = 5;
        anim().halfturn = 5;
        anim().onestep = 5;
        anim().hangCheck = 5;
        anim().findOn = 5;
        body().topspeed = kCapMark;
        body().DONTMOOF = kSentinel;
        // A stop keeps the clip on the label's frame while its script still writes the state. The
        // free fall is entered that way because the steering, not playback, moves its frames.
        r.stop ? anim().gotoAndStop(r.label) : anim().gotoAndPlay(r.label);
        run(r.ticks);
        EXPECT_EQ(anim().currentFrame(), r.frame);
        EXPECT_EQ(anim().movestate, r.movestate);
        EXPECT_EQ(anim().jumpstate, r.jumpstate);
        // For "jump2" this expects 4.5, while for "runturn", which has kKeep, it expects the
        // planted 99. A segment that wrote any cap where none is listed would therefore fail too.
        EXPECT_EQ(body().topspeed, r.topspeed == kKeep ? kCapMark : r.topspeed);
        EXPECT_EQ(body().DONTMOOF, r.dontmoof == kKeep ? kSentinel : r.dontmoof);
        EXPECT_EQ(anim().findOn, r.findOn == kKeep ? 5 : r.findOn);
        for (const Extra& e : r.extra) {
            EXPECT_EQ(anim().*(e.field), e.value);
        }
    }
}

TEST_F(AnimStates, TheActionButtonGoesOffAsTheTabletLoopStartsAndOnAgainOnTheIdleTurnsLastTest) {
    struct Row {
        const char* label;
        int ticks;  ///< ticks from the label to the checked frame
        int frame;  ///< the frame that writes `findOn`
        int findOn; ///< 1: the action button's hot spots are live
    };
    // The ticks follow from the entry frames: "ipad" enters on 907 and 907 + 10 = 917, "idleturn"
    // enters on 145 and 145 + 7 = 152.
    const Row rows[] = {{"ipad", 10, 917, 0}, {"idleturn", 7, 152, 1}};
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        reset();
        anim().gotoAndPlay(r.label);
        run(r.ticks - 1);
        // Both segments already write the same `findOn` on their entry frame. Without the 5
        // planted one tick earlier, the check would pass even if frame 917 or 152 wrote nothing.
        anim().findOn = 5; // what the frame before left is written over on the checked frame
        run(1);
        EXPECT_EQ(anim().currentFrame(), r.frame);
        EXPECT_EQ(anim().findOn, r.findOn);
    }
}

// The stop chosen depends on where in the stride the release is noticed. Each row runs up to the
// loop afresh, releases one frame early and expects the stop's entry frame on the very next tick.
TEST_F(AnimStates, AReleaseInTheRunLoopStopsByThePhaseOfTheStride) {
    struct Row {
        int releaseSeenOn;
        const char* variant;
    };
    // The loop is split into phases: 18 to 20 give stopping4a, 22 to 26 stopping3a, 28 to 36
    // stopping5a. At 38 it is stopping4a again, so that phase reaches across the loop's end into
    // its start.
    const Row rows[] = {{18, "stopping4a"}, {20, "stopping4a"}, {22, "stopping3a"},
                        {24, "stopping3a"}, {26, "stopping3a"}, {28, "stopping5a"},
                        {30, "stopping5a"}, {36, "stopping5a"}, {38, "stopping4a"}};
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.releaseSeenOn);
        reset();
        pad().goRightTouch();
        ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == AnimationClip::frameOf("runloop"); }, 40));
        // The release is made on the frame before the one under test, so that frame is the first
        // to see it. For 18 the button goes up while the clip shows 17.
        ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == r.releaseSeenOn - 1; }, 30));
        pad().stopRightTouch();
        run(1);
        EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf(r.variant));
        EXPECT_EQ(anim().movestate, game::MoveState::Stopping);
        // The run's cap is 4, so a 2 here shows that entering the stop has lowered it.
        EXPECT_EQ(body().topspeed, 2);
    }
}

// Walls are looked for on fewer frames than releases are. A release seen on 24 stops at once with
// stopping3a, but a wall that appears after 23 goes unnoticed until 28 and so ends in stopping5a.
TEST_F(AnimStates, AWallEndsTheRunOnTheNextFrameThatLooksForOne) {
    struct Row {
        int wallFrom; ///< the wall appears after this frame
        int endsOn;
        const char* variant;
    };
    const Row rows[] = {{17, 18, "stopping4a"}, {21, 22, "stopping3a"}, {23, 28, "stopping5a"}};
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wallFrom);
        reset();
        pad().goRightTouch();
        ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == r.wallFrom; }, 60));
        int frame = anim().currentFrame();
        // The flag is set again before each tick, since one write might not last until the frame
        // that reads it. `frame` keeps the last run-loop frame shown, because the frame that finds
        // the wall jumps away in the same tick and is never seen.
        while (anim().currentFrame() >= 17 && anim().currentFrame() <= 39) {
            frame = anim().currentFrame();
            body().DONTMOOFRIGHT = 1; // held against a wall ahead, as the side walls keep it
            run(1);
        }
        // For the wall after 23 the last frame seen is 27, so the run ended on 28.
        EXPECT_EQ(frame + 1, r.endsOn);
        EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf(r.variant));
        pad().stopRightTouch();
        // The wall is taken away by hand, or the next row's run would start against it.
        body().DONTMOOFRIGHT = 0;
    }
}

// The table is built from spans, so that each frame that tests for a press is tried on its own,
// together with some of the frames between them that must ignore it.
TEST_F(AnimStates, APressDuringAStopBreaksIntoTheRunUpOfThatPhase) {
    // Every other frame of a stop tests `runback`: from..to step 2 breaks into `runup`.
    struct Span {
        const char* variant;
        int from, to;
        const char* runup;
    };
    // Testing starts one frame after each stop's entry: stopping2 enters on 188 and first tests on
    // 189, stopping4a enters on 261 and first tests on 262. That is why two of the stops use odd
    // frames and the other two even ones.
    const Span spans[] = {{"stopping2", 189, 195, "runup5"},  {"stopping2", 197, 207, "runup1"},
                          {"stopping3a", 213, 219, "runup6"}, {"stopping3a", 221, 233, "runup1"},
                          {"stopping3a", 235, 241, "runup2"}, {"stopping3a", 243, 257, "runup3"},
                          {"stopping4a", 262, 268, "runup5"}, {"stopping4a", 270, 280, "runup1"},
                          {"stopping5a", 286, 294, "runup4"}, {"stopping5a", 296, 306, "runup1"},
                          {"stopping5a", 308, 308, "runup2"}};
    struct Row {
        const char* variant;
        int pressSeenOn;
        const char* runup; ///< nullptr: the frame does not test `runback`
    };
    std::vector<Row> rows;
    for (const Span& span : spans) {
        // Both ends are included, so 189 to 195 gives the four rows 189, 191, 193 and 195, and the
        // span 308 to 308 gives one. The spans make 55 rows in all.
        for (int f = span.from; f <= span.to; f += 2) {
            rows.push_back({span.variant, f, span.runup});
        }
    }
    // These frames have the other parity and fall between the tested ones. Some sit where one
    // run-up gives way to the next, such as 196 between 195 and 197.
    for (const Row off :
         {Row{"stopping2", 190, nullptr}, Row{"stopping2", 196, nullptr}, Row{"stopping3a", 214, nullptr},
          Row{"stopping3a", 242, nullptr}, Row{"stopping4a", 263, nullptr}, Row{"stopping5a", 287, nullptr},
          Row{"stopping5a", 307, nullptr}}) {
        rows.push_back(off);
    }
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.variant) + " " + std::to_string(r.pressSeenOn));
        reset();
        anim().gotoAndPlay(r.variant);
        // Stops one frame short, so that the press set next is first seen on the frame the row
        // names.
        ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == r.pressSeenOn - 1; }, 60));
        anim().runback = 1; // what the body's goingright sets during a stop
        run(1);
        // A frame that does not test leaves the press pending: the clip just moves on and
        // `runback` stays 1. The next testing frame would still take it, so the flag is cleared
        // before the row ends.
        if (r.runup == nullptr) {
            EXPECT_EQ(anim().currentFrame(), r.pressSeenOn);
            EXPECT_EQ(anim().runback, 1);
            anim().runback = 0;
            continue;
        }
        EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf(r.runup));
        // The run-up ends in "runback", which leads back into the run loop.
        run(6);
        // A run-up is seven frames long. From runup1's entry on 313, six ticks reach 319, which
        // jumps to "runback" in the same tick and uses up the press.
        EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("runback"));
        EXPECT_EQ(anim().runback, 0);
    }
}

TEST_F(AnimStates, ARunTurnWithNoDirectionHeldTurnsIntoIdleOnItsFrame115) {
    startPlaying();
    reset();
    anim().gotoAndPlay("runturn");
    ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == 114; }, 20));
    // Cleared one tick before the exit, so the 1 below must be written on that tick. The entry
    // frame of "runturnidle" writes it as well, as the segment table shows.
    anim().findOn = 0;
    run(1);
    EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("runturnidle"));
    EXPECT_EQ(anim().findOn, 1);
}

TEST_F(AnimStates, EachRunUpEndsOnItsSeventhFrameIntoRunbackAndOnlyTheThirdLooksForTheFloor) {
    startPlaying();
    for (const char* runup : {"runup1", "runup2", "runup3", "runup4", "runup5", "runup6"}) {
        SCOPED_TRACE(runup);
        reset();
        anim().gotoAndPlay(runup);
        const int entry = anim().currentFrame();
        // Waits on the sixth frame, so that the one tick below covers just the seventh frame's
        // script and the entry of "runback". `findOn` and `runback` are set to the opposite of
        // what that script should leave.
        ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == entry + 5; }, 10));
        anim().findOn = 0;
        anim().runback = 1;
        run(1);
        EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("runback"));
        EXPECT_EQ(anim().runback, 0);
        // Only the run-up entered on 333 ends on 339. The other five must leave the planted 0,
        // which also shows that entering "runback" does not write `findOn`.
        EXPECT_EQ(anim().findOn, entry + 6 == 339 ? 1 : 0) << "last frame " << entry + 6;
    }
}

// Each frame is stepped singly, so that a sound can be pinned to the frame that asked for it.
TEST_F(AnimStates, EachStopPlaysTheFootstepsOfItsFrames) {
    struct Row {
        const char* variant;
        int lastFrame;
        std::vector<int> stepFrames;
    };
    const Row rows[] = {{"stopping2", 209, {196, 208}},
                        {"stopping3a", 258, {221, 232}},
                        {"stopping4a", 282, {268}},
                        {"stopping5a", 310, {288, 300}}};
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.variant);
        reset();
        anim().gotoAndPlay(r.variant);
        std::vector<int> heard;
        const int entry = AnimationClip::frameOf(r.variant);
        // The last frame leaves the stop in the tick that reaches it and is never shown, so the
        // walk covers entry to lastFrame - 1. For stopping2 that is 188 to 208, and the step asked
        // for on 208 is heard during the tick that ends the stop.
        for (int frame = anim().currentFrame(); frame >= entry && frame < r.lastFrame;
             frame = anim().currentFrame()) {
            // A sound a frame's script plays starts with the next tick.
            const std::size_t from = audio.records.size();
            run(1);
            // `frame` still holds the frame shown before the tick, which is the one whose script
            // asked for the sound. Reading the clip again here would record each step one frame
            // late.
            if (anyStartsWith(filesPlayedSince(from), "step_")) {
                heard.push_back(frame);
            }
        }
        EXPECT_EQ(heard, r.stepFrames);
    }
}

TEST_F(AnimStates, AStopWithoutAPressEndsInIdleOrInTheHold) {
    struct Row {
        const char* variant;
        int lastFrame;
        const char* end;
    };
    const Row rows[] = {{"stopping2", 209, "idlea"},
                        {"stopping3a", 258, "idlea"},
                        {"stopping4a", 282, "idleb"},
                        {"stopping5a", 310, "idleb"}};
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.variant);
        reset();
        anim().gotoAndPlay(r.variant);
        const int from = anim().currentFrame();
        // stopping2 enters on 188, so 209 - 188 = 21 ticks reach its last frame, and the clip must
        // already be on the end label in that same tick.
        run(r.lastFrame - from);
        EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf(r.end));
        run(40); // a hold stays; idlea goes on through the idle loop
        // Built as a std::string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(r.end) == "idleb") {
            EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("idleb"));
        } else {
            EXPECT_GT(anim().currentFrame(), AnimationClip::frameOf("idlea"));
        }
    }
}

// The later the press comes in the crouch, the further into the hop the clip enters, so that the
// pose carries on. From 376 on it is too late and the standing jump goes ahead.
TEST_F(AnimStates, APressSeenInTheStandingJumpsCrouchTurnsItIntoTheHopAtItsPhase) {
    struct Row {
        int pressSeenOn;
        int entersOn; ///< 0: no switch, the standing jump goes on
        bool hopVoice;
    };
    // Frame 472 is the entry of "jump2", and only the press that lands there speaks the hop's
    // voice. The later ones join at 477 to 479, past the point where it is asked for.
    const Row rows[] = {{371, 472, true},  {372, 477, false}, {373, 477, false},
                        {374, 478, false}, {375, 479, false}, {376, 0, false}};
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pressSeenOn);
        reset();
        // The row before ends once the player is idle, not when his voice has finished, so
        // `speaking` may still be set from it.
        bank().speaking = 0;
        buttons().goJumpTouch();
        buttons().stopJumpTouch();
        ASSERT_EQ(anim().currentFrame(), 370);
        // The jump enters on 370 and the press must be seen on pressSeenOn, so it is set one frame
        // earlier. For 371 that takes 0 ticks, for 376 it takes 5, which reaches 375.
        run(r.pressSeenOn - 371);
        const std::size_t from = audio.records.size();
        body().rightpressed = 1; // the pad's flag; the player faces right already
        run(1);
        EXPECT_EQ(anim().currentFrame(), r.entersOn == 0 ? r.pressSeenOn : r.entersOn);
        // Gives the voice a few ticks to begin, since a sound asked for by a frame starts only on
        // a later tick. A switched jump keeps `hopping` at 1 through them.
        run(6);
        EXPECT_EQ(anyStartsWith(filesPlayedSince(from), "voice_jump2"), r.hopVoice);
        EXPECT_EQ(anim().hopping, r.entersOn == 0 ? 0 : 1);
        body().rightpressed = 0;
        // The jump is played out to its landing, so that the next row does not begin in the air.
        ASSERT_TRUE(runUntil([&] { return anim().movestate == game::MoveState::Idle; }, 200));
    }
}

TEST_F(AnimStates, EachGrabSoundsOnItsFramesAfterTheHangsEntry) {
    struct Row {
        int entry;
        std::vector<int> grabs; ///< the frames that ask for the grab sound
    };
    // The hangs are entered by frame number, and two of them grab twice, three frames apart. The
    // second frame listed also sets how long the row listens.
    const Row rows[] = {{1375, {1380}}, {1547, {1555}},       {1591, {1599}},      {1635, {1642}},
                        {1672, {1682}}, {1713, {1719, 1722}}, {1729, {1735, 1738}}};
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.entry);
        reset();
        anim().gotoAndPlay(r.entry);
        ASSERT_EQ(anim().currentFrame(), r.entry);
        // A sound asked for by a frame's script sounds as the sound clip enters its frame, on the next tick.
        std::vector<int> grabs;
        // The bound includes the last grab frame, because its sound is heard only in the tick that
        // leaves it.
        while (anim().currentFrame() <= r.grabs.back()) {
            const int askedOn = anim().currentFrame();
            const std::size_t from = audio.records.size();
            run(1);
            if (anyStartsWith(filesPlayedSince(from), "grab")) {
                grabs.push_back(askedOn);
            }
            // Frames must rise strictly. That catches a hang that jumps back or stands still, and
            // it also guarantees that the loop comes to an end.
            ASSERT_GT(anim().currentFrame(), askedOn) << "the hang left its frames";
        }
        EXPECT_EQ(grabs, r.grabs);
    }
}

TEST_F(AnimStates, TheRunLoopStepsTwicePerStrideOnFrames17And28) {
    startPlaying();
    reset();
    pad().goRightTouch();
    ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == 17; }, 40));
    // A step asked for by a frame's script sounds as the sound clip enters its frame, on the next tick.
    std::vector<int> stepFrames;
    // One round of the loop takes 22 ticks, so the steps are asked for at i = 0, 11, 22, 33 and
    // 44. 46 ticks hold those five, and a sixth would come only at 55.
    for (int i = 0; i < 46; ++i) {
        const int askedOn = anim().currentFrame();
        const std::size_t from = audio.records.size();
        run(1);
        if (anyStartsWith(filesPlayedSince(from), "step_plain")) {
            stepFrames.push_back(askedOn);
        }
    }
    pad().stopRightTouch();
    EXPECT_EQ(stepFrames, (std::vector<int>{17, 28, 17, 28, 17}));
}

// Sideways movement follows the button alone, 16 px a tick. The turn depends on the button and the
// facing together: pressing against the facing steps the clip on, pressing with it steps back.
TEST_F(AnimStates, TheFreeFallTurnsBackWithTheFacingDirectionAndOnWithTheOther) {
    startPlaying();
    reset();
    body().setY(-20000); // high above the town: nothing lands him
    anim().gotoAndStop("freefall3");
    ASSERT_EQ(anim().currentFrame(), 527);
    // Facing right, left steps on and moves 16 px left each frame; the class is 2 exactly on 531-548.
    body().leftpressed = 1;
    std::vector<int> seen;
    // The cycle runs from 518 to 558, which is 41 frames, so 41 steps must end where they began.
    // The clip was stopped, and playing() must stay false, so each change of frame comes from the
    // steering.
    for (int i = 0; i < 41; ++i) {
        const double x = body().x();
        run(1);
        EXPECT_DOUBLE_EQ(body().x(), x - 16);
        const int f = anim().currentFrame();
        seen.push_back(f);
        EXPECT_EQ(anim().freefallangle, f >= 531 && f <= 548 ? 2 : 1) << "frame " << f;
        EXPECT_FALSE(anim().playing());
    }
    // 41 steps from 527 go round the cycle once: past 558 comes 518.
    EXPECT_EQ(seen.front(), 528);
    // From 527, the 31st step reaches 558 and the 32nd wraps to 518. Nine more steps lead back to
    // 527.
    EXPECT_EQ(seen[30], 558);
    EXPECT_EQ(seen[31], 518);
    EXPECT_EQ(seen.back(), 527);
    // Right, facing right, steps back; from the first frame it wraps to the last.
    body().leftpressed = 0;
    body().rightpressed = 1;
    // Starting on 519 shows one ordinary step back to 518 before the wrap to 558. Being sent to a
    // frame without a label must not end the free fall, since the steering still has to work.
    anim().gotoAndStop(519);
    run(1);
    EXPECT_EQ(anim().currentFrame(), 518);
    const double x = body().x();
    run(1);
    EXPECT_EQ(anim().currentFrame(), 558);
    EXPECT_DOUBLE_EQ(body().x(), x + 16);
    // Facing left, the same right press steps on.
    root().facing.get()->gotoAndStop(1);
    run(1);
    EXPECT_EQ(anim().currentFrame(), 518);
    // No direction: the figure neither turns nor moves sideways.
    body().rightpressed = 0;
    const double still = body().x();
    run(5);
    EXPECT_EQ(anim().currentFrame(), 518);
    EXPECT_DOUBLE_EQ(body().x(), still);
    EXPECT_EQ(anim().freefalling, 1);
}

// 514 and 561 lie just outside the cycle of 518 to 558, one on each side. With a direction held, a
// stopped clip there must stay where it is.
TEST_F(AnimStates, OutsideTheFreeFallTheSteeringNeverStepsTheClip) {
    startPlaying();
    reset();
    anim().gotoAndStop(514);
    body().leftpressed = 1;
    run(3);
    EXPECT_EQ(anim().currentFrame(), 514);
    anim().gotoAndStop(561);
    run(3);
    EXPECT_EQ(anim().currentFrame(), 561);
    body().leftpressed = 0;
}

// The body comes down on the floor at y 0 in both cases. What `dead` decides is whether the clip
// answers the landing or stays in its fall.
TEST_F(AnimStates, AGhostInFreeFallLandsOnAFloorButTheLivingStayInTheFall) {
    startPlaying();
    for (int ghost : {0, 1}) {
        SCOPED_TRACE(ghost);
        reset();
        body().setY(-400);
        anim().gotoAndStop("freefall3");
        // Has to come after reset(), which sets `dead` to 0, and before the first tick of the
        // fall.
        anim().dead = ghost;
        startTrace();
        runTraced(120);
        EXPECT_DOUBLE_EQ(body().y(), 0);
        if (ghost == 1) {
            EXPECT_EQ(trace, (std::vector<std::string>{"freefall3", "cd0land", "idledd"}));
            EXPECT_EQ(anim().freefalling, 0);
            EXPECT_EQ(body().DONTMOOF, 1);
            EXPECT_FALSE(anim().child("shadow")->visible());
        } else {
            // With no direction held the steering does not step the clip, so the living player
            // still shows the frame he entered on.
            EXPECT_EQ(anim().currentFrame(), 527);
            EXPECT_EQ(anim().freefalling, 1);
        }
        anim().dead = 0;
    }
}

// Each reaction is played frame by frame from its entry to idle, while the body's movement, the
// hold on SMACKED and the start of the voice are checked against the row.
TEST_F(AnimStates, EachHitKnocksTheBodyByItsStepsAndReturnsToIdle) {
    struct Row {
        const char* label;
        int facing;
        std::vector<double> steps; ///< x change on each frame from the entry
        int clearsOn;              ///< frames after the entry on which SMACKED is 0 again
        int exitsAfter;            ///< frames from the entry to "idle"
        const char* voice;
        double AnimationClip::*roll;
        int voiceAfter; ///< frames from the entry to the one that plays the voice
    };
    const std::vector<double> s15(7, 15), m15(7, -15), s5(8, 5), m5(8, -5);
    // The steps add up to the whole knock: seven of 15 make 105 px, 14 down to 8 make 77, 11 down
    // to 5 make 56, and eight of 5 make 40. In the godswat2 and moosehit1 pairs, turning the
    // player round reverses the sign.
    const Row rows[] = {
        {"moosehit1", 1, s15, 11, 11, "voice_hitfront", &AnimationClip::dicemoosehit1, 6},
        {"moosehit1", 2, m15, 11, 11, "voice_hitfront", &AnimationClip::dicemoosehit1, 6},
        {"moosehit2", 2, s15, 14, 14, "voice_hitback", &AnimationClip::dicemoosehit2, 6},
        {"godswat2", 2, {14, 13, 12, 11, 10, 9, 8}, 14, 14, "voice_hitback", &AnimationClip::dicegodswat2, 6},
        {"godswat2",
         1,
         {-14, -13, -12, -11, -10, -9, -8},
         14,
         14,
         "voice_hitback",
         &AnimationClip::dicegodswat2,
         6},
        {"godkick1",
         2,
         {-11, -10, -9, -8, -7, -6, -5},
         14,
         14,
         "voice_hitfront",
         &AnimationClip::dicegodkick1,
         6},
        {"godkick2", 2, {11, 10, 9, 8, 7, 6, 5}, 14, 14, "voice_hitback", &AnimationClip::dicegodkick2, 6},
        {"godswat1",
         2,
         {-14, -13, -12, -11, -10, -9, -8},
         14,
         14,
         "voice_hitfront",
         &AnimationClip::dicegodswat1,
         2},
        {"godlightning1", 2, m5, 6, 10, "voice_hitlightning", &AnimationClip::dicelightning1, 0},
        {"godlightning2", 1, m5, 6, 10, "voice_hitlightning", &AnimationClip::dicelightning2, 0},
    };
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.label) + " facing " + std::to_string(r.facing));
        reset();
        placeAt(-2700, 0, r.facing);
        bank().speaking = 0;
        const std::size_t from = audio.records.size();
        std::vector<double> steps;
        // Read before the label is sent, because the entry frame already moves the body during the
        // goto. Read any later, the first step would come out as 0.
        double x = body().x();
        anim().gotoAndPlay(r.label);
        const int entry = anim().currentFrame();
        int voiceOn = -1; // a sound a frame's script plays starts with the next tick
        // i = 0 looks at the entry frame without a tick, and each later i runs one. For moosehit1
        // that makes 11 ticks, the last of which arrives on "idle".
        for (int i = 0; i <= r.exitsAfter; ++i) {
            if (i > 0) {
                const int frame = anim().currentFrame();
                const std::size_t mark = audio.records.size();
                run(1);
                if (voiceOn < 0 && anyStartsWith(filesPlayedSince(mark), r.voice)) {
                    // Only the first match counts, and it is put down to the frame shown before
                    // the tick. Lightning asks on its entry frame and so gives 0.
                    voiceOn = frame - entry;
                }
            }
            if (i < int(r.steps.size())) {
                steps.push_back(body().x() - x);
                x = body().x();
            }
            // Lightning holds SMACKED for 6 frames and leaves for idle after 10, while the other
            // hits hold it until they leave. The 0 is read after the loop, once the clip is in
            // idle.
            if (i < r.clearsOn) {
                EXPECT_EQ(anim().SMACKED, 1) << "frame " << entry + i;
            }
        }
        // An exact comparison of doubles works here because the positions and steps are whole
        // numbers, which a double holds without rounding.
        EXPECT_EQ(steps, r.steps);
        EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("idle"));
        EXPECT_EQ(anim().SMACKED, 0);
        EXPECT_EQ(body().DONTMOOF, 1); // the idle reset leaves the freeze
        EXPECT_TRUE(anyStartsWith(filesPlayedSince(from), r.voice));
        EXPECT_EQ(voiceOn, r.voiceAfter);
        // Each kind of hit keeps its roll in a field of its own, which must match the shared
        // `dice` left by the latest roll.
        EXPECT_EQ(anim().*(r.roll), anim().dice);
        EXPECT_GE(anim().dice, 1);
        EXPECT_LE(anim().dice, 100);
        // A hit is silent while a voice speaks, so the next row must wait until this one has
        // finished.
        ASSERT_TRUE(runUntil([&] { return bank().speaking == 0; }, 200));
    }
}

// `speaking` is set by hand to stand for a voice already under way. The 11 ticks to idle and the 7
// * 15 = 105 px must match the moosehit1 row of the table above.
TEST_F(AnimStates, AHitWhileAVoiceSpeaksIsSilentAndOtherwiseTheSame) {
    startPlaying();
    reset();
    placeAt(-2700, 0, 1);
    bank().speaking = 1;
    const std::size_t from = audio.records.size();
    const double x = body().x();
    anim().gotoAndPlay("moosehit1");
    run(11);
    EXPECT_EQ(anim().currentFrame(), AnimationClip::frameOf("idle"));
    EXPECT_DOUBLE_EQ(body().x(), x + 105);
    EXPECT_FALSE(anyStartsWith(filesPlayedSince(from), "voice_"));
    bank().speaking = 0;
}

TEST_F(AnimStates, TheLightningReactionRequestsAHeadWagAndAlwaysShowsAnExpression) {
    startPlaying();
    // The roll is random and one hit shows just one of its ranges, so the reaction is repeated. A
    // single pass could miss a range that picks the wrong expression.
    for (int i = 0; i < 6; ++i) {
        reset();
        auto* head = dynamic_cast<game::PlayerHead*>(anim().child("head"));
        ASSERT_NE(head, nullptr);
        // Cleared before each hit, so that the 1 checked below belongs to this reaction and not to
        // the one before.
        head->playwag1 = 0;
        anim().gotoAndPlay("godlightning1");
        // The label enters on 685, and 685 + 8 = 693.
        run(8); // the roll comes on frame 693
        const double d = anim().dice;
        // The ranges leave no gap, so every roll has an expression. The bounds are exclusive: a
        // roll of 20 gives "ham2", and 80 to 100 give "swat2". "swat3" stands for two separate
        // ranges.
        const char* expected = d < 20   ? "swat3"
                               : d < 40 ? "ham2"
                               : d < 60 ? "sad1"
                               : d < 80 ? "swat3"
                                        : "swat2";
        EXPECT_EQ(head->currentLabel(), expected) << "roll " << d;
        EXPECT_EQ(head->playwag1, 1);
        ASSERT_TRUE(
            runUntil([&] { return bank().speaking == 0 && anim().movestate == game::MoveState::Idle; }, 200));
    }
}

TEST_F(AnimStates, BeforePlayStartsTheStartUpStepsIntoIdleAndTheTabletNeverComes) {
    // Uses launch() in place of startPlaying(), so that `gamestarted` stays 0 throughout. The
    // game's parts appear only some ticks later, and the body is read once `guts` and `stats`
    // exist.
    launch();
    ASSERT_TRUE(runUntil([&] { return root().guts.get() != nullptr && root().stats.get() != nullptr; }, 400));
    const double x = body().x();
    startTrace();
    ASSERT_TRUE(runTracedUntil([&] { return buttonArmed(); }, 600));
    // In play the tablet comes out after about 150 ticks of standing idle, so 400 more ticks would
    // be ample for it to show.
    runTraced(400);
    EXPECT_EQ(root().gamestarted, 0);
    if (!trace.empty() && trace.front().empty()) {
        trace.erase(trace.begin()); // the start-up frames carry no label
    }
    // Must stop the test when it fails, because begin() + 4 on a shorter trace would run past its
    // end.
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 4),
              (std::vector<std::string>{"run", "onestep", "idlea", "idleloop"}));
    EXPECT_DOUBLE_EQ(body().x(), x + 11); // the single step, toward the facing (right)
    for (const std::string& label : trace) {
        EXPECT_NE(label, "ipad");
    }
}

TEST_F(AnimStates, AGhostStandsIdleWithoutEndAndTheTabletNeverComes) {
    startPlaying();
    reset();
    // Set after reset(), which clears it, and before "idle" is entered, so that the whole wait is
    // spent as a ghost.
    anim().dead = 1;
    anim().gotoAndPlay("idle");
    startTrace();
    runTraced(500);
    // A living player's tablet would be the fifth label, after idle, idleloop, idlea and idleloop.
    // Seven labels show that the ghost has gone past that point and round again.
    EXPECT_GE(trace.size(), 7u); // three passes and more of the loop
    for (const std::string& label : trace) {
        EXPECT_TRUE(label == "idle" || label == "idleloop" || label == "idlea") << label;
    }
    anim().dead = 0;
}

} // namespace
