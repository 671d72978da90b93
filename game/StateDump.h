// StateDump: the game's state as one JSON object, printed at the end of a headless run and used by
// scenario tests: the root's frame and frame rate, its global fields, the saved values, and the key
// fields of the clips that exist. Each clip class writes its own fields (engine::Clip::dumpFields), and
// each folder's registration names the clips it shows (engine::ClipRegistry::addDumpPoint).
#pragma once

#include <nlohmann/json.hpp>

namespace game {

class Game;

nlohmann::json dumpState(Game& game);

} // namespace game
