/*
 * Turns a piece's table row into its content: on frame 1 the row's calls go, in order, to the
 * matching cache methods of the root, and a linear search by symbol finds the row.
 */
#include "world/ArtPiece.h"

#include "state/GameState.h"

#include <algorithm>

namespace game {

void ArtPiece::frameScript(int frame) {
    if (frame != 1) {
        return;
    }
    if (!placed_) {
        placed_ = true;
        GameState& root = rootOf(*this);
        for (const ArtCall& call : row_.calls()) {
            switch (call.kind) {
            case ArtCallKind::OwnTransparent:
                root.PreCache(call.bitmap);
                break;
            case ArtCallKind::OwnOpaque:
                root.PreCacheFLAT(call.bitmap);
                break;
            case ArtCallKind::Plain:
                root.CacheShit(call.bitmap, call.x, call.y, *this);
                break;
            case ArtCallKind::Double:
                root.CacheShitMIP(call.bitmap, call.x, call.y, *this);
                break;
            case ArtCallKind::FirstUse:
                root.DeadCache(call.bitmap, call.x, call.y, *this);
                break;
            }
        }
    }
    // Outside the `placed_` check, so a piece sent back to frame 1 stops there again without
    // stacking a second set of bitmaps.
    if (!row_.keepsPlaying) {
        stop();
    }
}

const ArtPieceRow* findArtPiece(std::string_view symbol) {
    const auto rows = artPieces();
    auto it =
        std::find_if(rows.begin(), rows.end(), [&](const ArtPieceRow& r) { return r.symbol == symbol; });
    // Points into the table itself, not at a copy.
    return it == rows.end() ? nullptr : &*it;
}

} // namespace game
