/*
 * Plays an exhibit scene as a chain of cues: clips react to their own frame numbers by sending
 * another clip to a label. The root's endtime chooses between the loops of a visit and the finale.
 * In the finale the head cues its voice and its parent figure, the figure opens the curtains, the
 * curtains reveal the face and start the head's dance, and the face sends the head on to its last
 * part. Clips that must wait stop on a fixed frame until a cue moves them, so a changed frame
 * number or label can break the chain.
 */
#include "characters/Exhibit.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "player/SoundBank.h"
#include "state/GameState.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

namespace game {

namespace {

bool isOneOf(int frame, std::initializer_list<int> frames) {
    for (int f : frames) {
        if (f == frame) {
            return true;
        }
    }
    return false;
}

/// The world's clip at `path` (below `cam.main`), or nullptr.
engine::Clip* worldClip(const engine::Clip& anyClip, std::string_view path) {
    engine::Clip* world = rootOf(anyClip).find("cam.main");
    return world != nullptr ? world->find(path) : nullptr;
}

// A cue to an absent clip is dropped silently, so callers can pass a lookup straight in.
void playOn(engine::Clip* clip, std::string_view label) {
    if (clip != nullptr) {
        clip->gotoAndPlay(label);
    }
}

SoundBank* bankOf(const engine::Clip& anyClip) {
    return dynamic_cast<SoundBank*>(rootOf(anyClip).child("soundbank"));
}

/// The end pose, while the player clip shows it.
engine::Clip* endPose(const engine::Clip& anyClip) {
    AnimationState* guts = rootOf(anyClip).guts.get();
    return guts != nullptr ? guts->child("endnest") : nullptr;
}

/// A scene's hold on the camera: `cinematic` 1 and the zoom target with its easing.
void frameTheCamera(const engine::Clip& anyClip, double scale, int slow) {
    GameState& root = rootOf(anyClip);
    if (AnimationState* guts = root.guts.get()) {
        guts->cinematic = 1;
    }
    if (auto* cam = dynamic_cast<Camera*>(root.child("cam"))) {
        cam->SETSCALE = scale;
        cam->slowscale = slow;
    }
}

constexpr const char* kKeeperVoice = "krebsound";
constexpr const char* kCreatureVoice = "elephonesound";
constexpr const char* kHead = "hoh9.kreb.krebhead";
constexpr const char* kFace = "hoh9.elephone.elephone.elephoneface";

} // namespace

// ---- The keeper's head ------------------------------------------------------------------------------

void ExhibitHead::watchForTheEnding() {
    // Frame 1 is entered again after the five lines, so the name check keeps a single handler. The
    // handler stays installed, but its conditions let it act only while the head is stopped on
    // frame 1.
    if (!hasFrameHandler("endWatch")) {
        addFrameHandler("endWatch", [this] {
            if (!playing() && currentFrame() == 1 && rootOf(*this).endtime == 1) {
                gotoAndPlay("congratulations");
            }
        });
    }
}

void ExhibitHead::frameScript(int frame) {
    GameState& root = rootOf(*this);
    const bool ending = root.endtime == 1;
    engine::Clip* voice = worldClip(*this, kKeeperVoice);
    if (frame == 1) {
        stop();
        watchForTheEnding();
        // This jump has to follow stop(), which would otherwise halt the finale at once.
        if (ending) {
            gotoAndPlay("congratulations");
        }
        return;
    }
    // Without the ending these frames pass with no effect. Several lie just before the next cue,
    // such as 408 before "speak2" at 409, so an ending that began during a line is caught before
    // another line starts.
    if (isOneOf(frame, {392, 408, 839, 845, 1081, 1090, 1274, 1289, 1631})) {
        if (ending) {
            gotoAndPlay("congratulations");
        }
        return;
    }
    switch (frame) {
    case 2:
        playOn(voice, "speak1");
        break;
    case 409:
        playOn(voice, "speak2");
        break;
    case 846:
        playOn(voice, "speak3");
        break;
    case 1091:
        playOn(voice, "speak4");
        break;
    case 1290:
        playOn(voice, "speak5");
        break;
    case 1632:
        gotoAndPlay(1);
        break;
    case 1645:
        playOn(voice, "congratulations");
        break;
    case 1646:
        playOn(root.trendleMouf.get(), "congratulationsx");
        break;
    // The parent is the keeper, whose frames 423 and 430 work the rope and open the curtains.
    case 2050:
        playOn(parent(), "pull");
        break;
    // The head waits on these frames for other clips: the curtains send "dance" at their frame 437
    // and the face sends "dance2" at its frame 1081.
    case 2120:
    case 2389:
        stop();
        break;
    case 2150:
        playOn(voice, "dance");
        break;
    case 2263:
        playOn(parent(), "tap");
        break;
    case 2390:
        playOn(voice, "dance2");
        break;
    case 2506:
        frameTheCamera(*this, 150, 0);
        if (SoundBank* bank = bankOf(*this)) {
            bank->startLine("obsolete");
        }
        // The flag lives on the root and is set with the first dance cue, so reaching this frame
        // again does not restart the end pose.
        if (root.banana != 1) {
            playOn(endPose(*this), "enddance");
            root.banana = 1;
        }
        break;
    case kLast:
        frameTheCamera(*this, 170, 500);
        stop();
        break;
    default:
        break;
    }
}

// ---- The keeper -------------------------------------------------------------------------------------

void ExhibitFigure::frameScript(int frame) {
    switch (frame) {
    case 385:
        gotoAndPlay(1);
        break;
    case 423:
        playOn(worldClip(*this, "hoh9.pulley.pulley"), "pullgo");
        break;
    case 430:
        playOn(worldClip(*this, "hoh9.elephone.elephone"), "reveal");
        break;
    case 431:
    case 468:
        gotoAndPlay("looper1");
        break;
    case 442:
    case 453:
        if (SoundBank* bank = bankOf(*this)) {
            bank->playChild("ipad");
        }
        break;
    default:
        // The last frame is read from the clip itself, and loops back as 431 and 468 do.
        if (frame == totalFrames()) {
            gotoAndPlay("looper1");
        }
        break;
    }
}

// ---- The curtains -----------------------------------------------------------------------------------

void ExhibitCurtains::frameScript(int frame) {
    switch (frame) {
    case 1:
        krebdance = 0;
        break;
    // This loop returns to 2 rather than 1, so it does not repeat frame 1's reset of krebdance.
    case 269:
        gotoAndPlay(2);
        break;
    case 285:
        playOn(endPose(*this), "endholdclap");
        break;
    case 336:
        playOn(child("elephoneface"), "reveal");
        break;
    case 354:
    case 366:
        if (SoundBank* bank = bankOf(*this)) {
            bank->playChild("landingmarble");
        }
        break;
    case 412:
        frameTheCamera(*this, 160, 1000);
        break;
    case 437:
        // If the jump to "danceloop" at 619 brings the clip past this frame again, the flag keeps
        // the head from being sent back to the start of its dance.
        if (krebdance != 1) {
            playOn(worldClip(*this, kHead), "dance");
            krebdance = 1;
        }
        break;
    case 619:
        gotoAndPlay("danceloop");
        break;
    default:
        break;
    }
}

void ExhibitCurtains::dumpFields(nlohmann::json& out) const {
    out["krebdance"] = krebdance;
}

// ---- The creature -----------------------------------------------------------------------------------

void ExhibitFace::frameScript(int frame) {
    const bool ending = rootOf(*this).endtime == 1;
    engine::Clip* voice = worldClip(*this, kCreatureVoice);
    switch (frame) {
    case 223:
    case 401:
    case 657:
        // In the ending the creature holds still here instead of looping, until the curtains send
        // it to "reveal" at their frame 336.
        if (ending) {
            stop();
        }
        break;
    case 230:
    case 1015:
        playOn(voice, "roar1");
        break;
    case 658:
        playOn(voice, "roar2");
        break;
    case 734:
        if (ending) {
            stop();
        } else {
            gotoAndPlay(1);
        }
        break;
    case 741:
        playOn(voice, "reveal");
        break;
    case 1008:
    case 1173:
        gotoAndPlay("danceface");
        break;
    case 1081:
        playOn(worldClip(*this, kHead), "dance2");
        break;
    default:
        break;
    }
}

// ---- The two voices ---------------------------------------------------------------------------------

void ExhibitVoice::frameScript(int frame) {
    PositionalSound::frameScript(frame);
    // The base class has already handled the sound for this frame. The symbol is compared as text,
    // and one other than the keeper's gets the creature's script.
    if (std::string_view(row().symbol) == kKeeper) {
        keeperScript(frame);
    } else {
        creatureScript(frame);
    }
}

void ExhibitVoice::keeperScript(int frame) {
    // The end pose is there only while the player clip shows it, so its head is looked up afresh
    // on each call; when it is null, the cues to it are skipped.
    auto* poseHead = [this]() -> PlayerHead* {
        engine::Clip* pose = endPose(*this);
        return pose != nullptr ? dynamic_cast<PlayerHead*>(pose->child("head")) : nullptr;
    }();
    switch (frame) {
    case 392:
    case 839:
    case 1274:
    case 1631:
    case 2120:
    case 2484:
        // Each stop ends a stretch of the voice, which would otherwise play on into the next.
        stop();
        break;
    case 1868:
        if (poseHead != nullptr) {
            poseHead->playwag1 = 1;
        }
        break;
    case 2356:
        if (poseHead != nullptr) {
            poseHead->gotoAndPlay("elephonereact1");
            playOn(poseHead->child("mouth"), "elephonereact1");
            poseHead->raiseBrows("up3");
        }
        break;
    case 2366:
        playOn(worldClip(*this, kFace), "roar3");
        stop();
        break;
    default:
        break;
    }
}

void ExhibitVoice::creatureScript(int frame) {
    GameState& root = rootOf(*this);
    switch (frame) {
    case 199:
    case 409:
    case 559:
        stop();
        break;
    case 466:
        // Unlike the keeper's script, these cues go to the mouth and head that the root refers to,
        // not to those of the end pose.
        playOn(root.trendleMouf.get(), "elephonereact1");
        break;
    case 500:
        if (PlayerHead* head = root.trendleHead.get()) {
            head->raiseBrows("up3");
        }
        break;
    default:
        break;
    }
}

} // namespace game
