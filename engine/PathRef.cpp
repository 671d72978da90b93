/*
 * Turns a failed path lookup into a logged abort, so callers, the typed need() among them, never
 * handle null.
 */
#include "engine/PathRef.h"

namespace engine {

Clip& need(const Clip& base, std::string_view path) {
    Clip* c = base.find(path);
    if (!c) {
        base.stage().log() << base.className() << " frame " << base.currentFrame() << ": no clip at \""
                           << path << "\"\n";
        std::abort();
    }
    return *c;
}

} // namespace engine
