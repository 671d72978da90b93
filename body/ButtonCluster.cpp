/*
 * Wires touches on the cluster's child clips to its own methods in frame 1, then stops. A jump
 * touch updates `jumpPressed`, and on a begin also runs the jump decision, before the look
 * changes; an action touch goes straight to `ActionButton`.
 */
#include "body/ButtonCluster.h"

#include "body/ActionButton.h"
#include "body/JumpButton.h"
#include "state/GameState.h"

namespace game {

void ButtonCluster::frameScript(int frame) {
    if (frame != 1) {
        return;
    }
    jumpPressed = 0;
    engine::ClipRef<ButtonCluster> self;
    self.bind(*this);
    // Wraps a method with a reference that is looked up again at each touch, so a touch that finds
    // no cluster does nothing.
    auto call = [self](void (ButtonCluster::*fn)()) {
        return [self, fn] {
            if (ButtonCluster* cluster = self.get()) {
                (cluster->*fn)();
            }
        };
    };
    if (engine::Clip* jump = child("buttJump")) {
        jump->addTouchHandler(engine::TouchEvent::Begin, "goJumpTouch", call(&ButtonCluster::goJumpTouch));
        jump->addTouchHandler(engine::TouchEvent::End, "stopJumpTouch", call(&ButtonCluster::stopJumpTouch));
    }
    if (engine::Clip* action = child("stance00")) {
        action->addTouchHandler(engine::TouchEvent::Begin, "goStance00", call(&ButtonCluster::goStance00));
    }
    // These clips are only looks; with touch disabled they don't compete with the touch areas.
    for (const char* look : {"stance04visual", "jumpButt"}) {
        if (engine::Clip* c = child(look)) {
            c->setTouchEnabled(false);
        }
    }
    stop();
}

void ButtonCluster::goJumpTouch() {
    jumpPressed = 1;
    JumpButton::decide(rootOf(*this));
    showJumpLook(2);
}

void ButtonCluster::stopJumpTouch() {
    jumpPressed = 0;
    showJumpLook(1);
}

void ButtonCluster::goStance00() {
    ActionButton::press(rootOf(*this));
}

void ButtonCluster::showJumpLook(int frame) {
    if (engine::Clip* look = child("jumpButt")) {
        look->gotoAndStop(frame);
    }
}

} // namespace game
