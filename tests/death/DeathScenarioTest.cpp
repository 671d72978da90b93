// Deaths in the real town, played through the on-screen controls: up the scaffold at the start (after
// a rebirth by the elevator), up God's stairs, off the plank into the free fall, steered onto the death
// roof or past it into the street at one of the two fall angles; the corpse lands and gives the player
// back as a ghost, who walks to the maiden in the hall of heroes and is brought back by the action
// button. Each new corpse lands on the ones before it: corpses are pushed along the roof, over its edge
// and down the street.
//
// After each death the state dump shows the slot used, every slot's rest and the blood surfaces; no
// corpse lies between two rests or outside the town, and `hold` is back at 0. After each rebirth the
// body count and the saved total in the save file are one higher. The first corpse is gone before its
// slot comes round again at the fourteenth death.
//
// With TRENDLE_TOUCH_LOG set, the touch script that the harness writes also carries, as comments, the
// ticks of each death, release, push, bounce and drop (tools/corpse_shots.sh replays the roof deaths,
// which set nothing but the touches, in a window).
#include "TouchRoute.h"
#include "game/StateDump.h"

#include <array>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace deathtest {

namespace {

using game::CorpseBody;

/// The saved total as the save file on disk holds it (0 before the first write).
int savedTotal(const game::GameRoot& root) {
    std::ifstream in(root.mySO->file());
    if (!in) {
        return 0;
    }
    const auto j = nlohmann::json::parse(in, nullptr, false);
    return !j.is_discarded() && j.contains("totalTrendles") ? j["totalTrendles"].get<int>() : -1;
}

const char* entryLabel(const Drop& d) {
    return d.street ? (d.angle == 1 ? "angle1missed" : "angle2missed") : (d.angle == 1 ? "angle1" : "angle2");
}

bool onRoof(int rest) {
    return (rest >= 1 && rest <= 4) || (rest >= 9 && rest <= 12);
}

class DeathScenario : public ::testing::Test {
protected:
    /// Plays `drops` from the start of the game, each followed by the rebirth, and checks each death.
    void play(const std::vector<Drop>& drops) {
        ASSERT_TRUE(town.ok());
        TouchRoute route(town);
        game::GameRoot& root = town.root();
        game::CorpseManager& corpses = town.corpses();
        ASSERT_TRUE(route.climbScaffold()) << route.failure();
        for (std::size_t i = 0; i < drops.size(); ++i) {
            const Drop& d = drops[i];
            const int death = int(i) + 1;
            SCOPED_TRACE("death " + std::to_string(death));
            ASSERT_TRUE(route.upToThePlank()) << route.failure();
            const int bodies = root.bodycount;
            const int total = savedTotal(root);
            game::CorpseSlot* slot = corpses.YO.get();
            ASSERT_NE(slot, nullptr);
            ASSERT_EQ(slot->member().number, (death - 1) % 13 + 1);
            if (death == 14) {
                slot1FreeAtItsReuse = !slot->visible() && slot->body()->currentFrame() == 1;
            }
            town.note("death " + std::to_string(death) + ": off the plank");
            ASSERT_TRUE(route.dropOff(d.first, d.frames, d.then)) << route.failure();
            town.note("death " + std::to_string(death) + ": dead, " + entryLabel(d));
            EXPECT_EQ(slot->body()->currentLabel(), entryLabel(d)) << "x " << town.body().x();
            // The corpse comes to rest and gives the player back as a ghost who stands idle.
            // Meanwhile the corpses it pushed roll, drop off the roof and tumble: noted for the screenshots.
            std::array<int, game::CorpseManager::kSlots + 1> was{};
            std::array<int, game::CorpseManager::kSlots + 1> stillFor{};
            const engine::Clip* bloodRoof = town.world().find("deathroof2.roof");
            auto watch = [&] {
                if (bloodRoof != nullptr && bloodRoof->currentFrame() != roofStage) {
                    roofStage = bloodRoof->currentFrame();
                    town.note("roof blood stage " + std::to_string(roofStage));
                }
                for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
                    const CorpseBody& b = *corpses.slot(n)->body();
                    const int f = b.currentFrame();
                    const int before = was[std::size_t(n)];
                    // Moved off a rest frame it had lain on (not one it only passed).
                    if (f != before && CorpseBody::restOn(before) != 0 && stillFor[std::size_t(n)] > 0) {
                        town.note("slot " + std::to_string(n) + " pushed on from rest " +
                                  std::to_string(CorpseBody::restOn(before)));
                    }
                    for (const char* label : {"drop1", "drop2", "drop3", "drop4", "angle1cornerbounce",
                                              "angle2cornerbounce", "angle2cornerbounce2"}) {
                        if (f == b.frameOfLabel(label) && f != before) {
                            town.note("slot " + std::to_string(n) + " " + label);
                        }
                    }
                    was[std::size_t(n)] = f;
                    stillFor[std::size_t(n)] = f == before ? stillFor[std::size_t(n)] + 1 : 0;
                }
                return town.guts().currentLabel() == std::string_view("idleloop");
            };
            ASSERT_TRUE(route.until(watch, 900)) << "never released; hold " << corpses.hold;
            EXPECT_EQ(town.settle(), 0) << "a corpse still moved after the release";
            town.note("death " + std::to_string(death) + ": released");
            nlohmann::json state = game::dumpState(town.game());
            const auto& dump = state["clips"]["deadbodies"];
            EXPECT_EQ(dump["hold"], 0);
            EXPECT_EQ(state["clips"]["guts"]["dead"], 1);
            const auto& used = dump["slots"][std::size_t(slot->member().number - 1)];
            EXPECT_EQ(used["visible"], true);
            EXPECT_GE(used["body"]["rest"].get<int>(), 1);
            // The town as the corpses see it now: between the street walls, no lower than the street.
            const engine::Rect left = town.area("left").stageBounds();
            const engine::Rect right = town.area("right").stageBounds();
            std::cout << "death " << death << " (" << entryLabel(d) << "): slot " << slot->member().number
                      << ", rests";
            for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
                const game::CorpseSlot& s = *corpses.slot(n);
                const CorpseBody& b = *s.body();
                const int rest = CorpseBody::restOn(b.currentFrame());
                std::cout << " " << (s.visible() ? std::to_string(b.vulturestop) : "-");
                if (!s.visible()) {
                    continue;
                }
                SCOPED_TRACE("slot " + std::to_string(n));
                // At rest on a rest frame, or marked for removal on the removal frame of its rest.
                EXPECT_FALSE(b.playing());
                EXPECT_TRUE(rest == b.vulturestop || b.marked()) << "frame " << b.currentFrame();
                EXPECT_GE(b.vulturestop, 1);
                restsSeen.insert(b.vulturestop);
                droppedOffTheRoof = droppedOffTheRoof || (b.fromroof == 1 && !onRoof(b.vulturestop));
                const engine::Rect c = b.child("corpse")->stageBounds();
                const double cx = (c.left + c.right) / 2;
                EXPECT_GT(cx, left.left - 40) << "left of the street";
                EXPECT_LT(cx, right.right + 40) << "right of the street";
                EXPECT_LT(c.top, left.bottom) << "below the street: " << c.top << " " << left.bottom;
            }
            std::cout << "; blood";
            for (const char* road : {"road1", "road2", "road3", "road4"}) {
                const engine::Clip* r = town.world().find(std::string(road) + ".road");
                std::cout << " " << road << " " << (r != nullptr ? r->currentFrame() : 0);
            }
            const engine::Clip* roof = town.world().find("deathroof2.roof");
            std::cout << " roof " << (roof != nullptr ? roof->currentFrame() : 0) << "\n";
            ASSERT_TRUE(route.reborn()) << route.failure();
            // The body is counted a little after he stands again.
            EXPECT_TRUE(route.until([&] { return root.bodycount != bodies; }, 120));
            EXPECT_EQ(root.bodycount, bodies + 1);
            EXPECT_EQ(savedTotal(root), total + 1);
            if (death < int(drops.size())) {
                ASSERT_TRUE(route.rideUp()) << route.failure();
            }
        }
    }

    /// Corpses rolled on along the roof, went over its edge and tumbled down the street.
    bool seen(std::initializer_list<int> rests) const {
        for (int r : rests) {
            if (restsSeen.count(r) != 0) {
                return true;
            }
        }
        return false;
    }

    Town town;
    int roofStage = 0;
    std::set<int> restsSeen;
    bool droppedOffTheRoof = false;
    bool slot1FreeAtItsReuse = false;
};

TEST_F(DeathScenario, TwentyDeathsByTouchesPileCorpsesOnTheRoofAndInTheStreetAndEachRebirthCountsOneBody) {
    // Every way into the street passes the roof pair's spot: their special death (another road) and
    // the spike's are counted as done, and so are the talking scenes.
    town.root().donespike = town.root().donehitmen = 1;
    game::CorpseManager& corpses = town.corpses();
    corpses.angle1can1 = corpses.angle1can2 = corpses.angle2can1 = corpses.angle2can2 = 1;
    play({kRoofAngle1,   kStreetAngle2, kRoofAngle2,   kStreetAngle1, kRoofAngle1,
          kStreetAngle2, kRoofAngle2,   kStreetAngle1, kRoofAngle1,   kStreetAngle2,
          kRoofAngle2,   kStreetAngle1, kRoofAngle1,   kStreetAngle2, kRoofAngle2,
          kStreetAngle1, kRoofAngle1,   kStreetAngle2, kRoofAngle2,   kStreetAngle1});
    EXPECT_TRUE(slot1FreeAtItsReuse) << "the first corpse was still there when its slot came round";
    EXPECT_TRUE(seen({2, 3, 4, 10, 11, 12})) << "no corpse pushed along the roof";
    EXPECT_TRUE(droppedOffTheRoof) << "no corpse went over the roof's edge";
    EXPECT_TRUE(seen({6, 7, 8, 14, 15, 16})) << "no corpse tumbled down the street";
}

TEST_F(DeathScenario, FourteenRoofDeathsWithNothingSetPushTheOldCorpsesOverTheEdgeIntoTheStreet) {
    // Nothing set but the touches: the talking scenes play when their rolls come up.
    std::vector<Drop> drops;
    for (int i = 0; i < 14; ++i) {
        drops.push_back(i % 2 == 0 ? kRoofAngle1 : kRoofAngle2);
    }
    play(drops);
    EXPECT_TRUE(slot1FreeAtItsReuse) << "the first corpse was still there when its slot came round";
    EXPECT_TRUE(seen({2, 3, 4, 10, 11, 12})) << "no corpse pushed along the roof";
    EXPECT_TRUE(droppedOffTheRoof) << "no corpse went over the roof's edge";
    EXPECT_GT(town.corpses().angle1can1 + town.corpses().angle1can2 + town.corpses().angle2can1 +
                  town.corpses().angle2can2,
              0)
        << "no talking scene came up";
}

} // namespace
} // namespace deathtest
