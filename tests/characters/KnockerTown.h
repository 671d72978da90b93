// The real town, started and in play, with helpers for the characters who knock the player about: put
// the body so that one of its sensors overlaps a character's box, and read what the player clip was sent.
#pragma once

#include "death/TownFixture.h"

#include <string>

namespace knockertest {

class KnockerTown : public deathtest::Town {
public:
    using deathtest::Town::Town;

    engine::Clip& find(const std::string& path) const {
        engine::Clip* c = root().find(path);
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    /// Moves the body (keeping its height) so that the centre of `sensor` lies on the centre of `box`
    /// horizontally, then shifts it `dx` world px further.
    void alignX(const engine::Clip& sensor, const engine::Clip& box, double dx = 0) {
        const engine::Rect s = sensor.stageBounds();
        const engine::Rect b = box.stageBounds();
        const double scale = world().stageMatrix().a;
        body().setX(body().x() + ((b.left + b.right) - (s.left + s.right)) / 2 / scale + dx);
    }

    /// The player alive, idle and standing, with no reaction or turn under way.
    void resetPlayer(int facing) {
        game::AnimationState& g = guts();
        if (g.dead == 1) {
            body().gotoAndStop("alive");
        }
        g.gotoAndPlay("idle");
        g.SMACKED = 0;
        g.turningleft = 0;
        g.turningright = 0;
        g.freefalling = 0;
        root().facing->gotoAndStop(facing < 0 ? 1 : 2);
    }

    /// Makes the player a ghost, as far as the hitters can tell.
    void makeGhost() { body().gotoAndStop("dead"); }
};

/// How a case sets the player up before a hit test.
struct Player {
    int facing = 1;       ///< -1 left, 1 right
    int turning = 0;      ///< -1 a turn to the left under way, 1 to the right
    bool smacked = false; ///< in a reaction already
    bool dead = false;
    bool freefalling = false;

    void apply(KnockerTown& t) const {
        t.resetPlayer(facing);
        if (dead) {
            t.makeGhost();
        }
        game::AnimationState& g = t.guts();
        g.turningleft = turning < 0 ? 1 : 0;
        g.turningright = turning > 0 ? 1 : 0;
        g.SMACKED = smacked ? 1 : 0;
        g.freefalling = freefalling ? 1 : 0;
    }
};

} // namespace knockertest
