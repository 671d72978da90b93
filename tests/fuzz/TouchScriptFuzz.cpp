// Any bytes as a touch script: events on frames >= 1 with fingers >= 0, in frame order, or an error
// that names the file and line and holds no raw byte of the input.
#include "FuzzSupport.h"
#include "engine/headless/TouchScript.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto script = engine::headless::TouchScript::parse(text, "fuzz.txt");
    if (!script.ok()) {
        const std::string message = script.error().describe();
        fuzz::check(message.rfind("fuzz.txt:", 0) == 0, "an error names the file and line", message);
        fuzz::check(fuzz::printableOnly(message), "an error is printable", message);
        return 0;
    }
    std::uint64_t last = 1;
    for (const auto& event : script.value().events()) {
        fuzz::check(event.frame >= last, "events in frame order");
        fuzz::check(event.finger >= 0, "a finger of 0 or more");
        last = event.frame;
    }
    return 0;
}
