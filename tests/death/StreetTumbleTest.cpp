// Street deaths played by touches alone: off God's plank past the death roof into the street, the
// first fall taken by the roof pair's own death, until a death lands in the street on a corpse lying
// there. The pushed corpse tumbles toward the viewer, and since the player lies in the street too, the
// tumble frames the camera on it: the zoom and height of its table, `cinematic` on.
//
// With TRENDLE_TOUCH_LOG set, the touch script carries as comments the ticks of each death and release
// and of each framed tumble (tools/death_shots.sh replays it in a window for the street's shots).
#include "TouchRoute.h"

#include <array>
#include <string>

namespace deathtest {

namespace {

using game::CorpseBody;

struct Framing {
    int scale;
    int vadjust;
};

/// The framing a tumble that starts from `rest` asks of the camera.
Framing tumbleFraming(int rest) {
    switch ((rest - 1) % 8 + 1) {
    case 5:
        return {125, 450};
    case 6:
        return {110, 475};
    default:
        return {100, 500};
    }
}

TEST(StreetTumble, AStreetDeathOnACorpseInTheStreetTumblesItTowardTheViewerInTheCamerasFraming) {
    Town town;
    ASSERT_TRUE(town.ok());
    TouchRoute route(town);
    game::CorpseManager& corpses = town.corpses();
    ASSERT_TRUE(route.climbScaffold()) << route.failure();

    int framed = 0;
    for (int death = 1; death <= 8 && framed == 0; ++death) {
        SCOPED_TRACE("death " + std::to_string(death));
        ASSERT_TRUE(route.upToThePlank()) << route.failure();
        town.note("death " + std::to_string(death) + ": off the plank");
        const Drop& d = death % 2 == 0 ? kStreetAngle1 : kStreetAngle2;
        ASSERT_TRUE(route.dropOff(d.first, d.frames, d.then)) << route.failure();
        town.note("death " + std::to_string(death) + ": dead at y " + std::to_string(int(route.y())));
        std::array<int, game::CorpseManager::kSlots + 1> was{};
        for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
            was[std::size_t(n)] = corpses.slot(n)->body()->currentFrame();
        }
        auto watch = [&] {
            for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
                const CorpseBody& b = *corpses.slot(n)->body();
                const int rest = CorpseBody::restOn(was[std::size_t(n)]);
                const bool street = (rest >= 5 && rest <= 7) || (rest >= 13 && rest <= 15);
                if (street && b.currentFrame() == was[std::size_t(n)] + 1 && b.playing()) {
                    // The tumble's start frame has run: the framing it asked for is set.
                    const Framing want = tumbleFraming(rest);
                    SCOPED_TRACE("slot " + std::to_string(n) + " from rest " + std::to_string(rest));
                    EXPECT_GT(town.body().y(), -125) << "the player lies in the street";
                    EXPECT_EQ(town.guts().cinematic, 1);
                    EXPECT_EQ(town.camera().SETSCALE, want.scale);
                    EXPECT_EQ(town.camera().SETVADJUST, want.vadjust);
                    town.note("slot " + std::to_string(n) + " tumbles from rest " + std::to_string(rest) +
                              ", framed");
                    ++framed;
                }
                was[std::size_t(n)] = b.currentFrame();
            }
            return town.guts().currentLabel() == std::string_view("idleloop");
        };
        ASSERT_TRUE(route.until(watch, 1200)) << "never released; hold " << corpses.hold;
        EXPECT_EQ(town.settle(), 0);
        EXPECT_EQ(corpses.hold, 0);
        town.note("death " + std::to_string(death) + ": released");
        ASSERT_TRUE(route.reborn()) << route.failure();
        town.note("death " + std::to_string(death) + ": reborn");
        if (framed == 0) {
            ASSERT_TRUE(route.rideUp()) << route.failure();
        }
    }
    EXPECT_GT(framed, 0) << "no street death pushed a corpse lying in the street";
    EXPECT_EQ(town.root().donehitmen, 1) << "the way into the street passes the roof pair";
}

} // namespace

} // namespace deathtest
