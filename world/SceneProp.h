// SceneProp: the things lying in the town that the player's scenes take away or change: the glasses
// on the roof (`glasses1` .. `glasses3` of `deathroof2`, the first one animated), the moustache of
// `section2`, the spray can of `gentrybillboard` (the item and its animated inner `spraycan`), the
// beer can `pabst` of `tutroad2` and the gleam `pilkgleam` of `gentryroof`.
//
// A prop with a deed flag hides itself when it is created while that flag on GameRoot is 1 (the item
// is gone). A resting prop stops on its frame 1 until a scene plays it; a prop with an end stop stops
// on its last frame. The beer can's label "picked" is where the scene plays it on from.
#pragma once

#include "engine/Clip.h"

#include <array>

namespace game {

class GameState;

struct ScenePropRow {
    const char* symbol;
    int GameState::*gone; ///< the flag that hides the prop on creation, or nullptr
    bool restsOnFirst;
    bool stopsAtEnd;
};

class SceneProp : public engine::Clip {
public:
    explicit SceneProp(const ScenePropRow& row) : row_(row) {}
    const ScenePropRow& row() const { return row_; }

protected:
    void frameScript(int frame) override;

private:
    const ScenePropRow& row_;
    bool created_ = false;
};

/// The prop classes of the town (defined with GameRoot's flags in SceneProp.cpp).
const std::array<ScenePropRow, 6>& sceneProps();

} // namespace game
