// The whole run, headless, through the on-screen controls alone: the title and its tap, the tutorial
// street and its beer can, up the scaffold to the polaroid's floor and up onto the party roof for the
// billboard and the spray can, on up to the moustache on the upper street and the glasses on the death
// roof; four deaths off God's plank (straight down onto the roof, into the spike, into the roof pair and,
// with the pair dead, past the roof into the street), each followed by the ghost's walk to the maiden, the
// rebirth and the elevator back up; the walk into the end trigger, the exhibit's finale, the credits and
// a new run that keeps the blood, the corpses, the open elevator and the medals. Nothing is set by hand:
// the dodgeball throws as it does in play, so the touches the run makes replay it in a window
// (TRENDLE_TOUCH_LOG, tools/replay_window.sh). The state dump is kept at each milestone
// (e2e_whole_run_<seed>.json in the test's binary folder), and the touch script of one seed's run is
// replayed to show that the touches alone make the same run from the same seed.
#include "characters/Dodgeball.h"
#include "death/SpecialDeath.h"
#include "death/TouchRoute.h"
#include "feed/Credits.h"
#include "game/StateDump.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using deathtest::TouchRoute;
using deathtest::Town;

/// A way off God's plank: hold `first` for `frames` ticks of the free fall, then `then`.
struct Drop {
    const char* milestone;
    int first;
    int frames;
    int then;
    int game::GameState::*deed; ///< the special death's deed, or nullptr for a corpse
    const char* scene;          ///< its scene clip below the world
    int sceneFrames;
};

const Drop kOntoTheRoof{"08 roof death", 0, 0, 0, nullptr, nullptr, 0};
const Drop kIntoTheSpike{
    "10 spike death",         0, 10, 1, &game::GameState::donespike, "deathspike.deathspike.main",
    game::SpikeScene::kFrames};
const Drop kIntoTheRoofPair{"12 roof pair death",
                            1,
                            0,
                            1,
                            &game::GameState::donehitmen,
                            "deathspike.deathspike.trendles.dropper",
                            game::RoofPairScene::kFrames};
const Drop kIntoTheStreet{"14 street death", 1, 40, 0, nullptr, nullptr, 0};

class WholeRun {
public:
    explicit WholeRun(std::uint64_t seed) : town_(seed, Town::Ball::Throws), route_(town_) {}

    bool ok() const { return town_.ok(); }
    const nlohmann::json& steps() const { return steps_; }
    const std::string& failure() const { return failure_; }

    /// Plays the run; false (with failure()) at the first step that does not come about.
    bool play() {
        dump("01 title tapped");
        return beerCan("02 beer can") && partyRoof() && scaffoldAndMoustache() && glasses() &&
               backUpTheScaffold() && dieAndComeBack(kOntoTheRoof) && rideUp("09 elevator") &&
               dieAndComeBack(kIntoTheSpike) && rideUp("11 elevator") && dieAndComeBack(kIntoTheRoofPair) &&
               rideUp("13 elevator") && dieAndComeBack(kIntoTheStreet) && ending() && credits() && newRun();
    }

private:
    game::GameRoot& root() { return town_.root(); }
    game::World& world() { return town_.world(); }
    int deeds() {
        const game::GameRoot& r = root();
        return r.doneglasses + r.donemoustache + r.donespraycan + r.donebillboard + r.donepolaroid +
               r.donehitmen + r.donespike;
    }
    void dump(const std::string& step) {
        nlohmann::json state = game::dumpState(town_.game());
        state.erase("saveFile");
        steps_[step] = state;
        town_.note(step);
    }
    bool fail(const std::string& what) {
        dump("failed here");
        failure_ = what + (route_.failure().empty() ? "" : " (" + route_.failure() + ")") + " at x " +
                   std::to_string(route_.x()) + " y " + std::to_string(route_.y()) + " label " +
                   std::string(town_.guts().currentLabel());
        return false;
    }
    /// The action button, then the scene it starts played through until he stands again.
    bool act(int* flag) {
        town_.tap("Faction.stance00");
        return route_.until([&] { return *flag == 1; }, 5) &&
               route_.until(
                   [&] { return town_.guts().movestate != game::MoveState::Locked && route_.standing(); },
                   4000);
    }
    /// Turned toward `direction` where he stands.
    void face(int direction) {
        town_.tap(direction < 0 ? "control.buttLeft" : "control.buttRight");
        town_.tick(30);
    }
    /// Up the scaffold's levels `from` to `to` (0 the street, 9 the upper street), turned each time toward
    /// the hang point at the other end of the level.
    bool climbScaffold(int from, int to) {
        for (int level = from; level < to; ++level) {
            if (level > 0) {
                face(level % 2 == 1 ? -1 : 1);
            }
            if (!route_.climbLevel()) {
                return fail("scaffold level " + std::to_string(level + 1));
            }
        }
        return true;
    }

    /// Right along the tutorial street to the beer can, and the can taken; the state kept as `milestone`.
    bool beerCan(const char* milestone) {
        if (!route_.run(
                1, [&] { return route_.x() >= -2760; }, 200)) {
            return fail("not at the beer can");
        }
        if (!act(&root().donepabst01)) {
            return fail("no beer");
        }
        dump(milestone);
        return true;
    }

    /// Up three levels of the scaffold and left along the floor the party's building shares with it, to
    /// the polaroid; a jump to the hang point under the party roof's right end and the climb onto it, the
    /// spray can and the billboard there; off the roof's end and back along the floor to the scaffold.
    bool partyRoof() {
        if (!route_.run(
                1, [&] { return route_.x() >= -800; }, 600)) {
            return fail("not at the scaffold");
        }
        if (!climbScaffold(0, 3)) {
            return false;
        }
        if (!route_.run(
                -1, [&] { return route_.x() <= -1250; }, 300)) {
            return fail("not at the polaroid");
        }
        if (!act(&root().donepolaroid)) {
            return fail("no polaroid");
        }
        dump("03 polaroid");
        if (!route_.run(
                -1, [&] { return route_.x() <= -1270; }, 60)) {
            return fail("not under the party roof");
        }
        if (!route_.climbLevel()) {
            return fail("not onto the party roof");
        }
        // The spray can at the roof's far end first: the billboard's improvement needs it.
        if (!route_.run(
                -1, [&] { return route_.x() <= -1440; }, 120) ||
            !act(&root().donespraycan)) {
            return fail("no spray can");
        }
        if (!route_.run(
                1, [&] { return route_.x() >= -1345; }, 120)) {
            return fail("not back at the billboard");
        }
        face(-1);
        if (!act(&root().donebillboard)) {
            return fail("no billboard");
        }
        dump("04 party roof");
        if (!route_.run(
                1, [&] { return route_.y() > -700 && route_.x() >= -735; }, 600)) {
            return fail("not back at the scaffold");
        }
        return true;
    }

    bool scaffoldAndMoustache() {
        if (!climbScaffold(3, 9)) {
            return false;
        }
        if (route_.y() > -1800) {
            return fail("not on the upper street");
        }
        dump("05 upper street");
        // Along the upper street to the left, turned back to the right at the moustache.
        if (!pastTheBall()) {
            return fail("the dodgeball kept him off the moustache");
        }
        if (!route_.run(
                -1, [&] { return route_.x() <= -950; }, 300)) {
            return fail("not at the moustache");
        }
        face(1);
        if (!act(&root().donemoustache)) {
            return fail("no moustache");
        }
        dump("06 moustache");
        return true;
    }

    /// On the upper street the thrower's ball rolls right along it, at him, and knocks him back: he steps
    /// out of its way to the right of its roll and waits for it to roll away at the roll's end, then runs
    /// past the thrower before the next throw.
    bool pastTheBall() {
        const engine::Clip* ball = world().find("ballNest.ball1");
        if (ball == nullptr) {
            return fail("no ball");
        }
        if (!route_.run(
                1, [&] { return route_.x() >= -650; }, 120)) {
            return fail("not out of the ball's way");
        }
        const bool rolledAway =
            route_.until([&] { return ball->currentFrame() <= game::Dodgeball::kDraw; }, 600) &&
            route_.until([&] { return ball->currentFrame() > game::Dodgeball::kDraw; }, 600);
        if (!rolledAway) {
            return fail("the ball never rolled away");
        }
        return true;
    }

    bool glasses() {
        // Off the upper street's right end onto the death roof, where the glasses lie.
        if (!route_.run(
                1, [&] { return route_.x() >= 680 && route_.y() > -1100; }, 600)) {
            return fail("not at the glasses");
        }
        if (!act(&root().doneglasses)) {
            return fail("no glasses");
        }
        dump("07 glasses");
        return true;
    }

    bool backUpTheScaffold() {
        // Off the death roof to the street, back to the scaffold and all the way up again.
        if (!route_.run(
                -1, [&] { return route_.y() > -10 && route_.x() < -900; }, 1500)) {
            return fail("not back at the scaffold");
        }
        return route_.climbScaffold() || fail("scaffold again");
    }

    /// Up to God's plank, off it the way `drop` says, the death, the ghost and his rebirth at the maiden.
    bool dieAndComeBack(const Drop& drop) {
        const std::string step = drop.milestone;
        if (!route_.upToThePlank() || !route_.dropOff(drop.first, drop.frames, drop.then)) {
            return fail("no death: " + step);
        }
        town_.note(step + " dead");
        if (drop.deed != nullptr && root().*drop.deed != 1) {
            return fail("the fall missed its special death: " + step);
        }
        if (!route_.until([&] { return town_.guts().movestate == game::MoveState::Idle; }, 3000)) {
            return fail("not a ghost");
        }
        if (drop.scene != nullptr && world().find(drop.scene)->currentFrame() != drop.sceneFrames) {
            return fail("the special death's scene did not play to its end: " + step);
        }
        dump(step + " ghost");
        if (!route_.reborn()) {
            return fail("no rebirth");
        }
        dump(step + " reborn");
        return true;
    }

    bool rideUp(const char* milestone) {
        if (!route_.rideUp()) {
            return fail("elevator");
        }
        dump(milestone);
        return true;
    }

    bool ending() {
        if (deeds() != 7) {
            return fail("deeds " + std::to_string(deeds()));
        }
        if (world().find("hoh8.plaque")->currentFrame() != 8) {
            return fail("plaque below its last frame");
        }
        // From the maiden right along the hall into the end trigger.
        town_.hold(1);
        const bool fired = route_.until([&] { return root().endtime == 1; }, 3000);
        town_.hold(0);
        if (!fired) {
            return fail("the end trigger did not fire");
        }
        dump("15 end pose");
        return true;
    }

    bool credits() {
        auto& rolls = *dynamic_cast<game::Credits*>(root().child("credits"));
        if (!route_.until([&] { return rolls.rolling(); }, 2500)) {
            return fail("the finale did not start the credits");
        }
        dump("16 credits");
        if (!route_.until([&] { return rolls.currentFrame() >= game::Credits::kHandBack; }, 5200)) {
            return fail("no hand-back");
        }
        dump("17 handed back");
        if (!route_.until([&] { return root().medal[5] == 1; }, 200)) {
            return fail("no medal 6");
        }
        return true;
    }

    bool newRun() {
        if (deeds() != 0 || root().donepabst01 != 0) {
            return fail("the deeds were not cleared");
        }
        // The beer can again, at the start of the town.
        return beerCan("18 new run");
    }

    Town town_;
    TouchRoute route_;
    nlohmann::json steps_ = nlohmann::json::object();
    std::string failure_;
};

class WholeRunSeeds : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(WholeRunSeeds, FromTheTitleThroughTheEndingAndTheCreditsIntoANewRun) {
    WholeRun run(GetParam());
    ASSERT_TRUE(run.ok());
    const bool done = run.play();
    const std::string base =
        std::string(TRENDLE_TEST_BINARY_DIR) + "/e2e_whole_run_" + std::to_string(GetParam());
    std::ofstream(base + ".json") << run.steps().dump(1);
    ASSERT_TRUE(done) << run.failure();

    const auto& steps = run.steps();
    const auto& before = steps["16 credits"];
    const auto& after = steps["18 new run"];
    // Each milestone keeps its own state: the first run's beer can is not the new run's.
    EXPECT_LT(steps["02 beer can"]["tick"], before["tick"]);
    // The two special deaths were died through their scenes: their medals, and no corpse for either.
    EXPECT_EQ(before["fields"]["medal09"], 1);
    EXPECT_EQ(before["fields"]["medal10"], 1);
    EXPECT_EQ(steps["10 spike death ghost"]["clips"]["deadbodies"]["slots"],
              steps["09 elevator"]["clips"]["deadbodies"]["slots"]);
    // What the launch keeps through the credits: the bodies, the save, the medals, the blood, the open
    // elevator and the corpses in their slots.
    EXPECT_EQ(after["fields"]["bodycount"], before["fields"]["bodycount"]);
    EXPECT_EQ(after["saved"]["totalTrendles"], before["saved"]["totalTrendles"]);
    // Four deaths, four rebirths: a body more each time.
    EXPECT_EQ(after["fields"]["bodycount"].get<int>(),
              steps["02 beer can"]["fields"]["bodycount"].get<int>() + 4);
    EXPECT_EQ(after["fields"]["elevatoropen"], 1);
    EXPECT_EQ(after["fields"]["medal06"], 1);
    EXPECT_EQ(after["fields"]["medal09"], 1);
    EXPECT_EQ(after["clips"]["deadbodies"]["slots"], before["clips"]["deadbodies"]["slots"]);
    EXPECT_EQ(after["fields"]["bloodroofdone"], before["fields"]["bloodroofdone"]);
    // And what it gives back: a run with no deeds but the beer can taken again.
    for (const char* deed : {"doneglasses", "donemoustache", "donespraycan", "donebillboard", "donepolaroid",
                             "donehitmen", "donespike"}) {
        EXPECT_EQ(after["fields"][deed], 0) << deed;
    }
    EXPECT_EQ(after["fields"]["donepabst01"], 1);
    EXPECT_EQ(after["fields"]["endtime"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeRunSeeds, ::testing::Values(7, 11, 23),
                         [](const ::testing::TestParamInfo<std::uint64_t>& p) {
                             return "seed" + std::to_string(p.param);
                         });

// The run's touches, as the harness writes them, replayed on a fresh game of the same seed reach the
// same state at every milestone: the run is the same from the same seed, and nothing but its touches made
// it (a step that set state by hand would part the replay from the run), so a window replays it too.
TEST(WholeRunReplay, TheRunsOwnTouchScriptReplaysItMilestoneByMilestoneFromTheSameSeed) {
    // The run writes its touches (TRENDLE_TOUCH_LOG: the folder given, or one of the test's own); the
    // replay writes none, which would start the same file afresh.
    const char* given = std::getenv("TRENDLE_TOUCH_LOG");
    const std::string kept = given != nullptr ? given : "";
    const std::filesystem::path folder =
        kept.empty() ? std::filesystem::path(TRENDLE_TEST_BINARY_DIR) / "whole_run_touches"
                     : std::filesystem::path(kept);
    ::setenv("TRENDLE_TOUCH_LOG", folder.c_str(), 1);
    nlohmann::json steps;
    {
        WholeRun run(7);
        ASSERT_TRUE(run.ok());
        ASSERT_TRUE(run.play()) << run.failure();
        steps = run.steps();
    }
    const ::testing::TestInfo& me = *::testing::UnitTest::GetInstance()->current_test_info();
    std::ifstream in(folder / (std::string(me.test_suite_name()) + "." + me.name() + ".txt"));
    ASSERT_TRUE(in) << "no touch script in " << folder;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto script = engine::headless::TouchScript::parse(text, "whole run");
    ASSERT_TRUE(script.ok());

    ::unsetenv("TRENDLE_TOUCH_LOG");
    support::RealGame replay;
    const bool launched = replay.launch(7);
    if (!kept.empty()) {
        ::setenv("TRENDLE_TOUCH_LOG", kept.c_str(), 1);
    }
    ASSERT_TRUE(launched);
    std::vector<std::pair<std::uint64_t, std::string>> milestones;
    for (const auto& [step, state] : steps.items()) {
        milestones.emplace_back(state["tick"].get<std::uint64_t>(), step);
    }
    std::sort(milestones.begin(), milestones.end());
    for (const auto& [tick, step] : milestones) {
        replay.run(tick - replay.stage().tickCount(), &script.value());
        nlohmann::json state = replay.dump();
        state.erase("saveFile");
        ASSERT_TRUE(state == steps[step]) << "the replay parts from the run at " << step;
    }
}

} // namespace
