/*
 * Runs the side effects of the mouth's timeline from the frame number; a jump into a segment is
 * noticed because the frame does not follow the last one seen. `raised_` and `closeUp_` record
 * what is still outstanding, so leaving a segment early can undo it. Ramps and segment ends are
 * looked up in the header's tables.
 */
#include "player/PlayerMouth.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "player/DuckedSound.h"
#include "player/PlayerHead.h"
#include "state/GameState.h"

namespace game {

const PlayerMouth::Segment* PlayerMouth::segmentNamed(std::string_view label) {
    for (const Segment& s : kSegments) {
        if (s.label == label) {
            return &s;
        }
    }
    return nullptr;
}

void PlayerMouth::duck(Duck clip, double delta) {
    // At frame 1695 with nothing raised, a step of -2 leaves the record at 0 while the clip's cut
    // still moves by -2.
    double& raised = raised_[std::size_t(clip)];
    // Only what this segment raised is kept for a cut to take back; a lowering of a cut that someone
    // else raised (the billboard scene's) is not.
    raised = raised + delta > 0 ? raised + delta : 0;
    if (DuckedSound* sound = ducked_[std::size_t(clip)].get(rootOf(*this))) {
        sound->addVolumeCut(delta);
    }
}

void PlayerMouth::takeBack() {
    for (std::size_t i = 0; i < raised_.size(); ++i) {
        if (raised_[i] != 0) {
            if (DuckedSound* sound = ducked_[i].get(rootOf(*this))) {
                sound->addVolumeCut(-raised_[i]);
            }
            raised_[i] = 0;
        }
    }
    if (closeUp_) {
        setCloseUp(false);
    }
}

// Switching off clears only `cinematic`; the camera keeps the scale and adjustment it was given.
void PlayerMouth::setCloseUp(bool on) {
    closeUp_ = on;
    GameState& root = rootOf(*this);
    if (AnimationState* guts = root.guts.get()) {
        guts->cinematic = on ? 1 : 0;
    }
    if (on) {
        if (auto* cam = dynamic_cast<Camera*>(root.child("cam"))) {
            cam->SETSCALE = kCloseUpScale;
            cam->SETVADJUST = kCloseUpVAdjust;
        }
    }
}

void PlayerMouth::frameScript(int frame) {
    // Tested ahead of the rest frame's return, so a jump to "idle" also takes back. Left after
    // frame 1240, "glasses" has raised 8 steps of 2, and 16 is subtracted.
    if (frame != lastScriptFrame_ + 1) {
        takeBack(); // the mouth was sent elsewhere: the segment it left is over
    }
    lastScriptFrame_ = frame;
    if (frame == kRestFrame) {
        stop();
        return;
    }
    auto* head = dynamic_cast<PlayerHead*>(parent());
    if ((frame == kHam3BlackOnBlonde || frame == kHam3Spraycan) && head) {
        head->gotoAndPlay("ham3");
    }
    if (frame == kCloseUpOn) {
        setCloseUp(true);
    } else if (frame == kCloseUpOff) {
        setCloseUp(false);
    }
    if (frame == kBrowsUp && head) {
        head->raiseBrows("up3");
    }
    for (const Ramp& r : kDucks) {
        if (frame >= r.first && frame <= r.last) {
            duck(r.clip, r.step);
        }
    }
    if (frame == kTailLast) {
        stop();
        return;
    }
    for (const Segment& s : kSegments) {
        if (s.last != frame) {
            continue;
        }
        switch (s.end) {
        case End::Rest:
            gotoAndPlay("idle");
            break;
        case End::Hold:
            stop();
            break;
        case End::Loop:
            gotoAndPlay(kLoopLabel);
            break;
        }
        // Two segments end on 6919, both with Hold, so the first match serves either.
        return;
    }
}

} // namespace game
