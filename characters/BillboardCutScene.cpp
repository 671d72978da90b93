/*
 * Turns the frame numbers of one scene clip into cues for other clips: the song's volume cut, the
 * camera, the board's face, the sound bank and the player's own clips. Targets are looked up when
 * their frame comes and skipped if absent. The scene takes the camera flag and the player's facing
 * clip on its start frame and gives them back on two later frames, so a run must reach its last
 * frame.
 */
#include "characters/BillboardCutScene.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "player/DuckedSound.h"
#include "player/SoundBank.h"
#include "state/GameState.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

void playBankChild(GameState& root, const char* name) {
    if (auto* bank = dynamic_cast<SoundBank*>(root.find("soundbank"))) {
        bank->playChild(name);
    }
}

} // namespace

void BillboardCutScene::frameScript(int frame) {
    GameState& root = rootOf(*this);
    if (frame == 1) {
        if (root.donebillboard == 1) {
            // The painted board, without handing anything back: no run of the scene is under way.
            parking_ = true;
            gotoAndStop(kFrames);
            parking_ = false;
        } else {
            stop();
        }
        return;
    }
    // gotoAndStop above may run the last frame's script before it returns. Without this exit,
    // parking would show the facing clip and play the animation clip on although no run had taken
    // them.
    if (parking_) {
        return;
    }
    engine::Clip* world = root.stats.get() != nullptr ? root.stats.get()->parent() : nullptr;
    // These are 32 frames at 2 each, so a full pass asks for a cut of 64.
    if (frame >= kStart && frame <= kDuckLast && world != nullptr) {
        if (DuckedSound* pilk = pilk_.get(root)) {
            pilk->addVolumeCut(kDuckStep);
        }
    }
    AnimationState* guts = root.guts.get();
    if (frame == kStart) {
        if (guts != nullptr) {
            guts->cinematic = 1;
        }
        if (auto* cam = dynamic_cast<Camera*>(root.find("cam"))) {
            cam->SETSCALE = 100;
        }
        if (engine::Clip* face = face_.get(*this)) {
            // Both glasses overlays follow the single doneglasses flag.
            const std::pair<const char*, int> items[] = {{"glasses1", root.doneglasses},
                                                         {"glasses2", root.doneglasses},
                                                         {"moustache", root.donemoustache}};
            for (const auto& [item, taken] : items) {
                if (engine::Clip* overlay = face->child(item); overlay != nullptr && taken == 1) {
                    overlay->gotoAndStop(1);
                }
            }
        }
        if (engine::Clip* facing = root.facing.get()) {
            facing->setVisible(false);
        }
    }
    if (frame == kMouth) {
        engine::Clip* face = face_.get(*this);
        if (engine::Clip* mouth = face != nullptr ? face->child("mouth") : nullptr) {
            mouth->gotoAndPlay(kMouthFrom);
        }
    }
    if (std::find(kLandings.begin(), kLandings.end(), frame) != kLandings.end()) {
        playBankChild(root, "landingmetal");
    }
    if (std::find(kSteps.begin(), kSteps.end(), frame) != kSteps.end()) {
        playBankChild(root, "footstepsmetal");
    }
    // Only the flag is given back here; this scene leaves SETSCALE at the 100 it set on its start
    // frame.
    if (frame == kCameraBack && guts != nullptr) {
        guts->cinematic = 0;
    }
    if (frame == kFrames) {
        if (engine::Clip* facing = root.facing.get()) {
            facing->setVisible(true);
        }
        if (guts != nullptr) {
            guts->play();
        }
        stop();
    }
}

} // namespace game
