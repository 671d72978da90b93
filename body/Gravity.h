// Gravity (`gravityAIDS_156`): the body's child `jump`: the gravity loop, the jump arc, and by its
// bounding box the body's foot sensor.
//
// Frames 2-3 ("comingdown") are the loop: each frame takes one gravity step and frame 3 jumps back to
// 2, so a displayed frame of the loop takes two steps. Frames 4-20 ("jumping") are the arc: a rise of
// `jumpheight` per frame, divided by 1.02 on frame 8 and by 1.1 on each of frames 9 to 20, after which
// the clip returns to the loop. A gravity step does nothing in a frame in which a floor has landed the
// body (the world's `footlocker`). A frame whose script runs after a hang point's catch stopped the clip
// in the same tick (the clip stopped, the animation clip hanging, `movestate` hanging) does nothing.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "engine/Stage.h"

namespace game {

class AnimationState;
class PhysicsBody;
class WorldAreas;

class Gravity : public engine::Clip {
public:
    static constexpr const char* kSymbol = "gravityAIDS_156";
    static constexpr int kFrames = 20;
    static constexpr int kLoopFrame = 2;
    static constexpr int kArcFirst = 4;
    static constexpr int kArcLast = 20;
    /// The fall step grows only while it is below this.
    static constexpr double kGravityCap = 32;

    /// One gravity step of the loop.
    void gravityStep();

protected:
    void frameScript(int frame) override;

private:
    PhysicsBody* body() const;

    engine::ParentRef<PhysicsBody> body_;
    engine::ParentRef<WorldAreas> world_; ///< the body's parent
    engine::ClipRef<AnimationState> guts_;
};

} // namespace game
