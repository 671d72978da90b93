// AnimationClip (`TMP3gfn9co5qo`): the player's animation clip, `nugget`'s child `char`, bound by
// GameRoot as `guts`. Its frame labels are the interface through which the body, the controls and the
// rest of the town drive the player; its public fields are the player's state.
//
// The clip's children are its sensors: `finder` (tested against the hotspots), `hanger`, `hangerIN`,
// `hangerOUT` (the hand zones the hang points test), `blocker` (the head, tested by the ceilings) and
// `shadow` (the drop shadow the floors show and hide), with the head `head`.
//
// Frames 1 to 4 are the start-up; the segments that follow are filled in frame by frame by their own
// code (frameScript dispatches on the frame number); frames without a script are plain frames.
#pragma once

#include "engine/Clip.h"
#include "engine/Stage.h"

namespace game {

class PhysicsBody;

class AnimationClip : public engine::Clip {
public:
    static constexpr const char* kSymbol = "TMP3gfn9co5qo";
    static constexpr int kFrames = 5961;
    /// The frames whose rotation the steerable free fall steps.
    static constexpr int kFreeFallFirst = 515;
    static constexpr int kFreeFallLast = 560;

    // ---- State (the values frame 3 writes) ----
    int movestate = 1; ///< 1 idle, 2 running, 3 turning from standing, 4 stopping, 5 airborne,
                       ///< 6 hanging or climbing, 10 locked
    int jumpstate = 1; ///< 1 standing jump or hop may start, 3 running leap, 0 none
    int turningleft = 0;
    int turningright = 0;
    int halfturn = 0;
    int runback = 0;
    int onestep = 0;
    int hanging = 0;
    int hangCheck = 0;
    int blockCheck = 0;
    int leaping = 0;
    int hopping = 0;
    int freefalling = 0;
    int freefallangle = 1;
    int dead = 0; ///< 1 while the player is a ghost; written only by the body's own timeline
    int SMACKED = 0;
    int NOJUMP = 0;
    int cinematic = 0;
    int findOn = 0;
    int timer = 0;
    int typed = 0;
    double dice = 0;

    // ---- References (frame 3) ----
    engine::ClipRef<engine::Clip> soundbank;
    engine::ClipRef<PhysicsBody> stats;
    engine::ClipRef<engine::Clip> facing;

    /// The per-frame handler that steers the free fall.
    void freefallControl();

protected:
    void frameScript(int frame) override;

private:
    void startUp();
};

} // namespace game
