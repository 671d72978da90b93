// The animation clip's scripted scenes on the real town: each started from its hotspot by the action
// button (or the tantrum by a direct jump, as its trigger zones send it), its lock, its framings, its
// deed and world changes on the frames that matter, its medal saved in the save folder, and the return
// to "idle" with control given back.
#include "body/Camera.h"
#include "characters/PositionalSound.h"
#include "engine/SavedStore.h"
#include "player/AnimFixture.h"
#include "player/Hand.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "world/World.h"

#include <functional>
#include <sstream>

using namespace animtest;

namespace {

/// A hotspot of the layout and the floor surface it stands on.
struct Spot {
    // Used for the existence check and the failure message; the player is put down by `x` and
    // `floorY`, not by the clip's own position.
    const char* name;
    double x;
    // Smaller is higher: the beer can's street is at 0 and the moustache's roof at -1820.
    double floorY;
};

/// What the camera and `cinematic` hold on one frame of a scene.
struct Framing {
    // The rows go in ascending order, because the clip is run forward from one framing to the
    // next.
    int frame;
    // Drops to 0 on the last framing of each row, while `scale` and `vadjust` keep the values of
    // the framing before it.
    int cinematic;
    double scale;
    double vadjust;
};

// One row for each scene that a press can start without an earlier deed. The billboard's second
// and third scenes need flags set first, so they have a test of their own further down.
struct SceneCase {
    const char* label;
    int entry;
    // Its script sends the clip back to "idle" within the same tick, so a test never sees this
    // frame as the current one. For getglasses 2280 is the last frame that can be waited for, and
    // the tick after it shows "idle".
    int last;
    Spot spot;
    int facing;       ///< the facing the hotspot asks for (1 left, 2 right)
    int medal;        ///< unlocked on the last frame, or 0
    const char* line; ///< the speech line started on entry, or ""
    std::vector<Framing> framings;
};

// Pads one digit to two, as the store's keys have it: 4 gives "medal04", while 10 would give
// "medal10".
std::string medalKeyOf(int n) {
    std::ostringstream s;
    s << "medal" << (n < 10 ? "0" : "") << n;
    return s.str();
}

// The accessors look their clips up anew on each call and need the town to be there, so each test
// calls startPlaying() before it uses them.
class Scenes : public Player {
protected:
    // Reached through the player's own parent, so this is the world the player stands in.
    game::World& world() { return *dynamic_cast<game::World*>(body().parent()); }
    // Dots step down from the world through nested clips: "gentrybillboard.spraycan.spraycan" is
    // the inner can inside the can on the billboard.
    engine::Clip& at(const std::string& path) {
        engine::Clip* c = world().find(path);
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    game::Camera& cam() { return *dynamic_cast<game::Camera*>(root().find("cam")); }
    game::PlayerHead& head() { return *root().trendleHead.get(); }
    game::PositionalSound& pilk() { return *dynamic_cast<game::PositionalSound*>(world().child("pilk")); }
    // Opens the store anew from the save folder on every call, so a medal read through it has
    // reached the file and is not just held by the running game.
    engine::SavedStore saved() { return engine::SavedStore::open(save.path(), "totalScore", log); }

    /// Stands the player in the middle of `spot`, facing `facing`, and presses the action button.
    void pressAt(const Spot& spot, int facing) {
        // The floors up there are live only once the player has climbed to them.
        world().mainOn = 1;
        world().upfloorsOn = 1;
        // Comes after both flags, so that the floor under a roof hotspot is live when the player
        // is put on it.
        placeAt(spot.x, spot.floorY, facing);
        // No tick is run after the press, so a caller's next checks see the scene on its entry
        // frame.
        buttons().goStance00();
    }
    /// Runs until the clip shows `frame` (the scenes play one frame a tick).
    void runToFrame(int frame) {
        // Compares for equality, which works because no frame is skipped at one frame a tick. The
        // ASSERT ends this helper and not the calling test; the label in its message tells which
        // scene the clip was in when the 2000 ticks ran out.
        ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == frame; }, 2000))
            << "frame " << frame << " label " << anim().currentLabel();
    }
    // The lock outlasts `cinematic`: the last framing of each row has `cinematic` at 0 and is
    // still checked here. `where` serves the failure messages alone.
    void expectLocked(const char* where) {
        EXPECT_EQ(anim().findOn, 0) << where;
        EXPECT_EQ(anim().jumpstate, game::JumpState::None) << where;
        EXPECT_EQ(anim().movestate, game::MoveState::Locked) << where;
        EXPECT_EQ(body().DONTMOOF, 1) << where;
        EXPECT_EQ(anim().turningleft, 0) << where;
        EXPECT_EQ(anim().turningright, 0) << where;
    }
};

// The hotspots of assets/layout/town.json and their floors' surfaces.
const Spot kGlasses{"xglasses", 680, -1080};
const Spot kMoustache{"xmoustache", -960, -1820};
const Spot kSprayCan{"xspraycan", -1470, -830};
const Spot kPabst{"xpabst01", -2740, 0};
// On the same floor as the spray can and 140 units to its right, with the same facing, so `x` is
// all that tells the two presses apart.
const Spot kBillboard{"xbillboard", -1330, -830};
const Spot kStrave{"xstrave", -1250, -620};

// Built on first use and then shared. The row for pabst01 has medal 0 and an empty line on
// purpose: its line starts well after the entry, and its medal comes from the end of that line,
// which the speech bank's tests check.
const std::vector<SceneCase>& sceneCases() {
    static const std::vector<SceneCase> cases{
        {"getglasses",
         2128,
         2281,
         kGlasses,
         2,
         4,
         "glasses",
         {{2137, 1, 200, 345}, {2156, 1, 300, 145}, {2264, 0, 300, 145}}},
        {"getmoustache",
         2295,
         2460,
         kMoustache,
         2,
         7,
         "moustache",
         {{2316, 1, 150, 255}, {2335, 1, 150, 320}, {2355, 1, 200, 320}, {2443, 0, 200, 320}}},
        {"getspraycan",
         2473,
         2655,
         kSprayCan,
         1,
         8,
         "spraycan",
         {{2478, 1, 125, 500}, {2556, 1, 200, 400}, {2613, 0, 200, 400}}},
        {"pabst01",
         2661,
         2848,
         kPabst,
         2,
         0,
         "",
         {{2666, 1, 150, 435},
          {2744, 1, 135, 505},
          {2792, 1, 120, 550},
          {2818, 1, 120, 700},
          {2832, 1, 120, 550},
          {2842, 0, 120, 550}}},
        {"billboard1",
         2860,
         3081,
         kBillboard,
         1,
         0,
         "billboard1",
         {{2863, 1, 150, 420}, {3056, 0, 150, 420}}},
        {"strave1",
         5408,
         5960,
         kStrave,
         1,
         3,
         "strave1",
         {{5409, 1, 180, 300},
          {5451, 1, 200, 300},
          {5556, 1, 120, 330},
          {5608, 1, 160, 330},
          {5675, 1, 180, 330},
          {5849, 1, 240, 200},
          {5928, 0, 240, 200}}},
    };
    return cases;
}

// Runs one body over the whole table, so a new scene that starts from a plain press needs just a
// new row.
class SceneFromHotspot : public Scenes, public ::testing::WithParamInterface<SceneCase> {};

// Follows a scene from press to idle: the entry, one tick of unwanted input, each framing in turn,
// the frame before the last, and the tick that ends it. The medal is read on both sides of that
// last tick, which ties it to the scene's final frame.
TEST_P(SceneFromHotspot, LocksThePlayerFramesTheCameraUnlocksItsMedalAndGivesControlBack) {
    const SceneCase& c = GetParam();
    startPlaying();
    ASSERT_NE(world().child(c.spot.name), nullptr);
    pressAt(c.spot, c.facing);
    // Fatal, because each later wait is for a frame of this scene and would run out its ticks if
    // the scene had not started.
    ASSERT_EQ(anim().currentFrame(), c.entry) << c.label << " did not start from " << c.spot.name;
    EXPECT_EQ(anim().currentLabel(), c.label);
    expectLocked("entry");
    // Looks at the first character, so a row with an empty line skips the check.
    if (*c.line != '\0') {
        EXPECT_EQ(bank().find("speak")->currentLabel(), c.line);
    }
    // A second press during the scene starts nothing, a held pad moves nothing.
    const double x = body().x();
    // Pressed before the action button and held through the tick, so both inputs reach the locked
    // player together.
    pad().goRightTouch();
    buttons().goStance00();
    run(1);
    // A window and not an exact frame: for getglasses anything from 2129 to 2137 passes, which
    // shows that the scene has moved on and has not gone elsewhere.
    EXPECT_GT(anim().currentFrame(), c.entry);
    EXPECT_LT(anim().currentFrame(), c.entry + 10);
    EXPECT_DOUBLE_EQ(body().x(), x);
    // Let go before the scene ends; a direction still held then could keep `movestate` from being
    // Idle, as the last checks want it.
    pad().stopRightTouch();
    for (const Framing& f : c.framings) {
        // The frame may be on show already: strave1 starts on 5408, the single tick above brings
        // 5409, and 5409 is its first framing. The wait has to accept a condition that holds from
        // the start.
        runToFrame(f.frame);
        EXPECT_EQ(anim().cinematic, f.cinematic) << c.label << " frame " << f.frame;
        EXPECT_DOUBLE_EQ(cam().SETSCALE, f.scale) << c.label << " frame " << f.frame;
        EXPECT_DOUBLE_EQ(cam().SETVADJUST, f.vadjust) << c.label << " frame " << f.frame;
        expectLocked(c.label);
    }
    // One short of the end, the last moment at which the medal must still read 0.
    runToFrame(c.last - 1);
    if (c.medal != 0) {
        EXPECT_EQ(saved().get(medalKeyOf(c.medal)), 0) << "not before the last frame";
    }
    // This one tick runs the last frame's script, which unlocks the medal, gives control back and
    // jumps to "idle".
    run(1);
    EXPECT_EQ(anim().currentLabel(), "idle") << c.label;
    EXPECT_EQ(anim().findOn, 1);
    EXPECT_EQ(anim().movestate, game::MoveState::Idle);
    EXPECT_EQ(anim().jumpstate, game::JumpState::Standing);
    if (c.medal != 0) {
        EXPECT_EQ(saved().get(medalKeyOf(c.medal)), 1) << "medal flushed to the save file";
    }
}

INSTANTIATE_TEST_SUITE_P(Deeds, SceneFromHotspot, ::testing::ValuesIn(sceneCases()),
                         [](const ::testing::TestParamInfo<SceneCase>& p) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores here, so a row's label has to keep to that.
                             return std::string(p.param.label);
                         });

TEST_F(Scenes, TheGlassesLeaveTheRoofAndAreWornSevenFramesLaterAndTheDeedIsMarked) {
    startPlaying();
    pressAt(kGlasses, 2);
    // The deed flag, the statue and the plaque change at the press itself, before the glasses
    // leave the roof on frame 2160.
    EXPECT_EQ(root().doneglasses, 1);
    EXPECT_EQ(at("hoh3.statue").currentFrame(), 2);
    EXPECT_EQ(at("hoh8.plaque").currentFrame(), 2);
    runToFrame(2159);
    EXPECT_TRUE(at("deathroof2.glasses1").visible());
    // Brings frame 2160, on which the three roof clips vanish together.
    run(1);
    for (const char* g : {"deathroof2.glasses1", "deathroof2.glasses2", "deathroof2.glasses3"}) {
        EXPECT_FALSE(at(g).visible()) << g;
    }
    EXPECT_FALSE(at("deathroof2.glasses1").playing());
    EXPECT_EQ(root().trendleHead.get()->child("glasses1")->currentFrame(), 2) << "not worn yet";
    // Seven frames after 2160. The worn clips count the other way from what one might expect:
    // frame 2 is not worn and frame 1 is worn.
    runToFrame(2167);
    for (const char* g : {"glasses1", "glasses2", "glasses3"}) {
        EXPECT_EQ(root().trendleHead.get()->child(g)->currentFrame(), 1) << g;
    }
    // Done once: the hotspot starts no second scene after the first.
    runToFrame(2280);
    run(1);
    run(5);
    buttons().goStance00();
    EXPECT_EQ(anim().findOn, 1);
    // 2128 is the entry of getglasses and the lowest of all the scene entries in the table, so a
    // lower frame means that the press started none of them. The player still stands on the
    // hotspot.
    EXPECT_LT(anim().currentFrame(), 2128);
}

TEST_F(Scenes, TheMoustacheIsTakenOnlyFacingRightAndIsWornSixFramesAfterItVanishes) {
    startPlaying();
    // The hotspot asks for facing 2, so this press must change neither the label nor the deed
    // flag.
    pressAt(kMoustache, 1);
    EXPECT_NE(anim().currentLabel(), "getmoustache") << "facing left takes nothing";
    EXPECT_EQ(root().donemoustache, 0);
    // Places the player again on the same spot, this time facing right, so that the facing is the
    // one difference between the two presses.
    pressAt(kMoustache, 2);
    ASSERT_EQ(anim().currentLabel(), "getmoustache");
    EXPECT_EQ(at("hoh6.statue").currentFrame(), 2);
    EXPECT_EQ(at("hoh6.tarp").currentFrame(), 2);
    runToFrame(2339);
    EXPECT_FALSE(at("section2.moustache").visible());
    engine::Clip& worn = *root().trendleMouf.get()->child("moustache");
    EXPECT_NE(worn.currentFrame(), 1);
    // Six frames after 2339, where the moustache was already gone from the wall; frame 1 is the
    // worn picture, as for the glasses.
    runToFrame(2345);
    EXPECT_EQ(worn.currentFrame(), 1);
}

TEST_F(Scenes, TheSprayCanVanishesFromTheBillboardAndItsInnerCanStops) {
    startPlaying();
    pressAt(kSprayCan, 1);
    ASSERT_EQ(anim().currentLabel(), "getspraycan");
    EXPECT_EQ(at("hohCan.front").currentFrame(), 2);
    runToFrame(2486);
    EXPECT_TRUE(at("gentrybillboard.spraycan").visible());
    // Brings frame 2487, the first without the can.
    run(1);
    EXPECT_FALSE(at("gentrybillboard.spraycan").visible());
    // The inner clip has a timeline of its own, so its stop is checked apart from the outer can's
    // visibility.
    EXPECT_FALSE(at("gentrybillboard.spraycan.spraycan").playing());
}

TEST_F(Scenes, TheBeerCanVanishesAndComesBackPlayingFromPicked) {
    startPlaying();
    pressAt(kPabst, 2);
    ASSERT_EQ(anim().currentLabel(), "pabst01");
    EXPECT_EQ(root().donepabst01, 1);
    engine::Clip& can = at("tutroad2.pabst");
    // The frame on which the can rests while it is hidden, and from which it plays on when it
    // comes back.
    const int picked = 2;
    runToFrame(2675);
    EXPECT_FALSE(can.visible());
    EXPECT_EQ(can.currentFrame(), picked);
    EXPECT_FALSE(can.playing());
    runToFrame(2720);
    EXPECT_EQ(bank().find("speak")->currentLabel(), "pabst01") << "the line starts late";
    // One frame before 2842, where the scene's `cinematic` drops to 0.
    runToFrame(2841);
    EXPECT_TRUE(can.visible());
    EXPECT_TRUE(can.playing());
    run(2);
    EXPECT_GT(can.currentFrame(), picked);
}

// Two flags choose the scene. With neither set the press plays billboard1; with `donespraycan` it
// plays billboard2, which sets `donebillboard`; with both it plays billboard3. The three visits
// share one running game, so each starts from what the one before left behind.
TEST_F(Scenes, TheBillboardPlaysTheFirstVisitThenThePaintingThenTheTweetsAndStepsItsHotspot) {
    startPlaying();
    engine::Clip& spot = at("xbillboard");
    // Kept so that the step is checked as one frame on from wherever the hotspot stood.
    const int before = spot.currentFrame();
    pressAt(kBillboard, 1);
    EXPECT_EQ(anim().currentLabel(), "billboard1") << "before the spray can";
    EXPECT_EQ(root().donebillboard, 0);
    EXPECT_EQ(spot.currentFrame(), before + 1);
    runToFrame(3056);
    EXPECT_TRUE(spot.playing());
    // The visit's line ducks the party figure's song while the player talks, then gives it back.
    ASSERT_TRUE(runUntil([&] { return pilk().pilkfade > 0; }, 600));
    // The wait above has already seen the fade rise over 0, so the 0 checked next means that the
    // song was ducked and given back, not that it was never touched.
    ASSERT_TRUE(runUntil([&] { return bank().speaking == 0; }, 600));
    EXPECT_DOUBLE_EQ(pilk().pilkfade, 0);

    // After the spray can: the painting, with its wait on the cut-scene.
    root().donespraycan = 1;
    // The first visit stepped the hotspot and set it playing, so it is put back on a known frame
    // before the next press.
    spot.gotoAndStop(1);
    pressAt(kBillboard, 1);
    ASSERT_EQ(anim().currentLabel(), "billboard2");
    EXPECT_EQ(root().donebillboard, 1);
    EXPECT_EQ(at("hoh5.oyvey").currentFrame(), 2);
    runToFrame(3103);
    engine::Clip& cut = at("gentrybillboard.billboard");
    EXPECT_FALSE(anim().playing()) << "waits on the painting";
    EXPECT_EQ(cut.currentFrame(), 2);
    EXPECT_FALSE(root().facing.get()->visible());
    EXPECT_EQ(anim().cinematic, 1);
    EXPECT_DOUBLE_EQ(cam().SETSCALE, 100);
    // Read when the painting is already on frame 2. Up to frame 33 there are 31 frames left, and
    // at 2 a frame they add 62.
    const double fade = pilk().pilkfade;
    run(120);
    EXPECT_EQ(anim().currentFrame(), 3103);
    expectLocked("wait");
    EXPECT_DOUBLE_EQ(pilk().pilkfade, fade + 31 * 2) << "the painting ducks the song on its frames 2 to 33";
    // The 120 ticks above leave the painting a little over 100 frames short of 231, so 200 ticks
    // are enough.
    ASSERT_TRUE(runUntil([&] { return cut.currentFrame() == 231; }, 200));
    EXPECT_EQ(anim().cinematic, 0);
    // The player's clip goes on once the painting reaches its end on 242, which is 11 frames after
    // 231 and well inside the 20 ticks.
    ASSERT_TRUE(runUntil([&] { return anim().currentFrame() == 3104; }, 20));
    EXPECT_EQ(cut.currentFrame(), 242);
    EXPECT_FALSE(cut.playing());
    EXPECT_TRUE(root().facing.get()->visible());
    runToFrame(3129);
    EXPECT_EQ(bank().find("speak")->currentLabel(), "billboard2");
    EXPECT_EQ(anim().cinematic, 1);
    runToFrame(3314);
    run(1);
    EXPECT_EQ(anim().currentLabel(), "idle");

    // Every later visit: the tablet in front of the painted board, eleven cards in turn.
    pressAt(kBillboard, 1);
    ASSERT_EQ(anim().currentLabel(), "billboard3");
    // Found from the root and not from the world, since this overlay is not one of the town's
    // clips.
    engine::Clip& tweeter = *root().find("tweeter");
    runToFrame(4119);
    // The frames on which the overlay turns to each of its eleven cards.
    std::vector<std::pair<int, int>> turns;
    // Compares the card before and after each tick and notes the player's frame at every change.
    // An extra, missing or late turn therefore makes the list differ.
    while (anim().currentFrame() < 5124) {
        const int card = tweeter.currentFrame();
        run(1);
        if (tweeter.currentFrame() != card) {
            turns.emplace_back(anim().currentFrame(), tweeter.currentFrame());
        }
        if (anim().currentFrame() == 4120) {
            EXPECT_TRUE(tweeter.visible());
        }
    }
    EXPECT_EQ(turns, (std::vector<std::pair<int, int>>{{4120, 100},
                                                       {4178, 101},
                                                       {4237, 102},
                                                       {4304, 103},
                                                       {4389, 104},
                                                       {4486, 105},
                                                       {4608, 106},
                                                       {4699, 107},
                                                       {4766, 108},
                                                       {4884, 109},
                                                       {5010, 110}}));
    // The loop ends at 5124 or beyond; this makes sure that the clip came to exactly 5124 and did
    // not jump past it.
    ASSERT_EQ(anim().currentFrame(), 5124);
    EXPECT_FALSE(tweeter.visible());
    EXPECT_EQ(tweeter.currentFrame(), 110);
    runToFrame(5236);
    EXPECT_DOUBLE_EQ(cam().SETSCALE, 175);
    EXPECT_DOUBLE_EQ(cam().SETVADJUST, 345);
    runToFrame(5366);
    EXPECT_EQ(anim().cinematic, 0);
    runToFrame(5397);
    run(1);
    EXPECT_EQ(anim().currentLabel(), "idle");
    EXPECT_EQ(anim().findOn, 1);
}

TEST_F(Scenes, TheBillboardsThirdSceneLeavesAHeldHandPoseUntilItsOwnPose) {
    startPlaying();
    root().donespraycan = 1;
    root().donebillboard = 1;
    game::Hand& front = *dynamic_cast<game::Hand*>(anim().child("FrontHand"));
    // The same set-up as pressAt(), taken apart because the hand has to reach its pose between the
    // placing and the press.
    world().mainOn = 1;
    world().upfloorsOn = 1;
    placeAt(kBillboard.x, kBillboard.floorY, 1);
    front.pose("fist");
    // Time for the fist to be reached and held; the press is of interest only with the pose
    // already held.
    run(40);
    ASSERT_TRUE(front.held());
    buttons().goStance00();
    ASSERT_EQ(anim().currentLabel(), "billboard3");
    EXPECT_TRUE(front.held()) << "the entry does not release the hands";
}

TEST_F(Scenes, TheBillboardsFirstVisitOpensTheBackHandAndStartsTheHeadsLineOnItsFrame) {
    startPlaying();
    // Jumps straight to the label, as the hand and the head depend on the clip's frames and not on
    // the hotspot.
    anim().gotoAndPlay("billboard1");
    game::Hand& back = *dynamic_cast<game::Hand*>(anim().child("BackHand"));
    runToFrame(2914);
    EXPECT_NE(back.currentLabel(), "open");
    EXPECT_NE(head().currentLabel(), "ham4");
    run(1);
    ASSERT_EQ(anim().currentFrame(), 2915);
    EXPECT_EQ(back.currentLabel(), "open");
    EXPECT_EQ(head().currentLabel(), "ham4");
}

TEST_F(Scenes, TheTantrumShieldsThePlayerFromTheBallAndLaunchesTheJetpackTwentyFramesBeforeTheEnd) {
    startPlaying();
    anim().gotoAndPlay("tantrum1");
    expectLocked("entry");
    EXPECT_EQ(root().balldropstopper, 1);
    EXPECT_EQ(bank().find("speak")->currentLabel(), "tantrum1");
    // Leaves out the drop of `cinematic` to 0, which is checked further down together with the
    // jetpack's launch on 3948.
    const struct {
        int frame;
        int cinematic;
        double scale;
        double vadjust;
    } framings[] = {{3330, 1, 200, 300},
                    {3364, 1, 150, 370},
                    {3479, 1, 100, 550},
                    {3518, 1, 250, 275},
                    {3653, 1, 150, 370}};
    game::Hand& front = *dynamic_cast<game::Hand*>(anim().child("FrontHand"));
    game::Hand& back = *dynamic_cast<game::Hand*>(anim().child("BackHand"));
    for (const auto& f : framings) {
        runToFrame(f.frame);
        EXPECT_EQ(anim().cinematic, f.cinematic) << f.frame;
        EXPECT_DOUBLE_EQ(cam().SETSCALE, f.scale) << f.frame;
        EXPECT_DOUBLE_EQ(cam().SETVADJUST, f.vadjust) << f.frame;
        EXPECT_EQ(root().balldropstopper, 1) << f.frame;
        // Here the two hands differ: the front one has come to rest on its palm while the back one
        // is still moving or holds a pose.
        if (f.frame == 3518) {
            EXPECT_EQ(front.currentLabel(), "palm") << "the front hand keeps its palm";
            EXPECT_FALSE(front.playing());
            EXPECT_TRUE(back.playing() || back.held());
        }
    }
    runToFrame(3700);
    EXPECT_FALSE(front.playing());
    EXPECT_FALSE(back.playing());
    engine::Clip& jetpack = at("jetpack");
    runToFrame(3947);
    EXPECT_EQ(jetpack.currentFrame(), 1);
    // Brings 3948. The scene ends on 3968, so the jetpack has 20 frames of lead.
    run(1);
    EXPECT_EQ(anim().cinematic, 0);
    EXPECT_TRUE(jetpack.playing());
    runToFrame(3967);
    EXPECT_EQ(root().balldropstopper, 1);
    run(1);
    EXPECT_EQ(root().balldropstopper, 0);
    EXPECT_EQ(anim().currentLabel(), "idle");
}

TEST_F(Scenes, TheTantrumAbandonedByAHitLeavesTheBallHeldBack) {
    startPlaying();
    anim().gotoAndPlay("tantrum1");
    runToFrame(3400);
    // The flag is cleared on the scene's last frame, 3968, which is never reached after this jump,
    // so it must still be 1 after 40 ticks.
    anim().gotoAndPlay("knock1");
    run(40);
    EXPECT_EQ(root().balldropstopper, 1);
}

TEST_F(Scenes, ThePolaroidDucksTheSongBy64AndBringsItBackBeforeTheEnd) {
    startPlaying();
    const double start = pilk().pilkfade;
    pressAt(kStrave, 1);
    ASSERT_EQ(anim().currentLabel(), "strave1");
    EXPECT_EQ(root().donepolaroid, 1);
    EXPECT_EQ(at("hoh4.polaroid").currentFrame(), 2);
    EXPECT_FALSE(at("gentryroof.pilkgleam").visible());
    EXPECT_DOUBLE_EQ(pilk().pilkfade, start + 2) << "the first step on the entry frame";
    // Up from 5408 to 5439 the song loses 2 a frame, so frame f has added 2 * (f - 5407): 26 on
    // 5420 and 64 on 5439. Down from 5891 the same steps come off: 15 of them by 5905 leave 34,
    // and 32 by 5922 leave 0.
    const struct {
        int frame;
        double added;
    } ramp[] = {{5409, 4},  {5420, 26}, {5439, 64}, {5600, 64}, {5890, 64},
                {5891, 62}, {5905, 34}, {5922, 0},  {5959, 0}};
    for (const auto& r : ramp) {
        runToFrame(r.frame);
        EXPECT_DOUBLE_EQ(pilk().pilkfade, start + r.added) << r.frame;
    }
}

TEST_F(Scenes, ThePolaroidAbandonedMidRampKeepsTheSongDuckedAndGivesNoMedal) {
    startPlaying();
    const double start = pilk().pilkfade;
    pressAt(kStrave, 1);
    // Twelve steps of 2 have run from 5408 to 5419, which makes the 24 expected below.
    runToFrame(5419);
    anim().gotoAndPlay("knock1");
    run(60);
    EXPECT_DOUBLE_EQ(pilk().pilkfade, start + 24);
    EXPECT_EQ(saved().get("medal03"), 0);
    // The deed was marked on entry and stays, whereas the medal belongs to the last frame and is
    // not given.
    EXPECT_EQ(root().donepolaroid, 1);
}

TEST(PilkSong, ItsFadeComesOffTheDistanceVolumeAndAQuietSongStaysAtZero) {
    const game::PositionalSoundRow& pilk = *game::positionalSoundNamed("pilk");
    // The party figure's song: 100 - (|dx| / 6 + |dy| / 4) - deadfade - pilkfade.
    const auto volumeFor = [&](double dx, double dy, double deadfade, double pilkfade) {
        // Both fades come off as one sum, so the mix does not tell them apart.
        return game::mixFor(pilk, dx, dy, deadfade + pilkfade).volume;
    };
    EXPECT_DOUBLE_EQ(volumeFor(0, 0, 0, 0), 100);
    EXPECT_DOUBLE_EQ(volumeFor(0, 0, 0, 64), 36);
    // 120 / 6 takes 20 off and the fade 64, which leaves 16. In the next case 1800 / 6 takes off
    // 300, and the volume stops at 0 instead of going negative.
    EXPECT_DOUBLE_EQ(volumeFor(120, 0, 0, 64), 16);
    EXPECT_DOUBLE_EQ(volumeFor(1800, 0, 0, 64), 0);
    EXPECT_DOUBLE_EQ(volumeFor(1800, 0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(volumeFor(0, 40, 80, 0), 10);
}

} // namespace
