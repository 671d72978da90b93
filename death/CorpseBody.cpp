/*
 * Runs one corpse clip by its frame number: frame 1 binds its neighbours and clears its state, and
 * later frames go to the section scripts. Those share the routines here for sounds, blood, head
 * damage, camera and pushes. rest() stops the corpse and records in vulturestop which rest it is
 * on. vulturetime() uses that number to pick the removal frames, which wait for the view to rise,
 * then hide the slot and send the clip back to frame 1 for its next use.
 */
#include "death/CorpseBody.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "death/BloodStage.h"
#include "death/CorpseManager.h"
#include "death/CorpseSlot.h"
#include "death/TalkingCorpse.h"
#include "player/SoundBank.h"
#include "state/GameState.h"
#include "world/World.h"

#include <nlohmann/json.hpp>
#include <string>

namespace game {

namespace {

/// `megasplat`'s order of the screen zones: the centre first, then outward.
constexpr std::array<int, 5> kZoneOrder{3, 2, 4, 1, 5};

} // namespace

// Every k other than 1, 2 or 3 gives swap4done, so pass only 1 to 4.
int& CorpseBody::swapDone(int k) {
    switch (k) {
    case 1:
        return swap1done;
    case 2:
        return swap2done;
    case 3:
        return swap3done;
    default:
        return swap4done;
    }
}

void CorpseBody::frameScript(int frame) {
    if (frame == 1) {
        bind();
        reset();
        return;
    }
    // The first section that returns true claims the frame and the later ones are not asked, so
    // the order decides if two sections could match the same frame.
    if (roofScript(frame) || bounceScript(frame) || streetScript(frame) || tumbleScript(frame) ||
        sceneScript(frame) || dropScript(frame) || removalScript(frame)) {
        return;
    }
}

void CorpseBody::bind() {
    // Frame 1 comes round again after each removal, so a bound slot ends the work here. If the
    // parent was no CorpseSlot, slot_ stays empty and the next frame 1 tries again.
    if (slot_) {
        return;
    }
    if (auto* s = dynamic_cast<CorpseSlot*>(parent())) {
        slot_.bind(*s);
        if (auto* m = dynamic_cast<CorpseManager*>(s->parent())) {
            manager_.bind(*m);
        }
        if (World* w = s->world()) {
            if (engine::Clip* roof = w->child("goblinroof")) {
                goblinroof_.bind(*roof);
            }
        }
    }
    for (std::size_t i = 0; i < kLimbs.size(); ++i) {
        if (engine::Clip* c = child(kLimbs[i])) {
            limbs_[i].bind(*c);
        }
    }
    const std::pair<engine::ClipRef<engine::Clip>*, std::string_view> areas[] = {
        {&head_, "head"},
        {&corpse_, "corpse"},
        {&pusher_, "pusher"},
        {&fallcheck_, "fallcheck"},
        {&soundblock_, "soundblock"}};
    for (const auto& [ref, name] : areas) {
        if (engine::Clip* c = child(name)) {
            ref->bind(*c);
        }
    }
}

// With vulturestop at 0, vulturetime() ignores the corpse until it next rests, and clearing
// removalAsked_ keeps an old request from removing the next death.
void CorpseBody::reset() {
    nospeak = 0;
    cornerbounce = 0;
    cornerbounce2 = 0;
    fromroof = 0;
    vulturestop = 0;
    dice = 0;
    dice2 = 0;
    candice = 0;
    dicehead = 0;
    skulldice = 0;
    shifting = 0;
    shiftspeed = 0;
    swap1done = 0;
    swap2done = 0;
    swap3done = 0;
    swap4done = 0;
    removalAsked_ = false;
    stop();
}

CorpseSlot* CorpseBody::slot() const {
    return slot_.get();
}

CorpseManager* CorpseBody::manager() const {
    if (CorpseManager* m = manager_.get()) {
        return m;
    }
    // Without a manager bound through the slot, the root's own reference is tried; the result can
    // still be null, so callers check it.
    return dynamic_cast<CorpseManager*>(rootOf(*this).deadbodies.get());
}

// ---- Shared routines ---------------------------------------------------------------------------------

void CorpseBody::megahit() {
    const engine::Clip* push = pusher_.get();
    if (push == nullptr) {
        return;
    }
    const CorpseManager* m = manager();
    if (m == nullptr) {
        return;
    }
    // Slots 1 to 13 in turn: the manager's typed references to the clips it published as `deadjump1` ..
    for (int k = 1; k <= CorpseManager::kSlots; ++k) {
        const CorpseSlot* s = m->slot(k);
        CorpseBody* other = s != nullptr ? s->body() : nullptr;
        // A corpse already in motion is left alone, which also leaves out the caller itself while
        // it plays.
        if (other == nullptr || other->playing() || other->corpse_.get() == nullptr) {
            continue;
        }
        // Idle corpses lie in hidden slots; the last street rests keep a corpse where it lies.
        const int at = other->currentFrame();
        if (at == 1 || at == restFrame(8) || at == restFrame(16)) {
            continue;
        }
        // The loop goes on after a hit, so one push can set several resting corpses playing from
        // where they stopped.
        if (other->corpse_->hitTest(*push)) {
            other->play();
        }
    }
}

void CorpseBody::megasplat() {
    CorpseManager* m = manager();
    const engine::Clip* probe = soundblock_.get();
    if (m == nullptr || probe == nullptr) {
        return;
    }
    // The first zone touched wins and ends the search: a probe over zones 2 and 3 sounds only 3,
    // since 3 comes earlier in the order.
    for (int zone : kZoneOrder) {
        if (const engine::Clip* z = m->soundZone(zone); z != nullptr && probe->hitTest(*z)) {
            if (SoundBank* bank = m->soundBank()) {
                bank->stepImpact(zone);
            }
            return;
        }
    }
}

void CorpseBody::megasplat2() {
    // Only a corpse that came from the roof has its impact placed by screen zone; the others use
    // the centre zone, 3.
    if (fromroof == 1) {
        megasplat();
        return;
    }
    if (CorpseManager* m = manager(); m != nullptr && m->soundBank() != nullptr) {
        m->soundBank()->stepImpact(3);
    }
}

void CorpseBody::limbs(int frame) {
    for (auto& limb : limbs_) {
        if (engine::Clip* c = limb.get()) {
            c->gotoAndStop(frame);
        }
    }
}

// Turns the roll into one of ten bands: 34.2 passes 10, 20 and 30 but not 40, so k ends at 4. A
// roll of exactly 10 stays in band 1, and the k < 10 limit puts everything above 90 in band 10.
void CorpseBody::headBand() {
    dicehead = random() * 100;
    int k = 1;
    while (k < 10 && dicehead > 10.0 * k) {
        ++k;
    }
    headTo(k);
}

void CorpseBody::headTo(int frame) {
    if (engine::Clip* h = head_.get()) {
        h->gotoAndStop(frame);
    }
}

void CorpseBody::damage() {
    // The stage clip is the shown variant's own child, so it is found when it is stepped.
    if (engine::Clip* h = head_.get()) {
        if (engine::Clip* stages = h->child("head")) {
            stages->nextFrame();
        }
    }
}

void CorpseBody::roofBlood() {
    // splash() refuses a finished roof as well, so this test only saves the lookup. A missing slot
    // passes a null world, which bleedRoof() accepts and ignores.
    if (rootOf(*this).bloodroofdone != 1) {
        bleedRoof(slot() != nullptr ? slot()->world() : nullptr, *this);
    }
}

// Any road number other than 1 or 2 means road 4.
void CorpseBody::roadBlood(int road, int zones) {
    bleed(road == 1   ? &GameState::newbender1
          : road == 2 ? &GameState::newbender2
                      : &GameState::newbender4,
          *this, zones);
}

// The zone counts 4, 2 and 3 match those of the three roads in BloodContainer::kMembers.
void CorpseBody::allRoadsBlood() {
    roadBlood(1, 4);
    roadBlood(2, 2);
    roadBlood(4, 3);
}

void CorpseBody::setHold(int value) {
    if (CorpseManager* m = manager()) {
        m->hold = value;
    }
}

void CorpseBody::rest(int n, bool keepHold) {
    if (!keepHold) {
        setHold(0);
    }
    // The number must be stored and the clip stopped before a waiting removal is run:
    // vulturetime() drops the request while vulturestop is 0 and puts it off again while the clip
    // plays.
    vulturestop = n;
    stop();
    if (removalAsked_) {
        removalAsked_ = false;
        vulturetime();
    }
}

void CorpseBody::release(std::string_view label) {
    GameState& root = rootOf(*this);
    if (AnimationState* guts = root.guts.get()) {
        guts->gotoAndPlay(label);
    }
    if (engine::Clip* facing = root.facing.get()) {
        facing->setVisible(true);
    }
}

void CorpseBody::goblinRoof(int frame) {
    if (engine::Clip* roof = goblinroof_.get()) {
        roof->gotoAndStop(frame);
    }
}

void CorpseBody::cameraFraming(double scale, double vadjust) {
    if (AnimationState* guts = rootOf(*this).guts.get()) {
        guts->cinematic = 1;
    }
    if (CorpseManager* m = manager(); m != nullptr && m->camera() != nullptr) {
        m->camera()->SETSCALE = scale;
        m->camera()->SETVADJUST = vadjust;
    }
}

void CorpseBody::worldStep(double step) {
    GameState& root = rootOf(*this);
    const engine::Clip* facing = root.facing.get();
    // On facing frame 1 the corpse and the player move opposite ways: a step of 5 takes the corpse
    // 5 left and the player 5 right. On another frame, or with no facing clip, both move by +5.
    setX(x() + (facing != nullptr && facing->currentFrame() == 1 ? -step : step));
    if (PhysicsBody* player = root.stats.get()) {
        player->setX(player->x() + step);
    }
}

// ---- Talking scenes (TalkingCorpse.cpp) ------------------------------------------------------------

bool CorpseBody::sceneScript(int frame) {
    return talkingSceneFrame(*this, frame);
}

// ---- Removal ----------------------------------------------------------------------------------------------

void CorpseBody::vulturetime() {
    if (vulturestop < 1 || vulturestop > kRests) {
        return;
    }
    // A corpse still moving only notes the request, and rest() carries it out at its next stop. A
    // marked one is let through even if a push has set it playing.
    if (playing() && !marked()) {
        removalAsked_ = true;
        return;
    }
    gotoAndPlay(vultureFrame(vulturestop));
}

bool CorpseBody::marked() const {
    const int f = currentFrame();
    // The frame alone is not enough: the handler must still be there, so a corpse whose watch was
    // taken off no longer counts as marked.
    return f >= kVultureFirst && (f - kVultureFirst) % 3 == 0 && hasFrameHandler("vultureWatch");
}

void CorpseBody::vultureWatch() {
    const World* w = slot() != nullptr ? slot()->world() : nullptr;
    // The corpse stays marked while the world's y is below kViewHigh, or while there is no world
    // to ask.
    if (w == nullptr || w->y() < kViewHigh) {
        return;
    }
    // The watch comes off before the step, so it cannot fire again and push the clip past the
    // reset frame.
    removeFrameHandler("vultureWatch");
    nextFrame();
}

// Takes the same way out as vultureWatch() but without waiting for the view; a corpse that is not
// marked is left as it is.
void CorpseBody::removeNow() {
    if (marked()) {
        removeFrameHandler("vultureWatch");
        nextFrame();
    }
}

bool CorpseBody::removalScript(int frame) {
    if (frame < kVultureFirst || frame > vultureFrame(kRests) + 1) {
        return false;
    }
    // Removal frames come in threes: offset 0 marks the corpse and waits, offset 1 resets it, and
    // offset 2 is claimed with nothing to do.
    const int offset = (frame - kVultureFirst) % 3;
    if (offset == 0) {
        addFrameHandler("vultureWatch", [this] { vultureWatch(); });
        stop();
    } else if (offset == 1) {
        // The reset frame: a push may resume a marked corpse, so the watch goes here too.
        removeFrameHandler("vultureWatch");
        CorpseSlot* s = slot();
        if (s != nullptr) {
            s->setVisible(false);
        }
        shifting = 0;
        if (s != nullptr) {
            s->stopShifter();
        }
        // Steps such as worldStep() have shifted the body, so x is put back for the slot's next
        // corpse.
        setX(CorpseManager::kBodyX);
        gotoAndStop(1);
        for (int k = 4; k >= 1; --k) {
            if (swapDone(k) == 1 && s != nullptr) {
                s->swapper(k);
                swapDone(k) = 0;
            }
        }
    }
    return true;
}

void CorpseBody::dumpFields(nlohmann::json& j) const {
    j["frame"] = currentFrame();
    j["label"] = std::string(currentLabel());
    j["playing"] = playing();
    j["rest"] = restOn(currentFrame());
    j["vulturestop"] = vulturestop;
    j["marked"] = marked();
    j["x"] = x();
    j["fromroof"] = fromroof;
    j["shiftspeed"] = shiftspeed;
    // A 0 here means that no head clip is bound.
    j["head"] = head_ ? head_->currentFrame() : 0;
}

} // namespace game
