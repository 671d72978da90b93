// The talking-corpse scenes: four segments of the corpse body's timeline (CorpseBody.h) in which a
// corpse that has just landed on the roof lifts its head and talks while the camera closes in on it,
// before the dead player is given back. Each plays at most once per launch: the corpse manager keeps one
// flag per scene, which the scene's first frame sets and nothing clears.
//
// The roof landing picks the scene's head and the decision frame starts the scene (CorpseRoof.cpp); here
// is what the scene's own frames do:
//   first frame      its flag on the manager, the animation clip's `cinematic` 1 (so the floors leave the
//                    framing alone until the death fade clears it), its first framing, and the talking
//                    head's own animation started (the fourth scene has no talking head)
//   later frames     new zoom and height targets for the camera
//   last frame       back to the fall angle's decision frame ("angle1dead" / "angle2dead"), stopped; the
//                    decision then finds the flag set and releases the player
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace game {

class CorpseBody;
class CorpseManager;

struct TalkingSceneFraming {
    int frame;
    double scale;   ///< the camera's `SETSCALE`, or kKeep
    double vadjust; ///< the camera's `SETVADJUST`, or kKeep
};

struct TalkingScene {
    static constexpr double kKeep = -1e9; ///< leaves that camera target as it is

    std::string_view label; ///< on the scene's first frame
    int first;
    int last;
    int CorpseManager::*flag;
    std::string_view decision; ///< where the last frame goes back to
    int headFrame;             ///< the corpse head's frame that talks in it, 0 for none
    std::array<TalkingSceneFraming, 4> framingSlots;
    int framingCount;

    std::span<const TalkingSceneFraming> framings() const {
        return {framingSlots.data(), std::size_t(framingCount)};
    }
};

/// The four scenes, in timeline order.
std::span<const TalkingScene> talkingScenes();

/// Runs frame `frame` of `corpse` when it is a scripted frame of a talking scene; false otherwise.
bool talkingSceneFrame(CorpseBody& corpse, int frame);

} // namespace game
