#include "player/SpeechBank.h"

#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "player/SoundBank.h"
#include "shell/GameRoot.h"

#include <string>

namespace game {

namespace {

/// Where the line at `index` starts, for any frame of the timeline: the index of the line that holds
/// `frame`, or kLines.size() on the resting frame.
std::size_t lineAt(int frame) {
    for (std::size_t i = 0; i < SpeechBank::kLines.size(); ++i) {
        const int first = SpeechBank::firstFrameOf(i);
        if (frame >= first && frame < first + SpeechBank::kLines[i].frames) {
            return i;
        }
    }
    return SpeechBank::kLines.size();
}

} // namespace

const SpeechBank::Line* SpeechBank::currentLine() const {
    const std::size_t i = lineAt(currentFrame());
    return i < kLines.size() ? &kLines[i] : nullptr;
}

void SpeechBank::setSpeaking(int value) {
    if (auto* bank = dynamic_cast<SoundBank*>(parent())) {
        bank->speaking = value;
    }
}

PlayerMouth* SpeechBank::mouthFor(const Line& line) const {
    GameRoot& root = rootOf(*this);
    if (line.extra == Extra::EndPoseCredits) {
        // The end pose's own head; it exists only while the animation clip shows "endnest".
        return dynamic_cast<PlayerMouth*>(root.find("cam.main.trendle.nugget.char.endnest.head.mouth"));
    }
    return root.trendleMouf.get();
}

void SpeechBank::addPornoFade(double delta) {
    (void)delta; // hook: nothing to lower until the world's `porno` song clip exists
}

void SpeechBank::frameScript(int frame) {
    if (frame == 1) {
        stop();
        return;
    }
    const std::size_t index = lineAt(frame);
    if (index >= kLines.size()) {
        return;
    }
    const Line& line = kLines[index];
    const int at = frame - firstFrameOf(index) + 1; // 1 = the line's first frame
    if (at <= 2) {
        if (PlayerMouth* mouth = mouthFor(line)) {
            mouth->gotoAndPlay(at == 1 ? std::string(line.label) : std::string(line.label) + "x");
        }
        setSpeaking(1);
    }
    GameRoot& root = rootOf(*this);
    switch (line.extra) {
    case Extra::HeadEvil:
    case Extra::HeadEvilAndMedal:
        if (at == line.at) {
            if (PlayerHead* head = root.trendleHead.get()) {
                head->gotoAndPlay("evil1");
            }
        }
        break;
    case Extra::DuckPorno:
        if (at <= kDuckFrames) {
            addPornoFade(kDuckStep);
        } else if (at > line.frames - kDuckFrames) {
            addPornoFade(-kDuckStep);
        }
        break;
    case Extra::EndPoseCredits:
        if (at == line.at) {
            // The credits clip comes with the ending; until it is placed there is nothing to play.
            if (engine::Clip* credits = root.child("credits")) {
                credits->play();
            }
        }
        break;
    default:
        break;
    }
    if (at == line.frames) {
        setSpeaking(0);
        if (line.medal != 0) {
            root.unlockMedal(line.medal);
        }
        stop();
    }
}

} // namespace game
