/*
 * Runs a figure that talks to the player or kicks him, passing control down a chain of clips. The
 * figure's timeline tests the player at fixed frames and starts the head; the head picks the
 * speech and, on that speech's start frame, starts the voice and the subtitles. The voice answers
 * through `speaking`, which the figure checks before it asks for another speech. Progress lives in
 * the head's `deathsheadspeak`: the head advances it when a speech ends, and the figure clears it
 * after a kick.
 */
#include "characters/SeventhDeath.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "engine/SymbolLibrary.h"
#include "state/GameState.h"

#include <nlohmann/json.hpp>

namespace game {

// ---- Subtitles --------------------------------------------------------------------------------------

void Subtitles::frameScript(int frame) {
    // A label on the next frame means this frame ends a run. If a label stands on 20, the run
    // before it stops on 19; without the symbol, only the first and last frames stop.
    const engine::Symbol* symbol = stage().symbols().find(className());
    if (frame == 1 || frame >= totalFrames() || (symbol != nullptr && !symbol->labelOn(frame + 1).empty())) {
        stop();
    }
}

// ---- Voice ------------------------------------------------------------------------------------------

void SeventhDeathVoice::frameScript(int frame) {
    PositionalSound::frameScript(frame);
    // Both rest frames clear `speaking`, so ending a segment needs no more than a jump here:
    // "speak1" ends on 332, and 333 goes to frame 2.
    if (frame == 1 || frame == 2) {
        speaking = 0;
        stop();
        return;
    }
    for (const Segment& s : kSegments) {
        if (frame == s.first) {
            speaking = 1;
        } else if (frame == s.last + 1) {
            // The frame after a segment: back to a rest frame (the third segment's to frame 1).
            gotoAndStop(s.first == 653 ? 1 : 2);
        }
    }
}

void SeventhDeathVoice::dumpFields(nlohmann::json& out) const {
    PositionalSound::dumpFields(out);
    out["speaking"] = speaking;
}

// ---- Head -------------------------------------------------------------------------------------------

const char* SeventhDeathHead::nextSpeech() const {
    switch (deathsheadspeak) {
    case 2:
        return "speak2";
    case 3:
        return "speak3";
    case 4:
        return "speak4";
    default:
        return "speak1";
    }
}

void SeventhDeathHead::frameScript(int frame) {
    // Coming back to frame 1 forgets which speech is next, which is why the segments below stop on
    // their own last frames.
    if (frame == 1) {
        deathsheadspeak = 0;
        stop();
        return;
    }
    GameState& root = rootOf(*this);
    // The head may move before it is heard: "speak2" begins on 373, but voice and subtitle start
    // on 392.
    for (const Segment& s : kSegments) {
        if (frame == s.start) {
            if (engine::Clip* voice = voice_.get(root)) {
                voice->gotoAndPlay(s.label);
            }
            if (engine::Clip* subtitles = root.child("subtitles")) {
                subtitles->gotoAndPlay(s.subtitle);
                subtitles->setVisible(true);
            }
        }
        if (frame == s.last) {
            if (s.next >= 0) {
                deathsheadspeak = s.next;
            }
            stop();
        }
    }
}

void SeventhDeathHead::dumpFields(nlohmann::json& out) const {
    out["deathsheadspeak"] = deathsheadspeak;
}

// ---- Figure -----------------------------------------------------------------------------------------

void SeventhDeath::frameScript(int frame) {
    if (frame == kIdle) {
        for (const engine::PathRef<>* zone : {&detect_, &kicker_}) {
            if (engine::Clip* z = zone->get(*this)) {
                z->setVisible(false);
            }
        }
        return;
    }
    if (watchesOn(frame)) {
        // The two tests want different facing frames, 2 and 1, so the same pose cannot pass both.
        deathWatch();
        deathKick();
    } else if (frame == 112 || frame == 492 || frame == kFrames) {
        gotoAndPlay("idle");
    } else if (frame == kSpeech) {
        const SeventhDeathVoice* voice = voice_.get(rootOf(*this));
        SeventhDeathHead* head = head_.get(*this);
        // If the voice is still busy, this hold passes without a speech, because "holdloop"
        // returns to 140, beyond this frame. A missing voice counts as silent.
        if (head != nullptr && (voice == nullptr || voice->speaking == 0)) {
            head->gotoAndPlay(head->nextSpeech());
            ++speeches;
        }
    } else if (watchesOutOn(frame)) {
        deathWatchOut();
    } else if (frame == 481) {
        gotoAndPlay("holdloop");
    } else if (frame == kHoldLoopOut) {
        if (engine::Clip* subtitles = rootOf(*this).child("subtitles")) {
            subtitles->gotoAndStop(1);
        }
    } else if (frame == kLaugh) {
        if (SeventhDeathHead* head = head_.get(*this)) {
            head->gotoAndPlay("laugh");
            // The laugh segment's `next` is -1, so this 0 survives its end and the next speech is
            // the first.
            head->deathsheadspeak = 0;
        }
    }
}

// Without a facing clip the result is 0, which matches neither direction, so he neither holds nor
// kicks.
int SeventhDeath::facingFrame() const {
    const engine::Clip* facing = rootOf(*this).facing.get();
    return facing != nullptr ? facing->currentFrame() : 0;
}

bool SeventhDeath::playerIn(const engine::PathRef<>& zone) const {
    const PhysicsBody* body = rootOf(*this).stats.get();
    const engine::Clip* core = body != nullptr ? body->coreSensor() : nullptr;
    const engine::Clip* z = zone.get(*this);
    return core != nullptr && z != nullptr && core->hitTest(*z);
}

void SeventhDeath::deathWatch() {
    if (playerAlive(rootOf(*this)) && facingFrame() == 2 && playerIn(detect_)) {
        gotoAndPlay("hold");
    }
}

void SeventhDeath::deathKick() {
    GameState& root = rootOf(*this);
    if (!playerAlive(root) || facingFrame() != 1 || !playerIn(kicker_)) {
        return;
    }
    // His own kick: always the reaction that pushes the player the way he faces (away, to the left),
    // whatever he is doing.
    if (AnimationState* guts = root.guts.get()) {
        guts->gotoAndPlay("godswat2");
        knocks.note(root, "godswat2");
    }
    if (engine::Clip* kick = kick_.get(*this)) {
        kick->play();
    }
    gotoAndPlay("kick1");
}

// Facing is not tested here: a player who turns round inside the zone is still held. A missing
// sensor or zone counts as having left.
void SeventhDeath::deathWatchOut() {
    if (!playerIn(detect_) || !playerAlive(rootOf(*this))) {
        gotoAndPlay("holdloopout");
    }
}

void SeventhDeath::dumpFields(nlohmann::json& out) const {
    knocks.dump(out);
    out["speeches"] = speeches;
}

} // namespace game
