// PreCacheLoader (`precache_1`): GameRoot's child `precache`. While the root waits on its frame 4, it
// fills the bitmap cache with the 319 library bitmaps of its list, about one per frame; then it sends
// the root to its title frame 5, shows the camera 18 frames later and hides itself 31 frames after that.
//
// On the same frames it also rasterises, one a frame, the art that timelines place directly and that
// the cache does not give them (art the cache holds transparent is handed to the art library as it is
// cached), then the art that the world's clips cache themselves as they are created (prepared in the
// cache, GameRoot::artCachedOnCreation), so that the world, created on the jump, finds all its bitmaps
// made and that frame stays as cheap as the others.
#pragma once

#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PreCacheEntry {
    std::string_view artClass;
    bool opaque; ///< cached with PreCacheFLAT
};

class PreCacheLoader : public engine::Clip {
public:
    static constexpr const char* kSymbol = "precache_1";
    static constexpr int kFirstCachingFrame = 3;
    static constexpr int kJumpFrame = 322; ///< sends the root to frame 5
    static constexpr int kShowCamFrame = 340;
    static constexpr int kLastFrame = 371;

    /// The loader's list, in caching order.
    static std::span<const PreCacheEntry> schedule();

    /// The entries (1-based numbers of the list) cached on `frame`: none, one, or two on frame 134.
    static std::span<const PreCacheEntry> entriesOnFrame(int frame);

    /// The timeline-placed art classes of `symbols` that the list does not cache transparent, in the
    /// order the loader rasterises them.
    static std::vector<std::string> timelineArt(const engine::SymbolLibrary& symbols);

protected:
    void frameScript(int frame) override;

private:
    /// Rasterises the next timeline-placed art that the art library does not hold yet, or else
    /// prepares the next art that clips cache on creation.
    void rasteriseAhead();

    std::vector<std::string> timelineArt_; ///< filled on the first caching frame
    std::size_t nextTimelineArt_ = 0;
    std::size_t nextPrepared_ = 0;
};

} // namespace game
