// The way from the town's start up to God's roof and off its plank into the drop column, and from the
// maiden back up again, played through the on-screen controls alone: the pad, the jump, the up and the
// action buttons, each step waiting for what the player's body shows (standing, hanging, up a level).
//
// The first climb goes up the scaffold on the main building's left side (the pigeon ledge and eight
// levels, a jump, a hang and a climb each); after a rebirth the player walks back to the main building
// and rides the elevator. From the upper street a jump to the hang point at the foot of God's stairs
// and a climb lead onto the stairs; there, below God's reach, he waits for God to turn round at the top
// of them, then runs up past him onto the roof to the plank.
#pragma once

#include "TownFixture.h"
#include "body/MoveState.h"
#include "characters/God.h"
#include "world/World.h"

#include <string>

namespace deathtest {

struct Drop {
    bool street;
    int angle;
    /// Steering after the step off the plank: hold `first` for `frames` ticks, then `then`.
    int first;
    int frames;
    int then;
};

// Facing right, holding left steps the free fall's rotation on (toward the second angle's frames) and
// holding right steps it back round; the bumper keeps the faller off the building on the left.
constexpr Drop kRoofAngle1{false, 1, 0, 0, 0};
constexpr Drop kStreetAngle2{true, 2, 1, 30, 0};
constexpr Drop kRoofAngle2{false, 2, -1, 6, 0};
constexpr Drop kStreetAngle1{true, 1, 1, 40, 0};

class TouchRoute {
public:
    explicit TouchRoute(Town& town) : town_(town) {}

    /// Ticks until `done` (at most `limit` ticks); false when it never held.
    template <class F> bool until(F done, int limit) {
        for (int t = 0; t < limit; ++t) {
            if (done()) {
                return true;
            }
            town_.tick();
        }
        return done();
    }

    bool standing() const { return town_.guts().movestate == game::MoveState::Idle; }
    double x() const { return town_.body().x(); }
    double y() const { return town_.body().y(); }

    /// Holds the pad toward `direction` until `done`, then lets go and waits until he stands.
    template <class F> bool run(int direction, F done, int limit) {
        town_.hold(direction);
        const bool reached = until(done, limit);
        town_.hold(0);
        return reached && until([&] { return standing(); }, 120);
    }

    /// From standing under a hang point: a jump to it, the climb, standing on the level above.
    bool climbLevel() {
        const double from = y();
        town_.jump();
        if (!until([&] { return town_.guts().movestate == game::MoveState::Hanging; }, 60)) {
            return fail("no hang");
        }
        town_.tick(2);
        town_.tap("control.buttUp");
        return until([&] { return standing() && y() < from - 150; }, 120) || fail("no climb");
    }

    /// From the start of the game up the scaffold to the upper street.
    bool climbScaffold() {
        if (!run(
                1, [&] { return x() >= -800; }, 600)) {
            return fail("not at the scaffold");
        }
        if (!climbLevel()) {
            return false;
        }
        for (int level = 0; level < 8; ++level) {
            // Turned toward the hang point at the other end of the level.
            town_.tap(level % 2 == 0 ? "control.buttLeft" : "control.buttRight");
            town_.tick(30);
            if (!climbLevel()) {
                return fail("scaffold level " + std::to_string(level + 1));
            }
        }
        return y() < -1800 || fail("not on the upper street");
    }

    /// From the hall back to the main building, into the elevator and up to the upper street.
    bool rideUp() {
        bool noted = false;
        const bool there = run(
            -1,
            [&] {
                if (!noted && x() < 420) {
                    town_.note("walking under the death roof");
                    noted = true;
                }
                return x() < -440;
            },
            2000);
        if (!there) {
            return fail("not at the elevator");
        }
        town_.tap("Faction.stance00");
        engine::Clip& mover = *town_.world().child("elevatormover");
        if (!until([&] { return mover.currentFrame() == mover.totalFrames(); }, 300)) {
            return fail("no ride");
        }
        // The first ride up ends in a scene that holds him a while.
        return until([&] { return standing(); }, 4000) || fail("held at the top");
    }

    /// From the upper street onto the foot of God's stairs, up them and along the roof to the plank.
    bool upToThePlank() {
        if (x() > -560 && !run(
                              -1, [&] { return x() < -600; }, 200)) {
            return fail("not left of the stairs");
        }
        if (!run(
                1, [&] { return x() >= -545; }, 200)) {
            return fail("not under the stairs' hang point");
        }
        if (!climbLevel()) {
            return fail("not onto the stairs");
        }
        if (!waitForGod()) {
            return false;
        }
        return run(
                   1, [&] { return x() >= 150; }, 300) ||
               fail("not on God's roof");
    }

    /// God walks his roof and knocks a stranger the way he faces. On the foot of his stairs, below his
    /// reach, the player waits until God has come back to the top of the stairs and turns round there:
    /// run past him then, and every knock sends the player on toward the plank (his lightning, which
    /// reaches furthest, strikes first and then cools for longer than the rest of the way takes).
    /// Wearing both the moustache and the glasses, the player passes at any time: God takes him for a
    /// friend.
    bool waitForGod() {
        const game::GameState& root = town_.root();
        const auto* god = dynamic_cast<const game::GodWalker*>(town_.world().child("god"));
        if (god == nullptr || (root.donemoustache == 1 && root.doneglasses == 1)) {
            return true;
        }
        const engine::Clip* body = god->child("god");
        const bool turns = until(
            [&] {
                return god->facing() == game::Push::Left && god->x() < kGodAtTheStairs &&
                       body->currentLabel() == std::string_view("turn");
            },
            1200);
        if (!turns) {
            return fail("God never came back to the stairs");
        }
        town_.note("God turns at the top of his stairs: run past him");
        return true;
    }

    /// Steps off the plank's end into the free fall, holding `first` for `frames` ticks of the fall and
    /// then `then` until the death.
    bool dropOff(int first, int frames, int then) {
        town_.hold(1);
        if (!until([&] { return town_.guts().freefalling == 1; }, 120)) {
            town_.hold(0);
            return fail("no free fall");
        }
        town_.hold(first);
        int t = 0;
        const bool died = until(
            [&] {
                if (t++ == frames) {
                    town_.hold(then);
                }
                return town_.guts().dead == 1;
            },
            300);
        town_.hold(0);
        return died || fail("no death");
    }

    /// The ghost walks right to the maiden and asks to be brought back; true once he lives again.
    bool reborn() {
        const engine::Rect spot = town_.root().find("cam.main.xmaiden")->parentBounds();
        if (!run(
                1, [&] { return x() >= (spot.left + spot.right) / 2; }, 2000)) {
            return fail("not at the maiden");
        }
        town_.tick(20);
        town_.tap("Faction.stance00");
        return until([&] { return town_.guts().dead == 0 && standing(); }, 900) || fail("not reborn");
    }

    /// Where the route failed last, and the body's place then.
    const std::string& failure() const { return failure_; }

private:
    bool fail(const std::string& what) {
        failure_ = what + " at x " + std::to_string(x()) + " y " + std::to_string(y()) + " movestate " +
                   std::to_string(town_.guts().movestate) + " label " +
                   std::string(town_.guts().currentLabel());
        return false;
    }

    /// God's walk ends here, at the top of his stairs (the start of his path, -380.55).
    static constexpr double kGodAtTheStairs = -370;

    Town& town_;
    std::string failure_;
};

} // namespace deathtest
