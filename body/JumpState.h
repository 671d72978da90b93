// JumpState: the values of the animation clip's `jumpstate`, which jump the jump button may start. Like
// `movestate`, the field stays a plain int (the segments' scripts write it, the jump button reads it, the
// state dump prints it); the names convert to and from int and their numbers are the game's own.
#pragma once

namespace game {

struct JumpState {
    enum Value : int {
        None = 0,     ///< in the air, hanging or held by a scene: no jump starts
        Standing = 1, ///< on the feet at rest or slow: a standing jump, or a hop with a direction held
        Running = 3,  ///< running: a running leap
    };
};

} // namespace game
