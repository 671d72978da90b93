/*
 * Drives the four talking scenes from one table. The corpse's timeline hands each frame to
 * `talkingSceneFrame`, which finds the scene whose range holds it, starts the scene on its first
 * frame, applies the camera targets listed for that frame and sends the corpse back on the last
 * one. The state a scene leaves behind is its flag on the manager and `cinematic` on the animation
 * clip.
 */
#include "death/TalkingCorpse.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "death/CorpseBody.h"
#include "death/CorpseManager.h"
#include "state/GameState.h"

namespace game {

namespace {

constexpr double K = TalkingScene::kKeep;

// clang-format off
constexpr std::array<TalkingScene, 4> kScenes{{
    {"angle1can1", 648, 887, &CorpseManager::angle1can1, "angle1dead", 16,
     {{{648, 90, 350}, {665, 120, 400}, {720, 150, 450}}}, 3},
    // The second scene keeps whatever zoom it finds for its first 29 frames.
    {"angle1can2", 892, 1142, &CorpseManager::angle1can2, "angle1dead", 17,
     {{{892, K, 300}, {921, 110, K}, {1059, 125, 380}}}, 3},
    {"angle2can1", 1147, 1470, &CorpseManager::angle2can1, "angle2dead", 15,
     {{{1147, 150, 400}, {1276, 140, 420}, {1326, 170, 440}, {1373, 100, 350}}}, 4},
    {"angle2can2", 1474, 1567, &CorpseManager::angle2can2, "angle2dead", 0,
     {{{1474, 100, 400}}}, 1},
}};
// clang-format on

CorpseManager* managerOf(const CorpseBody& corpse) {
    // The corpse lies in its slot, and the slot in the manager.
    const engine::Clip* slot = corpse.parent();
    if (auto* m = slot != nullptr ? dynamic_cast<CorpseManager*>(slot->parent()) : nullptr) {
        return m;
    }
    return dynamic_cast<CorpseManager*>(rootOf(corpse).deadbodies.get());
}

void frameCamera(const CorpseManager* m, const TalkingSceneFraming& f) {
    Camera* cam = m != nullptr ? m->camera() : nullptr;
    if (cam == nullptr) {
        return;
    }
    // `kKeep` is only ever copied, not computed, so the exact comparison holds. Frame 921 sets the
    // scale to 110 and leaves the height target at the 300 set on frame 892.
    if (f.scale != K) {
        cam->SETSCALE = f.scale;
    }
    if (f.vadjust != K) {
        cam->SETVADJUST = f.vadjust;
    }
}

void startScene(CorpseBody& corpse, const TalkingScene& scene, CorpseManager* m) {
    if (m != nullptr) {
        m->*scene.flag = 1;
    }
    if (AnimationState* guts = rootOf(corpse).guts.get()) {
        guts->cinematic = 1;
    }
    if (scene.headFrame == 0) {
        return;
    }
    // The head that the landing put on the corpse holds the talking face as its inner `head`.
    if (engine::Clip* head = corpse.child("head")) {
        if (engine::Clip* face = head->child("head")) {
            face->play();
        }
    }
}

} // namespace

std::span<const TalkingScene> talkingScenes() {
    return kScenes;
}

bool talkingSceneFrame(CorpseBody& corpse, int frame) {
    for (const TalkingScene& scene : kScenes) {
        // Both ends are inclusive and the ranges do not overlap, so at most one scene matches;
        // frames 888 to 891 belong to none.
        if (frame < scene.first || frame > scene.last) {
            continue;
        }
        CorpseManager* m = managerOf(corpse);
        if (frame == scene.first) {
            startScene(corpse, scene, m);
        }
        // `framings()` stops at the scene's count, so the zero-filled spare slots are not looked
        // at.
        for (const TalkingSceneFraming& f : scene.framings()) {
            if (f.frame == frame) {
                frameCamera(m, f);
            }
        }
        if (frame == scene.last) {
            corpse.gotoAndStop(scene.decision);
        }
        // True for every frame inside a scene's range, including those on which nothing was done.
        return true;
    }
    return false;
}

} // namespace game
