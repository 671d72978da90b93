/*
 * Sets a sound's volume from the player's distance and two fades, through a handler that frame 1
 * installs.
 */
#include "characters/PilkSound.h"

#include "body/PhysicsBody.h"
#include "shell/GameRoot.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace game {

double PilkSound::volumeFor(double dx, double dy, double deadfade, double fade) {
    // The axes are scaled separately and added, so the falloff is linear; large distances or fades
    // end at 0, not below.
    const double v = 100 - (std::abs(dx) / kXDivisor + std::abs(dy) / kYDivisor) - deadfade - fade;
    return std::clamp(v, 0.0, 100.0);
}

void PilkSound::frameScript(int frame) {
    if (frame == 1) {
        stop();
        addFrameHandler("sounder", [this] { sounder(); });
    }
}

void PilkSound::sounder() {
    const auto* world = dynamic_cast<const World*>(parent());
    const GameRoot& root = rootOf(*this);
    const PhysicsBody* body = root.stats.get();
    // When a test fails, `volume` keeps its last value and does not drop to 0.
    if (world == nullptr || body == nullptr || world->upfloorsOn != 1) {
        return;
    }
    volume = volumeFor(body->x() - x(), body->y() - y(), root.deadfade, pilkfade);
}

} // namespace game
