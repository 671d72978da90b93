/*
 * Turns key presses and stick positions into touch begins and ends, and plays them on a stage.
 * KeyFingers remembers which table rows are held and StageFingers remembers where each finger
 * landed, so a repeated begin or a stray end is dropped at both stages. StickAxis keeps no state
 * of its own: it asks KeyFingers what is held and presses or releases through it. The resulting
 * touches have to be played in the order returned.
 */
#include "engine/KeyFingers.h"

#include "engine/Clip.h"
#include "engine/Stage.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine {

// `held_` is sized from the member `table_`, as the parameter has been moved from by then. This
// relies on `table_` being declared before `held_`.
KeyFingers::KeyFingers(std::vector<KeyBinding> table, int firstFinger)
    : table_(std::move(table)), firstFinger_(firstFinger), held_(table_.size(), false) {}

// Finds the first row for `key` and sets `finger` only on a match. Callers subtract `firstFinger_`
// to get the row back: with a first finger of 100, row 2 is finger 102.
const KeyBinding* KeyFingers::row(InputKey key, int& finger) const {
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (table_[i].key == key) {
            finger = firstFinger_ + static_cast<int>(i);
            return &table_[i];
        }
    }
    return nullptr;
}

std::optional<KeyTouch> KeyFingers::press(InputKey key, bool repeat) {
    int finger = 0;
    const KeyBinding* binding = row(key, finger);
    // The null test has to precede the `held_` lookup, because without a row `finger` is not a
    // valid index.
    if (repeat || binding == nullptr || held_[std::size_t(finger - firstFinger_)]) {
        return std::nullopt;
    }
    held_[std::size_t(finger - firstFinger_)] = true;
    return KeyTouch{KeyTouch::Phase::Begin, finger, binding->target};
}

std::optional<KeyTouch> KeyFingers::release(InputKey key) {
    int finger = 0;
    const KeyBinding* binding = row(key, finger);
    if (binding == nullptr || !held_[std::size_t(finger - firstFinger_)]) {
        return std::nullopt;
    }
    held_[std::size_t(finger - firstFinger_)] = false;
    return KeyTouch{KeyTouch::Phase::End, finger, binding->target};
}

std::vector<KeyTouch> KeyFingers::releaseAll() {
    std::vector<KeyTouch> ends;
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (held_[i]) {
            // Clearing the flag means that the key's real release, if it comes later, makes no
            // second end.
            held_[i] = false;
            ends.push_back({KeyTouch::Phase::End, firstFinger_ + static_cast<int>(i), table_[i].target});
        }
    }
    return ends;
}

bool KeyFingers::held(InputKey key) const {
    int finger = 0;
    return row(key, finger) != nullptr && held_[std::size_t(finger - firstFinger_)];
}

int KeyFingers::fingerOf(InputKey key) const {
    int finger = -1;
    return row(key, finger) != nullptr ? finger : -1;
}

void StageFingers::play(const KeyTouch& touch, Stage& stage) {
    if (touch.phase == KeyTouch::Phase::End) {
        auto it = down_.find(touch.finger);
        if (it != down_.end()) {
            // Copied out because erasing the entry destroys it.
            const Point at = it->second;
            down_.erase(it);
            stage.touchEnd(touch.finger, at);
        }
        return;
    }
    if (down_.count(touch.finger) != 0) {
        return; // already down: a begin without its end changes nothing
    }
    // The first of the paths whose clip would take a touch at its centre; else the last one's centre.
    std::optional<Point> at;
    // For "a|b" the pieces start at 0 and 2; `from` then becomes 4, past the size of 3, and the
    // loop ends.
    for (std::size_t from = 0; from <= touch.target.size();) {
        const std::size_t bar = std::min(touch.target.find('|', from), touch.target.size());
        const bool last = bar == touch.target.size();
        const Clip* target = stage.root().find(std::string_view(touch.target).substr(from, bar - from));
        const Rect box = target != nullptr ? target->stageBounds() : Rect{};
        if (target != nullptr && !box.empty) {
            const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
            // The last path skips the hit test, so a covered control still gets a touch at its
            // centre. If the last path has no clip or an empty box, nothing is touched, even when
            // an earlier one had a box.
            if (last || stage.touchTargetAt(centre) == target) {
                at = centre;
                break;
            }
        }
        from = bar + 1;
    }
    if (!at) {
        return;
    }
    down_[touch.finger] = *at;
    stage.touchBegin(touch.finger, *at);
}

std::vector<KeyTouch> StickAxis::move(int value, KeyFingers& fingers) {
    std::vector<KeyTouch> touches;
    auto add = [&touches](std::optional<KeyTouch> t) {
        if (t) {
            touches.push_back(std::move(*t));
        }
    };
    // Releases come before presses, so a jump from one side to the other in a single call lifts
    // the old finger first.
    if (fingers.held(negative_) && value > -kRelease) {
        add(fingers.release(negative_));
    }
    if (fingers.held(positive_) && value < kRelease) {
        add(fingers.release(positive_));
    }
    // Between the two thresholds nothing changes: rising to 12000 presses, falling to 9000 keeps
    // the key held, and 7999 releases it. Pressing again while held yields nothing, so repeated
    // calls are harmless.
    if (value <= -kPress) {
        add(fingers.press(negative_));
    } else if (value >= kPress) {
        add(fingers.press(positive_));
    }
    return touches;
}

} // namespace engine
