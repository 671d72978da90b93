// MoveState: the values of the animation clip's `movestate`, the player's state of motion. The field
// stays a plain int (the segments' scripts write it, the body, the controls and the town's clips read
// it, the state dump prints it), so the names convert to and from int; their numbers are the game's own.
#pragma once

namespace game {

struct MoveState {
    enum Value : int {
        Idle = 1,
        Running = 2,
        TurningFromIdle = 3,
        Stopping = 4,
        Airborne = 5,          ///< jumping or falling
        Hanging = 6,           ///< hanging from a ledge or climbing
        Locked = 10,           ///< a scene, a death or the rebirth holds the player
        LastOnFeet = Stopping, ///< the states up to this one stand on the ground
    };
};

} // namespace game
