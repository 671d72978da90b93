/*
 * Answers per-frame questions about a timeline: where a layer's child stands on a frame, and which
 * label a frame carries or falls under. The transform search halves its way through the keys and
 * so needs them sorted by frame; the label lookups scan in file order and need no sorting.
 */
#include "engine/Timeline.h"

#include <algorithm>

namespace engine {

namespace {

double lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

} // namespace

Transform Layer::transformAt(int frame) const {
    // The last key at or before `frame`.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](int f, const Keyframe& k) { return f < k.frame; });
    if (next == keys.begin()) {
        return keys.empty() ? Transform{} : keys.front().transform;
    }
    const Keyframe& key = *(next - 1);
    if (!key.tween || next == keys.end() || next->frame == key.frame) {
        return key.transform;
    }
    // Keys on frames 12 and 20 with x 40 and 80 give t = 0.5 and x = 60 on frame 16.
    const double t = double(frame - key.frame) / double(next->frame - key.frame);
    const Transform& a = key.transform;
    const Transform& b = next->transform;
    Transform out = a;
    out.x = lerp(a.x, b.x, t);
    out.y = lerp(a.y, b.y, t);
    out.scaleX = lerp(a.scaleX, b.scaleX, t);
    out.scaleY = lerp(a.scaleY, b.scaleY, t);
    out.rotation = lerp(a.rotation, b.rotation, t);
    out.alpha = lerp(a.alpha, b.alpha, t);
    return out;
}

std::optional<int> Symbol::frameOf(std::string_view label) const {
    for (const auto& [name, frame] : labels) {
        if (name == label) {
            return frame;
        }
    }
    return std::nullopt;
}

std::string_view Symbol::labelOn(int frame) const {
    for (const auto& [name, f] : labels) {
        if (f == frame) {
            return name;
        }
    }
    return {};
}

std::string_view Symbol::currentLabel(int frame) const {
    std::string_view best;
    int bestFrame = 0;
    for (const auto& [name, f] : labels) {
        // With >=, the later entry in file order wins when two labels share a frame, whereas
        // labelOn() returns the earlier one.
        if (f <= frame && f >= bestFrame) {
            best = name;
            bestFrame = f;
        }
    }
    return best;
}

} // namespace engine
