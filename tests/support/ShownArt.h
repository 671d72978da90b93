// The stage box that a clip's shown bitmaps cover, for tests that check what a player sees of a figure
// or a prop against the view or against another piece of art.
#pragma once

#include "engine/Clip.h"
#include "engine/Geometry.h"

#include <algorithm>

namespace support {

/// The stage box of the shown bitmaps below `clip` (its children too), or an empty box.
inline engine::Rect shownArt(const engine::Clip& clip) {
    engine::Rect out;
    if (!clip.visible()) {
        return out;
    }
    if (clip.contentKind() == engine::ContentKind::Bitmap) {
        out = clip.stageBounds();
    }
    for (const auto& c : clip.children()) {
        const engine::Rect r = shownArt(*c);
        if (r.empty) {
            continue;
        }
        if (out.empty) {
            out = r;
        } else {
            out = {std::min(out.left, r.left), std::min(out.top, r.top), std::max(out.right, r.right),
                   std::max(out.bottom, r.bottom), false};
        }
    }
    return out;
}

} // namespace support
