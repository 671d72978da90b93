// Fourteen deaths in the real town, played through the on-screen controls: each time the player steps
// off the plank by God's roof into the free fall, steers onto the death roof or past it into the street
// at one of the two fall angles, dies, walks on as a ghost to the maiden in the hall of heroes and is
// brought back by the action button. Between the rebirth and the next drop the player is lifted back
// to the roof beside the plank (the elevator's ride is not built yet; it is the only step not played).
#include "TownFixture.h"
#include "game/StateDump.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace deathtest {

namespace {

struct Drop {
    bool street;
    int angle;
    /// Steering after the step off the plank: hold `first` for `firstFrames`, then `then` for the rest.
    int first;
    int firstFrames;
    int then;
};

// Facing right, holding left steps the free fall's rotation on (toward the second angle's frames) and
// holding right steps it back round; the bumper keeps the faller off the building on the left.
constexpr Drop kDrops[] = {
    {false, 1, 0, 0, 0}, {true, 2, 1, 30, 0}, {false, 2, -1, 6, 0}, {true, 1, 1, 40, 0},
    {false, 1, 0, 0, 0}, {true, 2, 1, 30, 0}, {false, 2, -1, 6, 0}, {true, 1, 1, 40, 0},
    {false, 1, 0, 0, 0}, {true, 2, 1, 30, 0}, {false, 2, -1, 6, 0}, {true, 1, 1, 40, 0},
    {false, 1, 0, 0, 0}, {true, 2, 1, 30, 0},
};

/// The saved total as the save file on disk holds it (0 before the first write).
int savedTotal(const game::GameRoot& root) {
    std::ifstream in(root.mySO->file());
    if (!in) {
        return 0;
    }
    const auto j = nlohmann::json::parse(in, nullptr, false);
    return !j.is_discarded() && j.contains("totalTrendles") ? j["totalTrendles"].get<int>() : -1;
}

TEST(DeathScenario, FourteenDeathsOnTheRoofAndInTheStreetEachLeaveACorpseAndEachRebirthCountsOneBody) {
    Town town;
    ASSERT_TRUE(town.ok());
    game::GameRoot& root = town.root();
    game::CorpseManager& corpses = town.corpses();
    // The two special deaths are another road: these drops stay clear of them.
    root.donespike = root.donehitmen = 1;
    corpses.angle1can1 = corpses.angle1can2 = corpses.angle2can1 = corpses.angle2can2 = 1;
    int firstCorpseGoneAtDeath = 0;
    for (std::size_t i = 0; i < std::size(kDrops); ++i) {
        const Drop& d = kDrops[i];
        const int death = int(i) + 1;
        SCOPED_TRACE("death " + std::to_string(death));
        // Lifted onto God's roof, just left of the plank, facing it.
        town.standAt(230, -2220, 1);
        const int bodies = root.bodycount;
        const int total = savedTotal(root);
        game::CorpseSlot* slot = corpses.YO.get();
        ASSERT_NE(slot, nullptr);
        if (death == 14) {
            firstCorpseGoneAtDeath = corpses.slot(1)->visible() ? 0 : death;
        }
        // Step off the plank's end into the free fall, and steer.
        town.hold(1);
        int t = 0;
        while (town.guts().freefalling != 1 && t++ < 60) {
            town.tick();
        }
        ASSERT_EQ(town.guts().freefalling, 1);
        town.hold(d.first);
        for (int f = 0; f < 200 && town.guts().dead != 1; ++f) {
            if (f == d.firstFrames) {
                town.hold(d.then);
            }
            town.tick();
        }
        town.hold(0);
        ASSERT_EQ(town.guts().dead, 1);
        EXPECT_EQ(slot->body()->currentLabel(), d.street ? (d.angle == 1 ? "angle1missed" : "angle2missed")
                                                         : (d.angle == 1 ? "angle1" : "angle2"))
            << "x " << town.body().x();
        // The corpse comes to rest and gives the player back as a ghost who stands idle.
        for (int f = 0; f < 400 && town.guts().currentLabel() != std::string_view("idleloop"); ++f) {
            town.tick();
        }
        nlohmann::json state = game::dumpState(town.game());
        const auto& dump = state["clips"]["deadbodies"];
        const auto& used = dump["slots"][std::size_t(slot->member().number - 1)];
        EXPECT_EQ(used["visible"], true);
        EXPECT_GE(used["body"]["rest"].get<int>(), 1);
        EXPECT_EQ(state["clips"]["guts"]["dead"], 1);
        EXPECT_EQ(state["clips"]["guts"]["label"], "idleloop");
        std::cout << "death " << death << ": slot " << slot->member().number << ", "
                  << used["body"]["label"].get<std::string>() << ", rest " << used["body"]["rest"]
                  << ", hold " << dump["hold"] << ", dead " << state["clips"]["guts"]["dead"] << ", ghost "
                  << state["clips"]["guts"]["label"].get<std::string>();
        // The ghost walks right to the maiden and asks to be brought back.
        town.hold(1);
        const engine::Clip& maiden = *root.find("cam.main.xmaiden");
        const engine::Rect spot = maiden.parentBounds();
        for (int f = 0; f < 1500 && town.body().x() < (spot.left + spot.right) / 2; ++f) {
            town.tick();
        }
        town.hold(0);
        town.tick(20);
        town.tap("Faction.stance00");
        for (int f = 0; f < 600 && (town.guts().dead == 1 || root.bodycount == bodies); ++f) {
            town.tick();
        }
        town.tick(10);
        EXPECT_EQ(town.guts().dead, 0);
        EXPECT_EQ(root.bodycount, bodies + 1);
        EXPECT_EQ(savedTotal(root), total + 1);
        std::cout << "; reborn: bodycount " << root.bodycount << ", saved total " << savedTotal(root) << "\n";
    }
    EXPECT_EQ(firstCorpseGoneAtDeath, 14) << "the first corpse was still there when its slot came round";
    EXPECT_EQ(corpses.slot(1)->body()->currentFrame() != 1, true);
}

} // namespace
} // namespace deathtest
