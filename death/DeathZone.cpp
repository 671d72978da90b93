/*
 * Turns contact between a zone and the manager's core clip into the effects of a fall: screams,
 * camera framing, slow motion, ledge frames and the two special deaths. Frame 1 finds the manager
 * and installs `test` as a frame handler, which checks the overlap and branches on the zone's
 * kind. The effects land on shared objects, the animation state, body and camera, reached through
 * the root and the manager. Contact usually lasts several frames, so each branch must either bear
 * repeating or be closed by a flag.
 */
#include "death/DeathZone.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "death/CorpseManager.h"
#include "player/SoundBank.h"
#include "state/GameState.h"
#include "world/World.h"

#include <cmath>
#include <string_view>

namespace game {

namespace {

constexpr double kFreeFallScale = 100;
constexpr double kFreeFallVadjust = -500;
constexpr double kSetterScale = 125;
constexpr double kSetterVadjust = 550;
constexpr double kSlowMowerScale = 110;
constexpr double kSlowMowerVadjust = -800;

// The name only labels the installed handler; the work is chosen by the kind inside `test`. The
// default covers the free-fall, scream, setter and slow-motion zones.
const char* handlerName(DeathZone::Kind kind) {
    switch (kind) {
    case DeathZone::Kind::LedgeSetter:
    case DeathZone::Kind::LedgeSetterStreet:
        return "ledgeSet";
    case DeathZone::Kind::RoofPair:
        return "trendlesHit";
    case DeathZone::Kind::Spike:
        return "spikeHit";
    default:
        return "startSpin";
    }
}

} // namespace

void DeathZone::frameScript(int frame) {
    if (frame != 1) {
        return;
    }
    if (auto* m = dynamic_cast<CorpseManager*>(parent())) {
        manager_.bind(*m);
    }
    if (member_.kind == Kind::Plain) {
        setVisible(false);
    } else {
        addFrameHandler(handlerName(member_.kind), [this] { test(); });
    }
    stop();
}

CorpseManager* DeathZone::manager() const {
    return manager_.get();
}

void DeathZone::test() {
    GameState& root = rootOf(*this);
    AnimationState* guts = root.guts.get();
    // The core is bound by the first test that finds it, not on frame 1, so the zone does not need
    // the manager to have its core that early. Until then each test ends without effect.
    if (!core_) {
        if (const CorpseManager* m = manager(); m != nullptr && m->core() != nullptr) {
            core_.bind(*m->core());
        }
    }
    const engine::Clip* hitBox = core_.get();
    if (guts == nullptr || hitBox == nullptr || !hitBox->hitTest(*this)) {
        return;
    }
    const bool falling = guts->freefalling == 1;
    switch (member_.kind) {
    case Kind::Plain:
        return;
    case Kind::FreeFaller:
        // The pose is started only while `freefalling` is not 1, so an ongoing fall is not sent
        // back to its first pose, while the framing is set again on each frame of contact.
        if (!falling) {
            startFreeFall();
        }
        framing(kFreeFallScale, kFreeFallVadjust);
        return;
    case Kind::ScreamStarter:
        if (guts->dead != 1) {
            screamRoll();
        }
        return;
    case Kind::Setter:
        if (falling) {
            framing(kSetterScale, kSetterVadjust);
            slowDown();
        }
        return;
    case Kind::SlowMower:
        if (falling) {
            slowUp();
            framing(kSlowMowerScale, kSlowMowerVadjust);
        }
        return;
    case Kind::LedgeSetter:
    case Kind::LedgeSetterStreet:
        ledges(member_.kind == Kind::LedgeSetter ? 1 : 2);
        slowDown();
        return;
    case Kind::RoofPair:
        if (root.donehitmen != 1 && falling && guts->dead != 1) {
            specialDeath(false);
        }
        return;
    case Kind::Spike: {
        const PhysicsBody* body = root.stats.get();
        if (root.donespike != 1 && falling && guts->dead != 1 && body != nullptr &&
            body->facingFrame() == 2) {
            specialDeath(true);
        }
        return;
    }
    }
}

// Relies on `test` having found `guts` non-null. A turn in progress is settled first, to facing
// frame 2 for right or 1 for left; with neither, the facing stays as it is.
void DeathZone::startFreeFall() {
    GameState& root = rootOf(*this);
    AnimationState* guts = root.guts.get();
    engine::Clip* facing = root.facing.get();
    if (facing != nullptr) {
        if (guts->turningright == 1) {
            facing->gotoAndStop(2);
        } else if (guts->turningleft == 1) {
            facing->gotoAndStop(1);
        }
    }
    guts->gotoAndStop("freefall3");
    if (guts->dead != 1) {
        screamRoll();
    }
}

void DeathZone::screamRoll() {
    const CorpseManager* m = manager();
    SoundBank* bank = m != nullptr ? m->soundBank() : nullptr;
    // Contact calls this frame after frame, so a bank already speaking ends it, before a random
    // number is drawn.
    if (bank == nullptr || bank->speaking != 0) {
        return;
    }
    dice = stage().random().uniform() * 100;
    bank->playChild(dice > kScreamAbove ? "scream" : "screamB");
}

void DeathZone::framing(double scale, double vadjust) {
    if (const CorpseManager* m = manager(); m != nullptr && m->camera() != nullptr) {
        m->camera()->SETSCALE = scale;
        m->camera()->SETVADJUST = vadjust;
    }
}

namespace {

/// One slow-motion step, kept on whole tenths so that ten steps land exactly on 1 and 2.
double stepped(double value, double step) {
    // From 1.1, a step of -0.1 gives exactly 1. Unrounded binary sums could end slightly off 1,
    // and the callers' limit tests would then allow a step too many.
    return std::round((value + step) * 10) / 10;
}

} // namespace

// Camera and body are stepped apart, each with its own limit, so one that is missing or already at
// 1 does not hold back the other.
void DeathZone::slowDown() {
    const CorpseManager* m = manager();
    Camera* cam = m != nullptr ? m->camera() : nullptr;
    PhysicsBody* body = rootOf(*this).stats.get();
    if (cam != nullptr && cam->slowmo > 1) {
        cam->slowmo = stepped(cam->slowmo, -kSlowStep);
    }
    if (body != nullptr && body->slowmo > 1) {
        body->slowmo = stepped(body->slowmo, -kSlowStep);
    }
}

void DeathZone::slowUp() {
    const CorpseManager* m = manager();
    Camera* cam = m != nullptr ? m->camera() : nullptr;
    PhysicsBody* body = rootOf(*this).stats.get();
    if (cam != nullptr && cam->slowmo < kSlowest) {
        cam->slowmo = stepped(cam->slowmo, kSlowStep);
    }
    if (body != nullptr && body->slowmo < kSlowest) {
        body->slowmo = stepped(body->slowmo, kSlowStep);
    }
}

void DeathZone::ledges(int frame) {
    CorpseManager* m = manager();
    if (m == nullptr) {
        return;
    }
    for (CorpseManager::Area a : {CorpseManager::Area::Ledge, CorpseManager::Area::Ledge2}) {
        if (engine::Clip* ledge = m->area(a)) {
            ledge->gotoAndStop(frame);
        }
    }
}

void DeathZone::specialDeath(bool spike) {
    // The flag is set before the scene is touched, so the next frame of contact cannot start the
    // same death again. The plaque and trophies advance one frame for either death, while the tarp
    // and the scene depend on `spike`.
    GameState& root = rootOf(*this);
    (spike ? root.donespike : root.donehitmen) = 1;
    World* world = manager() != nullptr ? manager()->world() : nullptr;
    if (world != nullptr) {
        if (engine::Clip* tarp = world->find(spike ? "hoh8.tarp" : "hoh7.tarp")) {
            tarp->gotoAndStop(2);
        }
        if (engine::Clip* plaque = world->find("hoh8.plaque")) {
            plaque->nextFrame();
        }
        if (engine::Clip* trophies = world->find("hohArch.scoreboard.trophies")) {
            trophies->nextFrame();
        }
        if (engine::Clip* scene = world->find(spike ? "deathspike.deathspike.main"
                                                    : "deathspike.deathspike.trendles.dropper")) {
            scene->gotoAndPlay(2);
        }
    }
    if (CorpseManager* corpses = manager()) {
        corpses->deadstop();
    }
}

} // namespace game
