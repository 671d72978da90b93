// The drop column of the town's layout, walked with the real body, arc, floors and zones: every way off
// every high edge around it (walking off, leaping off, a standing jump drifting off, each steered left,
// right or not at all, with the two special deaths still to do and done) must end on a kill line or a
// special-death zone, or in a plain landing; a living player never comes to rest in the free fall.
#include "TownFixture.h"
#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "death/DeathZone.h"

#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace deathtest {

namespace {

struct Floor {
    std::string name;
    double left, right, top, surface;
};

struct Edge {
    Floor floor;
    int outward; ///< +1 the right end, -1 the left end
};

/// The floors' surfaces as the layout gives them: flat floors 54 below their box's top, slants about
/// their box's top (the body lands on them from there).
std::vector<Floor> floors() {
    std::ifstream in(std::string(TRENDLE_ASSETS_DIR) + "/layout/town.json");
    const auto layout = nlohmann::json::parse(in);
    std::vector<Floor> out;
    for (const auto& f : layout["floors"]) {
        const std::string cls = f["class"];
        const double top = f["y"];
        const bool slant = cls.find("slant") != std::string::npos;
        out.push_back({f["name"], f["x"], double(f["x"]) + double(f["w"]), top, slant ? top - 12 : top + 54});
    }
    return out;
}

/// The high edges around the drop column (x -100 to 1800, above the street) that no floor continues.
std::vector<Edge> edges() {
    const std::vector<Floor> all = floors();
    std::vector<Edge> out;
    for (const Floor& f : all) {
        if (f.surface > -300 || f.right < -100 || f.left > 1800) {
            continue;
        }
        for (int side : {-1, 1}) {
            const double end = side > 0 ? f.right : f.left;
            bool continued = false;
            for (const Floor& g : all) {
                const bool beyond = side > 0 ? g.left <= end + 5 && g.right > end + 5
                                             : g.right >= end - 5 && g.left < end - 5;
                continued = continued || (&g != &f && beyond && std::abs(g.surface - f.surface) < 60);
            }
            if (!continued) {
                out.push_back({f, side});
            }
        }
    }
    return out;
}

enum class Way { Walk, Leap, StandingJump };
enum class Outcome {
    RoofDeath,
    StreetDeath,
    SpecialDeath,
    Stayed,
    Landed,
    StuckInFreeFall,
    StillFalling,
    CouldNotStand
};

const char* name(Outcome o) {
    switch (o) {
    case Outcome::RoofDeath:
        return "roof death";
    case Outcome::StreetDeath:
        return "street death";
    case Outcome::SpecialDeath:
        return "special death";
    case Outcome::Landed:
        return "landed";
    case Outcome::Stayed:
        return "held back at the edge";
    case Outcome::StuckInFreeFall:
        return "STUCK IN THE FREE FALL";
    case Outcome::StillFalling:
        return "STILL FALLING";
    case Outcome::CouldNotStand:
        return "could not stand there";
    }
    return "";
}

class DropColumn : public ::testing::Test {
protected:
    /// Goes off `edge` the given way, steering `steer` (-1, 0, +1) once airborne, and returns how it ends.
    Outcome walk(const Edge& edge, Way way, int steer, bool freeFell[1]) {
        const double end = edge.outward > 0 ? edge.floor.right : edge.floor.left;
        const double inset = way == Way::Leap ? 160 : 30;
        const int facing = way == Way::StandingJump ? -edge.outward : edge.outward;
        game::AnimationState& guts = town_.guts();
        game::PhysicsBody& body = town_.body();
        // The nearest spot to the edge where a living player can stand (the plank's end lies in the
        // free fall's zone).
        bool stands = false;
        for (double in = way == Way::StandingJump ? 10 : inset; !stands && in < 400; in += 20) {
            town_.standAt(end - edge.outward * in, edge.floor.top, facing);
            stands = std::abs(body.y() - edge.floor.surface) < 20 &&
                     guts.movestate != game::MoveState::Airborne && guts.freefalling == 0;
        }
        if (!stands) {
            return Outcome::CouldNotStand;
        }
        game::CorpseBody* next = town_.corpses().YO->body();
        freeFell[0] = false;
        if (way == Way::StandingJump) {
            town_.jump();
            town_.tick(3);
        }
        town_.hold(edge.outward);
        bool airborne = false;
        double lastX = body.x();
        double lastY = body.y();
        int still = 0;
        int landedFor = 0;
        for (int t = 0; t < 400; ++t) {
            if (way == Way::Leap && t == 10) {
                town_.jump();
            }
            town_.tick();
            if (!airborne && body.y() > edge.floor.surface + 40) {
                airborne = true;
                town_.hold(steer);
            }
            freeFell[0] = freeFell[0] || guts.freefalling == 1;
            if (guts.dead == 1) {
                // The kill line started the current slot's corpse at its entry label this frame.
                const int at = next->currentFrame();
                settle();
                return at == next->frameOfLabel("angle1") || at == next->frameOfLabel("angle2")
                           ? Outcome::RoofDeath
                       : at == next->frameOfLabel("angle1missed") || at == next->frameOfLabel("angle2missed")
                           ? Outcome::StreetDeath
                           : Outcome::SpecialDeath;
            }
            // In the free fall the steering moves x, so only a y that stays means a floor holds him.
            const bool yStill = std::abs(body.y() - lastY) < 0.5;
            landedFor = airborne && yStill && guts.freefalling == 0 ? landedFor + 1 : 0;
            if (landedFor >= 3) {
                town_.hold(0);
                return Outcome::Landed;
            }
            still = yStill && (guts.freefalling == 1 || std::abs(body.x() - lastX) < 0.5) ? still + 1 : 0;
            lastX = body.x();
            lastY = body.y();
            if (still >= 15) {
                town_.hold(0);
                return guts.freefalling == 1 ? Outcome::StuckInFreeFall : Outcome::Stayed;
            }
        }
        town_.hold(0);
        return Outcome::StillFalling;
    }

    /// Lets the corpse of a death land and give the player back before the next walk.
    void settle() {
        town_.hold(0);
        town_.settle(600);
        town_.tick(5);
    }
    Town town_;
};

TEST_F(DropColumn, EveryWayOffEveryHighEdgeEndsInADeathOrAPlainLandingNeverStuckInTheFreeFall) {
    ASSERT_TRUE(town_.ok());
    const std::vector<Edge> all = edges();
    ASSERT_GE(all.size(), 6u) << "the drop column's edges were not found in the layout";
    int paths = 0;
    int freeFalls = 0;
    std::map<Outcome, int> outcomes;
    for (bool specialsDone : {false, true}) {
        for (const Edge& edge : all) {
            for (Way way : {Way::Walk, Way::Leap, Way::StandingJump}) {
                for (int steer : {0, -1, 1}) {
                    town_.root().donespike = specialsDone ? 1 : 0;
                    town_.root().donehitmen = specialsDone ? 1 : 0;
                    bool freeFell[1] = {false};
                    const Outcome o = walk(edge, way, steer, freeFell);
                    if (o == Outcome::CouldNotStand) {
                        continue;
                    }
                    ++paths;
                    ++outcomes[o];
                    freeFalls += freeFell[0] ? 1 : 0;
                    const bool ends = o == Outcome::RoofDeath || o == Outcome::StreetDeath ||
                                      o == Outcome::SpecialDeath || o == Outcome::Stayed ||
                                      (o == Outcome::Landed && !freeFell[0]);
                    EXPECT_TRUE(ends) << edge.floor.name << (edge.outward > 0 ? " right" : " left")
                                      << " end, way " << int(way) << ", steering " << steer << ", specials "
                                      << (specialsDone ? "done" : "to do") << ": " << name(o) << " at x "
                                      << town_.body().x() << " y " << town_.body().y();
                }
            }
        }
    }
    std::cout << "drop column: " << all.size() << " edges, " << paths << " paths walked, " << freeFalls
              << " in free fall;";
    for (const auto& [o, n] : outcomes) {
        std::cout << " " << name(o) << " " << n << ";";
    }
    std::cout << "\n";
    EXPECT_GT(freeFalls, 0);
    EXPECT_GT(outcomes[Outcome::RoofDeath], 0);
    EXPECT_GT(outcomes[Outcome::StreetDeath], 0);
}

/// The first clip under `c` (depth first) that is a drop zone of `kind`.
game::DeathZone* zoneOf(const engine::Clip& c, game::DeathZone::Kind kind) {
    for (const auto& child : c.children()) {
        if (auto* z = dynamic_cast<game::DeathZone*>(child.get()); z != nullptr && z->member().kind == kind) {
            return z;
        }
        if (game::DeathZone* z = zoneOf(*child, kind)) {
            return z;
        }
    }
    return nullptr;
}

TEST(FreeFaller, AFreeFallStartsOnFreefall3FacingTheWayATurnUnderWayGoes) {
    struct Case {
        int turningright, turningleft;
        int facingBefore, facingAfter; ///< the flip clip's frame: 1 left, 2 right
    };
    const Case cases[] = {{1, 0, 1, 2}, {0, 1, 2, 1}, {0, 0, 1, 1}, {0, 0, 2, 2}};
    Town town;
    ASSERT_TRUE(town.ok());
    game::DeathZone* zone = zoneOf(town.corpses(), game::DeathZone::Kind::FreeFaller);
    ASSERT_NE(zone, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turning right " << c.turningright << " left " << c.turningleft
                                        << " facing " << c.facingBefore);
        game::AnimationState& g = town.guts();
        g.gotoAndStop("idle");
        g.freefalling = 0;
        g.turningright = c.turningright;
        g.turningleft = c.turningleft;
        town.root().facing->gotoAndStop(c.facingBefore);
        // The hit box's centre on the zone's centre.
        const engine::Rect box = zone->stageBounds();
        const engine::Rect core = town.corpses().core()->stageBounds();
        const engine::Matrix toStage = town.world().stageMatrix();
        game::PhysicsBody& body = town.body();
        body.setX(body.x() + ((box.left + box.right) - (core.left + core.right)) / 2 / toStage.a);
        body.setY(body.y() + ((box.top + box.bottom) - (core.top + core.bottom)) / 2 / toStage.d);
        ASSERT_TRUE(town.corpses().core()->hitTest(*zone));
        zone->test();
        EXPECT_EQ(town.root().facing->currentFrame(), c.facingAfter);
        EXPECT_EQ(g.currentLabel(), "freefall3");
    }
}

} // namespace
} // namespace deathtest
