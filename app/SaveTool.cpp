// trendle_save: writes values into the game's saved store, through the game's own save code, so that a
// run can start from a given save (tools/hottub_window.sh starts the game past a hundred bodies).
//
// Usage: trendle_save DIR KEY=VALUE...
// Opens the store "totalScore" in DIR as the game does (a first run's defaults when there is none),
// sets each KEY to VALUE and flushes. A key the game does not keep or a value outside the key's range
// is refused before anything is written, with a message and exit status 2; a failed write exits 1.
#include "engine/SavedStore.h"
#include "shell/GameRoot.h"

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

int usage() {
    std::cerr << "usage: trendle_save DIR KEY=VALUE...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return usage();
    }
    const engine::SavedStore::Rules rules = game::GameRoot::storeRules();
    std::vector<std::pair<std::string, int>> values;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const std::size_t eq = arg.find('=');
        if (eq == std::string_view::npos) {
            return usage();
        }
        const std::string_view key = arg.substr(0, eq);
        const std::string_view text = arg.substr(eq + 1);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const engine::SavedStore::KeyRule* rule = nullptr;
        for (const engine::SavedStore::KeyRule& r : rules) {
            rule = r.key == key ? &r : rule;
        }
        if (rule == nullptr) {
            std::cerr << "trendle_save: the game keeps no key '" << key << "'\n";
            return 2;
        }
        if (error != std::errc() || end != text.data() + text.size() || value < rule->min ||
            value > rule->max) {
            std::cerr << "trendle_save: " << key << " takes a whole number from " << rule->min << " to "
                      << rule->max << "\n";
            return 2;
        }
        values.emplace_back(key, value);
    }
    engine::SavedStore store =
        engine::SavedStore::open(argv[1], std::string(game::kStoreName), std::cerr, rules);
    game::GameRoot::putDefaults(store);
    for (const auto& [key, value] : values) {
        store.set(key, value);
    }
    return store.flush() ? 0 : 1;
}
