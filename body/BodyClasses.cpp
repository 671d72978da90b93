/*
 * Fills the registry with a factory per body symbol and adds two dump points, whose lambdas find
 * their clip anew from the root at each call.
 */
#include "body/BodyClasses.h"

#include "body/Camera.h"
#include "body/FacingClip.h"
#include "body/FloorCollider.h"
#include "body/Gravity.h"
#include "body/Motor.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

namespace game {

void registerBodyClasses(engine::ClipRegistry& registry) {
    registry.add<Camera>(Camera::kSymbol);
    // Yields null when `cam` is absent or isn't a `Camera`.
    registry.addDumpPoint("cam", [](const engine::Clip& root) -> const engine::Clip* {
        return dynamic_cast<const Camera*>(root.find("cam"));
    });
    registry.add<PhysicsBody>(PhysicsBody::kSymbol);
    // The body the root's `stats` refers to, under the path it has in the town.
    registry.addDumpPoint("cam.main.trendle", [](const engine::Clip& root) -> const engine::Clip* {
        // The unchecked cast requires the root to be a `GameState`.
        return static_cast<const GameState&>(root).stats.get();
    });
    registry.add<FacingClip>(FacingClip::kSymbol);
    registry.add<Gravity>(Gravity::kSymbol);
    registry.add(Motor::kLeftSymbol, [] { return std::make_unique<Motor>(Motor::Side::Left); });
    registry.add(Motor::kRightSymbol, [] { return std::make_unique<Motor>(Motor::Side::Right); });
    for (const FloorMember& member : floors::kMembers) {
        // Captures the table row itself, not a loop copy, so the reference stays valid after the
        // loop.
        registry.add(member.symbol, [&member] { return std::make_unique<FloorCollider>(member); });
    }
    registerControlClasses(registry);
}

} // namespace game
