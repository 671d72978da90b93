#include "characters/Maiden.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

#include <string>

namespace game {

void Maiden::frameScript(int frame) {
    if (frame == 1) {
        stop();
        return;
    }
    if (frame != kRise) {
        return;
    }
    stop();
    GameState& root = rootOf(*this);
    if (AnimationState* guts = root.guts.get()) {
        guts->cinematic = 1;
    }
    if (Camera* cam = camera_.get(root)) {
        cam->SETSCALE = rises_ == 0 ? kFirstScale : kLaterScale;
        cam->slowscale = kSlowScale;
    }
    ++rises_;
    ready = 0;
    ticks_ = 0;
    phase_ = Phase::Rising;
    addFrameHandler("ceremony", [this] { ceremony(); });
}

void Maiden::ceremony() {
    if (phase_ == Phase::Resting) {
        return;
    }
    ++ticks_;
    if (phase_ == Phase::Counting) {
        if (ticks_ == kCountAfterGo) {
            phase_ = Phase::Resting;
            countBody();
            gotoAndStop(1); // back at rest, so that the next rise is a change of frame again
        }
        return;
    }
    if (ticks_ >= kReadyAt) {
        ready = 1;
    }
    if (phase_ == Phase::Rising && ticks_ >= kRiseLength) {
        if (ready == 0) {
            if (AnimationState* guts = rootOf(*this).guts.get()) {
                guts->gotoAndPlay("alive1hold");
            }
            phase_ = Phase::Waiting;
        } else {
            bringBack();
        }
    } else if (phase_ == Phase::Waiting && ready == 1) {
        bringBack();
    }
}

void Maiden::bringBack() {
    GameState& root = rootOf(*this);
    if (Camera* cam = camera_.get(root)) {
        cam->slowscale = 0;
    }
    if (AnimationState* guts = root.guts.get()) {
        guts->cinematic = 0;
        guts->gotoAndPlay("alive1go");
    }
    phase_ = Phase::Counting;
    ticks_ = 0;
}

void Maiden::countBody() {
    GameState& root = rootOf(*this);
    int total = 0;
    if (root.mySO) {
        total = root.mySO->get("totalTrendles") + 1;
        root.mySO->set("totalTrendles", total);
        root.mySO->flush();
    }
    ++root.bodycount;
    const PhysicsBody* body = root.stats.get();
    engine::Clip* world = body != nullptr ? body->parent() : nullptr;
    if (world != nullptr) {
        if (engine::Clip* t = boardTotal_.get(*world)) {
            t->setText(std::to_string(total));
        }
        if (engine::Clip* t = boardBodies_.get(*world)) {
            t->setText(std::to_string(root.bodycount));
        }
    }
    if (const int band = bandOf(total); band > 0) {
        if (engine::Clip* rank = world != nullptr ? boardRank_.get(*world) : nullptr) {
            rank->gotoAndStop(band + 1);
        }
        root.unlockMedal(10 + band);
    }
    const engine::Clip* tub = world != nullptr ? hotTubSong_.get(*world) : nullptr;
    if (total > 99 && tub != nullptr && tub->currentFrame() == 1) {
        root.hottub = 1;
        for (const engine::PathRef<>& ramp : hotTubRamps_) {
            if (engine::Clip* r = ramp.get(*world)) {
                r->gotoAndStop(2);
            }
        }
    }
}

} // namespace game
