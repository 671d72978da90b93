// Any bytes through the timelines' own JSON reader and through nlohmann's: when the tree reads a text,
// nlohmann's reader reads it too, to the same values of the same kinds; and the timeline read either way
// is the same Symbol or the same LoadError.
#include "FuzzSupport.h"
#include "TimelineText.h"
#include "engine/JsonText.h"
#include "engine/JsonTree.h"
#include "engine/SymbolLibrary.h"

#include <string>
#include <string_view>

namespace {

std::string outcome(const engine::Result<engine::Symbol>& result) {
    return result.ok() ? timeline_text::of(result.value()) : timeline_text::of(result.error());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::JsonTree tree;
    if (tree.read(text)) {
        const auto document = engine::parseJsonText(text, "fuzz.json", "");
        fuzz::check(document.ok(), "nlohmann's reader reads what the tree read", text);
        const std::string mine = timeline_text::of(tree.toJson());
        fuzz::check(mine == timeline_text::of(document.value()), "the tree holds nlohmann's values", mine);
    }
    const std::string lean = outcome(engine::SymbolLibrary::parse(text, "fuzz.json", "A"));
    const std::string full = outcome(engine::SymbolLibrary::parseThroughNlohmann(text, "fuzz.json", "A"));
    fuzz::check(lean == full, "the same timeline both ways", lean + "\n  against\n" + full);
    return 0;
}
