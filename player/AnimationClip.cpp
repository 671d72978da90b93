#include "player/AnimationClip.h"

#include "body/PhysicsBody.h"
#include "shell/GameRoot.h"

namespace game {

void AnimationClip::startUp() {
    addFrameHandler("freefallControl", [this] { freefallControl(); });
    GameRoot& root = rootOf(*this);
    if (engine::Clip* bank = root.find("soundbank")) {
        soundbank.bind(*bank);
    }
    if (PhysicsBody* body = root.stats.get()) {
        stats.bind(*body);
    }
    if (engine::Clip* flip = root.facing.get()) {
        facing.bind(*flip);
    }
    movestate = 1;
    jumpstate = 1;
    turningleft = 0;
    turningright = 0;
    halfturn = 0;
    runback = 0;
    onestep = 0;
    hanging = 0;
    hangCheck = 0;
    blockCheck = 0;
    leaping = 0;
    hopping = 0;
    freefalling = 0;
    freefallangle = 1;
    dead = 0;
    SMACKED = 0;
    NOJUMP = 0;
    cinematic = 0;
    findOn = 0;
    timer = 0;
    typed = 0;
    dice = 0;
}

void AnimationClip::frameScript(int frame) {
    switch (frame) {
    case 3:
        startUp();
        break;
    case 4:
        findOn = 1;
        if (engine::Clip* finder = child("finder")) {
            finder->setVisible(false);
        }
        break;
    default:
        break;
    }
}

void AnimationClip::freefallControl() {
    const int frame = currentFrame();
    if (frame < kFreeFallFirst || frame > kFreeFallLast) {
        return;
    }
    PhysicsBody* body = stats.get();
    const engine::Clip* flip = facing.get();
    if (!body || !flip) {
        return;
    }
    const bool facesLeft = flip->currentFrame() == 1;
    if (body->leftpressed == 1) {
        body->setX(body->x() - 16);
        facesLeft ? prevFrame() : nextFrame();
    } else if (body->rightpressed == 1) {
        body->setX(body->x() + 16);
        facesLeft ? nextFrame() : prevFrame();
    }
    if (body->gravity <= 2 && dead == 1) {
        body->DONTMOOF = 1;
        gotoAndPlay("cd0land");
    }
}

} // namespace game
