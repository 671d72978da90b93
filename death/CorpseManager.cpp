/*
 * Turns a free-falling player's contact with a kill line into a corpse lying in his place. Frame 1
 * resets the shared state, looks up the clips and installs two frame handlers, which do nothing
 * unless the player is free-falling. On a hit, `killHim` picks a row of `kKillLines` and `kill`
 * stages the death from it: the current slot `YO` is cleared, placed and shown, the player is
 * frozen by `deadstop`, and the corpse's timeline and the slot rotation start. The clips come
 * through references that stay empty when a lookup fails, so they are tested for null before use.
 */
#include "death/CorpseManager.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "death/CorpseBody.h"
#include "death/CorpseSlot.h"
#include "player/SoundBank.h"
#include "state/GameState.h"
#include "world/World.h"

#include <nlohmann/json.hpp>
#include <string>

namespace game {

void CorpseManager::frameScript(int frame) {
    if (frame != 1) {
        return;
    }
    GameState& root = rootOf(*this);
    root.deadbodies.bind(*this);
    hold = 0;
    angle1can1 = 0;
    angle1can2 = 0;
    angle2can1 = 0;
    angle2can2 = 0;
    for (std::string_view name : kHidden) {
        if (engine::Clip* c = child(name)) {
            c->setVisible(false);
        }
    }
    stop();
    // Must come before `slot(1)` and the loop below: `slot` reads the array that `bind` fills and
    // gives nullptr until then.
    bind();
    addFrameHandler("bumpHim", [this] { bumpHim(); });
    if (CorpseSlot* first = slot(1)) {
        YO.bind(*first);
    }
    addFrameHandler("killHim", [this] { killHim(); });
    for (int n = 1; n <= kSlots; ++n) {
        if (CorpseSlot* s = slot(n)) {
            root.deadjump[static_cast<std::size_t>(n - 1)].bind(*s);
            s->setVisible(false);
        }
    }
}

// A child that is absent or of another type is skipped and its reference stays empty, so the
// accessors return nullptr for it.
void CorpseManager::bind() {
    for (int n = 1; n <= kSlots; ++n) {
        if (auto* s = dynamic_cast<CorpseSlot*>(child("jumper" + std::to_string(n)))) {
            slots_[static_cast<std::size_t>(n - 1)].bind(*s);
        }
    }
    for (std::size_t i = 0; i < kAreaNames.size(); ++i) {
        if (engine::Clip* c = child(kAreaNames[i])) {
            areas_[i].bind(*c);
        }
    }
    if (engine::Clip* c = child("setBody")) {
        setBody_.bind(*c);
    }
    const GameState& root = rootOf(*this);
    for (int n = 1; n <= 5; ++n) {
        if (engine::Clip* z = root.child("soundzone" + std::to_string(n))) {
            soundZones_[static_cast<std::size_t>(n - 1)].bind(*z);
        }
    }
    if (auto* cam = dynamic_cast<Camera*>(root.child("cam"))) {
        camera_.bind(*cam);
    }
    if (auto* bank = dynamic_cast<SoundBank*>(root.child("soundbank"))) {
        soundBank_.bind(*bank);
    }
    // Climbs to the nearest enclosing `World` and takes the hit box from inside it; without such
    // an ancestor both `world_` and `core_` stay empty and neither handler acts.
    for (engine::Clip* p = parent(); p != nullptr; p = p->parent()) {
        if (auto* w = dynamic_cast<World*>(p)) {
            world_.bind(*w);
            if (engine::Clip* body = w->child("trendle")) {
                if (engine::Clip* c = body->child("core")) {
                    core_.bind(*c);
                }
            }
            break;
        }
    }
}

CorpseSlot* CorpseManager::slot(int n) const {
    if (n < 1 || n > kSlots) {
        return nullptr;
    }
    return slots_[static_cast<std::size_t>(n - 1)].get();
}

Camera* CorpseManager::camera() const {
    return camera_.get();
}

World* CorpseManager::world() const {
    return world_.get();
}

SoundBank* CorpseManager::soundBank() const {
    return soundBank_.get();
}

// Unlike `killHim`, this does not look at `dead`; the end of the free fall is what stops it.
void CorpseManager::bumpHim() {
    const GameState& root = rootOf(*this);
    const AnimationState* guts = root.guts.get();
    PhysicsBody* body = root.stats.get();
    const engine::Clip* hitBox = core();
    const engine::Clip* bumper = area(Area::Bumper);
    if (guts == nullptr || body == nullptr || hitBox == nullptr || bumper == nullptr ||
        guts->freefalling != 1) {
        return;
    }
    if (hitBox->hitTest(*bumper)) {
        body->setX(body->x() + kBump);
    }
}

void CorpseManager::killHim() {
    const AnimationState* guts = rootOf(*this).guts.get();
    const engine::Clip* hitBox = core();
    if (guts == nullptr || hitBox == nullptr || guts->freefalling != 1 || guts->dead == 1) {
        return;
    }
    const engine::Clip* street = area(Area::Killerstreet);
    const engine::Clip* roof = area(Area::Killer);
    // At most one line kills per frame: a hit box on both areas takes the street row, with its own
    // offsets and labels.
    if (street != nullptr && hitBox->hitTest(*street)) {
        kill(kKillLines[0]);
    } else if (roof != nullptr && hitBox->hitTest(*roof)) {
        kill(kKillLines[1]);
    }
}

// If the body, the animation state or `YO` is missing, it returns before changing anything, so the
// fall goes on and the next frame tests again.
void CorpseManager::kill(const KillLine& line) {
    GameState& root = rootOf(*this);
    const PhysicsBody* body = root.stats.get();
    const AnimationState* guts = root.guts.get();
    CorpseSlot* current = YO.get();
    if (body == nullptr || guts == nullptr || current == nullptr) {
        return;
    }
    // A corpse still waiting to be taken away goes now, before its slot takes the new one.
    if (CorpseBody* old = current->body()) {
        old->removeNow();
    }
    // A mirrored slot shows its corpse's x reversed: the corpse inside it is registered the other way
    // round, so that its figure lies where the player hit the line either way.
    CorpseBody* corpse = current->body();
    if (body->facingFrame() == 1) {
        current->setScaleX(-1);
        current->setX(body->x() - line.offsetFacingLeft);
        if (corpse != nullptr) {
            // Example for the roof line with the player at x 1000: unmirrored, the slot stands at
            // 789 and the corpse's origin at 791.5, which is 208.5 left of him. Mirrored, the slot
            // stands at 765 and the corpse's inner x is 2.5 - 235 - 211 = -443.5, which the
            // negative scale puts at 1208.5, 208.5 right of him.
            corpse->setX(line.mirroredBodyX());
        }
    } else {
        current->setScaleX(1);
        current->setX(body->x() - line.offsetFacingRight);
        if (corpse != nullptr) {
            // Needed on each use, because the slot may still hold the mirrored x from an earlier
            // death.
            corpse->setX(kBodyX);
        }
    }
    current->setVisible(true);
    const int angle = guts->freefallangle;
    deadstop();
    if (corpse != nullptr) {
        corpse->gotoAndPlay(angle == 2 ? line.angle2Label : line.angle1Label);
    }
    if (engine::Clip* rotation = setBody_.get()) {
        // Comes last; this function only starts the rotation and never reassigns `YO` itself.
        rotation->play();
    }
}

void CorpseManager::deadstop() {
    GameState& root = rootOf(*this);
    AnimationState* guts = root.guts.get();
    PhysicsBody* body = root.stats.get();
    if (guts == nullptr || body == nullptr) {
        return;
    }
    guts->jumpstate = 0;
    guts->movestate = MoveState::Locked;
    body->DONTMOOF = 1;
    guts->turningleft = 0;
    guts->turningright = 0;
    guts->hanging = 0;
    if (engine::Clip* gravity = body->gravityClip()) {
        gravity->gotoAndPlay("comingdown");
    }
    // Ends the condition both handlers test, so one fall yields one corpse.
    guts->freefalling = 0;
    body->lockYcam = 0;
    if (PhysicsBody* soul = root.soul.get()) {
        soul->gotoAndStop("dead");
    }
    guts->gotoAndStop("splathold");
    if (engine::Clip* facing = root.facing.get()) {
        facing->setVisible(false);
    }
}

void CorpseManager::dumpFields(nlohmann::json& j) const {
    j["hold"] = hold;
    // Stays 0 when `YO` is empty or matches no bound slot; otherwise it is the slot's number from
    // 1, not its index in the `slots` array, which leaves out unbound slots.
    int current = 0;
    nlohmann::json slots = nlohmann::json::array();
    for (int n = 1; n <= kSlots; ++n) {
        const CorpseSlot* s = slot(n);
        if (s == nullptr) {
            continue;
        }
        if (s == YO.get()) {
            current = n;
        }
        nlohmann::json one;
        s->dumpFields(one);
        slots.push_back(std::move(one));
    }
    j["YO"] = current;
    j["angle1can1"] = angle1can1;
    j["angle1can2"] = angle1can2;
    j["angle2can1"] = angle2can1;
    j["angle2can2"] = angle2can2;
    j["slots"] = std::move(slots);
}

} // namespace game
