// SymbolLibrary: every timeline of the game, loaded and checked once at start-up.
//
// Owns the Symbols; clips refer to them for the library's lifetime. Loading is all or nothing: a
// folder with any malformed file gives the errors (each naming its file and place) and no library.
// Not used during a tick except through find(), which is a lookup.
#pragma once

#include "engine/LoadError.h"
#include "engine/Timeline.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SymbolLibrary {
public:
    /// Parses one timeline file's text. `file` names it in errors (every fault of the JSON text, a
    /// number too large included, gives its line and column); the "symbol" field must equal
    /// `expectedName` when that is not empty.
    static Result<Symbol> parse(std::string_view text, const std::string& file,
                                std::string_view expectedName = {});

    /// As parse(), always through nlohmann's reader, which parse() leaves only the texts its own reader
    /// refuses; for the tests that hold the two to the same results.
    static Result<Symbol> parseThroughNlohmann(std::string_view text, const std::string& file,
                                               std::string_view expectedName = {});

    /// Loads every `*.json` in `folder`, then checks that each clip layer names a symbol that exists and
    /// that no symbol contains itself, directly or through others (the error names the chain).
    /// On failure returns every error found (at least one), in file order.
    static std::vector<LoadError> loadFolder(const std::filesystem::path& folder, SymbolLibrary& into);

    /// Adds (or replaces) a symbol; used by loadFolder and by tests that build tiny timelines.
    void add(Symbol symbol);

    /// The symbol of `className`, or nullptr. Valid for the library's lifetime.
    const Symbol* find(std::string_view className) const;

    /// Every symbol, sorted by class name.
    std::vector<const Symbol*> all() const;

    /// Every art class that a timeline places (its "art" layers), once each, sorted.
    std::vector<std::string> artClasses() const;

private:
    std::map<std::string, std::unique_ptr<Symbol>, std::less<>> symbols_;
};

} // namespace engine
