// Whole-value texts of what a timeline reads to, for tests and fuzz targets that hold two readers of
// the same text to the same result: every field of a Symbol or a LoadError, and a document's values
// with the kind of each number.
#pragma once

#include "engine/LoadError.h"
#include "engine/Timeline.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace timeline_text {

/// A double's exact value ("%a"), so that two values differing in their last bit or in the sign of a
/// zero read differently.
inline std::string exact(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

inline std::string of(const engine::Transform& t) {
    return exact(t.x) + " " + exact(t.y) + " " + exact(t.scaleX) + " " + exact(t.scaleY) + " " +
           exact(t.rotation) + " " + exact(t.alpha) + (t.visible ? " shown" : " hidden");
}

/// Every field of `symbol`, one line per part.
inline std::string of(const engine::Symbol& symbol) {
    std::string out = "symbol " + symbol.className + " frames " + std::to_string(symbol.frames) + "\n";
    for (const auto& [name, frame] : symbol.labels) {
        out += "label " + name + " " + std::to_string(frame) + "\n";
    }
    for (const engine::Layer& layer : symbol.layers) {
        out += "layer " + std::to_string(int(layer.kind)) + " " + layer.symbol + " name " + layer.name + " " +
               std::to_string(layer.from) + "-" + std::to_string(layer.to) + " box " + exact(layer.left) +
               " " + exact(layer.top) + " " + exact(layer.width) + " " + exact(layer.height) + " colour " +
               std::to_string(layer.color.r) + "," + std::to_string(layer.color.g) + "," +
               std::to_string(layer.color.b) + "," + std::to_string(layer.color.a) + " text " + layer.text +
               " size " + exact(layer.textSize) + " align " + std::to_string(int(layer.align)) + "\n";
        for (const engine::Keyframe& key : layer.keys) {
            out += "  key " + std::to_string(key.frame) + " " + of(key.transform) +
                   (key.tween ? " tween" : "") + "\n";
        }
    }
    for (const engine::FrameSound& sound : symbol.sounds) {
        out += "sound " + std::to_string(sound.frame) + " " + sound.file + " " +
               std::to_string(int(sound.sync)) + (sound.loop ? " loop" : "") + " until " +
               std::to_string(sound.until) + "\n";
    }
    return out;
}

inline std::string of(const engine::LoadError& error) {
    return "error " + error.file + " " + std::to_string(error.line) + ":" + std::to_string(error.column) +
           " " + error.where + " " + error.message;
}

/// A document's values, each number with its kind (u unsigned, i signed, d a double and its exact
/// value), members in nlohmann's order.
inline std::string of(const nlohmann::json& value) {
    using nlohmann::json;
    switch (value.type()) {
    case json::value_t::number_unsigned:
        return "u" + std::to_string(value.get<std::uint64_t>());
    case json::value_t::number_integer:
        return "i" + std::to_string(value.get<std::int64_t>());
    case json::value_t::number_float:
        return "d" + exact(value.get<double>());
    case json::value_t::array: {
        std::string out = "[";
        for (const json& element : value) {
            out += of(element) + ",";
        }
        return out + "]";
    }
    case json::value_t::object: {
        std::string out = "{";
        for (const auto& [key, member] : value.items()) {
            out += json(key).dump() + ":" + of(member) + ",";
        }
        return out + "}";
    }
    default:
        return value.dump();
    }
}

} // namespace timeline_text
