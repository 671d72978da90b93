// Three deaths and three rebirths in the real town, every step played through the on-screen controls
// alone and nothing set by hand: up the scaffold, up God's stairs, off the plank onto the death roof;
// the ghost walks to the maiden in the hall and is brought back by the action button (her ceremony);
// alive again he walks back to the main building, boards the elevator and rides to the upper floors.
//
// After each rebirth the body count and the total in the save file on disk are one higher, and the
// upper floors are on after each ride. The game's state dump after each step is written to
// three_rebirths.json in the test's binary folder.
#include "TouchRoute.h"
#include "game/StateDump.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace deathtest {

namespace {

/// The save file on disk as it is now (null before the first write or when it does not parse).
nlohmann::json savedFile(const game::GameRoot& root) {
    std::ifstream in(root.mySO->file());
    if (!in) {
        return nullptr;
    }
    auto j = nlohmann::json::parse(in, nullptr, false);
    return j.is_discarded() ? nlohmann::json() : j;
}

TEST(ThreeRebirths, DieWalkAsAGhostToTheMaidenBeRebornAndRideUpThreeTimesByTouchesAlone) {
    Town town;
    ASSERT_TRUE(town.ok());
    TouchRoute route(town);
    game::GameRoot& root = town.root();
    nlohmann::json steps = nlohmann::json::object();
    auto dump = [&](int round, const char* step) {
        nlohmann::json state = game::dumpState(town.game());
        state["saveFileOnDisk"] = savedFile(root);
        state.erase("saveFile");
        steps[std::to_string(round) + " " + step] = std::move(state);
    };

    ASSERT_TRUE(route.climbScaffold()) << route.failure();
    const int firstBodies = root.bodycount;
    const nlohmann::json start = savedFile(root);
    const int firstTotal = start.is_object() ? start.value("totalTrendles", 0) : 0;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(route.upToThePlank()) << route.failure();
        dump(round, "on God's roof");
        const int bodies = root.bodycount;
        const nlohmann::json before = savedFile(root);
        const int total = before.is_object() ? before.value("totalTrendles", 0) : 0;

        ASSERT_TRUE(route.dropOff(0, 0, 0)) << route.failure();
        ASSERT_TRUE(
            route.until([&] { return town.guts().currentLabel() == std::string_view("idleloop"); }, 900))
            << "the corpse never gave the ghost back";
        EXPECT_EQ(town.guts().dead, 1);
        EXPECT_EQ(root.bodycount, bodies) << "counted before the rebirth";
        dump(round, "ghost");

        engine::Clip* gleam = root.find("cam.main.hohMaiden.maid.gleam");
        ASSERT_NE(gleam, nullptr);
        if (round == 1) {
            EXPECT_TRUE(gleam->playing()) << "the gleam marks her until the first rebirth";
            EXPECT_LT(gleam->currentFrame(), 100);
        }
        ASSERT_TRUE(route.reborn()) << route.failure();
        EXPECT_EQ(gleam->currentFrame(), 100) << "the rebirth's touch puts the gleam out";
        EXPECT_FALSE(gleam->playing());
        EXPECT_TRUE(gleam->children().empty()) << "and nothing of it shows";
        dump(round, "reborn");
        // The body is counted a little after he stands again, and saved at once.
        ASSERT_TRUE(route.until([&] { return root.bodycount != bodies; }, 120));
        EXPECT_EQ(root.bodycount, bodies + 1);
        EXPECT_EQ(root.bodycount, firstBodies + round);
        const nlohmann::json after = savedFile(root);
        ASSERT_TRUE(after.is_object()) << "no save file after the rebirth";
        EXPECT_EQ(after.value("totalTrendles", -1), total + 1);
        EXPECT_EQ(root.elevatoropen, 1) << "the rebirth opens the elevator";
        dump(round, "counted");

        ASSERT_TRUE(route.rideUp()) << route.failure();
        EXPECT_EQ(town.world().upfloorsOn, 1);
        EXPECT_LT(route.y(), -1800) << "not on the upper street";
        dump(round, "up the elevator");
    }
    EXPECT_EQ(savedFile(root).value("totalTrendles", -1), firstTotal + 3);
    std::ofstream(std::string(TRENDLE_TEST_BINARY_DIR) + "/three_rebirths.json") << steps.dump(1);
}

} // namespace

} // namespace deathtest
