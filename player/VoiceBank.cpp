/*
 * Plays one take per request: the bank parks on a take's last frame, and the next play carries it
 * into the following take. The current frame alone tells which take is due, so no counter is
 * stored. `kind_` is a reference, so the table row must outlive the bank.
 */
#include "player/VoiceBank.h"

#include "player/PlayerMouth.h"
#include "player/SoundBank.h"
#include "state/GameState.h"

namespace game {

const VoiceBankKind* voiceBankNamed(std::string_view instance) {
    for (const VoiceBankKind& k : kVoiceBanks) {
        if (k.instance == instance) {
            return &k;
        }
    }
    return nullptr;
}

std::string voiceFileOf(std::string_view label) {
    return "voice_" + std::string(label) + ".mp3";
}

int VoiceBank::takeAt(int frame) const {
    for (std::size_t i = 0; i < kind_.takes.size(); ++i) {
        if (frame >= kind_.takes[i].first && frame <= kind_.takes[i].last) {
            return int(i) + 1;
        }
    }
    return 0;
}

void VoiceBank::setSpeaking(int value) {
    if (auto* bank = dynamic_cast<SoundBank*>(parent())) {
        bank->speaking = value;
    }
}

void VoiceBank::frameScript(int frame) {
    if (frame == 1) {
        stop();
        return;
    }
    // After "jump1c" stops on 42, the next play reaches 43 and is sent to frame 2, the start of
    // "jump1a". A `wrapFrame` of 0 never matches.
    if (frame == kind_.wrapFrame) {
        gotoAndPlay(2);
        return;
    }
    const int take = takeAt(frame);
    if (take == 0) {
        return;
    }
    const VoiceTake& t = kind_.takes[std::size_t(take - 1)];
    if (frame == t.first || frame == t.first + 1) {
        if (PlayerMouth* mouth = rootOf(*this).trendleMouf.get()) {
            mouth->gotoAndPlay(frame == t.first ? std::string(t.label) : std::string(t.label) + "x");
        }
        if (kind_.holdsSpeaking) {
            setSpeaking(1);
        }
    }
    if (frame == t.last) {
        if (kind_.holdsSpeaking) {
            setSpeaking(0);
        }
        // Without a wrap frame the last take rewinds to rest, so the next play enters take 1 at
        // frame 2.
        if (take == kind_.takeCount() && kind_.wrapFrame == 0) {
            gotoAndStop(1);
        } else {
            stop();
        }
    }
}

} // namespace game
