/*
 * Drives the rooftop conversation as a chain of timelines that start one another. The second
 * figure's idle loop calls `talkCheck`, which sets its head playing; the head's frames raise
 * `speaking`, send the dialogue track to a line and the first figure's head to the matching
 * answer, then stop. Both figures read the shared `speaking` flag to choose their gestures, and
 * the track's frame 1 puts both heads back to their start.
 */
#include "characters/RoofPair.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

namespace {

RoofFigure2* secondFigure(const engine::Clip& figure) {
    return figure.parent() != nullptr ? dynamic_cast<RoofFigure2*>(figure.parent()->child("vorp2")) : nullptr;
}

} // namespace

// True tells the caller that the frame is dealt with. The idle loop returns to frame 2 and not 1,
// because the frame-1 scripts reset the figures' state.
bool RoofTalker::idleOrDeathFrame(int frame, int idleEnd, int dead, int liesDead) {
    if (frame == idleEnd) {
        gotoAndPlay(2);
    } else if (frame == dead) {
        dying = 1;
        play();
    } else if (frame == liesDead) {
        stop();
    } else {
        return false;
    }
    return true;
}

void RoofTalker::dumpFields(nlohmann::json& out) const {
    out["dying"] = dying;
}

void RoofFigure1::frameScript(int frame) {
    if (idleOrDeathFrame(frame, kIdleEnd, kDead, kLiesDead)) {
        return;
    }
    switch (frame) {
    case 1:
        dying = 0;
        if (rootOf(*this).donehitmen == 1) {
            gotoAndStop(kLiesDead);
        }
        return;
    case kListen:
        if (const RoofFigure2* other = secondFigure(*this); other != nullptr && other->speaking == 1) {
            gotoAndPlay("loop1");
        }
        return;
    default:
        return;
    }
}

void RoofFigure2::talkCheck() {
    const GameState& root = rootOf(*this);
    const AnimationState* guts = root.guts.get();
    const PhysicsBody* body = root.stats.get();
    const engine::Clip* core = body != nullptr ? body->coreSensor() : nullptr;
    const engine::Clip* zone = child("talkactivate");
    if (root.donehitmen == 1 || guts == nullptr || guts->dead == 1 || core == nullptr || zone == nullptr ||
        !core->hitTest(*zone)) {
        return;
    }
    // A plain `play` carries on from where the last exchange stopped: a head resting on 341 moves
    // to 342, the first frame of `talk2`.
    if (engine::Clip* head = child("head")) {
        head->play();
    }
}

void RoofFigure2::frameScript(int frame) {
    if (frame == 1) {
        dying = 0;
        speaking = 0;
        if (engine::Clip* zone = child("talkactivate")) {
            zone->setVisible(false);
        }
        return;
    }
    if (std::find(kTalkChecks.begin(), kTalkChecks.end(), frame) != kTalkChecks.end()) {
        talkCheck();
    }
    // A figure that reaches 248 while `speaking` is 1 jumps back to loop2 at 190, so it repeats
    // 190 to 248 until the exchange ends and only then gets to the talk check on 258.
    for (const Gesture& g : kGestures) {
        if (g.frame == frame && speaking == 1) {
            gotoAndPlay(g.loop);
            return;
        }
    }
    if (frame == kLiesDead) {
        // the impact of his fall, on the player's own impact sound
        if (engine::Clip* bank = rootOf(*this).child("soundbank")) {
            if (engine::Clip* splat = bank->child("splat5")) {
                splat->nextFrame();
            }
        }
    }
    idleOrDeathFrame(frame, kIdleEnd, kDead, kLiesDead);
}

void RoofFigure2::dumpFields(nlohmann::json& out) const {
    RoofTalker::dumpFields(out);
    out["speaking"] = speaking;
    if (const engine::Clip* head = child("head")) {
        out["headFrame"] = head->currentFrame();
    }
}

// Counts the exchanges that have begun, which needs the table in ascending order: frame 400 is
// past 2 and 342 but not 625, giving 2.
int RoofHead2::exchangeAt(int frame) {
    int n = 0;
    for (const RoofExchange& e : kRoofExchanges) {
        if (frame >= e.first) {
            ++n;
        }
    }
    return n;
}

void RoofHead2::frameScript(int frame) {
    auto* figure = dynamic_cast<RoofFigure2*>(parent());
    if (frame == 1) {
        if (figure != nullptr) {
            figure->speaking = 0;
        }
        stop();
        return;
    }
    const int n = exchangeAt(frame);
    if (n == 0 || figure == nullptr) {
        return;
    }
    // In exchange 2, frame 401 raises `speaking`, 429 starts the voices, 537 starts the first
    // figure's lips, and 624 lowers `speaking` and stops. The sixth does not stop on 1780, because
    // the wrap to frame 1 does the same work.
    const RoofExchange& e = kRoofExchanges[n - 1];
    if (frame == e.speaking) {
        figure->speaking = 1;
    } else if (frame == e.line) {
        figure->speaking = 1;
        if (engine::Clip* track = track_.get(rootOf(*this))) {
            track->gotoAndPlay(e.label);
        }
    } else if (frame == e.answer) {
        engine::Clip* other = figure->parent() != nullptr ? figure->parent()->child("vorp1") : nullptr;
        if (engine::Clip* head = other != nullptr ? other->child("head") : nullptr) {
            head->gotoAndPlay(e.label);
        }
    } else if (frame == e.end && n < int(kRoofExchanges.size())) {
        figure->speaking = 0;
        stop();
    }
}

void RoofHead1::frameScript(int frame) {
    if (frame == kRest) {
        stop();
        return;
    }
    for (const RoofAnswer& a : kRoofAnswers) {
        // Without this jump the head would run on into the next answer, for example from 120 to
        // 121, where `talk2` begins.
        if (frame == a.end) {
            gotoAndStop(kRest);
            return;
        }
    }
}

void RoofTalkTrack::frameScript(int frame) {
    if (frame == 1) {
        const GameState& root = rootOf(*this);
        // The track also arrives here after the sixth line, whose stop of 0 matches no frame, so
        // that line ends by resetting both heads.
        for (const engine::PathRef<>* ref : {&vorp1Head_, &vorp2Head_}) {
            if (engine::Clip* head = ref->get(root)) {
                head->gotoAndStop(1);
            }
        }
        stop();
        return;
    }
    for (const RoofLine& l : kRoofLines) {
        if (frame == l.stop) {
            stop();
            return;
        }
    }
}

} // namespace game
