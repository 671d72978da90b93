// The town's layout (assets/layout/town.json) checked against the body's rules: every instance placed
// once, every ledge within reach of the jump arc from a floor, every area reached in flag order.
#include "body/CeilingBlocker.h"
#include "body/FloorCollider.h"
#include "body/HangPoint.h"
#include "body/SideWall.h"
#include "body/TriggerZone.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <queue>
#include <set>

namespace {

nlohmann::json town() {
    std::ifstream in(std::filesystem::path(TRENDLE_ASSETS_DIR) / "layout" / "town.json");
    return nlohmann::json::parse(in);
}

// The arc's rise per frame from a take-off height of 10 (the standing jump and the leap).
constexpr double kArc[] = {10,     10,     10,    10,     9.8039, 8.9127, 8.1024, 7.3658, 6.6962,
                           6.0875, 5.5341, 5.031, 4.5736, 4.1578, 3.7798, 3.4362, 3.1238};
// The hand sensors span these heights above the feet; the hang point boxes are 30 px square.
constexpr double kHandsTop = 152, kHandsBottom = 126, kHangHalf = 15, kHangBelow = 138;

struct Floor {
    std::string name, cls;
    double x0, x1, surface, boxTop, boxBottom;
    const game::FloorMember* member;
};

std::vector<Floor> floorsOf(const nlohmann::json& t) {
    std::vector<Floor> out;
    for (const auto& f : t["floors"]) {
        Floor fl{f["name"],
                 f["class"],
                 f["x"],
                 double(f["x"]) + double(f["w"]),
                 0,
                 f["y"],
                 double(f["y"]) + double(f["h"]),
                 game::findFloorMember(std::string(f["class"]))};
        if (!fl.member) {
            ADD_FAILURE() << "no floor class " << fl.cls;
            continue;
        }
        if (fl.member->surface == game::Surface::Flat) {
            fl.surface = fl.boxTop + fl.member->offset;
        } else { // the slant's height at its middle
            const auto g = game::slantGeometry(fl.x0, fl.x1 - fl.x0, fl.boxBottom - fl.boxTop, fl.member->k);
            fl.surface =
                game::slantSurface(g, fl.member->surface, fl.x0, fl.boxTop, fl.x1 - fl.x0, g.shifter);
        }
        out.push_back(fl);
    }
    return out;
}

TEST(TownLayout, EveryNamedInstanceIsPlacedOnceAndEveryClassOfTheFamiliesAppears) {
    const auto t = town();
    std::set<std::string> names;
    std::set<std::string> classes;
    for (const char* group : {"floors", "walls", "ceilings", "hangs", "zones", "hotspots"}) {
        for (const auto& item : t[group]) {
            EXPECT_TRUE(names.insert(item["name"]).second) << "placed twice: " << item["name"];
            classes.insert(item["class"]);
        }
    }
    for (const game::FloorMember& m : game::floors::kMembers) {
        EXPECT_TRUE(classes.count(std::string(m.symbol))) << m.symbol;
    }
    // Every member of the wall, ceiling, hang point and trigger zone families is placed.
    auto placedAll = [&](const auto& members) {
        for (const auto& m : members) {
            EXPECT_TRUE(classes.count(m.symbol)) << m.symbol;
        }
    };
    placedAll(game::SideWall::kMembers);
    placedAll(game::CeilingBlocker::kMembers);
    placedAll(game::HangPoint::kMembers);
    placedAll(game::TriggerZone::kMembers);
    for (const char* n : {"xglasses", "xmoustache", "xspraycan", "xpabst01", "xbillboard", "xblackonblonde",
                          "xstrave", "xmaiden", "god1", "talvo1", "talvo2", "talvo3"}) {
        EXPECT_TRUE(names.count(n)) << n;
    }
}

TEST(TownLayout, EveryLedgeIsCaughtFromAFloorByTheArcAndClimbedOntoAFloor) {
    const auto t = town();
    const auto floors = floorsOf(t);
    for (const auto& h : t["hangs"]) {
        const std::string cls = h["class"];
        const double hx = h["x"], hy = h["y"];
        const bool facesRight = cls.rfind("grabber1", 0) == 0;
        bool caught = false;
        for (const Floor& f : floors) {
            // The body can stand anywhere on the floor; its hands reach 28 px ahead of its x.
            const bool nearX = facesRight ? (hx + kHangHalf > f.x0 - 15 && hx - kHangHalf - 28 < f.x1 + 15)
                                          : (hx - kHangHalf < f.x1 + 15 && hx + kHangHalf + 28 > f.x0 - 15);
            double rise = 0;
            for (double step : kArc) {
                rise += step;
                const double top = f.surface - rise - kHandsTop, bottom = f.surface - rise - kHandsBottom;
                caught = caught || (nearX && bottom > hy - kHangHalf && top < hy + kHangHalf);
            }
        }
        EXPECT_TRUE(caught) << h["name"] << " is out of the arc's reach";
        // The climb ends 140 above the hang height, 13.2 toward the facing: on a floor there.
        const double cx = hx + (facesRight ? 13.2 : -13.2), cy = hy + kHangBelow - 140;
        bool ledge = false;
        for (const Floor& f : floors) {
            double s = f.surface;
            if (f.member->surface != game::Surface::Flat) { // the slant's height under the climber
                const double w = f.x1 - f.x0;
                const auto g = game::slantGeometry(f.x0, w, f.boxBottom - f.boxTop, f.member->k);
                s = game::slantSurface(g, f.member->surface, f.x0, f.boxTop, w, cx);
            }
            ledge = ledge || (cx + 15 > f.x0 && cx - 15 < f.x1 && s >= cy && s - cy < 20);
        }
        EXPECT_TRUE(ledge) << h["name"] << " has no ledge to climb onto";
    }
}

TEST(TownLayout, TheAreasAreReachedOnFootInTheOrderTheirFlagsSwitch) {
    // Walking right along the street from the start floor: the floors met, in order, and the flags
    // each one writes. A floor is entered only while its gate is live.
    const auto t = town();
    auto floors = floorsOf(t);
    std::vector<Floor> street;
    for (const Floor& f : floors) {
        if (f.surface <= 0 && f.surface >= -220 && f.member->gate != game::Area::UpperFloors &&
            f.cls != "floorflat3pigeon_26" && f.cls != "floorflat_23" && f.cls != "floorflat_25") {
            street.push_back(f);
        }
    }
    std::sort(street.begin(), street.end(), [](const Floor& a, const Floor& b) { return a.x0 < b.x0; });
    std::array<int, 5> flags{1, 0, 0, 0, 0}; // the world's first frame: only the tutorial street
    std::vector<std::string> order;
    double reach = t["start"]["x"];
    for (size_t i = 0; i < street.size(); ++i) {
        const Floor& f = street[i];
        ASSERT_LE(f.x0, reach + 1) << "a gap before " << f.name;
        ASSERT_EQ(flags[size_t(f.member->gate)], 1) << f.name << " is entered while its area is off";
        if (i > 0) { // a step up is walkable only when the box reaches down to the lower surface
            const double prev = street[i - 1].surface;
            if (f.surface < prev) {
                EXPECT_GT(f.boxBottom, prev - 20) << f.name;
            }
        }
        for (size_t a = 0; a < 5; ++a) {
            if (f.member->flags[a] != game::kKeep) {
                if (f.member->flags[a] == 1 && flags[a] == 0) {
                    order.push_back(f.name + ":" + std::to_string(a));
                }
                flags[a] = f.member->flags[a];
            }
        }
        reach = std::max(reach, f.x1);
    }
    const std::vector<std::string> expected = {"floorflat_24:1", "floorflat2belowdrom_19:3",
                                               "floorflathoh1turnvisible_1032:4"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(flags[0], 0);
}

} // namespace

// The action button does every deed whose hotspot the finder touches, so no place a body can stand
// may reach two hotspots: on every floor, the standing x from which the finder (50 px wide, 120 tall
// above the feet) touches one hotspot never also touches another.
TEST(TownLayout, NoStandingPlaceReachesTwoHotspots) {
    constexpr double kFinderHalf = 25, kFinderHeight = 120;
    const auto t = town();
    const auto floors = floorsOf(t);
    struct Spot {
        std::string name;
        double x0, x1, y0, y1;
    };
    std::vector<Spot> spots;
    for (const auto& h : t["hotspots"]) {
        spots.push_back(
            {h["name"], h["x"], double(h["x"]) + double(h["w"]), h["y"], double(h["y"]) + double(h["h"])});
    }
    ASSERT_GE(spots.size(), 8u);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
            const Spot& a = spots[i];
            const Spot& b = spots[j];
            for (const Floor& f : floors) {
                const double top = f.surface - kFinderHeight;
                const bool bothInHeight = a.y0 < f.surface && a.y1 > top && b.y0 < f.surface && b.y1 > top;
                // Standing x from which the finder overlaps both boxes, on this floor.
                const double from = std::max({a.x0, b.x0, f.x0 + kFinderHalf}) - kFinderHalf;
                const double to = std::min({a.x1, b.x1, f.x1 - kFinderHalf}) + kFinderHalf;
                EXPECT_FALSE(bothInHeight && from < to)
                    << a.name << " and " << b.name << " are both reached from " << f.name << " between x "
                    << from << " and " << to;
            }
        }
    }
}
