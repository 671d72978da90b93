/*
 * Looks up hand sensors by zone and dumps five of the state fields as JSON.
 */
#include "body/AnimationState.h"

#include <nlohmann/json.hpp>

namespace game {

// `zone` must be 0 to 2; the index isn't checked.
engine::Clip* AnimationState::handSensor(int zone) const {
    return handSensors_[static_cast<std::size_t>(zone)].get(*this);
}

void AnimationState::dumpFields(nlohmann::json& out) const {
    out["movestate"] = movestate;
    out["jumpstate"] = jumpstate;
    out["dead"] = dead;
    out["cinematic"] = cinematic;
    out["findOn"] = findOn;
}

} // namespace game
