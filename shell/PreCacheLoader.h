// PreCacheLoader (`precache_1`): GameRoot's child `precache`. While the root waits on its frame 4, it
// fills the bitmap cache with the 319 library bitmaps of its list, about one per frame; then it sends
// the root to its title frame 5, shows the camera 18 frames later and hides itself 31 frames after that.
#pragma once

#include "engine/Clip.h"

#include <span>
#include <string_view>

namespace game {

struct PreCacheEntry {
    std::string_view artClass;
    bool opaque; ///< cached with PreCacheFLAT
};

class PreCacheLoader : public engine::Clip {
public:
    static constexpr const char* kSymbol = "precache_1";
    static constexpr int kJumpFrame = 322; ///< sends the root to frame 5
    static constexpr int kShowCamFrame = 340;
    static constexpr int kLastFrame = 371;

    /// The loader's list, in caching order.
    static std::span<const PreCacheEntry> schedule();

    /// The entries (1-based numbers of the list) cached on `frame`: none, one, or two on frame 134.
    static std::span<const PreCacheEntry> entriesOnFrame(int frame);

protected:
    void frameScript(int frame) override;
};

} // namespace game
