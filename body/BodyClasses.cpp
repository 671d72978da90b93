#include "body/BodyClasses.h"

#include "body/Camera.h"
#include "body/PhysicsBody.h"

namespace game {

void registerBodyClasses(engine::ClipRegistry& registry) {
    registry.add<Camera>(Camera::kSymbol);
    registry.add<PhysicsBody>(PhysicsBody::kSymbol);
}

} // namespace game
