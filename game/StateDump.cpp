/*
 * Builds the snapshot from the stage, the root and the registry's dump points, with one helper
 * writing the values common to all dumped clips.
 */
#include "game/StateDump.h"

#include "engine/Clip.h"
#include "game/Game.h"
#include "shell/GameRoot.h"

namespace game {

namespace {

/// What every dumped clip shows: its frame and its transform.
nlohmann::json clipState(const engine::Clip& c) {
    nlohmann::json j;
    j["frame"] = c.currentFrame();
    j["label"] = std::string(c.currentLabel());
    j["x"] = c.x();
    j["y"] = c.y();
    j["scaleX"] = c.scaleX();
    j["alpha"] = c.alpha();
    j["visible"] = c.visible();
    return j;
}

} // namespace

nlohmann::json dumpState(Game& game) {
    GameRoot& r = game.root();
    nlohmann::json out;
    out["tick"] = game.stage().tickCount();
    out["root"] = {
        {"frame", r.currentFrame()}, {"frameRate", game.stage().frameRate()}, {"playing", r.playing()}};
    nlohmann::json fields = nlohmann::json::object();
    r.dumpFields(fields);
    out["fields"] = fields;
    // Starts as an empty object, not a default null, so without a save object "saved" is still {}
    // and "saveFile" is absent.
    nlohmann::json saved = nlohmann::json::object();
    if (r.mySO) {
        for (const auto& [key, value] : r.mySO->values()) {
            saved[key] = value;
        }
        out["saveFile"] = r.mySO->file().string();
    }
    out["saved"] = saved;
    nlohmann::json clips = nlohmann::json::object();
    for (const auto& [key, find] : game.registry().dumpPoints()) {
        // A lookup that yields null leaves its key out of "clips".
        if (const engine::Clip* c = find(r)) {
            nlohmann::json j = clipState(*c);
            // Runs after the common values on the same object, so a class that assigns "x" here
            // replaces the common one.
            c->dumpFields(j);
            clips[key] = j;
        }
    }
    out["clips"] = clips;
    return out;
}

} // namespace game
