/*
 * Maps each area to its integer flag through one switch, used for reading and writing alike, and
 * writes the flags to the state dump.
 */
#include "body/WorldAreas.h"

#include <nlohmann/json.hpp>

namespace game {

int& WorldAreas::flag(Area area) {
    switch (area) {
    case Area::Tutorial:
        return tutOn;
    case Area::Main:
        return mainOn;
    case Area::UpperFloors:
        return upfloorsOn;
    case Area::HallEntrance:
        return hohenterOn;
    case Area::Hall:
        // Leaves the switch for the shared return below, which also gives the compiler a value on
        // every path.
        break;
    }
    return hohOn;
}

int WorldAreas::flag(Area area) const {
    // The cast is used for reading: the flag is returned as a copy, so the object stays unchanged.
    return const_cast<WorldAreas*>(this)->flag(area);
}

void WorldAreas::dumpFields(nlohmann::json& out) const {
    out["tutOn"] = tutOn;
    out["mainOn"] = mainOn;
    out["upfloorsOn"] = upfloorsOn;
    out["hohOn"] = hohOn;
    out["hohenterOn"] = hohenterOn;
    out["footlocker"] = footlocker;
}

} // namespace game
