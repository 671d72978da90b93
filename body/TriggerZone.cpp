/*
 * Tests an invisible zone against the body each frame and, by the member's kind, either starts the
 * tantrum scene or silences the footsteps.
 */
#include "body/TriggerZone.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

namespace game {

void TriggerZone::frameScript(int frame) {
    if (frame == 1) {
        addFrameHandler("hitFloor", [this] { hitFloor(); });
        setVisible(false);
        stop();
    }
}

void TriggerZone::hitFloor() {
    if (member_.kind == Kind::Tantrum) {
        tantrum();
    } else {
        footSoundOff();
    }
}

void TriggerZone::tantrum() {
    GameState& root = rootOf(*this);
    // The flag lives on the root, so either trigger firing uses up both.
    if (root.tantrumplayed == 1) {
        return;
    }
    PhysicsBody* body = root.stats.get();
    AnimationState* guts = root.guts.get();
    const engine::Clip* core = body != nullptr ? body->coreSensor() : nullptr;
    if (core == nullptr || guts == nullptr || !core->hitTest(*this)) {
        return;
    }
    // States above 4 are refused, so airborne (5), hanging (6) and locked (10) players do not fire
    // it.
    if (body->facingFrame() != member_.facing || guts->dead == 1 || guts->movestate > MoveState::LastOnFeet) {
        return;
    }
    // Set after all the tests, so a touch while facing the wrong way leaves the scene available.
    root.tantrumplayed = 1;
    guts->gotoAndPlay("tantrum1");
}

void TriggerZone::footSoundOff() {
    PhysicsBody* body = rootOf(*this).stats.get();
    const engine::Clip* foot = body != nullptr ? body->gravityClip() : nullptr;
    if (foot != nullptr && foot->hitTest(*this)) {
        body->footsound = 0;
    }
}

} // namespace game
