#include "characters/PositionalSound.h"

#include "body/PhysicsBody.h"
#include "engine/Stage.h"
#include "shell/GameRoot.h"
#include "shell/TitleSong.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace game {

SoundMix mixFor(const PositionalSoundRow& row, double dx, double dy, double fade) {
    SoundMix m;
    m.rawVolume = 100 - (std::abs(dx) / row.xDivisor + std::abs(dy) / row.yDivisor) - fade;
    m.volume = std::clamp(m.rawVolume, 0.0, 100.0);
    m.pan = std::clamp(-dx / row.panDivisor, -100.0, 100.0);
    return m;
}

void PositionalSound::frameScript(int frame) {
    if (frame != 1) {
        return;
    }
    engine::Audio& audio = stage().audio();
    double startMs = 0;
    if (row_.startsWithTitleSong) {
        if (const auto* title = dynamic_cast<const TitleSong*>(rootOf(*this).find("titlesong"))) {
            startMs = audio.position(title->channel);
        }
    }
    channel = audio.play(row_.file, startMs, true, engine::SoundKind::Stream);
    if (row_.startsWithTitleSong && rootOf(*this).currentFrame() <= 5) {
        audio.setVolume(channel, 0, 0);
    }
    addFrameHandler("sounder", [this] { sounder(); });
}

void PositionalSound::sounder() {
    const GameRoot& root = rootOf(*this);
    engine::Audio& audio = stage().audio();
    if (row_.startsWithTitleSong && root.currentFrame() <= 5) {
        audio.setVolume(channel, 0, 0);
        return;
    }
    if (!areaLive()) {
        pause();
        return;
    }
    const engine::Clip* source = parent() ? parent()->child(row_.source) : nullptr;
    const PhysicsBody* body = root.stats.get();
    if (!source || !body) {
        return;
    }
    const SoundMix mix = mixFor(row_, body->x() - source->x(), body->y() - source->y(), fadeValue());
    if (root.gamestarted == 1 && mix.rawVolume < -1) {
        pause();
        return;
    }
    resume();
    audio.setVolume(channel, mix.volume / 100, mix.pan / 100);
}

void PositionalSound::pause() {
    if (paused) {
        return;
    }
    engine::Audio& audio = stage().audio();
    pausedAtMs_ = audio.position(channel);
    audio.stop(channel);
    paused = true;
}

void PositionalSound::resume() {
    if (!paused) {
        return;
    }
    channel = stage().audio().play(row_.file, pausedAtMs_, true, engine::SoundKind::Stream);
    paused = false;
}

double PositionalSound::fadeValue() const {
    const GameRoot& root = rootOf(*this);
    switch (row_.fade) {
    case SoundFade::Dead:
        return root.deadfade;
    case SoundFade::Hell:
        return root.hellfade;
    case SoundFade::Credits:
        return root.creditsfade;
    }
    return 0;
}

bool PositionalSound::areaLive() const {
    const auto* world = dynamic_cast<const World*>(parent());
    if (!world) {
        return false;
    }
    switch (row_.area) {
    case SoundArea::Tutorial:
        return world->tutOn == 1;
    case SoundArea::MainStreet:
        return world->mainOn == 1;
    case SoundArea::UpperFloors:
        return world->upfloorsOn == 1;
    case SoundArea::HallOfHeroes:
        return world->hohOn == 1;
    }
    return false;
}

} // namespace game
