// ArtPiece: the leaves of the town's scene. Each member is a small clip whose frame 1 puts library
// bitmaps from the root's bitmap cache inside itself at fixed places and stops; the clips that hold an
// art piece move, scale, show and hide it, and the piece itself does nothing after frame 1.
//
// A member's frame 1 runs its calls in order: first its own rasterisings (the few pieces whose art is
// not on the loader's list cache it again for every new instance, replacing the entry), then its
// placements, each a new display bitmap over the cached pixels added as the piece's topmost child, so
// a later placement covers an earlier one. Every placement shares the one pixel store of its name.
#pragma once

#include "engine/Clip.h"

#include <array>
#include <span>
#include <string_view>

namespace game {

/// One step of a piece's frame-1 script, by the root's cache method it calls.
enum class ArtCallKind {
    Plain,          ///< CacheShit: the cached bitmap at scale 1
    Double,         ///< CacheShitMIP: the cached bitmap at scale 2 (stored at half size)
    FirstUse,       ///< DeadCache: as Plain, rasterising the art transparent if it is not cached yet
    OwnTransparent, ///< PreCache: rasterises the art into the cache, replacing the entry
    OwnOpaque,      ///< PreCacheFLAT: the same into an opaque store cleared to black
};

/// True for the kinds that place a bitmap (Plain, Double, FirstUse).
constexpr bool placesBitmap(ArtCallKind k) {
    return k == ArtCallKind::Plain || k == ArtCallKind::Double || k == ArtCallKind::FirstUse;
}

struct ArtCall {
    ArtCallKind kind;
    std::string_view bitmap; ///< the art class name, the cache's key
    double x = 0;            ///< placements: the bitmap's top-left in the piece's own space
    double y = 0;
};

struct ArtPieceRow {
    std::string_view symbol;
    std::array<ArtCall, 4> callSlots;
    int callCount;
    /// Two pieces leave their timeline running after frame 1 instead of stopping on it.
    bool keepsPlaying;

    std::span<const ArtCall> calls() const { return {callSlots.data(), std::size_t(callCount)}; }
};

/// Every member of the family, in the order of the art's areas and figures.
std::span<const ArtPieceRow> artPieces();
/// The member registered as `symbol`, or nullptr.
const ArtPieceRow* findArtPiece(std::string_view symbol);

class ArtPiece : public engine::Clip {
public:
    explicit ArtPiece(const ArtPieceRow& row) : row_(row) {}
    const ArtPieceRow& row() const { return row_; }

protected:
    void frameScript(int frame) override;

private:
    const ArtPieceRow& row_;
    bool placed_ = false; ///< a piece that keeps playing places its bitmaps once per life
};

} // namespace game
