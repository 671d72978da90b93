// ClipRegistry: which C++ class gives behaviour to which symbol.
//
// The game registers each clip class under its symbol's class name ("floorflat2_22") before the stage
// starts; a family of like clips registers one class many times with a row of its table each. A symbol
// without a registered class gets a plain Clip (a timeline with no scripts). Registration is explicit
// (no static initialisers), and names are kept sorted, so link order never matters.
#pragma once

#include "engine/Clip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ClipRegistry {
public:
    using Factory = std::function<std::unique_ptr<Clip>()>;

    /// Registers `factory` for `className`. Registering a name twice is a programming error (asserts).
    void add(std::string_view className, Factory factory);

    /// Registers the default-constructible class T for `className`.
    template <class T> void add(std::string_view className) {
        add(className, [] { return std::make_unique<T>(); });
    }

    /// Makes a new clip for `className`: the registered class, or a plain Clip.
    std::unique_ptr<Clip> make(std::string_view className) const;

    bool has(std::string_view className) const { return factories_.find(className) != factories_.end(); }

    /// Every registered class name, sorted.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace engine
