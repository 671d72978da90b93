// PathRef: a typed reference to the clip at an instance path below a base clip, for code that runs on
// every tick (per-frame handlers, the scripts of looping frames) and must not search the tree each time.
//
// The path is looked up (Clip::find, same syntax) on the first get(); after that the clip found is
// returned through its generation-checked handle. The path is looked up again only when that clip has
// left the tree, or nothing was found, and clips have been created or destroyed since the last look
// (Stage::treeVersion()): until then the answer cannot have changed. Instance names are unique among
// the live children of a clip, so a clip found stays the one at its path for as long as it lives.
//
// A PathRef belongs to one base clip: always pass the same one. It may be used at any time during a tick.
// ParentRef, below, is the same for the one step up. need(), at the end, looks a path up once, for the
// frames that bind references and cannot go on without the clip.
#pragma once

#include "engine/Clip.h"
#include "engine/Stage.h"

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

template <class T = Clip> class PathRef {
public:
    explicit PathRef(std::string_view path) : path_(path) {}

    /// The clip at the path below `base` as a T (a clip class or an interface that clips implement),
    /// or nullptr when there is none (or it is not a T).
    T* get(const Clip& base) const {
        if (ref_.get() != nullptr) {
            return typed_;
        }
        const std::uint64_t version = base.stage().treeVersion();
        if (version == lookedAt_) {
            return nullptr;
        }
        lookedAt_ = version;
        ref_.reset();
        typed_ = nullptr;
        Clip* found = base.find(path_);
        if (T* typed = dynamic_cast<T*>(found)) {
            ref_.bind(*found);
            typed_ = typed;
        }
        return typed_;
    }

    std::string_view path() const { return path_; }

private:
    std::string path_;
    mutable ClipRef<Clip> ref_;
    mutable T* typed_ = nullptr;         ///< the same object as ref_, valid while ref_ resolves
    mutable std::uint64_t lookedAt_ = 0; ///< the tree version of the last look; 0: never looked
};

/// A clip's parent as a T (or nullptr when it is of another class), checked on the first get(). A clip
/// keeps its parent for life and its parent outlives it, so the answer never changes. Pass the same
/// child every time.
template <class T> class ParentRef {
public:
    T* get(const Clip& child) const {
        if (!checked_) {
            checked_ = true;
            parent_ = dynamic_cast<T*>(child.parent());
        }
        return parent_;
    }

private:
    mutable T* parent_ = nullptr;
    mutable bool checked_ = false;
};

/// The clip at `path` below `base` (Clip::find). A missing one is a fault of the timelines: it is written
/// to the stage's log with the base clip's class, its frame and the path, and the program stops.
Clip& need(const Clip& base, std::string_view path);

/// The same as a T; a clip of another class stops the program the same way.
template <class T> T& need(const Clip& base, std::string_view path) {
    Clip& c = need(base, path);
    T* typed = dynamic_cast<T*>(&c);
    if (!typed) {
        base.stage().log() << base.className() << " frame " << base.currentFrame() << ": \"" << path
                           << "\" is a " << c.className() << ", not a ";
        if constexpr (requires { T::kSymbol; }) {
            base.stage().log() << T::kSymbol << "\n";
        } else {
            base.stage().log() << "clip of the class expected\n";
        }
        std::abort();
    }
    return *typed;
}

} // namespace engine
