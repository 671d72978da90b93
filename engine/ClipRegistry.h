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

    // ---- What a dump of the state shows ----------------------------------------------------------

    /// Finds a dumped clip from the root; nullptr while it is not there.
    using DumpFinder = std::function<const Clip*(const Clip& root)>;
    using DumpPoints = std::map<std::string, DumpFinder, std::less<>>;

    /// Adds a clip to the state dump: shown under `key`, found from the root by `find`, with its
    /// frame, transform and its own Clip::dumpFields(). The classes' registrations add the clips they
    /// own. Adding a key twice is a programming error (asserts).
    void addDumpPoint(std::string_view key, DumpFinder find);
    /// As above, for the clip at the instance path `key` below the root, whatever its class.
    void addDumpPoint(std::string_view key);
    /// Every dump point, sorted by key.
    const DumpPoints& dumpPoints() const { return dumpPoints_; }

private:
    std::map<std::string, Factory, std::less<>> factories_;
    DumpPoints dumpPoints_;
};

} // namespace engine
