// The corpse body on the street: the landing of each fall angle (rests 5 and 13), with its wait while
// other corpses move and the release of the player, and the three tumbles toward the viewer that later
// pushes start (rests 6-8 and 14-16). A corpse that came off the roof (`fromroof`) holds the others
// while it lands and never releases the player.
#include "body/PhysicsBody.h"
#include "death/CorpseBody.h"
#include "death/CorpseManager.h"
#include "death/CorpseSlot.h"
#include "state/GameState.h"

namespace game {

namespace {

/// One fall angle's street landing, by its frames.
struct StreetLanding {
    int first;     ///< set-up: parallax, limbs airborne, the first depth swap
    int headAt;    ///< the head choice (fresh corpses only)
    int splatAt;   ///< `megasplat2`
    int impact;    ///< road blood of road 1 zone 1, limbs lying, push
    int damageAt;  ///< the damage step, with road 4's blood for a corpse off the roof
    int blood2At;  ///< road 4's blood again (off the roof only)
    int wait;      ///< the wait's two tests
    int restFrame; ///< rest `restNumber`
    int restNumber;
    std::string_view holdLabel;
    std::string_view release;
};
constexpr std::array<StreetLanding, 2> kLandings{{
    {169, 174, 175, 175, 177, 181, 197, 199, 5, "angle1missedhold", "dead1"},
    {490, 493, 493, 494, 496, 500, 516, 518, 13, "angle2missedhold", "dead2"},
}};
/// `shiftspeed` from the set-up frame on: 15, 14, ... down to 9 on its seventh frame.
constexpr double kLandingShiftFirst = 15;

/// A `shiftspeed` value from one frame of a tumble on; the first of each tumble also swaps depth.
struct ShiftStep {
    int frame;
    double shiftspeed;
};

/// One tumble: from a push at a street rest to the next.
struct Tumble {
    int first;     ///< start frame: camera framing, rolls, the first step
    int fullLast;  ///< the last full step (with the wall test)
    int restFrame; ///< four slowing steps end at restFrame - 3; then hold 1, hold 0, the rest
    int restNumber;
    double scale; ///< the framing while the player lies at street level
    double vadjust;
    double range; ///< `dice` = random x range
    int swapper;  ///< the depth swap on the first shift step
    std::array<ShiftStep, 5> shifts;
    int splatAt;
    int bloodAt;
    int pushAt; ///< 0: no push
    int skullAt;
};
constexpr std::array<Tumble, 6> kTumbles{{
    {200,
     236,
     243,
     6,
     125,
     450,
     10,
     2,
     {{{211, 8.5}, {212, 8}, {213, 7.5}, {214, 7}, {0, 0}}},
     231,
     232,
     232,
     235},
    {244,
     277,
     284,
     7,
     110,
     475,
     15,
     3,
     {{{263, 6.5}, {264, 6}, {265, 5.5}, {266, 5}, {267, 4.5}}},
     272,
     273,
     273,
     274},
    {285, 315, 322, 8, 100, 500, 15, 4, {{{297, 4}, {298, 3.5}, {0, 0}, {0, 0}, {0, 0}}}, 314, 315, 0, 315},
    {519,
     547,
     554,
     14,
     125,
     450,
     10,
     2,
     {{{526, 8.5}, {527, 8}, {528, 7.5}, {529, 7}, {0, 0}}},
     546,
     547,
     547,
     550},
    {555,
     593,
     600,
     15,
     110,
     475,
     15,
     3,
     {{{579, 6.5}, {580, 6}, {581, 5.5}, {582, 5}, {583, 4.5}}},
     588,
     589,
     589,
     590},
    {601, 636, 643, 16, 100, 500, 15, 4, {{{618, 4}, {619, 3.5}, {0, 0}, {0, 0}, {0, 0}}}, 635, 636, 0, 636},
}};
/// The divisors of the four slowing steps.
constexpr std::array<double, 4> kSlowing{1.5, 2, 2.5, 3};
/// `dice2` below this tumbles toward lower x; a reversal sets it to these.
constexpr double kTowardLower = 6;
constexpr double kReverseToHigher = 10;
constexpr double kReverseToLower = 1;
/// The tumble's framing applies only while the player's body lies at street level (y below this).
constexpr double kStreetLevel = -125;
constexpr double kSkullDamage = 25;

} // namespace

bool CorpseBody::streetScript(int frame) {
    const StreetLanding* l = nullptr;
    for (const StreetLanding& candidate : kLandings) {
        if (frame >= candidate.first && frame <= candidate.restFrame) {
            l = &candidate;
        }
    }
    if (l == nullptr) {
        return false;
    }
    CorpseManager* m = manager();
    CorpseSlot* s = slot();
    if (frame <= l->first + 6) {
        shiftspeed = kLandingShiftFirst - (frame - l->first);
    }
    if (frame < l->restFrame && fromroof == 1) {
        setHold(1);
    }
    if (frame == l->first) {
        if (shifting != 1 && s != nullptr) {
            s->startShifter();
        }
        shifting = 1;
        if (fromroof != 1) {
            limbs(2);
        }
        if (s != nullptr) {
            s->swapper1();
        }
    }
    if (frame == l->headAt && l->headAt != l->splatAt && fromroof != 1) {
        headBand();
    }
    if (frame == l->splatAt) {
        megasplat2();
        if (l->headAt == l->splatAt && fromroof != 1) {
            headBand();
        }
    }
    if (frame == l->impact) {
        roadBlood(1, 1);
        limbs(1);
        megahit();
    }
    if (frame == l->damageAt) {
        if (fromroof == 1) {
            roadBlood(4, 3);
        }
        damage();
    }
    if (frame == l->blood2At && fromroof == 1) {
        roadBlood(4, 3);
    }
    if ((frame == l->wait || frame == l->wait + 1) && m != nullptr && m->hold == 1 && fromroof != 1) {
        gotoAndPlay(l->holdLabel);
    }
    if (frame == l->restFrame) {
        if (fromroof != 1) {
            release(l->release);
        }
        setHold(0);
        goblinRoof(2);
        rest(l->restNumber, true);
    }
    return true;
}

bool CorpseBody::tumbleScript(int frame) {
    const Tumble* t = nullptr;
    for (const Tumble& candidate : kTumbles) {
        if (frame >= candidate.first && frame <= candidate.restFrame) {
            t = &candidate;
        }
    }
    if (t == nullptr) {
        return false;
    }
    CorpseManager* m = manager();
    CorpseSlot* s = slot();
    GameState& root = rootOf(*this);
    if (frame == t->restFrame) {
        allRoadsBlood();
        rest(t->restNumber, true);
        return true;
    }
    if (frame == t->restFrame - 1) {
        setHold(0);
        return true;
    }
    for (const ShiftStep& step : t->shifts) {
        if (step.frame == frame) {
            if (step.frame == t->shifts[0].frame && s != nullptr) {
                s->swapper(t->swapper);
            }
            shiftspeed = step.shiftspeed;
        }
    }
    if (frame == t->splatAt) {
        megasplat();
    }
    if (frame == t->bloodAt) {
        allRoadsBlood();
    }
    setHold(1);
    if (frame == t->first) {
        if (const PhysicsBody* player = root.stats.get(); player != nullptr && player->y() > kStreetLevel) {
            cameraFraming(t->scale, t->vadjust);
        }
        dice = random() * t->range;
        dice2 = random() * 10;
    }
    // The step: full steps with the wall ahead, then four slowing ones, then none.
    const int slowing = frame - t->fullLast - 1;
    if (frame <= t->fullLast || slowing < static_cast<int>(kSlowing.size())) {
        const bool lower = dice2 < kTowardLower;
        const double size = frame <= t->fullLast ? dice : dice / kSlowing[static_cast<std::size_t>(slowing)];
        setX(x() + (lower ? -size : size));
        if (frame <= t->fullLast && m != nullptr) {
            // In a mirrored slot a step toward lower x moves the corpse right on screen.
            const bool mirrored = s != nullptr && s->scaleX() < 0;
            const bool leftward = lower != mirrored;
            const engine::Clip* wall =
                m->area(leftward ? CorpseManager::Area::Left : CorpseManager::Area::Right);
            if (wall != nullptr && wall->hitTest(*this)) {
                dice2 = lower ? kReverseToHigher : kReverseToLower;
            }
        }
    }
    if (frame == t->pushAt) {
        megahit();
    }
    if (frame == t->skullAt) {
        skulldice = random() * 100;
        if (skulldice > kSkullDamage) {
            damage();
        }
    }
    return true;
}

} // namespace game
