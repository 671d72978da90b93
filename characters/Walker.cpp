/*
 * Loops a walker's holder and figure from frame 2 to their last frame, with frame 1 kept for
 * one-time hiding of clips. On its test frames the figure checks its hit box against the player's
 * right sensor and logs each knock-over.
 */
#include "characters/Walker.h"

#include "body/PhysicsBody.h"
#include "state/GameState.h"

#include <nlohmann/json.hpp>

namespace game {

void WalkerHolder::frameScript(int frame) {
    if (frame == 1) {
        if (engine::Clip* marker = child("aniFlip")) {
            marker->setVisible(false);
        }
    } else if (frame == row_.frames) {
        gotoAndPlay(2);
    }
}

void WalkerFigure::frameScript(int frame) {
    if (frame == 1) {
        if (row_.hidesHitter) {
            if (engine::Clip* hitter = hitter_.get(*this)) {
                hitter->setVisible(false);
            }
        }
        return;
    }
    // The last frame does not test even when the count of three lands on it: for the pigeon 182 -
    // 2 = 180 divides by 3, but testsOn() wants frame < 182.
    if (testsOn(frame, row_.frames)) {
        hitPigeon();
    }
    if (frame == row_.frames) {
        gotoAndPlay(2);
    }
}

void WalkerFigure::hitPigeon() {
    GameState& root = rootOf(*this);
    if (root.*(row_.active) != 1 || !playerAlive(root) || playerReacting(root)) {
        return;
    }
    const PhysicsBody* body = root.stats.get();
    const engine::Clip* sensor = body != nullptr ? body->rightSensor() : nullptr;
    const engine::Clip* hitter = hitter_.get(*this);
    if (sensor == nullptr || hitter == nullptr || !sensor->hitTest(*hitter)) {
        return;
    }
    knocks.note(root, knockPlayer(root, "moosehit", pushOn(currentFrame())));
}

void WalkerFigure::dumpFields(nlohmann::json& out) const {
    knocks.dump(out);
}

} // namespace game
