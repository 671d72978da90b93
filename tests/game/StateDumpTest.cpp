// The state dump is put together from the clips: every clip a folder names for it is found in a running
// game, and each class's own fields reach the dump with the values the clip holds.
#include "game/StateDump.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "shell/GameFixture.h"
#include "world/World.h"

#include <functional>

using namespace gametest;

namespace {

class StateDump : public GameFixture {};

TEST_F(StateDump, InPlayEveryNamedClipIsShown) {
    launchToPlay();
    const nlohmann::json state = game::dumpState(*game);
    ASSERT_FALSE(game->registry().dumpPoints().empty());
    for (const auto& [key, find] : game->registry().dumpPoints()) {
        EXPECT_TRUE(state["clips"].contains(key)) << key;
    }
}

TEST_F(StateDump, EachClassWritesItsOwnFieldsWithTheValuesItHolds) {
    launchToPlay();
    run(40);
    game::GameRoot& r = root();
    struct Case {
        const char* key; ///< "" for the root's fields
        const char* field;
        std::function<nlohmann::json()> held;
    };
    const Case cases[] = {
        {"", "bodycount", [&] { return r.bodycount; }},
        {"", "cachedBitmaps", [&] { return r.cachedData->size(); }},
        {"", "stats", [&] { return bool(r.stats); }},
        {"cam", "SETSCALE", [&] { return dynamic_cast<game::Camera&>(r.need("cam")).SETSCALE; }},
        {"cam.main", "tutOn", [&] { return dynamic_cast<game::World&>(r.need("cam.main")).tutOn; }},
        {"cam.main.trendle", "gravity", [&] { return r.stats->gravity; }},
        {"cam.main.trendle", "facing", [&] { return r.stats->facingFrame(); }},
        {"guts", "movestate", [&] { return r.guts->movestate; }},
    };
    const nlohmann::json state = game::dumpState(*game);
    for (const Case& c : cases) {
        const nlohmann::json& shown = *c.key ? state["clips"][c.key] : state["fields"];
        ASSERT_TRUE(shown.contains(c.field)) << c.key << " " << c.field;
        EXPECT_EQ(shown[c.field], c.held()) << c.key << " " << c.field;
    }
}

} // namespace
