/*
 * Turns requests into plays on named child clips and drops those whose child is absent. Event
 * voices and screams first test `speaking`, which the voice and speech children write back into
 * their parent, so they are refused while it is set. Steps, impacts and speech lines skip that
 * test.
 */
#include "player/SoundBank.h"

#include "engine/Stage.h"

#include <string>

namespace game {

namespace {

constexpr std::array<std::string_view, 4> kSteps{"footsteps", "footstepsmetal", "footstepsmarble",
                                                 "footstepsmarble2"};
constexpr std::array<std::string_view, 4> kLandings{"landing", "landingmetal", "landingmarble",
                                                    "landingmarble2"};

} // namespace

std::string_view SoundBank::stepFor(int footsound) {
    // Kinds count from 1 and the table from 0: 2 gives index 1, "footstepsmetal". The range test
    // keeps the index inside the array.
    return footsound >= 1 && footsound <= 4 ? kSteps[std::size_t(footsound - 1)] : std::string_view{};
}

std::string_view SoundBank::landingFor(int footsound) {
    return footsound >= 1 && footsound <= 4 ? kLandings[std::size_t(footsound - 1)] : std::string_view{};
}

bool SoundBank::playChild(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    engine::Clip* c = child(name);
    if (!c) {
        return false;
    }
    c->play();
    return true;
}

void SoundBank::playStep(int footsound) {
    playChild(stepFor(footsound));
}

void SoundBank::playLanding(int footsound) {
    playChild(landingFor(footsound));
}

void SoundBank::stepImpact(int zone) {
    if (zone < 1 || zone > 5) {
        return;
    }
    if (engine::Clip* c = child("splat" + std::to_string(zone))) {
        c->nextFrame();
    }
}

void SoundBank::startLine(std::string_view line) {
    if (engine::Clip* speak = child("speak")) {
        speak->gotoAndPlay(line);
    }
}

bool SoundBank::playEventVoice(EventVoice voice, int dead, double bodyY) {
    for (const EventVoiceRule& rule : kEventVoices) {
        if (rule.voice != voice) {
            continue;
        }
        // The height limit is inclusive: a Jump1 at y -2000 is refused, while -1999 passes this
        // test. Only a `dead` of exactly 1 counts as a ghost.
        if (speaking != 0 || (rule.notForGhost && dead == 1) || (rule.notHighUp && bodyY <= kHighUp)) {
            return false;
        }
        return playChild(rule.bank);
    }
    return false;
}

std::string_view SoundBank::playScream(int dead) {
    if (speaking != 0 || dead == 1) {
        return {};
    }
    // A roll of exactly 30 goes to "screamB". Both names are literals, so the returned view stays
    // valid.
    const std::string_view bank = stage().random().uniform() * 100 > kScreamBAtOrBelow ? "scream" : "screamB";
    return playChild(bank) ? bank : std::string_view{};
}

void SoundBank::frameScript(int frame) {
    switch (frame) {
    case 1:
        speaking = 0;
        break;
    case kPanFrame:
        for (const ImpactPan& p : kImpactPans) {
            if (engine::Clip* c = child(p.child)) {
                c->setSoundTransform(p.volume, p.pan);
            }
        }
        break;
    case kFrames:
        // Running on to frame 1 again would clear `speaking` under a take in progress.
        stop();
        break;
    default:
        break;
    }
}

} // namespace game
