/*
 * Hides the hit area whenever a holder enters frame 1 and runs the extra steps of the two special
 * members.
 */
#include "death/DemonHolder.h"

#include "state/GameState.h"

#include <nlohmann/json.hpp>

namespace game {

void DemonHolder::frameScript(int frame) {
    GameState& root = rootOf(*this);
    if (frame == 1) {
        // Nothing in this class clears `loadcrap`, so a holder that returns to frame 1 does not
        // get a second bitmap.
        if (member_.kind == Kind::Detritus && loadcrap != 1) {
            root.CacheShit("detritus", kDetritusX, kDetritusY, *this);
            loadcrap = 1;
        }
        if (engine::Clip* hit = child("demonHit")) {
            hit->setVisible(false);
        }
        stop();
    } else if (frame == 2 && member_.kind == Kind::BlackOnBlonde && root.demonshot == 1) {
        if (engine::Clip* demon = child("demon")) {
            demon->gotoAndPlay("looper");
        }
    }
}

void DemonHolder::dumpFields(nlohmann::json& out) const {
    if (member_.kind == Kind::Detritus) {
        out["loadcrap"] = loadcrap;
    }
}

} // namespace game
