/*
 * Runs a musician's timeline as a loop of playing with random side moves, broken by a bow and an
 * idle wait when his song ends. The head clip reports the ending by setting `stopping` on its
 * parent figure, which acts on it only at the end of a playing pass, so a hop, lean or solo is
 * finished first. The street figure has a plain loop, and its head can send it back to playing.
 */
#include "characters/Guitarist.h"

#include "engine/Stage.h"

#include <nlohmann/json.hpp>

namespace game {

// A roll of 93 plays on at the hop frame, leans at the lean frame and gives the solo at the end of
// the pass. There `stopping` is tested first, so no roll can put off the bow. The limits are
// exclusive: exactly 95 gives no hop.
std::string_view Guitarist::choice(int frame, double roll, int stopping) {
    switch (frame) {
    case kHopRoll:
        return roll > 95 ? "hop1" : "";
    case kLeanRoll:
        return roll > 92 ? "lean1" : "";
    case kPlayingEnd:
        if (stopping == 1) {
            return "bow";
        }
        return roll > 90 ? "guitargod" : "playing";
    default:
        return "";
    }
}

void Guitarist::hand(bool strum) {
    if (engine::Clip* h = child("hand")) {
        if (strum) {
            h->play();
        } else {
            h->stop();
        }
    }
}

// The comparison is strict, so 4150 itself does not count; without a head he is taken to be
// mid-song and keeps playing.
bool Guitarist::headPastEnding() const {
    const engine::Clip* head = child("head");
    return head != nullptr && head->currentFrame() > kHeadEnding;
}

void Guitarist::frameScript(int frame) {
    switch (frame) {
    case 1:
        stopping = 0;
        landed = 0;
        stop();
        return;
    case kFlightFirst:
        hand(false);
        // He is the musician of the shop front: from his flight on he is seen only here.
        if (engine::Clip* world = parent()) {
            if (engine::Clip* copy = streetCopy_.get(*world)) {
                copy->setVisible(false);
            }
        }
        return;
    case kLanding:
        if (engine::Clip* marker = child("aniFlip")) {
            marker->setVisible(false);
        }
        if (engine::Clip* world = parent()) {
            if (engine::Clip* song = gorv_.get(*world)) {
                song->gotoAndPlay(2);
            }
        }
        landed = 1;
        gotoAndPlay("playing");
        return;
    case kIdle:
        hand(false);
        return;
    case kIdleCheck:
        if (!headPastEnding()) {
            gotoAndPlay("playing");
        }
        return;
    case kIdleEnd:
        gotoAndPlay(headPastEnding() ? "idle" : "playing");
        return;
    case kPlaying:
        hand(true);
        return;
    case kHopRoll:
    case kLeanRoll:
    case kPlayingEnd: {
        // The roll is kept in a field so that the state dump can show the last one.
        dice = stage().random().uniform() * 100;
        const std::string_view to = choice(frame, dice, stopping);
        if (!to.empty()) {
            gotoAndPlay(to);
        }
        return;
    }
    case kHopEnd:
    case kLeanEnd:
    case kSoloEnd:
        gotoAndPlay("playing");
        return;
    case kBow:
        hand(false);
        return;
    case kBowEnd:
        // Cleared so that the next playing pass does not end in another bow. He goes to "idle"
        // rather than "playing" because idle waits until the head has left the song's last frames.
        stopping = 0;
        gotoAndPlay("idle");
        return;
    default:
        return;
    }
}

void Guitarist::dumpFields(nlohmann::json& out) const {
    out["landed"] = landed;
    out["stopping"] = stopping;
    out["dice"] = dice;
    if (const engine::Clip* head = child("head")) {
        out["headFrame"] = head->currentFrame();
    }
}

void StreetMusician::frameScript(int frame) {
    if (frame == kLoopEnd) {
        gotoAndPlay("playing");
    }
}

void MusicianHead::frameScript(int frame) {
    auto* figure = dynamic_cast<StoppingFigure*>(parent());
    if (frame == 1) {
        // The frame test leaves a figure alone during its first 89 frames; 90 is also where the
        // street figure's loop starts.
        if (row_.restartsFigure && figure != nullptr && parent()->currentFrame() >= Guitarist::kIdle) {
            parent()->gotoAndPlay("playing");
            figure->stopping = 0;
        }
        stop();
        return;
    }
    const bool ending = frame >= row_.endingFirst && frame <= row_.endingLast;
    // A row with `lastFrame` 0 never matches here, so such a head is not stopped by its script.
    if ((ending || frame == row_.lastFrame) && figure != nullptr) {
        figure->stopping = 1;
    }
    if (frame == row_.lastFrame) {
        stop();
    }
}

} // namespace game
