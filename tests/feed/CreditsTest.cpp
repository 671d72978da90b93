// The credits in the real game, from the ending's state: the music fade frame by frame, the run's
// reset field by field and everything the credits keep, the short view of the town, the touches that
// reach nothing while the game is hidden, the hand-back and medal 6, and a second ending.
#include "feed/Credits.h"

#include "CaseName.h"
#include "body/Camera.h"
#include "body/WorldAreas.h"
#include "characters/God.h"
#include "feed/RandomFeed.h"
#include "feed/Tweeter.h"
#include "player/AnimFixture.h"
#include "player/PlayerHead.h"
#include "support/AudioRecords.h"
#include "world/PerspectiveScrubber.h"

#include <functional>
#include <string>
#include <vector>

using namespace animtest;

namespace {

// Puts the game into the state of a finished run but does not start the credits. Each test calls
// play() itself, so it can add state of its own first, as the one about God does.
class CreditsRun : public Player {
protected:
    void SetUp() override {
        startPlaying();
        endOfARun();
    }

    engine::Clip& world() { return *root().find("cam.main"); }
    // A cast to a reference throws when the clip has another type, while the pointer casts below
    // would give null.
    game::WorldAreas& areas() { return dynamic_cast<game::WorldAreas&>(world()); }
    game::Credits& credits() { return *dynamic_cast<game::Credits*>(root().child("credits")); }
    game::Camera& cam() { return *dynamic_cast<game::Camera*>(root().find("cam")); }
    game::PlayerHead& head() { return *dynamic_cast<game::PlayerHead*>(anim().child("head")); }
    // The path starts at the town's clip, cam.main, not at the root.
    int frameOf(const char* path) { return world().find(path)->currentFrame(); }

    /// The state a run leaves when its ending has begun: every deed done and shown in the hall, the
    /// items worn, the player locked in the end pose in the hall, and the things the credits keep.
    void endOfARun() {
        // The reset at frame 184 has to bring these eight flags back to 0.
        for (int* flag :
             {&root().doneglasses, &root().donepolaroid, &root().donespraycan, &root().donebillboard,
              &root().donemoustache, &root().donehitmen, &root().donespike, &root().donepabst01}) {
            *flag = 1;
        }
        // Frame 2 is the shown state of these displays. They outlast the run's reset and are
        // expected back on frame 1 by frame 4936.
        for (const char* display : {"hoh3.statue", "hoh6.statue", "hoh6.tarp", "hohCan.front",
                                    "hoh4.polaroid", "hoh5.oyvey", "hoh7.tarp", "hoh8.tarp"}) {
            world().find(display)->gotoAndStop(2);
        }
        world().find("hohArch.scoreboard.trophies")->gotoAndStop(8);
        world().find("hoh8.plaque")->gotoAndStop(8);
        // The spike's death scene, where the town has it, stands on its last frame once done.
        if (engine::Clip* spike = world().find("deathspike.deathspike.main")) {
            spike->gotoAndStop(spike->totalFrames());
        }
        world().find("tutroad2.pabst")->gotoAndStop("picked");
        // The three pick-ups are hidden as if taken, so that their return by frame 4936 can be
        // seen.
        world().find("gentrybillboard.spraycan")->setVisible(false);
        world().find("deathroof2.glasses1")->setVisible(false);
        world().find("section2.moustache")->setVisible(false);
        head().wearGlasses(true);
        // On the moustache frame 1 is the worn state and 2 the bare one, the other way round from
        // the hall's displays.
        head().find("mouth.moustache")->gotoAndStop(1);
        // These four are the opposite of what the reset must leave: the hall, main and entrance
        // flags go to 0 and the tutorial's goes to 1.
        areas().hohOn = areas().mainOn = areas().hohenterOn = 1;
        areas().tutOn = 0;
        cam().Yoverride = 1;
        cam().lockjump = 1;
        // Unlike the two camera fields above it, this one must still be 50 after the reset.
        cam().endpush = 50;
        body().setX(5620);
        body().setY(-274);
        anim().gotoAndStop("endnest");
        anim().cinematic = 1;
        // These two outlive the reset at frame 184 and are cleared only by the hand-back at 4951.
        root().endtime = 1;
        root().banana = 1;
        // What stays.
        root().bodycount = 5;
        root().mySO->set("totalTrendles", 42);
        root().elevatoropen = 1;
        root().hottub = 1;
        root().tantrumplayed = 1;
        root().bloodroof1 = 1;
        // The visit to frame 3 belongs to the setup, because the reset test later asks whether
        // card 3 is still marked. The tweeter then stands on frame 2 while biggie is moved, and is
        // left on frame 1.
        dynamic_cast<game::Tweeter*>(root().child("tweeter"))->gotoAndStop(3);
        root().child("tweeter")->gotoAndStop(1);
        root().child("tweeter")->gotoAndStop(2);
        dynamic_cast<game::RandomFeed*>(root().find("tweeter.biggie"))->arriveAt(20);
        root().child("tweeter")->gotoAndStop(1);
    }
    /// Runs until the credits stand on `frame`.
    void creditsTo(int frame) {
        // The wait ends at or past the frame and the next line demands the exact one, so a jump
        // over it fails instead of passing late. It works forwards only: a frame already behind
        // fails at once, so calls in a test need rising frames. A failing ASSERT leaves just this
        // helper, and the calling test goes on.
        ASSERT_TRUE(runUntil([&] { return credits().currentFrame() >= frame; }, 6000)) << "frame " << frame;
        ASSERT_EQ(credits().currentFrame(), frame);
    }
    // Builds a one-line script for the next tick and dispatches it at that same tick; the two
    // numbers must agree for the line to be due. At tick 300, "tap credits" becomes "301 tap
    // credits". No time passes here, so a hold lasts as long as the run() between its down and its
    // up.
    void touch(const std::string& what) {
        auto script = engine::headless::TouchScript::parse(
            std::to_string(stage().tickCount() + 1) + " " + what + "\n", "credits");
        ASSERT_TRUE(script.ok());
        script.value().dispatch(stage().tickCount() + 1, stage());
    }
};

// The value is a callable, so it is read when the list is checked and not when the row is written.
struct Field {
    const char* name;
    std::function<double()> value;
    double expected;
};

void expectFields(const std::vector<Field>& fields) {
    for (const Field& f : fields) {
        // EXPECT lets one run report each wrong field by name. The comparison is exact, also for
        // fractions such as -12.1; flags are compared as 0 or 1.
        EXPECT_EQ(f.value(), f.expected) << f.name;
    }
}

TEST_F(CreditsRun, TheMusicFadesOutOverThreeSecondsHoldsAndComesBackInUnderOne) {
    credits().play();
    struct Case {
        int frame;
        double fade;
    };
    // From frame 3 to 100 the fade equals the frame number, then holds at 100. From 4970 it falls
    // by 5 a frame: 4980 is the eleventh step, 100 - 55 = 45, and the twentieth reaches 0 at 4989.
    // Rows must stay in rising order because the credits are only run forwards.
    const std::vector<Case> cases{{2, 0},     {3, 3},     {4, 4},      {50, 50},    {99, 99},   {100, 100},
                                  {103, 100}, {104, 100}, {2500, 100}, {4969, 100}, {4970, 95}, {4971, 90},
                                  {4980, 45}, {4988, 5},  {4989, 0},   {5000, 0}};
    for (const Case& c : cases) {
        creditsTo(c.frame);
        EXPECT_EQ(root().creditsfade, c.fade) << "frame " << c.frame;
    }
}

TEST_F(CreditsRun, TheirOwnSongRisesLoopsAtFullVolumeWhileTheTownIsMutedAndRingsOutAsItsSongsReturn) {
    // Plays are counted from this record on, so whatever sounded during the setup does not enter
    // the counts.
    const std::size_t from = audio.records.size();
    credits().play();
    creditsTo(2);
    const auto intro = support::playsOf(audio, "song_credits_in.mp3", from);
    ASSERT_EQ(intro.size(), 1u) << "the song rises from the credits' first frame";
    EXPECT_FALSE(intro[0].loop);

    creditsTo(322);
    const auto loop = support::playsOf(audio, "song_credits.mp3", from);
    ASSERT_EQ(loop.size(), 1u) << "the loop follows the rise on the bar line";
    EXPECT_TRUE(loop[0].loop);
    // The channel is kept so that the later checks follow this very play of the loop and not just
    // any sound of that name.
    const engine::ChannelId song = loop[0].channel;

    // Under the hidden game, the player's sounds muted and the hall's and title's songs faded out, the
    // credits' song plays on at full volume.
    creditsTo(2500);
    EXPECT_EQ(root().creditsfade, 100);
    EXPECT_EQ(root().child("soundbank")->soundVolume(), 0);
    EXPECT_TRUE(audio.playing(song));
    EXPECT_EQ(audio.volume(song), 1);
    EXPECT_TRUE(support::playsOf(audio, "song_credits_out.mp3", from).empty());

    // The two neighbouring frames pin the change: the loop still sounds at 4961, and at 4962 it
    // has stopped and the ending has begun.
    creditsTo(4961);
    EXPECT_TRUE(audio.playing(song));
    creditsTo(4962);
    EXPECT_FALSE(audio.playing(song)) << "the loop stops where its last chord starts";
    EXPECT_EQ(support::playsOf(audio, "song_credits_out.mp3", from).size(), 1u);
    // This counts from the start of the credits again, so a restart of the loop anywhere in
    // between would show.
    EXPECT_EQ(support::playsOf(audio, "song_credits.mp3", from).size(), 1u) << "and plays no second time";
}

TEST_F(CreditsRun, TheResetOfTheRunPutsThePlayerAtTheStartAndKeepsWhatTheLaunchHasGathered) {
    credits().play();
    creditsTo(3);
    EXPECT_TRUE(platform.keepAwake) << "the screen stays awake from frame 3";
    // The frame before the reset is checked too, so a reset that comes early fails as well as one
    // that is late or missing.
    creditsTo(183);
    EXPECT_TRUE(cam().visible()) << "the end pose is still there under the credits";
    EXPECT_EQ(root().endtime, 1);
    creditsTo(184); // the reset of the run
    // The rows fall into three groups: what the reset clears, what waits for the hand-back, and
    // what lasts. The setup gave the deeds, the worn items and the camera locks other values than
    // those expected here, so a field the reset skips is caught. The plaque still reads 8 because
    // the hall's displays are put back later than the run itself.
    expectFields({
        {"camera shown", [&] { return cam().visible(); }, 0},
        {"pad shown", [&] { return root().child("control")->visible(); }, 0},
        {"pad touch", [&] { return root().child("control")->touchEnabled(); }, 0},
        {"pad button touch", [&] { return root().find("control.buttRight")->touchEnabled(); }, 0},
        {"buttons shown", [&] { return root().child("Faction")->visible(); }, 0},
        {"buttons touch", [&] { return root().find("Faction.buttJump")->touchEnabled(); }, 0},
        {"hohOn", [&] { return areas().hohOn; }, 0},
        {"hohenterOn", [&] { return areas().hohenterOn; }, 0},
        {"mainOn", [&] { return areas().mainOn; }, 0},
        {"tutOn", [&] { return areas().tutOn; }, 1},
        {"upfloorsOn", [&] { return areas().upfloorsOn; }, 0},
        {"player idle",
         [&] { return anim().currentLabel() == "idle" || anim().currentLabel() == "idleloop"; }, 1},
        {"body x", [&] { return body().x(); }, -2882},
        {"body y", [&] { return body().y(); }, -12.1},
        {"facing", [&] { return root().facing.get()->currentFrame(); }, 2},
        {"doneglasses", [&] { return root().doneglasses; }, 0},
        {"donepolaroid", [&] { return root().donepolaroid; }, 0},
        {"donespraycan", [&] { return root().donespraycan; }, 0},
        {"donebillboard", [&] { return root().donebillboard; }, 0},
        {"donemoustache", [&] { return root().donemoustache; }, 0},
        {"donehitmen", [&] { return root().donehitmen; }, 0},
        {"donespike", [&] { return root().donespike; }, 0},
        {"donepabst01", [&] { return root().donepabst01; }, 0},
        {"Yoverride", [&] { return cam().Yoverride; }, 0},
        {"lockjump", [&] { return cam().lockjump; }, 0},
        {"cinematic", [&] { return anim().cinematic; }, 0},
        {"glasses1", [&] { return head().child("glasses1")->currentFrame(); }, 2},
        {"glasses2", [&] { return head().child("glasses2")->currentFrame(); }, 2},
        {"glasses3", [&] { return head().child("glasses3")->currentFrame(); }, 2},
        {"moustache", [&] { return head().find("mouth.moustache")->currentFrame(); }, 2},
        {"sound bank volume", [&] { return root().child("soundbank")->soundVolume(); }, 0},
        // Kept until the hand-back.
        {"endtime", [&] { return root().endtime; }, 1},
        {"banana", [&] { return root().banana; }, 1},
        // Kept for good.
        {"bodycount", [&] { return root().bodycount; }, 5},
        {"saved total", [&] { return root().mySO->get("totalTrendles"); }, 42},
        {"elevatoropen", [&] { return root().elevatoropen; }, 1},
        {"hottub", [&] { return root().hottub; }, 1},
        {"tantrumplayed", [&] { return root().tantrumplayed; }, 1},
        {"bloodroof1", [&] { return root().bloodroof1; }, 1},
        {"endpush", [&] { return cam().endpush; }, 50},
        {"end trigger armed", [&] { return frameOf("endlauncher"); }, 2},
        {"random count", [&] { return root().randomtweettimer; }, 1},
        {"card 3 marked", [&] { return dynamic_cast<game::Tweeter*>(root().child("tweeter"))->marked(3); },
         1},
        {"plaque until the hall's reset", [&] { return frameOf("hoh8.plaque"); }, 8},
    });
}

TEST_F(CreditsRun, TouchesReachNeitherTheCreditsNorTheHiddenControlsAndTheHandBackGivesThemBack) {
    credits().play();
    creditsTo(300);
    const double x = body().x();
    touch("down 1 control.buttRight");
    // The hold must be long enough for a press that got through to move the body. At the end of
    // this test 30 ticks are enough for more than 20 units.
    run(40);
    touch("up 1 control.buttRight");
    touch("tap Faction.buttJump");
    touch("tap credits");
    run(10);
    EXPECT_EQ(body().x(), x);
    EXPECT_EQ(body().rightpressed, 0);
    // One frame passes per tick: 300 + 40 + 10. Neither the touches nor the tap on the credits may
    // stop or skip any.
    EXPECT_EQ(credits().currentFrame(), 350) << "the credits run on untouched";

    // The short view is set up three frames before the town is seen: the tweeter's card, the
    // camera's scale and the cinematic flag are in place while the camera is still due to appear.
    creditsTo(1556);
    EXPECT_EQ(root().child("tweeter")->currentFrame(), game::Tweeter::kCreditsFirst);
    EXPECT_EQ(cam().SETSCALE, 100);
    EXPECT_EQ(cam().slowscale, 250);
    EXPECT_EQ(anim().cinematic, 1);
    creditsTo(1559);
    EXPECT_TRUE(cam().visible()) << "the town is shown";
    EXPECT_EQ(std::string(head().currentLabel()), "ham3");
    // The view closes by hiding the camera again and undoing the cinematic flag and the slow
    // scale, well before the real hand-back.
    creditsTo(1677);
    EXPECT_FALSE(cam().visible());
    EXPECT_EQ(anim().cinematic, 0);
    EXPECT_EQ(cam().slowscale, 0);

    creditsTo(4936);
    for (const char* path : {"hohArch.scoreboard.trophies", "hoh3.statue", "hoh6.statue", "hoh6.tarp",
                             "hohCan.front", "hoh4.polaroid", "hoh5.oyvey", "hoh8.plaque", "hoh7.tarp",
                             "hoh8.tarp", "gentrybillboard.billboard"}) {
        EXPECT_EQ(frameOf(path), 1) << path;
    }
    // The special deaths' scenes, where the town has them.
    for (const char* path :
         {"deathspike.deathspike.main", "deathspike.deathspike.trendles.dropper",
          "deathspike.deathspike.trendles.vorp1", "deathspike.deathspike.trendles.vorp2"}) {
        // A clip that is not found is skipped here, whereas the list above has to exist in full,
        // since frameOf() does not check for null.
        if (const engine::Clip* scene = world().find(path)) {
            EXPECT_EQ(scene->currentFrame(), 1) << path;
        }
    }
    EXPECT_TRUE(world().find("gentrybillboard.spraycan")->visible());
    EXPECT_TRUE(world().find("deathroof2.glasses1")->visible());
    EXPECT_TRUE(world().find("section2.moustache")->visible());

    // The hand-back undoes the hiding done at frame 184 and clears the two values that were kept
    // until now. It must not bring the sound back yet, as the check on the sound bank below shows.
    creditsTo(4951);
    EXPECT_TRUE(cam().visible());
    EXPECT_TRUE(root().child("control")->visible());
    EXPECT_TRUE(root().find("control.buttRight")->touchEnabled());
    EXPECT_TRUE(root().find("Faction.buttJump")->touchEnabled());
    EXPECT_EQ(root().endtime, 0);
    EXPECT_EQ(root().banana, 0);
    EXPECT_EQ(root().child("tweeter")->currentFrame(), game::Tweeter::kCreditsLast);
    EXPECT_EQ(std::string(head().currentLabel()), "ham4");
    EXPECT_EQ(dynamic_cast<game::PerspectiveScrubber*>(world().child("hoh9"))->playing1, 0);
    for (const char* path : {"hoh9.kreb", "hoh9.kreb.krebhead", "hoh9.elephone.elephone",
                             "hoh9.elephone.elephone.elephoneface", "tutroad2.pabst"}) {
        EXPECT_EQ(frameOf(path), 1) << path;
        // Frame 1 alone could be a clip just passing through, so each of them must also be
        // stopped.
        EXPECT_FALSE(world().find(path)->playing()) << path;
    }
    EXPECT_EQ(root().child("soundbank")->soundVolume(), 0);
    // The sound bank is back at full volume 18 frames after the controls, just before the fade
    // starts to fall at 4970.
    creditsTo(4969);
    EXPECT_EQ(root().child("soundbank")->soundVolume(), 1);

    // The player moves at once while the last frames play over the game.
    const double start = body().x();
    touch("down 1 control.buttRight");
    run(30);
    touch("up 1 control.buttRight");
    // The same press that did nothing at frame 300 now has to move the player, although the
    // credits are still running.
    EXPECT_GT(body().x(), start + 20);
}

TEST_F(CreditsRun, GodWalksFromTheStartAgainAndHisTalkBeginsAtItsFirstLine) {
    // The run ends with God seated and talked out, as after a recognition.
    auto& walker = dynamic_cast<game::GodWalker&>(*world().child("god"));
    auto& god = dynamic_cast<game::GodBody&>(*world().find("god.god"));
    auto& fx = dynamic_cast<game::GodEffects&>(*world().child("godeffects"));
    engine::Clip& talk = *fx.child("talk");
    engine::Clip& attack = *fx.child("attack");
    engine::Clip& head = *god.child("godhead");
    // From here on most fields are set to something other than their start value, so that a reset
    // which forgets one of them is seen. The attack track and the sign's cooldown get odd frames
    // for the opposite reason: they must come through unchanged.
    god.recognized = 1;
    god.gotoAndPlay("sitting1");
    walker.setX(game::GodWalker::kSeatX);
    walker.gotoAndStop(3);
    walker.steps = 77;
    walker.flipped = 1;
    walker.hold = 1;
    walker.playing = 0;
    talk.gotoAndStop(game::GodTrack::kTalkEnd);
    fx.spoke1 = 1;
    attack.gotoAndStop(83); // after his second attack line
    god.child("signtimer")->gotoAndStop(30);
    head.gotoAndPlay("talk9");

    credits().play();
    // Checked one frame before the hand-back, which shows that the reset at 184 leaves God as he
    // was.
    creditsTo(4950);
    EXPECT_EQ(god.recognized, 1) << "God is left alone until the hand-back";
    creditsTo(4951);
    expectFields({
        {"recognized", [&] { return god.recognized; }, 0},
        {"walking", [&] { return god.currentLabel() == "walk" && god.playing(); }, 1},
        {"head at rest", [&] { return head.currentFrame(); }, 1},
        {"talk track", [&] { return talk.currentFrame(); }, 1},
        {"talk stopped", [&] { return talk.playing(); }, 0},
        {"speaking", [&] { return fx.speaking; }, 0},
        {"spoke1", [&] { return fx.spoke1; }, 0},
        {"walker x", [&] { return walker.x(); }, game::GodWalker::kStartX},
        {"walker frame", [&] { return walker.currentFrame(); }, 2},
        {"golf", [&] { return god.child("golf")->currentFrame(); }, 1},
        {"steps", [&] { return walker.steps; }, 1},
        {"flipped", [&] { return walker.flipped; }, 0},
        {"hold", [&] { return walker.hold; }, 0},
        {"playing", [&] { return walker.playing; }, 1},
        // Kept: the attack lines' rotation and the cooldowns.
        {"attack track", [&] { return attack.currentFrame(); }, 83},
        {"sign cooldown", [&] { return god.child("signtimer")->currentFrame(); }, 30},
    });
    // His talk starts again from its first line.
    talk.play();
    run(2);
    EXPECT_EQ(std::string(head.currentLabel()), "talk1");
    EXPECT_EQ(fx.spoke1, 1);
}

TEST_F(CreditsRun, MedalSixComesOnceAndASecondEndingPlaysTheCreditsAgainFromTheStart) {
    // The medal has to be unearned at the start, or the check at frame 5053 would prove nothing.
    ASSERT_EQ(root().mySO->get("medal06"), 0);
    credits().play();
    creditsTo(5053);
    EXPECT_EQ(root().mySO->get("medal06"), 1);
    // The array counts from 0, so medal 6 is entry 5. The saved value and the one in memory must
    // both be set.
    EXPECT_EQ(root().medal[5], 1);
    // creditsTo() can't be used for this wait: it accepts any frame from the wanted one up, and
    // frame 1 would match at once.
    ASSERT_TRUE(runUntil([&] { return credits().currentFrame() == 1; }, 200)) << "back to rest at its end";
    EXPECT_FALSE(credits().playing());
    EXPECT_FALSE(platform.keepAwake) << "the dimmer let the screen dim again";

    engine::Clip& popup = *root().child("medalsunlock");
    // Gives the popup of the first award time to finish, so that the frame noted next is its rest.
    // A second award would move it off that frame.
    run(400);
    const int restFrame = popup.currentFrame();
    credits().play();
    run(1);
    EXPECT_EQ(credits().currentFrame(), 2) << "from the start";
    creditsTo(5053);
    // Two more ticks give a popup started at frame 5053 the chance to leave its rest frame before
    // it is compared.
    run(2);
    EXPECT_EQ(popup.currentFrame(), restFrame) << "no second popup";
    EXPECT_EQ(root().mySO->get("medal06"), 1);
}

TEST_F(CreditsRun, TheCreditsPiecesLoopGodsWalkAndGiveTheFigureItsFaces) {
    credits().play();
    creditsTo(2020);
    // Looked up only once the credits have come to the part where this piece is on stage.
    engine::Clip& god = *credits().child("god");
    run(100);
    EXPECT_GE(god.currentFrame(), 1);
    // A walk that did not loop could run on past its last frame within these 100 ticks.
    EXPECT_LE(god.currentFrame(), game::CreditsGod::kWalkLast) << "his walk loops";
    // The sum keeps the two parts apart: 197 frames on from the credits' frame 4300, so 4497.
    creditsTo(4300 + 197);
    engine::Clip& figureHead = *credits().find("figure.head.head");
    run(1);
    EXPECT_EQ(std::string(figureHead.currentLabel()), "sad1");
    run(7);
    EXPECT_EQ(std::string(figureHead.child("mouf")->currentLabel()), "elephonereact1");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the label begins with "up3", whatever follows it.
    EXPECT_EQ(figureHead.child("Lbrow")->currentLabel().rfind("up3", 0), 0u) << "the mouth raises the brows";
}

TEST_F(CreditsRun, TheGuitaristComesDownBesideGodWhoTurnsToHimAtFrame113) {
    credits().play();
    creditsTo(1160);
    engine::Clip& entrance = *credits().child("gorventrance");
    engine::Clip& god = *entrance.find("god.god");
    // Waits for the exact frame before the turn, so the next tick is the one on which the label
    // has to change. Checking both sides catches a turn that comes too early as well as one that
    // is late.
    ASSERT_TRUE(runUntil(
        [&] { return entrance.currentFrame() == game::CreditsGuitaristEntrance::kGodTurns - 1; }, 200));
    EXPECT_NE(std::string(god.currentLabel()), "turn");
    run(1);
    EXPECT_EQ(std::string(god.currentLabel()), "turn");
}

// One dance: the text for its test name, the name of its clip within the credits, and when it
// appears there.
struct DanceCase {
    const char* name;
    const char* instance;
    int first; ///< the credits' frame that creates it
};

// The parameter comes in through the interface class because CreditsRun is already a test fixture;
// TestWithParam would bring in a second Test base.
class CreditsDances : public CreditsRun, public ::testing::WithParamInterface<DanceCase> {};

TEST_P(CreditsDances, ItsFirstThirtyFramesPlayTwiceThenItDancesOn) {
    const DanceCase& c = GetParam();
    credits().play();
    // The clip is fetched on the very frame that creates it. A later start would lose the first
    // frames of the recorded pass.
    creditsTo(c.first);
    auto& dance = *dynamic_cast<game::CreditsDance*>(credits().child(c.instance));
    std::vector<int> seen;
    for (int t = 0; t < 70; ++t) {
        // Recorded before the tick, so the first entry is the frame the dance is created on.
        seen.push_back(dance.currentFrame());
        run(1);
    }
    // Frame 30 sends the first pass back to frame 1 at once, so that pass shows 1 to 29.
    std::vector<int> expected;
    for (int f = 1; f <= 29; ++f) {
        expected.push_back(f);
    }
    // The second pass goes through frame 30 instead of turning back. The 29 frames of the first
    // pass and these 41 make up the 70 recorded ticks.
    for (int f = 1; f <= 41; ++f) {
        expected.push_back(f);
    }
    EXPECT_EQ(seen, expected);
    // The flag is what lets the second arrival at frame 30 go on, so it must still be set at the
    // end.
    EXPECT_EQ(dance.looped, 1);
}

INSTANTIATE_TEST_SUITE_P(Dances, CreditsDances,
                         ::testing::Values(DanceCase{"alone", "gorvdance", 3300},
                                           DanceCase{"with God", "gorvdancegod", 3940}),
                         [](const ::testing::TestParamInfo<DanceCase>& p) {
                             // The name "with God" holds a space, which gtest does not allow in a
                             // case name, so it is converted first.
                             return casename::part(p.param.name);
                         });

} // namespace
