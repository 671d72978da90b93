// ActionButton: the touch begin on the cluster's `stance00`. One press runs three groups of tests, in
// this order, every test of every group (more than one may fire):
//   1. the hotspots of the town, while the animation clip's `findOn` is 1: glasses, moustache, spray
//      can, beer can, billboard, the remark, the polaroid; each needs the clip's `finder` over the hotspot
//      and a living player, takes its item or deed and sends the clip to its scene's label;
//   2. boarding the elevator (the body's `core` on `xelevator`, alive, `jumpstate` not 0, the elevator
//      open and not riding);
//   3. the rebirth (the ghost's `core` on the maiden's hotspot while `findOn` is 1).
// Each test reads the state afresh: a scene started by an earlier test has already run its first frame.
#pragma once

namespace game {

class GameState;

class ActionButton {
public:
    static void press(GameState& root);
};

} // namespace game
