// The corpse body on the roof: the fall and landing fork, the impact, the hold loop and the decision that
// releases the player, the rests 1-4 (first fall angle) and 9-12 (second) with the rolls between them,
// the approach to the roof edge with the start of the parallax, and the edge fork; the corner bounces,
// the bounce back, the frames off the last roof rest and the four drops over the edge.
#include "body/Camera.h"
#include "death/CorpseBody.h"
#include "death/CorpseManager.h"
#include "death/CorpseSlot.h"
#include "state/GameState.h"

namespace game {

namespace {

/// The frames of one fall angle's roof segment; the second angle is the first's machine on its own
/// frames, with the differences its code spells out.
struct RoofAngle {
    int entry;    ///< limbs airborne
    int fork;     ///< landing fork
    int impact;   ///< limbs lying (second angle), roof blood, damage step, push
    int push2;    ///< second push
    int check1;   ///< the hold loop's two tests
    int decision; ///< the decision, rest `firstRest`
    int roll1;    ///< first roll: roll1 .. stop1 - 1, pushes on push1a and stop1 - 1
    int push1a;
    int stop1;
    int push2a; ///< second roll: stop1 + 1 .. stop2 - 1, push on stop2 - 1
    int stop2;
    int shift;   ///< parallax start; the ramp runs to shift + 5, the edge fork
    int beyond;  ///< impact past the edge test
    int push3;   ///< push
    int glasses; ///< glasses test and push
    int rest4;   ///< the fixed roof rest
    int offLast; ///< last frame off the last rest: into the drop
    int firstRest;
    std::string_view holdLabel;
    std::string_view release;
    std::string_view missed;
    std::string_view scene1;
    std::string_view scene2;
    std::string_view edgeDrop;
    std::string_view offDrop;
    std::string_view glassesLabel;
};
constexpr RoofAngle kAngle1{2,
                            3,
                            8,
                            12,
                            28,
                            30,
                            31,
                            37,
                            49,
                            76,
                            77,
                            103,
                            115,
                            124,
                            127,
                            143,
                            147,
                            1,
                            "angle1hold",
                            "dead1",
                            "angle1missed",
                            "angle1can1",
                            "angle1can2",
                            "drop1",
                            "drop2",
                            "glassesfall1"};
constexpr RoofAngle kAngle2{
    326,          327,          330,     334,     350,           352,     353,
    360,          371,          388,     389,     405,           417,     423,
    426,          442,          446,     9,       "angle2hold",  "dead2", "angle2missed",
    "angle2can1", "angle2can2", "drop3", "drop4", "glassesfall2"};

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
    const bool second = frame >= kAngle2.entry;
    const RoofAngle& a = second ? kAngle2 : kAngle1;
    if (frame < a.entry || frame > a.offLast) {
        return false;
    }
    CorpseManager* m = manager();
    if (m == nullptr) {
        return true;
    }
    GameState& root = rootOf(*this);
    auto over = [this](const engine::Clip* zone) {
        return zone != nullptr && fallcheck_ && fallcheck_->hitTest(*zone);
    };
    // The landing, up to the decision.
    if (frame == a.entry) {
        limbs(2);
    }
    if (frame == a.fork) {
        if (second) {
            megasplat();
        }
        if (over(m->area(CorpseManager::Area::Ledge))) {
            goblinRoof(2);
        } else if (over(m->area(CorpseManager::Area::Ledge2))) {
            goblinRoof(2);
            cornerbounce = 1;
        } else if (second && over(m->area(CorpseManager::Area::Ledge4))) {
            goblinRoof(2);
            cornerbounce2 = 1;
        } else {
            goblinRoof(3);
            gotoAndPlay(a.missed);
        }
        return true;
    }
    // The scene roll, the head and the corner bounce.
    const bool scene1Head =
        second ? m->angle2can1 != 1 && candice > kSceneHigh : m->angle1can1 != 1 && candice > kSceneHigh;
    const bool sceneHead = second ? scene1Head : scene1Head || (m->angle1can2 != 1 && candice < kSceneLow);
    if (!second) {
        switch (frame) {
        case 5:
            megasplat();
            candice = random() * 100;
            return true;
        case 6:
            limbs(1);
            if (m->angle1can1 != 1 && candice > kSceneHigh) {
                headTo(16);
            } else if (m->angle1can2 != 1 && candice < kSceneLow) {
                headTo(17);
            } else {
                headBand();
            }
            return true;
        case 7:
            if (cornerbounce == 1) {
                gotoAndPlay("angle1cornerbounce");
            }
            return true;
        default:
            break;
        }
    } else {
        switch (frame) {
        case 328:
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
            return true;
        case 329:
            if (m->angle2can1 != 1 && candice > kSceneHigh) {
                headTo(15);
            } else {
                headBand();
            }
            return true;
        default:
            break;
        }
    }
    if (frame == a.impact) {
        if (second) {
            limbs(1);
        }
        roofBlood();
        if (!sceneHead) {
            damage();
        }
        megahit();
        return true;
    }
    if (frame == a.push2) {
        megahit();
        return true;
    }
    if (frame == a.check1 || frame == a.check1 + 1) {
        if (m->hold == 1) {
            gotoAndPlay(a.holdLabel);
        }
        return true;
    }
    if (frame == a.decision) {
        const bool mayTalk = second ? nospeak != 1 : nospeak == 0;
        const int can1 = second ? m->angle2can1 : m->angle1can1;
        const int can2 = second ? m->angle2can2 : m->angle1can2;
        if (can1 != 1 && candice > kSceneHigh && mayTalk) {
            gotoAndPlay(a.scene1);
        } else if (can2 != 1 && candice < kSceneLow && mayTalk) {
            gotoAndPlay(a.scene2);
        } else {
            release(a.release);
            rest(a.firstRest, true);
        }
        return true;
    }
    if (frame < a.roll1) {
        return true;
    }
    // Pushed on from rest to rest toward the edge: every moving frame holds the others.
    if (frame == a.stop1 || frame == a.stop2) {
        dice = random() * 100;
        if (dice <= kRollStop) {
            rest(a.firstRest + (frame == a.stop1 ? 1 : 2));
        }
        return true;
    }
    if (frame == a.rest4) {
        rest(a.firstRest + 3);
        return true;
    }
    setHold(1);
    if (frame == a.push1a || frame == a.stop1 - 1 || frame == a.push2a) {
        megahit();
    } else if (frame == a.stop2 + 1) {
        cameraFraming(kEdgeScale, kEdgeVadjust);
    } else if (frame >= a.shift && frame <= a.shift + 5) {
        if (frame == a.shift) {
            if (CorpseSlot* s = slot()) {
                s->startShifter();
            }
            shifting = 1;
        }
        shiftspeed = 14 - (frame - a.shift);
        if (frame == a.shift + 5 && !over(m->area(CorpseManager::Area::Ledge3))) {
            fromroof = 1;
            gotoAndPlay(a.edgeDrop);
        }
    } else if (frame == a.beyond) {
        megasplat();
        skulldice = random() * 100;
        if (skulldice > kSkullDamage) {
            damage();
        }
        megahit();
    } else if (frame == a.push3) {
        megahit();
    } else if (frame == a.glasses) {
        if (root.doneglasses != 1) {
            gotoAndPlay(a.glassesLabel);
        }
        megahit();
    } else if (frame == a.offLast) {
        fromroof = 1;
        gotoAndPlay(a.offDrop);
    }
    return true;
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
