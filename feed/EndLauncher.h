// The ending's start.
//
// EndLauncher (`endlauncher_11`, the world's `endlauncher`): the end trigger in the hall, a zone of two
// frames. Frame 1 rests unarmed; the deed plaque's last frame sends it to frame 2, which attaches its
// per-frame test `hitFloor` once for the rest of the program. The test fires while the plaque stands on
// its frame 8 (all seven deeds), the body's `core` overlaps the zone, the player faces right, is alive,
// on his feet (`movestate` at most stopping) and the ending has not begun (`endtime` not 1). Firing
// locks the player into the end pose (the animation clip's "endnest"), sets `endtime` to 1, makes the
// camera lead 50 pixels further to the right for the rest of the launch (`endpush`) and zooms in slowly
// with the player clip's `cinematic` 1 (set after the pose's own 0).
//
// EndPose (`endnest_49`, the animation clip's `endnest`): the player standing proud with his head,
// mouth and hands of their own. Its first frame locks the player (`findOn` 0, `jumpstate` 0,
// `movestate` 10, `cinematic` 0, no turn under way, the body frozen) and puts the glasses and the
// moustache on; frame 2 raises the brows and starts the "congratulations" take, frame 9 the head's
// "ham3"; it holds in "endholdloop". "endholdclap" claps (a footstep on 108, 118 and 126) and goes back
// to the hold; "enddance" starts the head's "banana" and dances in "enddanceloop" from then on.
#pragma once

#include "engine/Clip.h"

namespace game {

class EndLauncher : public engine::Clip {
public:
    static constexpr const char* kSymbol = "endlauncher_11";
    static constexpr int kArmed = 2;
    static constexpr int kPlaqueFull = 8;
    static constexpr int kEndPush = 50;
    static constexpr double kZoom = 200;
    static constexpr int kSlowZoom = 500;

    /// The per-frame test, attached when the trigger is armed.
    void hitFloor();

protected:
    void frameScript(int frame) override;
};

class EndPose : public engine::Clip {
public:
    static constexpr const char* kSymbol = "endnest_49";
    static constexpr int kHoldEnd = 83;
    static constexpr int kClapEnd = 141;
    static constexpr int kDance = 142;
    static constexpr int kDanceEnd = 172;

protected:
    void frameScript(int frame) override;

private:
    void lock();
};

} // namespace game
