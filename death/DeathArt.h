// The death art: the corpse heads in their damage stages, the further corpse head, the corpse body's
// pieces and the pieces of the two special death scenes. None of their bitmaps is rasterised at
// start-up; each piece (an ArtPiece member, world/ArtPiece.h) draws its one bitmap through the root's
// `DeadCache`, which rasterises it the first time any piece asks for it and shares the pixels after.
//
// A corpse head variant is a stage clip whose frame k shows damage stage k (base, a, b, c, d; variant 3
// stops at c), each stage its own piece: a stage clip is re-created with its head, and its pieces with
// each frame, so a stage shown again adds only a display bitmap.
//
// `deathhead_527` is the dead player's own head in the roof-pair scene: it wears the moustache and the
// three glasses pieces only when the player had taken them when the head was made.
#pragma once

#include "engine/Clip.h"
#include "world/ArtPiece.h"

#include <span>

namespace game {

/// The 68 death art pieces, corpse heads first (by variant, then stage), then the further head, the
/// fourteen body pieces and the four scene pieces.
std::span<const ArtPieceRow> deathArtPieces();

class DeadHead : public engine::Clip {
public:
    static constexpr const char* kSymbol = "deathhead_527";

protected:
    void frameScript(int frame) override;
};

} // namespace game
