/*
 * Drives one spoken line at a time from the bank's own frame number: the frame selects a row of
 * the line table, and that row says when the head, credits and medal are touched. `duckHeld_`
 * outlives a jump to another line, which lets the next line's first frame undo a duck left open.
 */
#include "player/SpeechBank.h"

#include "body/AnimationState.h"
#include "player/DuckedSound.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "player/SoundBank.h"
#include "state/GameState.h"

#include <string>

namespace game {

const SpeechBank::Line* SpeechBank::lineAt(int frame) {
    for (const Line& line : kLines) {
        if (frame >= line.first && frame <= line.last) {
            return &line;
        }
    }
    return nullptr;
}

const SpeechBank::Line* SpeechBank::lineNamed(std::string_view label) {
    for (const Line& line : kLines) {
        if (line.label == label) {
            return &line;
        }
    }
    return nullptr;
}

void SpeechBank::setSpeaking(int value) {
    if (auto* bank = dynamic_cast<SoundBank*>(parent())) {
        bank->speaking = value;
    }
}

// A null result only skips the mouth jump; the line still runs and `speaking` is still set.
PlayerMouth* SpeechBank::mouthFor(const Line& line) const {
    GameState& root = rootOf(*this);
    if (line.creditsAt != 0) {
        // The end pose's own head; it exists only while the animation clip shows "endnest".
        AnimationState* guts = root.guts.get();
        return guts ? dynamic_cast<PlayerMouth*>(guts->find("endnest.head.mouth")) : nullptr;
    }
    return root.trendleMouf.get();
}

void SpeechBank::duckPorno(double delta) {
    duckHeld_ += delta;
    if (DuckedSound* porno = porno_.get(rootOf(*this))) {
        porno->addVolumeCut(delta);
    }
}

void SpeechBank::frameScript(int frame) {
    if (frame == 1) {
        stop();
        return;
    }
    const Line* line = lineAt(frame);
    // Frames 4188 to 4197 belong to no line and pass without effect.
    if (!line) {
        return;
    }
    // Cut off after frame 545, the song holds 7 steps of 5; a delta of -35 removes them and
    // returns the record to 0. This comes before the new line's own steps, so "blackonblonde"
    // asked for again also starts from 0.
    if (frame == line->first && duckHeld_ != 0) {
        duckPorno(-duckHeld_); // the run that ducked the song has been cut off
    }
    if (frame == line->first || frame == line->first + 1) {
        if (PlayerMouth* mouth = mouthFor(*line)) {
            mouth->gotoAndPlay(frame == line->first ? std::string(line->label)
                                                    : std::string(line->label) + "x");
        }
        setSpeaking(1);
    }
    GameState& root = rootOf(*this);
    // 0 stands for no such frame, here and in `creditsAt`; it cannot match, since lines start at
    // frame 2.
    if (frame == line->evilAt) {
        if (PlayerHead* head = root.trendleHead.get()) {
            head->gotoAndPlay("evil1");
        }
    }
    if (line->label == kDuckLine) {
        if (frame >= kDuckUpFirst && frame <= kDuckUpLast) {
            duckPorno(kDuckStep);
        } else if (frame >= kDuckDownFirst && frame <= kDuckDownLast) {
            duckPorno(-kDuckStep);
        }
    }
    if (frame == line->creditsAt) {
        // The credits overlay (feed/) is above the player: it is played by instance name.
        if (engine::Clip* credits = root.child("credits")) {
            credits->play();
        }
    }
    if (frame == line->last) {
        setSpeaking(0);
        if (line->medal != 0) {
            root.unlockMedal(line->medal);
        }
        stop();
    }
}

} // namespace game
