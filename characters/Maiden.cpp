/*
 * Runs the maiden's timeline: frameScript sends chosen frames to the hints, the ghost's help, the
 * rise ceremony and the body count, and jumps back to "idle" to close the loop. Her lines all go
 * through speak(), which plays a track found below the world. The ceremony's length hangs on
 * `ready`, which the rise track sets from outside, and `spoke` holds it to one line. Clips and
 * state objects are looked up at each use, and a step whose target is missing is skipped.
 */
#include "characters/Maiden.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <string>

namespace game {

namespace {

/// The world: the parent of the player's body, or nullptr before the body exists.
engine::Clip* worldOf(GameState& root) {
    // Null can also mean a body without a parent, so callers test the result.
    PhysicsBody* body = root.stats.get();
    return body != nullptr ? body->parent() : nullptr;
}

} // namespace

void Maiden::frameScript(int frame) {
    switch (frame) {
    case 1:
        if (engine::Clip* zone = child("maidhitter")) {
            // The zone is only hidden: playerAtMe() still uses it as the area to hit.
            zone->setVisible(false);
        }
        ready = 0;
        dice = 0;
        spoke = 0;
        risedoneonce = 0;
        break;
    case kIdle:
        // Both counts return to this frame, which is what lets the next ceremony speak again.
        spoke = 0;
        break;
    case 20:
        // At most one of the two acts: maidHelp() needs `dead` at 1, and maidHint() returns on it.
        maidHelp();
        maidHint();
        break;
    case 40:
    case 60:
    case 80:
    case 100:
    case 120:
        maidHint();
        break;
    case 72:
        if (roll() > 30) {
            gotoAndPlay(kIdle);
        }
        break;
    case 135:
        gotoAndPlay(kIdle);
        break;
    case kRise:
        startCeremony();
        break;
    case 141:
    case 161:
        riseAttempt();
        break;
    case kEarlyEnd:
        riseAttempt();
        // In a first ceremony this normally fails: "rise01" has its cue at track frame 380, and a
        // line begun at 141 has run only about 80 frames by now, so the timeline goes on to the
        // wait loop.
        if (ready == 1) {
            gotoAndPlay(kRiseGo2);
        }
        break;
    case kHold:
        // Tried again on each pass of the loop, in case an earlier line kept her busy at the
        // former attempts.
        riseAttempt();
        // With `ready` at 1 nothing jumps, and the timeline runs on into kEnding, the next frame.
        if (ready == 0) {
            if (AnimationState* guts = rootOf(*this).guts.get()) {
                guts->gotoAndPlay("alive1hold");
            }
            gotoAndPlay("riseloop");
        }
        break;
    case kEnding:
    case kRiseGo2:
        ending();
        break;
    case kCount:
    case kCount2:
        countBody();
        // After 333 this jump is essential: 334 is the other ending, so running on would end and
        // count the same ceremony twice.
        gotoAndPlay(kIdle);
        break;
    default:
        break;
    }
}

double Maiden::roll() {
    dice = stage().random().uniform() * 100;
    return dice;
}

// Tests the body's `core` against her zone, not the whole body; if either is missing he counts as
// not there.
bool Maiden::playerAtMe() const {
    const PhysicsBody* body = rootOf(*this).stats.get();
    const engine::Clip* core = body != nullptr ? body->child("core") : nullptr;
    const engine::Clip* zone = child("maidhitter");
    return core != nullptr && zone != nullptr && core->hitTest(*zone);
}

bool Maiden::speaking() const {
    engine::Clip* world = worldOf(rootOf(*this));
    const MaidenVoice* voice = world != nullptr ? voice_.get(*world) : nullptr;
    return voice != nullptr && voice->speaking == 1;
}

// A null `line` plays the track on from where it stands, which is how the help and rise tracks
// step to their next line.
void Maiden::speak(const engine::PathRef<>& track, const char* line) {
    engine::Clip* world = worldOf(rootOf(*this));
    engine::Clip* t = world != nullptr ? track.get(*world) : nullptr;
    if (t == nullptr) {
        return;
    }
    if (line != nullptr) {
        t->gotoAndPlay(line);
    } else {
        t->play();
    }
}

void Maiden::maidHint() {
    GameState& root = rootOf(*this);
    const AnimationState* guts = root.guts.get();
    if (guts == nullptr || guts->dead == 1 || speaking() || !playerAtMe()) {
        return;
    }
    const double r = roll();
    const bool pointer = root.maidenshutup != 1 && (root.donehitmen != 1 || root.donespike != 1);
    if (pointer) {
        // With both goals open, a roll of 70 gives "hitmen" and 40 "judgement". With one done, the
        // roll no longer matters and the open one is named.
        const bool hitmen = root.donehitmen != 1 && (root.donespike == 1 || r > 50);
        speak(hints_, hitmen ? "hitmen" : "judgement");
        // Later hints now fall to the rolls below, where 10 to 90 inclusive says nothing.
        root.maidenshutup = 1;
    } else if (r < 10) {
        speak(hints_, "secondwind");
    } else if (r > 90) {
        speak(hints_, "onlyhuman");
    }
    // The zone plays even when the roll picked no line.
    if (engine::Clip* zone = child("maidhitter")) {
        zone->play();
    }
}

void Maiden::maidHelp() {
    const AnimationState* guts = rootOf(*this).guts.get();
    if (guts == nullptr || guts->dead != 1 || !playerAtMe()) {
        return;
    }
    speak(idle_, nullptr);
    if (engine::Clip* zone = child("maidhitter")) {
        zone->play();
    }
}

void Maiden::startCeremony() {
    GameState& root = rootOf(*this);
    if (AnimationState* guts = root.guts.get()) {
        guts->cinematic = 1;
    }
    if (Camera* cam = camera_.get(root)) {
        cam->SETSCALE = risedoneonce != 1 ? kFirstScale : kLaterScale;
        cam->slowscale = kSlowScale;
    }
}

// `spoke` stays 1 after the line has ended; without it the wait loop would start another line as
// soon as she fell silent.
void Maiden::riseAttempt() {
    if (speaking() || spoke == 1) {
        return;
    }
    speak(rise_, nullptr);
    spoke = 1;
}

// Undoes startCeremony() except for `SETSCALE`, which keeps the ceremony's value.
void Maiden::ending() {
    GameState& root = rootOf(*this);
    if (Camera* cam = camera_.get(root)) {
        cam->slowscale = 0;
    }
    risedoneonce = 1;
    if (AnimationState* guts = root.guts.get()) {
        guts->cinematic = 0;
        guts->gotoAndPlay("alive1go");
    }
}

// Without a saved object the total stays 0: the board shows 0 and no rank or medal follows, but
// `bodycount` still rises.
void Maiden::countBody() {
    GameState& root = rootOf(*this);
    int total = 0;
    if (root.mySO) {
        // The saved total may stand at the largest int already: there it stays.
        const int saved = root.mySO->get("totalTrendles");
        total = saved < INT_MAX ? saved + 1 : saved;
        root.mySO->set("totalTrendles", total);
        root.mySO->flush(); // the totals stand either way; the next count writes the file again
    }
    ++root.bodycount;
    engine::Clip* world = worldOf(root);
    if (world != nullptr) {
        if (engine::Clip* t = boardTotal_.get(*world)) {
            t->setText(std::to_string(total));
        }
        if (engine::Clip* t = boardBodies_.get(*world)) {
            t->setText(std::to_string(root.bodycount));
        }
    }
    // A total of 37 is band 3: rank frame 4, medal 13. The unlock is repeated at each count within
    // the band, not just on entering it.
    if (const int band = bandOf(total); band > 0) {
        if (engine::Clip* rank = world != nullptr ? boardRank_.get(*world) : nullptr) {
            rank->gotoAndStop(band + 1);
        }
        root.unlockMedal(10 + band);
    }
    const engine::Clip* tub = world != nullptr ? hotTubSong_.get(*world) : nullptr;
    // A non-null `tub` implies a non-null `world`, which the loop below dereferences without a
    // test.
    if (total > 99 && tub != nullptr && tub->currentFrame() == 1) {
        root.hottub = 1;
        for (const engine::PathRef<>& ramp : hotTubRamps_) {
            if (engine::Clip* r = ramp.get(*world)) {
                r->gotoAndStop(2);
            }
        }
    }
}

void Maiden::dumpFields(nlohmann::json& out) const {
    out["ready"] = ready;
    out["spoke"] = spoke;
    out["risedoneonce"] = risedoneonce;
    out["dice"] = dice;
}

} // namespace game
