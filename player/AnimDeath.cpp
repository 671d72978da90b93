// The animation clip's death and rebirth segments (frames 1786-2127). "splathold" parks the clip,
// stopped, on "dead1" while a corpse falls; "dead1" and "dead2" fade the player into the ghost (the
// tint darkens, the sound bank falls silent, `deadfade` rises by 80 and `hellfade` falls by 100) and
// return to "idle" with `dead` still 1. "alive1" freezes the player at the maiden and brings the
// elevator and the blood stages up to date, then waits on "alive1hold" until the maiden plays
// "alive1go", which undoes the fade, brings the body's own timeline back to "alive" and returns to
// "idle".
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "player/PlayerHead.h"
#include "state/GameState.h"

#include <string_view>

namespace game {

namespace {

constexpr int kSplatholdFirst = 1984;
constexpr int kSplatholdLast = 1987;
constexpr int kWaitLast = 1935;

/// A blood road the rebirth sends to its finished stage once its done flag is set.
struct FinishedRoad {
    int GameState::*done;
    engine::ClipRef<engine::Clip> GameState::*road;
};
constexpr FinishedRoad kFinishedRoads[] = {
    {&GameState::newbender1done, &GameState::newbender1},
    {&GameState::newbender2done, &GameState::newbender2},
    {&GameState::newbender4done, &GameState::newbender4},
};

/// One of the two death fades, by its frame offsets from its first frame.
struct DeathFade {
    int first;    ///< "dead1" 1988, "dead2" 2059
    int headRoll; ///< offset of the head roll
    int clear;    ///< offset of `cinematic` 0
    int toIdle;   ///< offset of the jump to "idle"
};
constexpr DeathFade kDead1{1988, 29, 66, 67};
constexpr DeathFade kDead2{2059, 28, 65, 66};
// Offsets shared by both fades: the bank's volume 0.8 .. 0 on 1 .. 9, `hellfade` -4 on 1 .. 25,
// `deadfade` +2 on 1 .. 40.
constexpr int kVolumeSteps = 9;
constexpr int kHellSteps = 25;
constexpr int kDeadSteps = 40;
constexpr double kHellStep = 4;
constexpr double kDeadStep = 2;

// The rebirth after "alive1go" (1936): `deadfade` -2 on 1936 .. 1975, `hellfade` +4 on 1951 .. 1975,
// the bank's volume 0.1 .. 1 on 1966 .. 1975.
constexpr int kRebirthFirst = 1936;
constexpr int kRebirthHellFirst = 1951;
constexpr int kRebirthVolumeFirst = 1966;
constexpr int kRebirthLast = 1975;
constexpr int kSoulPlays = 1945;
constexpr int kSoulAlive = 1961;
constexpr int kRebirthLanding = 1973;
constexpr int kRebirthToIdle = 1983;

} // namespace

void AnimationClip::ghostFade(double bankVolume, double deadStep, double hellStep) {
    GameState& root = rootOf(*this);
    if (bankVolume >= 0) {
        if (SoundBank* b = bank()) {
            b->setBankVolume(bankVolume);
        }
    }
    root.deadfade += deadStep;
    root.hellfade += hellStep;
}

void AnimationClip::deathScript(int frame) {
    GameState& root = rootOf(*this);
    engine::Clip* tint = tint_.get(root);

    if (frame >= kSplatholdFirst && frame <= kSplatholdLast) {
        gotoAndStop("dead1");
        return;
    }
    if (frame >= kDead1.first) {
        const DeathFade& fade = frame >= kDead2.first ? kDead2 : kDead1;
        const int step = frame - fade.first;
        if (step == 0) {
            findOn = 0;
            if (SoundBank* b = bank()) {
                b->setBankVolume(0.9);
            }
            motorsRest();
            return;
        }
        if (step == 1) {
            cinematic = 1;
            if (tint) {
                tint->gotoAndPlay("dark");
            }
        }
        const double volume = step <= kVolumeSteps ? (kVolumeSteps - step) / 10.0 : -1;
        ghostFade(volume, step <= kDeadSteps ? kDeadStep : 0, step <= kHellSteps ? -kHellStep : 0);
        if (step == fade.headRoll) {
            dice = stage().random().uniform() * 100;
            if (PlayerHead* h = head()) {
                if (dice > 75) {
                    h->gotoAndPlay("sad1");
                } else if (dice > 50) {
                    h->playwag1 = 1;
                }
            }
        } else if (step == fade.clear) {
            cinematic = 0;
        } else if (step == fade.toIdle) {
            gotoAndPlay("idle");
        }
        return;
    }

    if (frame == frameOf("alive1")) {
        findOn = 0;
        handsRelease();
        jumpstate = JumpState::None;
        movestate = MoveState::Locked;
        freeze(1);
        turningleft = 0;
        turningright = 0;
        freefalling = 0;
        root.elevatoropen = 1;
        const PhysicsBody* b = body();
        engine::Clip* world = b != nullptr ? b->parent() : nullptr;
        auto stopAt = [world](std::string_view path, int at) {
            if (engine::Clip* c = world != nullptr ? world->find(path) : nullptr) {
                c->gotoAndStop(at);
            }
        };
        stopAt("mainbuilding.elevatorfront.front", 2);
        if (root.bloodroofdone == 1) {
            stopAt("deathspike.building", 2);
            stopAt("deathroof2.roof", 6);
        }
        // Each blood road that has taken its last blood shows its finished stage.
        for (const FinishedRoad& road : kFinishedRoads) {
            if (root.*road.done == 1) {
                if (engine::Clip* c = (root.*road.road).get()) {
                    c->gotoAndStop("done");
                }
            }
        }
        return;
    }
    if (frame == kWaitLast) {
        gotoAndPlay("alive1hold");
        return;
    }
    if (frame >= kRebirthFirst && frame <= kRebirthLast) {
        if (frame == kRebirthFirst && tint) {
            tint->gotoAndPlay("light");
        }
        if (frame == kSoulPlays) {
            if (PhysicsBody* soul = root.soul.get()) {
                soul->play();
            }
        }
        if (frame == kSoulAlive) {
            if (PhysicsBody* soul = root.soul.get()) {
                soul->gotoAndStop("alive");
            }
        }
        const double volume = frame >= kRebirthVolumeFirst ? (frame - kRebirthVolumeFirst + 1) / 10.0 : -1;
        ghostFade(volume, -kDeadStep, frame >= kRebirthHellFirst ? kHellStep : 0);
        if (frame == kRebirthLanding) {
            if (SoundBank* sb = bank()) {
                sb->playChild("landingmarble");
            }
        }
        return;
    }
    if (frame == kRebirthToIdle) {
        gotoAndPlay("idle");
    }
}

} // namespace game
