// The corpse body on the roof: the fall and landing fork, the impact, the hold loop and the decision that
// releases the player, the rests 1-4 (first fall angle) and 9-12 (second) with the rolls between them,
// the approach to the roof edge with the start of the parallax, and the edge fork; the corner bounces,
// the bounce back, the frames off the last roof rest and the four drops over the edge.
#include "body/Camera.h"
#include "death/CorpseBody.h"
#include "death/CorpseManager.h"
#include "death/CorpseSlot.h"
#include "state/GameState.h"

#include <algorithm>
#include <cstdint>

namespace game {

/// What a roof frame does. The steps up to the decision are the landing; every frame after it moves the
/// corpse (and holds the others) but the random stops and the fixed rest.
enum class CorpseRoofStep : std::uint8_t {
    Airborne,       ///< all nine limbs to frame 2
    LandingFork,    ///< roof, corner, bounce back (second angle only) or street
    Landed,         ///< first angle: `megasplat`, the scene roll `candice`
    FirstHead,      ///< first angle: limbs to frame 1, the head 16, 17 or by the band rule
    FirstCorner,    ///< first angle: `cornerbounce` 1 leaves for the corner bounce
    SecondCorner,   ///< second angle: the corner bounce or the bounce back, else the scene roll
    SecondHead,     ///< second angle: the head 15 or by the band rule
    Impact,         ///< (second angle: limbs to frame 1) roof blood, damage unless a scene head, push
    Push,           ///< `megahit`
    HoldCheck,      ///< `hold` 1 sends the corpse back into its hold loop
    Decision,       ///< a talking scene, or the player released at the angle's first rest
    RollPush,       ///< `megahit`
    RollStop,       ///< the random stop at rest `arg` (first angle's numbering)
    EdgeCamera,     ///< the approach's framing
    ParallaxStart,  ///< the slot's shifter on, `shifting` 1, `shiftspeed` `arg`
    Shift,          ///< `shiftspeed` `arg`
    EdgeFork,       ///< `shiftspeed` `arg`; off the roof unless `ledge3` is under the probe
    BeyondTheEdge,  ///< `megasplat`, the skull roll's damage, `megahit`
    Glasses,        ///< the glasses fall unless they were taken; `megahit`
    FixedRest,      ///< rest `arg` (first angle's numbering)
    OffTheLastRest, ///< `fromroof` 1, the drop
};

/// One row of the roof's frame table: the frame in the first and in the second fall angle (0 where an
/// angle has no such frame).
struct CorpseRoofRow {
    int first;
    int second;
    CorpseRoofStep step;
    int arg;
};

namespace {

using Step = CorpseRoofStep;

// clang-format off
constexpr std::array<CorpseRoofRow, 29> kRoofRows{{
    // the fall and the landing
    {  2, 326, Step::Airborne,       0},
    {  3, 327, Step::LandingFork,    0},
    {  5,   0, Step::Landed,         0},
    {  6,   0, Step::FirstHead,      0},
    {  7,   0, Step::FirstCorner,    0},
    {  0, 328, Step::SecondCorner,   0},
    {  0, 329, Step::SecondHead,     0},
    {  8, 330, Step::Impact,         0},
    { 12, 334, Step::Push,           0},
    { 28, 350, Step::HoldCheck,      0},
    { 29, 351, Step::HoldCheck,      0},
    { 30, 352, Step::Decision,       0},
    // pushed on from rest to rest toward the edge
    { 37, 360, Step::RollPush,       0},
    { 48, 370, Step::RollPush,       0},
    { 49, 371, Step::RollStop,       2},
    { 76, 388, Step::RollPush,       0},
    { 77, 389, Step::RollStop,       3},
    { 78, 390, Step::EdgeCamera,     0},
    {103, 405, Step::ParallaxStart, 14},
    {104, 406, Step::Shift,         13},
    {105, 407, Step::Shift,         12},
    {106, 408, Step::Shift,         11},
    {107, 409, Step::Shift,         10},
    {108, 410, Step::EdgeFork,       9},
    {115, 417, Step::BeyondTheEdge,  0},
    {124, 423, Step::RollPush,       0},
    {127, 426, Step::Glasses,        0},
    {143, 442, Step::FixedRest,      4},
    {147, 446, Step::OffTheLastRest, 0},
}};
// clang-format on

/// The frame of `step`'s first row in one angle.
constexpr int roofFrame(Step step, bool second) {
    for (const CorpseRoofRow& r : kRoofRows) {
        if (r.step == step) {
            return second ? r.second : r.first;
        }
    }
    return 0;
}

/// The row of `frame` in one angle, or nullptr.
const CorpseRoofRow* roofRow(int frame, bool second) {
    const auto* it = std::find_if(kRoofRows.begin(), kRoofRows.end(), [&](const CorpseRoofRow& r) {
        return (second ? r.second : r.first) == frame;
    });
    return it == kRoofRows.end() ? nullptr : &*it;
}

/// The labels and the rest numbers of one fall angle.
struct RoofAngle {
    int firstRest; ///< the rest at the decision; the angle's rest n of the first angle is n + firstRest - 1
    std::string_view holdLabel;
    std::string_view release;
    std::string_view missed;
    std::string_view scene1;
    std::string_view scene2;
    std::string_view edgeDrop;
    std::string_view offDrop;
    std::string_view glassesLabel;
};
// clang-format off
constexpr std::array<RoofAngle, 2> kAngles{{
    {1, "angle1hold", "dead1", "angle1missed", "angle1can1", "angle1can2", "drop1", "drop2", "glassesfall1"},
    {9, "angle2hold", "dead2", "angle2missed", "angle2can1", "angle2can2", "drop3", "drop4", "glassesfall2"},
}};
// clang-format on
const RoofAngle& angleOf(bool second) {
    return kAngles[second ? 1 : 0];
}

constexpr double kRollStop = 20;    ///< a roll stops at its rest when `dice` is at most this
constexpr double kSceneHigh = 80;   ///< `candice` above this: the first talking scene
constexpr double kSceneLow = 20;    ///< below this: the second
constexpr double kSkullDamage = 25; ///< `skulldice` above this: a damage step
constexpr double kEdgeScale = 100;  ///< the camera on the approach to the edge
constexpr double kEdgeVadjust = -110;

/// A corner segment: the world step of each frame from `first`, the frames with roof blood and pushes,
/// and where it ends.
struct Bounce {
    int first;
    int last; ///< the frame that jumps on
    double step;
    double step2; ///< on last - 2
    double step1; ///< on last - 1
    int bloodOn;
    std::string_view then;
    bool quiet; ///< ends with `nospeak` 1
};
constexpr std::array<Bounce, 3> kBounces{{
    {150, 167, 3, 2, 1, 150, "angle1hold", false},
    {449, 466, 3, 2, 1, 449, "angle2hold", true},
    {470, 487, -6, -5, -4, 486, "angle1bouncereturn", true},
}};

/// A drop over the roof edge onto the street landing of its angle.
struct Drop {
    int first;
    int last;
    std::string_view then;
};
constexpr std::array<Drop, 4> kDrops{{
    {1570, 1580, "angle1missed"},
    {1585, 1592, "angle1missed"},
    {1597, 1607, "angle2missed"},
    {1612, 1619, "angle2missed"},
}};
/// A drop frames the fall to the street wide, unless a drop zone's free-fall framing is in force.
constexpr double kDropKeepsCameraAtOrBelow = -150;
constexpr double kDropScale = 65;
constexpr double kDropVadjust = -10;

} // namespace

bool CorpseBody::roofScript(int frame) {
    const bool second = frame >= roofFrame(Step::Airborne, true);
    if (frame < roofFrame(Step::Airborne, second) || frame > roofFrame(Step::OffTheLastRest, second)) {
        return false;
    }
    CorpseManager* m = manager();
    if (m == nullptr) {
        return true;
    }
    const CorpseRoofRow* row = roofRow(frame, second);
    const bool rests = row != nullptr && (row->step == Step::RollStop || row->step == Step::FixedRest);
    if (frame > roofFrame(Step::Decision, second) && !rests) {
        setHold(1); // every moving frame holds the others
    }
    if (row != nullptr && row->step <= Step::Decision) {
        roofLanding(*row, second, *m);
    } else if (row != nullptr) {
        roofMoving(*row, second, *m);
    }
    return true;
}

void CorpseBody::roofLanding(const CorpseRoofRow& row, bool second, CorpseManager& m) {
    switch (row.step) {
    case Step::Airborne:
        limbs(2);
        break;
    case Step::LandingFork:
        landingFork(second, m);
        break;
    case Step::Landed:
        megasplat();
        candice = random() * 100;
        break;
    case Step::FirstHead:
        limbs(1);
        [[fallthrough]];
    case Step::SecondHead:
        if (const int head = sceneHead(second, m); head != 0) {
            headTo(head);
        } else {
            headBand();
        }
        break;
    case Step::FirstCorner:
        if (cornerbounce == 1) {
            gotoAndPlay("angle1cornerbounce");
        }
        break;
    case Step::SecondCorner:
        secondCorner();
        break;
    case Step::Impact:
        if (second) {
            limbs(1);
        }
        roofBlood();
        if (sceneHead(second, m) == 0) {
            damage();
        }
        megahit();
        break;
    case Step::Push:
        megahit();
        break;
    case Step::HoldCheck:
        if (m.hold == 1) {
            gotoAndPlay(angleOf(second).holdLabel);
        }
        break;
    case Step::Decision:
        decide(second, m);
        break;
    default:
        break;
    }
}

bool CorpseBody::probeOver(const engine::Clip* zone) const {
    return zone != nullptr && fallcheck_ && fallcheck_->hitTest(*zone);
}

void CorpseBody::landingFork(bool second, CorpseManager& m) {
    if (second) {
        megasplat();
    }
    if (probeOver(m.area(CorpseManager::Area::Ledge))) {
        goblinRoof(2);
    } else if (probeOver(m.area(CorpseManager::Area::Ledge2))) {
        goblinRoof(2);
        cornerbounce = 1;
    } else if (second && probeOver(m.area(CorpseManager::Area::Ledge4))) {
        goblinRoof(2);
        cornerbounce2 = 1;
    } else {
        goblinRoof(3);
        gotoAndPlay(angleOf(second).missed);
    }
}

void CorpseBody::secondCorner() {
    if (cornerbounce == 1) {
        headBand();
        gotoAndPlay("angle2cornerbounce");
    } else if (cornerbounce2 == 1) {
        headBand();
        candice = 0;
        gotoAndPlay("angle2cornerbounce2");
    } else {
        candice = random() * 100;
    }
}

int CorpseBody::sceneHead(bool second, const CorpseManager& m) const {
    if (second) {
        return m.angle2can1 != 1 && candice > kSceneHigh ? 15 : 0;
    }
    if (m.angle1can1 != 1 && candice > kSceneHigh) {
        return 16;
    }
    return m.angle1can2 != 1 && candice < kSceneLow ? 17 : 0;
}

void CorpseBody::decide(bool second, const CorpseManager& m) {
    const RoofAngle& a = angleOf(second);
    const bool mayTalk = second ? nospeak != 1 : nospeak == 0;
    const int can1 = second ? m.angle2can1 : m.angle1can1;
    const int can2 = second ? m.angle2can2 : m.angle1can2;
    if (can1 != 1 && candice > kSceneHigh && mayTalk) {
        gotoAndPlay(a.scene1);
    } else if (can2 != 1 && candice < kSceneLow && mayTalk) {
        gotoAndPlay(a.scene2);
    } else {
        release(a.release);
        rest(a.firstRest, true);
    }
}

void CorpseBody::roofMoving(const CorpseRoofRow& row, bool second, CorpseManager& m) {
    const RoofAngle& a = angleOf(second);
    switch (row.step) {
    case Step::RollPush:
        megahit();
        break;
    case Step::RollStop:
        dice = random() * 100;
        if (dice <= kRollStop) {
            rest(row.arg + a.firstRest - 1);
        }
        break;
    case Step::EdgeCamera:
        cameraFraming(kEdgeScale, kEdgeVadjust);
        break;
    case Step::ParallaxStart:
        if (CorpseSlot* s = slot()) {
            s->startShifter();
        }
        shifting = 1;
        shiftspeed = row.arg;
        break;
    case Step::Shift:
        shiftspeed = row.arg;
        break;
    case Step::EdgeFork:
        shiftspeed = row.arg;
        if (!probeOver(m.area(CorpseManager::Area::Ledge3))) {
            fromroof = 1;
            gotoAndPlay(a.edgeDrop);
        }
        break;
    case Step::BeyondTheEdge:
        megasplat();
        skulldice = random() * 100;
        if (skulldice > kSkullDamage) {
            damage();
        }
        megahit();
        break;
    case Step::Glasses:
        if (rootOf(*this).doneglasses != 1) {
            gotoAndPlay(a.glassesLabel);
        }
        megahit();
        break;
    case Step::FixedRest:
        rest(row.arg + a.firstRest - 1);
        break;
    case Step::OffTheLastRest:
        fromroof = 1;
        gotoAndPlay(a.offDrop);
        break;
    default:
        break;
    }
}

bool CorpseBody::bounceScript(int frame) {
    for (const Bounce& b : kBounces) {
        if (frame < b.first || frame > b.last) {
            continue;
        }
        if (frame == b.last) {
            if (b.quiet) {
                nospeak = 1;
            }
            gotoAndPlay(b.then);
            return true;
        }
        worldStep(frame == b.last - 2 ? b.step2 : frame == b.last - 1 ? b.step1 : b.step);
        if (frame == b.bloodOn) {
            roofBlood();
        }
        if (frame == b.first || frame == b.last - 1) {
            megahit();
        }
        return true;
    }
    return false;
}

bool CorpseBody::dropScript(int frame) {
    for (const Drop& d : kDrops) {
        if (frame < d.first || frame > d.last) {
            continue;
        }
        if (frame == d.first) {
            CorpseManager* m = manager();
            Camera* cam = m != nullptr ? m->camera() : nullptr;
            if (cam != nullptr && cam->SETVADJUST > kDropKeepsCameraAtOrBelow) {
                cameraFraming(kDropScale, kDropVadjust);
            }
        }
        setHold(1);
        if (frame == d.last) {
            gotoAndPlay(d.then);
        }
        return true;
    }
    return false;
}

} // namespace game
