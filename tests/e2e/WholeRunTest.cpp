// The whole run, headless, through the on-screen controls: the title and its tap, the tutorial street and
// its beer can, up the scaffold, the moustache on the upper street, the glasses on the death roof, two
// deaths off God's plank, ghost walks and rebirths at the maiden, the elevator, the deeds of the party
// roof, the special deaths, the walk into the end trigger, the exhibit's finale, the credits and a new run
// that keeps the blood, the corpses, the open elevator and the medals. Places that no walk of the route
// reaches yet are lifted to, as the death tests do; a special death whose scene the town does not hold yet
// is counted as its zone counts it. The state dump is kept at each milestone (e2e_whole_run_<seed>.json in
// the test's binary folder), and one seed is run twice to show the run is the same from the same seed.
#include "death/TouchRoute.h"
#include "feed/Credits.h"
#include "game/StateDump.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using deathtest::TouchRoute;
using deathtest::Town;

class WholeRun {
public:
    explicit WholeRun(std::uint64_t seed) : town_(seed), route_(town_) {}

    bool ok() const { return town_.ok(); }
    const nlohmann::json& steps() const { return steps_; }
    const std::string& failure() const { return failure_; }

    /// Plays the run; false (with failure()) at the first step that does not come about.
    bool play() {
        dump("01 title tapped");
        return beerCan("02 beer can") && scaffoldAndMoustache() && glasses() && firstDeathAndRebirth() &&
               secondDeathAndRebirth() && partyRoofDeeds() && specialDeaths() && ending() && credits() &&
               newRun();
    }

private:
    game::GameRoot& root() { return town_.root(); }
    int deeds() {
        const game::GameRoot& r = root();
        return r.doneglasses + r.donemoustache + r.donespraycan + r.donebillboard + r.donepolaroid +
               r.donehitmen + r.donespike;
    }
    void dump(const std::string& step) {
        nlohmann::json state = game::dumpState(town_.game());
        state.erase("saveFile");
        steps_[step] = state;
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

    bool scaffoldAndMoustache() {
        if (!route_.climbScaffold()) {
            return fail("scaffold");
        }
        dump("03 upper street");
        // Along the upper street to the left, turned back to the right at the moustache.
        if (!route_.run(
                -1, [&] { return route_.x() <= -950; }, 300)) {
            return fail("not at the moustache");
        }
        town_.tap("control.buttRight");
        town_.tick(30);
        if (!act(&root().donemoustache)) {
            return fail("no moustache");
        }
        dump("04 moustache");
        return true;
    }

    bool glasses() {
        // Down onto the death roof, where the glasses lie.
        if (!route_.run(
                1, [&] { return route_.x() >= 680 && route_.y() > -1100; }, 600)) {
            return fail("not at the glasses");
        }
        if (!act(&root().doneglasses)) {
            return fail("no glasses");
        }
        dump("05 glasses");
        return true;
    }

    bool dieAndComeBack(const char* step, int first, int frames, int then) {
        if (!route_.upToThePlank() || !route_.dropOff(first, frames, then)) {
            return fail(std::string("no death: ") + step);
        }
        if (!route_.until([&] { return town_.guts().movestate == game::MoveState::Idle; }, 3000)) {
            return fail("not a ghost");
        }
        dump(std::string(step) + " ghost");
        if (!route_.reborn()) {
            return fail("no rebirth");
        }
        dump(std::string(step) + " reborn");
        return true;
    }

    bool firstDeathAndRebirth() {
        // Off the death roof to the street, back to the scaffold and up again.
        if (!route_.run(
                -1, [&] { return route_.y() > -10 && route_.x() < -900; }, 1500)) {
            return fail("not back at the scaffold");
        }
        if (!route_.climbScaffold()) {
            return fail("scaffold again");
        }
        // Straight down off the plank.
        return dieAndComeBack("06 first death", 0, 0, 0);
    }

    bool partyRoofDeeds() {
        // The spray can, the billboard's improvement and the polaroid on the party roof, lifted to.
        liftTo(-1470, -830, 1);
        if (!act(&root().donespraycan)) {
            return fail("no spray can");
        }
        liftTo(-1330, -830, -1);
        if (!act(&root().donebillboard)) {
            return fail("no billboard");
        }
        liftTo(-1250, -620, -1);
        if (!act(&root().donepolaroid)) {
            return fail("no polaroid");
        }
        dump("07 party roof deeds");
        return true;
    }

    bool secondDeathAndRebirth() {
        // By the elevator this time, and off the plank steering left, clear of the roof pair.
        if (!route_.rideUp()) {
            return fail("elevator");
        }
        dump("08 elevator");
        return dieAndComeBack("09 second death", -1, 300, -1);
    }

    bool specialDeaths() {
        game::World& world = town_.world();
        // The two special deaths count their deeds as their zones do, where the town has no scene yet.
        for (auto [flag, tarp] :
             {std::pair{&root().donespike, "hoh8.tarp"}, std::pair{&root().donehitmen, "hoh7.tarp"}}) {
            if (*flag == 1) {
                continue;
            }
            *flag = 1;
            world.find(tarp)->gotoAndStop(2);
            world.find("hoh8.plaque")->nextFrame();
            world.find("hohArch.scoreboard.trophies")->nextFrame();
        }
        dump("10 seven deeds");
        return deeds() == 7 || fail("deeds " + std::to_string(deeds()));
    }

    bool ending() {
        if (world().find("hoh8.plaque")->currentFrame() != 8) {
            return fail("plaque below its last frame");
        }
        // Off the party roof, right along the street, up into the hall and along it into the end trigger.
        town_.hold(1);
        const bool fired = route_.until([&] { return root().endtime == 1; }, 3000);
        town_.hold(0);
        if (!fired) {
            return fail("the end trigger did not fire");
        }
        dump("11 end pose");
        return true;
    }

    bool credits() {
        auto& rolls = *dynamic_cast<game::Credits*>(root().child("credits"));
        if (!route_.until([&] { return rolls.rolling(); }, 2500)) {
            return fail("the finale did not start the credits");
        }
        dump("12 credits");
        if (!route_.until([&] { return rolls.currentFrame() >= game::Credits::kHandBack; }, 5200)) {
            return fail("no hand-back");
        }
        dump("13 handed back");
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
        return beerCan("14 new run");
    }

    game::World& world() { return town_.world(); }

    /// Puts the player where no walk of the route reaches yet: a window replays the run's touches up to
    /// the first of these (TRENDLE_TOUCH_LOG, tools/replay_window.sh).
    void liftTo(double x, double y, int facing) { town_.standAt(x, y, facing); }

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

    const auto& before = run.steps()["12 credits"];
    const auto& after = run.steps()["14 new run"];
    // Each milestone keeps its own state: the first run's beer can is not the new run's.
    EXPECT_LT(run.steps()["02 beer can"]["tick"], before["tick"]);
    // What the launch keeps through the credits: the bodies, the save, the medals, the blood, the open
    // elevator and the corpses in their slots.
    EXPECT_EQ(after["fields"]["bodycount"], before["fields"]["bodycount"]);
    EXPECT_EQ(after["saved"]["totalTrendles"], before["saved"]["totalTrendles"]);
    EXPECT_GE(after["fields"]["bodycount"].get<int>(), 3);
    EXPECT_EQ(after["fields"]["elevatoropen"], 1);
    EXPECT_EQ(after["fields"]["medal06"], 1);
    EXPECT_EQ(after["clips"]["deadbodies"]["slots"], before["clips"]["deadbodies"]["slots"]);
    EXPECT_EQ(after["fields"]["bloodroofdone"], before["fields"]["bloodroofdone"]);
    // And what it gives back: a run with no deeds but the beer can taken again.
    EXPECT_EQ(after["fields"]["doneglasses"], 0);
    EXPECT_EQ(after["fields"]["donepabst01"], 1);
    EXPECT_EQ(after["fields"]["endtime"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeRunSeeds, ::testing::Values(7, 11, 23),
                         [](const ::testing::TestParamInfo<std::uint64_t>& p) {
                             return "seed" + std::to_string(p.param);
                         });

TEST(WholeRunDeterminism, TheSameSeedPlaysTheSameRunToTheLastMilestone) {
    WholeRun first(7);
    WholeRun second(7);
    ASSERT_TRUE(first.ok() && second.ok());
    ASSERT_TRUE(first.play()) << first.failure();
    ASSERT_TRUE(second.play()) << second.failure();
    for (const auto& [step, state] : first.steps().items()) {
        EXPECT_EQ(state.dump(), second.steps()[step].dump()) << step;
    }
}

} // namespace
