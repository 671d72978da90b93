/*
 * Hands one registry to each area's registration in turn, and derives from the art table the list
 * of bitmaps that clips cache at creation, so the list follows the table's rows.
 */
#include "game/GameClasses.h"

#include "body/BodyClasses.h"
#include "characters/CharacterClasses.h"
#include "death/DeadTint.h"
#include "death/DeathClasses.h"
#include "feed/FeedClasses.h"
#include "player/PlayerClasses.h"
#include "shell/ShellClasses.h"
#include "world/ArtPiece.h"
#include "world/WorldClasses.h"

#include <algorithm>

namespace game {

void registerGameClasses(engine::ClipRegistry& registry) {
    registerShellClasses(registry);
    registerBodyClasses(registry);
    registerPlayerClasses(registry);
    registerDeathClasses(registry);
    registerWorldClasses(registry);
    registerCharacterClasses(registry);
    registerFeedClasses(registry);
}

std::vector<PreCacheEntry> artCachedOnCreation() {
    std::vector<PreCacheEntry> out;
    for (const ArtPieceRow& row : artPieces()) {
        for (const ArtCall& call : row.calls()) {
            // Calls of the other kinds add no entry.
            if (call.kind != ArtCallKind::OwnTransparent && call.kind != ArtCallKind::OwnOpaque) {
                continue;
            }
            const PreCacheEntry entry{call.bitmap, call.kind == ArtCallKind::OwnOpaque};
            // Class and opacity together make the key: one bitmap drawn both transparent and
            // opaque yields two entries, while a repeat of either is dropped and the first keeps
            // its place.
            if (std::none_of(out.begin(), out.end(), [&](const PreCacheEntry& e) {
                    return e.artClass == entry.artClass && e.opaque == entry.opaque;
                })) {
                out.push_back(entry);
            }
        }
    }
    // The dark tint's renderer, created with the town, caches its tint bitmap the same way.
    out.push_back({DeadTintRender::kArt, false});
    return out;
}

} // namespace game
