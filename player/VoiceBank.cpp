#include "player/VoiceBank.h"

#include "player/PlayerMouth.h"
#include "player/SoundBank.h"
#include "shell/GameRoot.h"

namespace game {

const VoiceBankKind* voiceBankNamed(std::string_view instance) {
    for (const VoiceBankKind& k : kVoiceBanks) {
        if (k.instance == instance) {
            return &k;
        }
    }
    return nullptr;
}

std::string VoiceBank::takeLabel(int take) const {
    return std::string(kind_.labelPrefix) + std::to_string(take);
}

int VoiceBank::currentTake() const {
    const int frame = currentFrame();
    return frame < 2 ? 0 : (frame - 2) / kind_.takeFrames + 1;
}

void VoiceBank::setSpeaking(int value) {
    if (auto* bank = dynamic_cast<SoundBank*>(parent())) {
        bank->speaking = value;
    }
}

void VoiceBank::frameScript(int frame) {
    if (frame == 1) {
        // Reached by playing on from the end of the last take of a rotating bank: straight on to the
        // first take. Otherwise (creation, or a scream bank's return) rest here.
        if (rested_ && playing()) {
            gotoAndPlay(2);
        } else {
            stop();
        }
        rested_ = true;
        return;
    }
    const int take = currentTake();
    const int offset = frame - kind_.firstFrameOf(take);
    if (offset == 0 || offset == 1) {
        if (PlayerMouth* mouth = rootOf(*this).trendleMouf.get()) {
            mouth->gotoAndPlay(offset == 0 ? takeLabel(take) : takeLabel(take) + "x");
        }
        if (kind_.holdsSpeaking) {
            setSpeaking(1);
        }
    }
    if (frame == kind_.lastFrameOf(take)) {
        if (kind_.holdsSpeaking) {
            setSpeaking(0);
        }
        if (take == kind_.takes && kind_.restsAfterLast) {
            gotoAndStop(1);
        } else {
            stop();
        }
    }
}

} // namespace game
