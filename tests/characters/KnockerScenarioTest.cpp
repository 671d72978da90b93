// Each knocker on the laid-out town, by touches: the player is put a few steps away and walks into the
// character on the pad; the state dump shows the label the character sent and where the body ended up.
#include "characters/KnockerTown.h"
#include "game/StateDump.h"

#include <iostream>

using namespace knockertest;

namespace {

struct Approach {
    const char* who;
    const char* dumpKey; ///< the character's clip in the state dump
    double x, y;         ///< where the player starts (his feet)
    int walk;            ///< the pad: -1 left, 1 right
    int steps;           ///< ticks the pad is held
    const char* label;   ///< the reaction the character sends
    int pushed;          ///< the way the body goes: -1 left, 1 right
};

} // namespace

class KnockerScenario : public ::testing::Test {
protected:
    KnockerTown town;

    /// Walks the player in and waits for the knock; returns the dumped character and how far the body went
    /// from where it was knocked.
    std::pair<nlohmann::json, double> approach(const Approach& a) {
        town.standAt(a.x, a.y, a.walk);
        const double start = town.body().x();
        const auto knocks = [&] {
            return game::dumpState(town.game())["clips"][a.dumpKey].value("knocks", 0);
        };
        const int before = knocks();
        town.hold(a.walk);
        int t = 0;
        for (; t < a.steps; ++t) {
            town.tick();
        }
        town.hold(0);
        for (; t < 400 && knocks() == before; ++t) {
            town.tick();
        }
        town.tick(20); // the reaction plays out
        const nlohmann::json dump = game::dumpState(town.game());
        std::cout << "[ scenario ] " << a.who << ": after " << t << " ticks sent "
                  << dump["clips"][a.dumpKey]["lastKnock"] << ", body from x " << start << ", knocked at x "
                  << dump["clips"][a.dumpKey]["knockedAtX"] << ", now at x "
                  << dump["clips"]["cam.main.trendle"]["x"] << "\n";
        const nlohmann::json& character = dump["clips"][a.dumpKey];
        return {character,
                dump["clips"]["cam.main.trendle"]["x"].get<double>() - character.value("knockedAtX", 0.0)};
    }
};

TEST_F(KnockerScenario, WalkingIntoEachCharacterGetsThePlayerKnockedTheWayItsRuleSays) {
    ASSERT_TRUE(town.ok());
    town.root().balldropstopper = 0;
    const Approach cases[] = {
        // Onto the kicker's ledge from the right: his left side meets the kick, to the right.
        {"kicker", "cam.main.section3.talvo", -1090, -1870, -1, 3, "godkick1", 1},
        // Along the walkers' floors into the walking figures (the push by their phase); the pigeon from the
        // right, clear of the hang point at the left end of its ledge.
        {"moose head", "cam.main.moosehead.main", -700, -620, 1, 60, nullptr, 0},
        {"pigeon", "cam.main.pigeon.main", -480, -220, -1, 60, nullptr, 0},
        // Into the dodgeball's flight from the right: pushed to the right whatever his facing.
        {"dodgeball", "cam.main.ballNest.ball1", -650, -1820, -1, 40, "moosehit1", 1},
        // Past the seventh death and back towards him, his back turned: kicked to the left.
        {"seventh death", "cam.main.hohDeath.death", 2900, -220, -1, 30, "godswat2", -1},
        // Up to God on his floor.
        {"God", "cam.main.god.god", 100, -2220, -1, 40, nullptr, 0},
    };
    for (const Approach& a : cases) {
        SCOPED_TRACE(a.who);
        if (std::string(a.who) == "seventh death") {
            town.world().hohenterOn = 1;
        }
        const auto [character, moved] = approach(a);
        ASSERT_GE(character.value("knocks", 0), 1) << "knocked";
        const std::string label = character["lastKnock"];
        if (a.label != nullptr) {
            EXPECT_EQ(label, a.label);
        }
        if (a.pushed != 0) {
            EXPECT_GT(moved * a.pushed, 20) << "moved " << moved;
        } else {
            EXPECT_GT(std::abs(moved), 20) << "moved " << moved;
        }
        town.resetPlayer(1);
    }
}
