// Any bytes as the saved store's file, opened with the game's kind of rules: every value the store
// then holds obeys its key's rule, nothing is lost silently (a bad file or value leaves a copy), and what
// it flushes reads back the same with no complaint.
#include "FuzzSupport.h"
#include "engine/SavedStore.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace {

const engine::SavedStore::Rules kRules = {
    {"newgame", 0, 1, 1}, {"totalTrendles", 0, INT_MAX, 0},
    {"setnav", 1, 5, 2},  {"setalpha", 1, 5, 2},
    {"medal01", 0, 1, 0}, {"medal20", 0, 1, 0},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const fs::path folder = fuzz::scratch() / "store";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    fuzz::writeFile(folder / "totalScore.json", data, size);

    std::ostringstream log;
    engine::SavedStore store = engine::SavedStore::open(folder, "totalScore", log, kRules);
    for (const auto& entry : store.values()) {
        const std::string& key = entry.first;
        const int value = entry.second;
        const auto rule =
            std::find_if(kRules.begin(), kRules.end(), [&](const auto& r) { return r.key == key; });
        if (rule != kRules.end()) {
            fuzz::check(rule->min <= value && value <= rule->max, "a value obeys its key's rule", key);
        }
    }
    const std::string messages = log.str();
    fuzz::check(fuzz::printableOnly(messages), "messages are printable", messages);
    if (!messages.empty()) {
        fuzz::check(fs::exists(folder / "totalScore.json.bad-1"), "a complaint keeps a copy", messages);
    }

    fuzz::check(store.flush(), "the store saves", log.str());
    std::ostringstream again;
    const auto reread = engine::SavedStore::open(folder, "totalScore", again, kRules);
    fuzz::check(reread.values() == store.values(), "a flushed store reads back the same");
    fuzz::check(again.str().empty(), "a flushed store reads back without complaint", again.str());
    return 0;
}
