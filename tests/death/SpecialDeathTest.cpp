// The spike's and the roof pair's death scenes in the real town, started by a fall through their drop
// zones: the deed and its hall displays, the player parked and given back, the scenes' own frames, the
// medal in the real save file, and the scenes once per run.
#include "death/SpecialDeath.h"

#include "CaseName.h"
#include "TownFixture.h"
#include "player/SoundBank.h"
#include "shell/MedalUnlockAlert.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace deathtest {

namespace {

using game::GameState;
using game::RoofPairScene;
using game::SpikeScene;

// Both scenes hang under the same clip, and each path is resolved from the root by clip(), so a
// change to the town's clip tree has to be repeated here.
constexpr const char* kSpikePath = "cam.main.deathspike.deathspike.main";
constexpr const char* kPairPath = "cam.main.deathspike.deathspike.trendles.dropper";

// One drop zone and what its scene should change. The tests take a Spot so that one body can serve
// both deaths.
struct Spot {
    const char* name;
    double x, y; ///< inside the zone
    const char* scene;
    // The scene's last frame, where it stops. The next-run test also uses it to bound its loops,
    // with ten ticks to spare.
    int frames;
    // The medal's number counted from 1, while the root's medal array counts from 0: medal 10 is
    // medal[9], and medal 9 is medal[8].
    int medal;
    // Relative to "cam.main.", which the zone test puts in front.
    const char* tarp;
    // A pointer to member, so that `town_.root().*s.deed` reads or writes whichever flag belongs
    // to the spot.
    int GameState::*deed;
};
// The fall is at x 360, but the spike test expects the body at 350 from frame 2 on: the scene
// pulls it onto the spike. The roof pair's 622 stays as it is.
const Spot kSpike{
    "spike", 360, -1740, kSpikePath, SpikeScene::kFrames, 10, "hoh8.tarp", &GameState::donespike};
const Spot kPair{"roof pair",           622, -1230, kPairPath, RoofPairScene::kFrames, 9, "hoh7.tarp",
                 &GameState::donehitmen};

class SpecialDeaths : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs in a town that did
    // not load.
    void SetUp() override { ASSERT_TRUE(town_.ok()); }

    // The path must name an existing clip, since the result is dereferenced. ASSERT_NE cannot be
    // used in a function that returns a value, so the EXPECT is there to log the path.
    engine::Clip& clip(const std::string& path) {
        engine::Clip* c = town_.root().find(path);
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    int frameOf(const std::string& path) { return clip(path).currentFrame(); }

    /// Drops the living player into the spot's zone; returns whether its scene started.
    bool fallInto(const Spot& s, int facing) {
        // The player is first stood at the zone's x on a fixed height, then put into free fall at
        // the zone's own height; the single tick lets the zone act.
        town_.standAt(s.x, -1100, facing);
        town_.freeFallAt(s.x, s.y, facing, 1);
        town_.tick();
        // A waiting scene is on frame 1, so frame 2 or later counts as started. A scene still on
        // its last frame from an earlier run would pass too, so call newRun() before a second fall
        // into the same spot.
        return clip(s.scene).currentFrame() >= 2;
    }

    /// The saved store's key, read back from the file.
    int saved(const std::string& key) {
        std::ifstream in(town_.saveDir() / "totalScore.json");
        // With exceptions turned off, a missing or malformed file parses to a discarded value,
        // which is not an object. That, an absent key and a non-integer value all give -1, so
        // callers compare with 1 and need no other handling.
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        return j.is_object() && j.contains(key) && j[key].is_number_integer() ? j[key].get<int>() : -1;
    }

    /// What the credits do to the deeds and the scenes: the flags cleared, the hall and the scenes back
    /// on frame 1.
    void newRun() {
        // The flags must be cleared before the loop: the spike scene sent to frame 1 while its
        // deed is done jumps straight to its last frame. The medals are left alone, which is why a
        // second win shows no popup.
        town_.root().donespike = town_.root().donehitmen = 0;
        for (const char* path : {"cam.main.hoh7.tarp", "cam.main.hoh8.tarp", "cam.main.hoh8.plaque",
                                 "cam.main.hohArch.scoreboard.trophies", kSpikePath, kPairPath}) {
            // The list does not name the spike's own clip; the next-run test checks that it
            // returns to frame 1 along with its scene.
            clip(path).gotoAndStop(1);
        }
    }

    Town town_;
};

// `facing` is 1 for right and -1 for left. `plays` is the expected outcome: the spike needs a fall
// facing right, the roof pair takes either side, and a deed already done blocks both.
struct ZoneCase {
    const char* what;
    bool spike;
    int facing;
    bool deedDone;
    bool plays;
};

// Works for every case struct here because each has a `what` member. GoogleTest needs the
// resulting names to be unique within a suite.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return casename::part(info.param.what);
}

// Adds the parameter to the plain fixture through WithParamInterface, so the TEST_F tests can go
// on using SpecialDeaths without one.
class SpecialZone : public SpecialDeaths, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(SpecialZone, AFallThroughTheZoneCountsTheDeedAndStartsTheSceneOncePerRun) {
    const ZoneCase& c = GetParam();
    const Spot& s = c.spike ? kSpike : kPair;
    town_.root().*s.deed = c.deedDone ? 1 : 0;
    // Both deeds advance the plaque and the trophies, so these are compared with their frames
    // before the fall, while each deed has a tarp of its own that goes from frame 1 to 2.
    const int plaque = frameOf("cam.main.hoh8.plaque");
    const int trophies = frameOf("cam.main.hohArch.scoreboard.trophies");
    game::CorpseSlot* next = town_.corpses().YO.get();
    EXPECT_EQ(fallInto(s, c.facing), c.plays);
    // The conditional applies to the whole `||`. A spike fall facing left with the deed open gives
    // 0; a deed done beforehand stays 1 although nothing plays.
    EXPECT_EQ(town_.root().*s.deed, c.plays || c.deedDone ? 1 : 0);
    EXPECT_EQ(frameOf(std::string("cam.main.") + s.tarp), c.plays ? 2 : 1);
    EXPECT_EQ(frameOf("cam.main.hoh8.plaque"), plaque + (c.plays ? 1 : 0));
    EXPECT_EQ(frameOf("cam.main.hohArch.scoreboard.trophies"), trophies + (c.plays ? 1 : 0));
    if (c.plays) {
        EXPECT_EQ(town_.guts().dead, 1);
        EXPECT_FALSE(town_.root().facing->visible());
    }
    // No corpse slot is used: the next death takes the slot it would have taken.
    EXPECT_EQ(town_.corpses().YO.get(), next);
    // Slots are numbered from 1 to kSlots inclusive.
    for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
        EXPECT_FALSE(town_.corpses().slot(n)->visible());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SpecialZone, ::testing::Values(
    ZoneCase{"spike facing right", true, 1, false, true},
    ZoneCase{"spike facing left falls on", true, -1, false, false},
    ZoneCase{"spike done already", true, 1, true, false},
    ZoneCase{"roof pair facing left", false, -1, false, true},
    ZoneCase{"roof pair facing right", false, 1, false, true},
    ZoneCase{"roof pair done already", false, 1, true, false}), caseName<ZoneCase>);
// clang-format on

struct SceneFrame {
    // A checkpoint in a scene. Rows must be in rising frame order, because the tests only tick
    // forward from one to the next.
    int frame;
    double bodyX;     ///< 0: not checked
    bool released;    ///< the player given back ("dead2", the facing clip shown)
    int medal;        ///< the medal's saved key
    int impacts;      ///< centre impacts since the start
    bool cinematic;   ///< the animation clip's `cinematic`
    // Only the roof pair's test reads this, so the spike's rows leave it null. The pair's rows
    // must set it, since a string_view is built from it.
    const char* face; ///< the dead head's face: "rest", "plays", "final"
};

TEST_F(SpecialDeaths, TheSpikeSceneHitsMovesTheBodyGivesThePlayerBackAtItsFrameAndUnlocksMedalTen) {
    // Rows sit on both sides of each change: 302 and 303 for the release, 324 and 325 for the
    // medal. The impact is already counted on frame 2, as the fall itself makes it.
    const std::vector<SceneFrame> frames = {
        {2, 350, false, 0, 1, false, nullptr},   {10, 350, false, 0, 1, false, nullptr},
        {302, 350, false, 0, 1, false, nullptr}, {303, 350, true, 0, 1, true, nullptr},
        {324, 350, true, 0, 1, true, nullptr},   {325, 350, true, 1, 1, true, nullptr},
    };
    engine::Clip& splat3 = clip("soundbank.splat3");
    // The sound clip's frame serves as a counter of impacts. It has to be read before the fall,
    // whose own tick already adds the spike's first one.
    const int impactsBefore = splat3.currentFrame();
    ASSERT_TRUE(fallInto(kSpike, 1));
    engine::Clip& scene = clip(kSpikePath);
    EXPECT_EQ(scene.currentFrame(), 2);
    EXPECT_EQ(frameOf(std::string(kSpikePath) + ".spike"), 2);
    for (const SceneFrame& f : frames) {
        // The playing() test ends the loop if the scene stops early; the frame assertion below
        // then reports where it stopped.
        while (scene.currentFrame() < f.frame && scene.playing()) {
            town_.tick();
            if (scene.currentFrame() < 303) {
                // Until the ghost fade the spike leaves the framing to the floors.
                EXPECT_EQ(town_.guts().cinematic, 0);
                EXPECT_FALSE(town_.guts().playing()) << "parked at frame " << scene.currentFrame();
            }
        }
        SCOPED_TRACE(f.frame);
        ASSERT_EQ(scene.currentFrame(), f.frame);
        EXPECT_EQ(town_.body().x(), f.bodyX);
        EXPECT_EQ(town_.root().facing->visible(), f.released);
        if (f.released) {
            EXPECT_EQ(town_.guts().currentLabel(), "dead2");
        }
        EXPECT_EQ(saved("medal10") == 1, f.medal == 1) << "the save file holds medal 10 from frame 325 on";
        EXPECT_EQ(splat3.currentFrame() - impactsBefore, f.impacts);
    }
    // Ticks past the end show that the scene neither loops nor runs on.
    town_.tick(10);
    EXPECT_EQ(scene.currentFrame(), SpikeScene::kFrames) << "it rests on its last frame";
    EXPECT_FALSE(scene.playing());
    EXPECT_EQ(town_.root().medal[9], 1);
    EXPECT_TRUE(dynamic_cast<game::MedalUnlockAlert*>(town_.root().child("medalsunlock"))->playing());
}

TEST_F(SpecialDeaths, TheRoofPairSceneFramesItsDeadHeadAndGivesThePlayerBackWithMedalNine) {
    // Unlike the spike, the impact comes after the start, by frame 6, and the release and the
    // medal fall on the same frame, 203. The framing begins at 37 and is still on after the
    // release.
    const std::vector<SceneFrame> frames = {
        {2, 622, false, 0, 0, false, "rest"},   {6, 622, false, 0, 1, false, "rest"},
        {36, 622, false, 0, 1, false, "rest"},  {37, 622, false, 0, 1, true, "plays"},
        {196, 622, false, 0, 1, true, "plays"}, {197, 622, false, 0, 1, true, "final"},
        {202, 622, false, 0, 1, true, "final"}, {203, 622, true, 1, 1, true, "final"},
    };
    engine::Clip& splat3 = clip("soundbank.splat3");
    const int impactsBefore = splat3.currentFrame();
    ASSERT_TRUE(fallInto(kPair, 1));
    engine::Clip& scene = clip(kPairPath);
    game::Camera& cam = town_.camera();
    for (const SceneFrame& f : frames) {
        while (scene.currentFrame() < f.frame && scene.playing()) {
            town_.tick();
        }
        SCOPED_TRACE(f.frame);
        ASSERT_EQ(scene.currentFrame(), f.frame);
        EXPECT_EQ(town_.body().x(), f.bodyX);
        EXPECT_EQ(town_.root().facing->visible(), f.released);
        EXPECT_EQ(town_.guts().playing(), f.released);
        EXPECT_EQ(saved("medal09") == 1, f.medal == 1) << "the save file holds medal 9 from frame 203 on";
        EXPECT_EQ(splat3.currentFrame() - impactsBefore, f.impacts);
        EXPECT_EQ(town_.guts().cinematic, f.cinematic ? 1 : 0);
        if (f.cinematic) {
            EXPECT_EQ(cam.SETSCALE, RoofPairScene::kScale);
            EXPECT_EQ(cam.SETVADJUST, RoofPairScene::kVadjust);
        }
        const engine::Clip& face = clip(std::string(kPairPath) + ".head.head");
        // As a string_view the comparisons below match characters; comparing the bare pointer with
        // a literal would compare addresses.
        const std::string_view want = f.face;
        EXPECT_EQ(face.playing(), want == "plays");
        // The three states exclude each other: "plays" is running and not on the label, "final" is
        // stopped on it, and "rest" is stopped on frame 1.
        EXPECT_EQ(face.currentFrame() == face.frameOfLabel("final"), want == "final");
        if (want == "rest") {
            EXPECT_EQ(face.currentFrame(), 1);
        }
    }
    EXPECT_FALSE(scene.playing());
    EXPECT_EQ(town_.root().medal[8], 1);
}

struct ItemsCase {
    const char* what;
    int glasses;
    int moustache;
};

class DeadHeadItems : public SpecialDeaths, public ::testing::WithParamInterface<ItemsCase> {};

TEST_P(DeadHeadItems, TheDeadHeadWearsOnlyTheItemsTakenWhenItIsMade) {
    const ItemsCase& c = GetParam();
    // The items must be set before the fall, because the head takes its look when it is made.
    town_.root().doneglasses = c.glasses;
    town_.root().donemoustache = c.moustache;
    ASSERT_TRUE(fallInto(kPair, 1));
    // Taking an item later changes nothing on the head already made.
    town_.root().doneglasses = town_.root().donemoustache = 1;
    town_.tick(3);
    const std::string head = std::string(kPairPath) + ".head.";
    // Frame 1 shows the piece and frame 2 leaves it off, so "glasses only" expects the moustache
    // on 2 and all three glasses pieces on 1.
    EXPECT_EQ(frameOf(head + "moustache"), c.moustache == 1 ? 1 : 2);
    for (const char* piece : {"glasses1", "glasses2", "glasses3"}) {
        EXPECT_EQ(frameOf(head + piece), c.glasses == 1 ? 1 : 2) << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeadHeadItems,
                         ::testing::Values(ItemsCase{"neither", 0, 0}, ItemsCase{"glasses only", 1, 0},
                                           ItemsCase{"moustache only", 0, 1}, ItemsCase{"both", 1, 1}),
                         caseName<ItemsCase>);

struct SplatCase {
    const char* what;
    bool spike;
    int roofDone;
};

class RoofSplat : public SpecialDeaths, public ::testing::WithParamInterface<SplatCase> {};

TEST_P(RoofSplat, TheSceneBloodiesTheDeathRoofOnlyWhileTheRoofIsNotDone) {
    const SplatCase& c = GetParam();
    // Set before the fall so that the scene finds the flag in place when it reaches its splat
    // frame.
    town_.root().bloodroofdone = c.roofDone;
    // The spike plays the roof's second splat on its frame 10, the roof pair the third on its frame 6.
    engine::Clip& splat =
        clip(c.spike ? "cam.main.deathroof2.roof.blood.blood2" : "cam.main.deathroof2.roof.blood.blood3");
    const int before = splat.currentFrame();
    const Spot& s = c.spike ? kSpike : kPair;
    ASSERT_TRUE(fallInto(s, 1));
    const int at = c.spike ? 10 : 6;
    // Runs three frames past the splat's cue, to 13 for the spike and 9 for the roof pair, so a
    // started splat has time to leave its frame. The 40 ticks bound a scene that stalls.
    for (int t = 0; t < 40 && frameOf(s.scene) < at + 3; ++t) {
        town_.tick();
    }
    EXPECT_EQ(splat.currentFrame() != before, c.roofDone == 0) << "splat frame " << splat.currentFrame();
}

INSTANTIATE_TEST_SUITE_P(Cases, RoofSplat,
                         ::testing::Values(SplatCase{"spike on a clean roof", true, 0},
                                           SplatCase{"spike on a finished roof", true, 1},
                                           SplatCase{"roof pair on a clean roof", false, 0},
                                           SplatCase{"roof pair on a finished roof", false, 1}),
                         caseName<SplatCase>);

TEST_F(SpecialDeaths, InTheNextRunEachScenePlaysAgainAndAMedalWonBeforeShowsNoPopup) {
    // Both scenes play in one town, one after the other, without a reset between them.
    for (const Spot* s : {&kSpike, &kPair}) {
        SCOPED_TRACE(s->name);
        ASSERT_TRUE(fallInto(*s, 1));
        for (int t = 0; t < s->frames + 10 && clip(s->scene).playing(); ++t) {
            town_.tick();
        }
        EXPECT_EQ(frameOf(s->scene), s->frames);
    }
    town_.tick(200); // the popups close
    auto* popup = dynamic_cast<game::MedalUnlockAlert*>(town_.root().child("medalsunlock"));
    // The popup has to be at rest here, or the per-tick checks in the second run would catch the
    // first run's popup.
    ASSERT_FALSE(popup->playing());
    const std::string spike = std::string(kSpikePath) + ".spike";
    ASSERT_EQ(frameOf(spike), 2) << "bloodied by the first run's fall";
    newRun();
    EXPECT_EQ(frameOf(kSpikePath), 1);
    EXPECT_EQ(frameOf(kPairPath), 1);
    EXPECT_EQ(frameOf(spike), 1) << "the spike is clean again for the new run";
    for (const Spot* s : {&kSpike, &kPair}) {
        SCOPED_TRACE(s->name);
        ASSERT_TRUE(fallInto(*s, 1)) << "the deed is open again";
        for (int t = 0; t < s->frames + 10 && clip(s->scene).playing(); ++t) {
            town_.tick();
            EXPECT_FALSE(popup->playing());
        }
        EXPECT_EQ(frameOf(s->scene), s->frames);
        // Holds in the roof pair's turn too: the spike's fall came first and no newRun() follows
        // it.
        EXPECT_EQ(frameOf(spike), 2) << "and bloodied by this run's fall";
        EXPECT_EQ(saved(s->medal == 10 ? "medal10" : "medal09"), 1);
    }
}

TEST_F(SpecialDeaths, TheSpikeScenesFirstFrameWithItsDeedDoneGoesStraightToItsEndAndSavesTheMedalAgain) {
    engine::Clip& scene = clip(kSpikePath);
    town_.root().donespike = 1;
    // Steps off frame 1, so that the next call enters it from another frame.
    scene.gotoAndStop(2);
    scene.gotoAndStop(1);
    EXPECT_EQ(scene.currentFrame(), SpikeScene::kFrames);
    EXPECT_FALSE(scene.playing());
    EXPECT_EQ(saved("medal10"), 1);
    town_.root().donespike = 0;
    // The same call with the deed open stays on frame 1, which is what newRun() relies on.
    scene.gotoAndStop(1);
    EXPECT_EQ(scene.currentFrame(), 1);
}

// The figures are siblings of the scene clip "dropper"; the trailing dot lets a figure's name be
// appended directly.
constexpr const char* kPairFigures = "cam.main.deathspike.deathspike.trendles.";

struct ResendCase {
    const char* what;
    const char* figure; ///< put back on its frame 1 just before the scene's frame `frame`
    // At least 5: the test stops one frame earlier and expects both figures to be dying there,
    // which frame 4 brings about.
    int frame;
    bool resent;
};

class FigureResend : public SpecialDeaths, public ::testing::WithParamInterface<ResendCase> {};

TEST_P(FigureResend, AFigureNotDyingOnFramesFiveToNineIsSentToItsDeathAgainAndNeverAfter) {
    const ResendCase& c = GetParam();
    ASSERT_TRUE(fallInto(kPair, 1));
    engine::Clip& scene = clip(kPairPath);
    // A cast to a reference throws if the clip is of another type, so the test fails here and not
    // on a null pointer later.
    auto& figure = dynamic_cast<game::RoofDyingFigure&>(clip(std::string(kPairFigures) + c.figure));
    while (scene.currentFrame() < c.frame - 1 && scene.playing()) {
        town_.tick();
    }
    ASSERT_EQ(scene.currentFrame(), c.frame - 1);
    ASSERT_EQ(figure.dying, 1) << "frame 4 sent both figures to their death";
    // Back on its frame 1, out of its death: vorp1 lies dead at once while the deed is done, vorp2 stands.
    figure.gotoAndStop(1);
    ASSERT_EQ(figure.dying, 0);
    // Recorded, not fixed, because the two figures rest on different frames after being sent to
    // frame 1.
    const int before = figure.currentFrame();
    town_.tick();
    ASSERT_EQ(scene.currentFrame(), c.frame);
    const int dead = figure.frameOfLabel("dead");
    if (c.resent) {
        EXPECT_EQ(figure.dying, 1);
        EXPECT_TRUE(figure.playing());
        // At or past the label, since the figure may already have played on within the same tick.
        EXPECT_GE(figure.currentFrame(), dead);
    } else {
        EXPECT_EQ(figure.dying, 0);
        EXPECT_EQ(figure.currentFrame(), before);
    }
    // Later frames of the scene leave the figure as it is.
    const int dyingThen = figure.dying;
    // Frame 20 is well past the resend window of 5 to 9, and the scene plays on far beyond it, so
    // the loop ends.
    while (scene.currentFrame() < 20) {
        town_.tick();
    }
    EXPECT_EQ(figure.dying, dyingThen);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FigureResend, ::testing::Values(
    ResendCase{"vorp2 standing again before frame 5", "vorp2", 5, true},
    ResendCase{"vorp1 lying dead without dying before frame 6", "vorp1", 6, true},
    ResendCase{"vorp2 standing again before frame 8", "vorp2", 8, true},
    ResendCase{"vorp1 lying dead without dying before frame 9", "vorp1", 9, true},
    ResendCase{"vorp2 standing again before frame 10", "vorp2", 10, false},
    ResendCase{"vorp1 lying dead without dying before frame 10", "vorp1", 10, false}), caseName<ResendCase>);
// clang-format on

} // namespace

} // namespace deathtest
