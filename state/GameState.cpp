/*
 * Forms the medal keys, finds the game's state from a clip through its stage's root, and writes a
 * chosen set of that state's fields to JSON. The dump takes its medal names from medalKey, so they
 * match the saved keys.
 */
#include "state/GameState.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace game {

std::string medalKey(int n) {
    // One digit is padded: 9 gives "medal09", 10 gives "medal10".
    return (n < 10 ? "medal0" : "medal") + std::to_string(n);
}

GameState& rootOf(const engine::Clip& clip) {
    // The cast is unchecked: the stage's root must be a GameState.
    return static_cast<GameState&>(clip.stage().root());
}

void GameState::dumpFields(nlohmann::json& f) const {
    const GameState& r = *this;
    f["screenWidth"] = r.screenWidth;
    f["screenHeight"] = r.screenHeight;
    f["originalWidth"] = r.originalWidth;
    f["originalHeight"] = r.originalHeight;
    f["diffy"] = r.diffy;
    f["convertedWidth"] = r.convertedWidth;
    f["farLeft"] = r.farLeft;
    f["farRight"] = r.farRight;
    for (int n = 1; n <= 20; ++n) {
        // Medals count from 1 and the array from 0, so "medal20" reads element 19.
        f[medalKey(n)] = r.medal[size_t(n - 1)];
    }
    f["setnav"] = r.setnav;
    f["setalpha"] = r.setalpha;
    f["hottub"] = r.hottub;
    // A listed flag is copied at this call; a new int field needs its own entry here to reach the
    // dump.
    const std::pair<const char*, int> flags[] = {
        {"bodycount", r.bodycount},         {"elevatoropen", r.elevatoropen},
        {"elevatorused", r.elevatorused},   {"elevatorgoing", r.elevatorgoing},
        {"elevatorUP", r.elevatorUP},       {"doneglasses", r.doneglasses},
        {"donemoustache", r.donemoustache}, {"donespraycan", r.donespraycan},
        {"donebillboard", r.donebillboard}, {"donepolaroid", r.donepolaroid},
        {"donehitmen", r.donehitmen},       {"donespike", r.donespike},
        {"donepabst01", r.donepabst01},     {"tantrumplayed", r.tantrumplayed},
        {"gamestarted", r.gamestarted},     {"endtime", r.endtime},
        {"bloodroofdone", r.bloodroofdone}, {"tweetmove", r.tweetmove},
        {"tweetgesture", r.tweetgesture},   {"tweetlength", r.tweetlength},
        {"SETtweet", r.SETtweet},           {"settingsShow", r.settingsShow},
        {"medalshow", r.medalshow},         {"randomtweettimer", r.randomtweettimer},
    };
    for (const auto& [name, value] : flags) {
        f[name] = value;
    }
    f["deadfade"] = r.deadfade;
    f["hellfade"] = r.hellfade;
    f["creditsfade"] = r.creditsfade;
    // References are written as true or false, whether they are set.
    f["stats"] = bool(r.stats);
    f["guts"] = bool(r.guts);
    f["trendleHead"] = bool(r.trendleHead);
    f["trendleMouf"] = bool(r.trendleMouf);
}

} // namespace game
