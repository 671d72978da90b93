/*
 * Fills and reads two name-keyed maps, clip factories and dump finders; a repeated name trips the
 * assert, and where asserts are compiled out the first entry stays.
 */
#include "engine/ClipRegistry.h"

#include <cassert>

namespace engine {

void ClipRegistry::add(std::string_view className, Factory factory) {
    [[maybe_unused]] auto [it, inserted] = factories_.emplace(std::string(className), std::move(factory));
    assert(inserted && "a clip class is registered twice");
}

std::unique_ptr<Clip> ClipRegistry::make(std::string_view className) const {
    // The map's transparent comparator takes the view directly, with no temporary string.
    auto it = factories_.find(className);
    if (it == factories_.end()) {
        return std::make_unique<Clip>();
    }
    return it->second();
}

void ClipRegistry::addDumpPoint(std::string_view key, DumpFinder find) {
    [[maybe_unused]] auto [it, inserted] = dumpPoints_.emplace(std::string(key), std::move(find));
    assert(inserted && "a dump point is added twice");
}

void ClipRegistry::addDumpPoint(std::string_view key) {
    // The closure owns a copy of the path because `key` is only a view and the finder runs later.
    addDumpPoint(key, [path = std::string(key)](const Clip& root) -> const Clip* { return root.find(path); });
}

std::vector<std::string> ClipRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories_) {
        out.push_back(name);
    }
    return out;
}

} // namespace engine
