// Any bytes as a timeline file: a Symbol whose parts respect the timeline's own limits, or a LoadError
// that names the file; never a crash, a hang or an exception.
#include "FuzzSupport.h"
#include "engine/SymbolLibrary.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto symbol = engine::SymbolLibrary::parse(text, "fuzz.json");
    if (!symbol.ok()) {
        const std::string message = symbol.error().describe();
        fuzz::check(message.rfind("fuzz.json", 0) == 0, "an error names the file", message);
        fuzz::check(fuzz::printableOnly(message), "an error is printable", message);
        return 0;
    }
    const engine::Symbol& s = symbol.value();
    fuzz::check(s.frames >= 1 && s.frames <= 1000000, "frame count in range");
    for (const auto& [label, frame] : s.labels) {
        fuzz::check(frame >= 1 && frame <= s.frames, "label on a frame of the timeline", label);
    }
    for (const engine::Layer& layer : s.layers) {
        fuzz::check(1 <= layer.from && layer.from <= layer.to && layer.to <= s.frames, "layer span in range");
        fuzz::check(!layer.keys.empty(), "a layer has its first key");
        for (int frame = layer.from; frame <= layer.to && frame < layer.from + 4; ++frame) {
            (void)layer.transformAt(frame);
        }
    }
    for (const engine::FrameSound& sound : s.sounds) {
        fuzz::check(sound.frame >= 1 && sound.frame <= s.frames, "sound on a frame of the timeline");
    }
    return 0;
}
