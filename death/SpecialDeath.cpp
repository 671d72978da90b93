/*
 * Scripts the two special deaths frame by frame. The shared base class reaches the body, sound
 * bank, roof, animation clip and camera through the root or the parent chain, and each scene's
 * `frameScript` calls those helpers on fixed frames. Both scenes stop on frame 1 and wait to be
 * started from outside; their last frame unlocks a medal and stops again. A target that is not
 * found is skipped, so the rest of the scene still runs.
 */
#include "death/SpecialDeath.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "player/SoundBank.h"
#include "state/GameState.h"
#include "world/World.h"

namespace game {

namespace {

/// The centre one of the sound bank's five impact clips.
constexpr int kCentreImpact = 3;

} // namespace

void SpecialDeathScene::moveBody(double x) const {
    if (PhysicsBody* body = rootOf(*this).stats.get()) {
        body->setX(x);
    }
}

void SpecialDeathScene::impact() const {
    if (auto* bank = dynamic_cast<SoundBank*>(rootOf(*this).child("soundbank"))) {
        bank->stepImpact(kCentreImpact);
    }
}

void SpecialDeathScene::roofSplat(int n) const {
    const GameState& root = rootOf(*this);
    if (root.bloodroofdone == 1) {
        return;
    }
    // The blood roof sits in the world's `deathroof2`; its splats in the roof's `blood` holder.
    for (const engine::Clip* p = parent(); p != nullptr; p = p->parent()) {
        // The climb ends at the nearest `World` whether or not the splat is found there; with no
        // `World` above the scene nothing is played.
        if (dynamic_cast<const World*>(p) != nullptr) {
            if (engine::Clip* splat = p->find("deathroof2.roof.blood.blood" + std::to_string(n))) {
                splat->play();
            }
            return;
        }
    }
}

void SpecialDeathScene::ghostFade() const {
    GameState& root = rootOf(*this);
    // The two references are tested separately, so the facing clip is shown even when there is no
    // animation clip.
    if (AnimationState* guts = root.guts.get()) {
        guts->gotoAndPlay("dead2");
    }
    if (engine::Clip* facing = root.facing.get()) {
        facing->setVisible(true);
    }
}

Camera* SpecialDeathScene::camera() const {
    return dynamic_cast<Camera*>(rootOf(*this).child("cam"));
}

void SpikeScene::frameScript(int frame) {
    GameState& root = rootOf(*this);
    switch (frame) {
    case 1:
        if (root.donespike == 1) {
            gotoAndStop(kFrames);
        } else {
            stop();
        }
        break;
    case 2:
        if (engine::Clip* spike = child("spike")) {
            spike->nextFrame();
        }
        impact();
        moveBody(kBodyX);
        break;
    case 10:
        roofSplat(2);
        break;
    case 303:
        ghostFade();
        break;
    case kFrames:
        root.unlockMedal10();
        stop();
        break;
    default:
        break;
    }
}

bool RoofPairScene::dying(const engine::Clip& figure) {
    if (const auto* f = dynamic_cast<const RoofDyingFigure*>(&figure)) {
        return f->dying == 1;
    }
    // A figure of another class has no flag, so its frame is compared with its label: with "dead"
    // at frame 40, frame 39 is still living and frame 40 is dying. A label frame of 0 or below
    // counts as not dying.
    const int dead = figure.frameOfLabel("dead");
    return dead > 0 && figure.currentFrame() >= dead;
}

void RoofPairScene::figuresDie(bool onlyLiving) const {
    const engine::Clip* pair = parent();
    if (pair == nullptr) {
        return;
    }
    for (const char* name : {"vorp1", "vorp2"}) {
        engine::Clip* figure = pair->child(name);
        // With `onlyLiving` set, a figure already in its death is left alone; sending it to "dead"
        // again would restart the animation on each of frames 5 to 9.
        if (figure != nullptr && !(onlyLiving && dying(*figure))) {
            figure->gotoAndPlay("dead");
        }
    }
}

void RoofPairScene::frameScript(int frame) {
    GameState& root = rootOf(*this);
    // Looked up afresh on every scripted frame and null when either nested `head` is absent, which
    // is why frames 37 and 197 test it.
    engine::Clip* face = child("head") != nullptr ? child("head")->child("head") : nullptr;
    switch (frame) {
    case 1:
        stop();
        break;
    case 2:
        moveBody(kBodyX);
        break;
    case 4:
        figuresDie(false);
        break;
    case 6:
        impact();
        roofSplat(3);
        figuresDie(true);
        break;
    case 5:
    case 7:
    case 8:
    case 9:
        figuresDie(true);
        break;
    case 37:
        if (AnimationState* guts = root.guts.get()) {
            guts->cinematic = 1;
        }
        if (Camera* cam = camera()) {
            cam->SETSCALE = kScale;
            cam->SETVADJUST = kVadjust;
        }
        if (face != nullptr) {
            face->play();
        }
        break;
    case 197:
        if (face != nullptr) {
            face->gotoAndStop("final");
        }
        break;
    case kFrames:
        ghostFade();
        root.unlockMedal09();
        stop();
        break;
    default:
        break;
    }
}

} // namespace game
