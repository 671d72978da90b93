/*
 * Ties crowd noises to the party song's clock. PartyCrowd's handler turns the song's position into
 * a frame and puts the cue timeline there; CrowdCues, on arriving at a frame that has a cue, rolls
 * and starts a noise clip beside it. The frame number is all that passes between the two.
 */
#include "characters/PartyCrowd.h"

#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace game {

std::string_view crowdNoiseChild(CrowdNoise noise) {
    switch (noise) {
    case CrowdNoise::Boos:
        return "boos";
    case CrowdNoise::Applause:
        return "applause";
    case CrowdNoise::Cheer:
        return "crowd";
    case CrowdNoise::None:
        break;
    }
    return "";
}

const CrowdCue* crowdCueAt(int frame) {
    const auto* it = std::find_if(kCrowdCues.begin(), kCrowdCues.end(),
                                  [frame](const CrowdCue& c) { return c.second == frame; });
    return it != kCrowdCues.end() ? &*it : nullptr;
}

CrowdNoise crowdNoiseFor(const CrowdCue& cue, double dice) {
    // The limits are tested in rising order and each excludes its own value: at second 232 a roll
    // of 20 boos, 30 applauds and exactly 60 cheers.
    if (dice < 25) {
        return cue.below25;
    }
    if (dice < 35) {
        return cue.below35;
    }
    if (dice < 60) {
        return cue.below60;
    }
    return cue.otherwise;
}

int crowdFrameFor(double positionMs) {
    // 7499 ms gives frame 7 and 7500 gives 8; 300 ms rounds to 0 and is raised to 1.
    return std::max(1, int(std::floor(positionMs / 1000 + 0.5)));
}

void PartyCrowd::frameScript(int frame) {
    if (frame == 2) {
        if (engine::Clip* root = parent()) {
            // Bound before the handler is added, because sounderPartyCrowd() reaches the song
            // through `up1` and does nothing without it.
            up1.bind(*root);
        }
        addFrameHandler("sounderPartyCrowd", [this] { sounderPartyCrowd(); });
    }
    stop();
}

void PartyCrowd::sounderPartyCrowd() {
    engine::Clip* root = up1.get();
    const SongChannel* song = root != nullptr ? song_.get(*root) : nullptr;
    engine::Clip* cues = child("crowdcontrol");
    if (song == nullptr || cues == nullptr) {
        return;
    }
    songPosition = stage().audio().position(song->channel);
    cues->gotoAndStop(crowdFrameFor(songPosition));
}

void PartyCrowd::dumpFields(nlohmann::json& out) const {
    out["songPosition"] = songPosition;
}

void CrowdCues::frameScript(int frame) {
    stop();
    if (frame == 1) {
        dice = 0;
        return;
    }
    const CrowdCue* cue = crowdCueAt(frame);
    if (cue == nullptr) {
        return;
    }
    dice = stage().random().uniform() * 100;
    const std::string_view noise = crowdNoiseChild(crowdNoiseFor(*cue, dice));
    // The noise clips are siblings of this timeline, hence the way through parent(). They start at
    // frame 2 because their frame 1 stops them.
    if (engine::Clip* clip = !noise.empty() && parent() != nullptr ? parent()->child(noise) : nullptr) {
        clip->gotoAndPlay(2);
    }
}

void CrowdCues::dumpFields(nlohmann::json& out) const {
    out["dice"] = dice;
}

} // namespace game
