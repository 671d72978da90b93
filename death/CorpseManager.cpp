#include "death/CorpseManager.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

namespace game {

void CorpseManager::frameScript(int frame) {
    if (frame == 1) {
        stop();
        rootOf(*this).deadbodies.bind(*this);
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
    guts->movestate = 10;
    body->DONTMOOF = 1;
    guts->turningleft = 0;
    guts->turningright = 0;
    guts->hanging = 0;
    if (engine::Clip* gravity = body->gravityClip()) {
        gravity->gotoAndPlay("comingdown");
    }
    guts->freefalling = 0;
    if (PhysicsBody* soul = root.soul.get()) {
        soul->gotoAndStop("dead");
    }
    guts->gotoAndStop("splathold");
    if (engine::Clip* facing = root.facing.get()) {
        facing->setVisible(false);
    }
}

} // namespace game
