/*
 * Runs each member of the sound family from its row in the constant table, so behaviour differs by
 * row data and not by subclass. When a member's timeline reaches its set-up frame, `setUp` clears
 * the working fields and registers `sounder`; each pass then asks the gate, finds the source point
 * and turns distance and fades into level and pan. Streamed members put the result on an audio
 * channel and start or pause it through `nowplaying` and `pausePoint`; timeline members put it on
 * a clip's sound transform.
 */
#include "characters/PositionalSound.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "characters/God.h"
#include "state/GameState.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace game {

namespace {

/// The ball's frame from which its bounces sound.
constexpr int kBallBouncingFrom = 25;
/// The jetpack flight's frames: levelled from 2 to 211, the guitarist played on 57.
constexpr int kFlightGuitarist = 57;
constexpr int kFlightEnd = 211;
/// The bounce sound's frames: one bounce on each of 2 to 5, frame 6 back to 2.
constexpr int kBounceFirst = 2;
constexpr int kBounceWrap = 6;
/// GameRoot's last title frame: the title copy is silent up to it.
constexpr int kTitleFrame = 5;

} // namespace

// With the `gorv` row, dx -210 and dy 60 give pan 210 / 3 = 70 and level 100 - (210 / 7 + 60 / 6)
// = 60 before fades. `rawVolume` stays unclamped because the level pause tests for values below
// -1.
SoundMix mixFor(const PositionalSoundRow& row, double dx, double dy, double fades) {
    SoundMix m{};
    const double x = std::abs(dx);
    const double y = std::abs(dy);
    // Right of the source the horizontal distance counts as 0, so only dy and the fades lower the
    // level, and the pan stays at 0. At dx -100 the `herosound` row gives pan 50 and takes 100 /
    // 10 = 10 points off.
    if (row.quirk == SoundQuirk::HallPan) {
        m.knobX = dx < 0 ? -dx : 0;
        m.pan = std::clamp(-dx / row.panDivisor, 0.0, 100.0);
    } else {
        m.knobX = x;
        m.pan = std::clamp(-dx / row.panDivisor, -100.0, 100.0);
    }
    m.rawVolume = 100 - (m.knobX / row.xDivisor + y / row.yDivisor) - fades;
    m.volume = std::clamp(m.rawVolume, 0.0, 100.0);
    m.farRaw = row.pause == SoundPause::Far ? 100 - (x / row.pauseX + y / row.pauseY) : 0;
    return m;
}

const PositionalSoundRow* positionalSoundNamed(std::string_view instance) {
    for (const PositionalSoundRow& row : kPositionalSounds) {
        if (row.instance == instance) {
            return &row;
        }
    }
    return nullptr;
}

double PositionalSound::volumeCut() const {
    return row_.ownFade != nullptr ? this->*row_.ownFade : 0;
}

// The sum is not clamped here, so whoever adds points must take the same number off again;
// `mixFor` clamps only the resulting volume.
void PositionalSound::addVolumeCut(double delta) {
    if (row_.ownFade != nullptr) {
        this->*row_.ownFade += delta;
    }
}

void PositionalSound::frameScript(int frame) {
    // `setUp_` makes set-up a one-time step: a later return to the frame neither registers
    // `sounder` again nor clears a fade in use. A frame-1 member that comes back to frame 1
    // reaches the stop below instead.
    if (frame == row_.setUpFrame && !setUp_) {
        setUp();
    } else if (frame == 1) {
        stop(); // waits for the clip that starts it
        if (row_.quirk == SoundQuirk::Flight) {
            if (engine::Clip* pack = child("jetpack")) {
                pack->setVisible(false);
            }
        }
    }
    if (row_.quirk == SoundQuirk::Bounces && frame >= kBounceFirst) {
        if (frame >= kBounceWrap) {
            gotoAndStop(kBounceFirst);
        } else {
            stop();
        }
    }
    if (row_.quirk == SoundQuirk::Flight) {
        if (frame == kFlightGuitarist) {
            bindWorld();
            if (engine::Clip* gorvert = world_ ? world_->child("gorvert") : nullptr) {
                gorvert->gotoAndPlay(1);
            }
        } else if (frame == kFlightEnd) {
            removeFrameHandler("sounder");
            stop();
        }
    }
}

void PositionalSound::setUp() {
    setUp_ = true;
    panner = knobX = knobY = knobdiffy = SHIFT = 0;
    nowplaying = 0;
    pausePoint = 0;
    specialDelay = 0;
    if (row_.ownFade != nullptr) {
        this->*row_.ownFade = 0;
    }
    if (row_.quirk == SoundQuirk::HidesAtSetUp) {
        setVisible(false);
    }
    if (streamed()) {
        stop(); // the timeline rests; the sound is the channel's
        channel = 0;
        if (row_.playsAtSetUp) {
            double from = 0;
            if (row_.source == SoundSource::TitleSpeaker) {
                if (const auto* title = dynamic_cast<const SongChannel*>(rootOf(*this).child("titlesong"))) {
                    from = stage().audio().position(title->channel);
                }
            }
            // `startPlaying` takes its start from `pausePoint`, so the title song's current
            // position passes through that field and is cleared afterwards. The copy thus starts
            // in step with the title song.
            pausePoint = from;
            startPlaying();
            pausePoint = 0;
        }
    } else if (row_.quirk != SoundQuirk::Flight) {
        stop(); // its character plays it
        bindWorld();
        // The clip is silenced until a `sounder` pass with an open gate gives it a level. If the
        // named child is missing, `target_` stays unbound and `sounderTimeline` levels the member
        // itself.
        if (engine::Clip* t = row_.target[0] != '\0' ? child(row_.target) : this) {
            target_.bind(*t);
            t->setSoundTransform(0, 0);
        }
    }
    addFrameHandler("sounder", [this] { sounder(); });
}

// A member placed in the world finds it as its parent; the title copy is the root's child and has
// to look it up by path. A failed search is repeated at the next call, so a world that appears
// later is still found.
void PositionalSound::bindWorld() {
    if (world_) {
        return;
    }
    World* world = dynamic_cast<World*>(parent());
    if (world == nullptr) {
        world = dynamic_cast<World*>(rootOf(*this).find("cam.main"));
    }
    if (world != nullptr) {
        world_.bind(*world);
    }
}

bool PositionalSound::gateHolds() {
    bindWorld();
    const World* world = world_.get();
    // Without a world the answer is false even for `Always`. This return also lets the ball case
    // below dereference `world_`.
    if (world == nullptr) {
        return false;
    }
    switch (row_.gate) {
    case SoundGate::Tutorial:
        return world->tutOn == 1;
    case SoundGate::Main:
        return world->mainOn == 1 && (row_.quirk != SoundQuirk::NeedsSpecialDelay || specialDelay == 1);
    case SoundGate::UpperFloors:
        return world->upfloorsOn == 1;
    case SoundGate::Hall:
        return world->hohOn == 1;
    case SoundGate::HallEntrance:
        return world->hohenterOn == 1;
    case SoundGate::Ghost: {
        const AnimationState* guts = rootOf(*this).guts.get();
        return guts != nullptr && guts->dead == 1;
    }
    case SoundGate::BallBouncing: {
        const engine::Clip* ball = origin_.get(*world_);
        return ball != nullptr && ball->currentFrame() >= kBallBouncingFrom;
    }
    case SoundGate::Always:
        return true;
    }
    return false;
}

// Only the title copy fails without its origin; a member that follows a figure falls back to its
// own position when the figure is missing. For a member at x 500 with `main` at x 30 the source
// lies at 530. `SHIFT` records that x, except for `Own` members, which return before it is
// written.
bool PositionalSound::sourcePoint(double& sx, double& sy) {
    sx = x();
    sy = y();
    if (row_.source == SoundSource::Own) {
        return true;
    }
    const engine::Clip* origin = world_ ? origin_.get(*world_) : nullptr;
    switch (row_.source) {
    case SoundSource::TitleSpeaker:
        if (origin == nullptr) {
            return false;
        }
        sx = origin->x();
        sy = origin->y();
        break;
    case SoundSource::FigureMainXY:
    case SoundSource::FigureMainX:
        if (const engine::Clip* main = origin ? figureMain_.get(*origin) : nullptr) {
            sx += main->x();
            if (row_.source == SoundSource::FigureMainXY) {
                sy += main->y();
            }
        }
        break;
    case SoundSource::GodSteps:
        // God's walker has carried him `steps` px along his stairs from where his voice holder stands.
        if (const auto* god = dynamic_cast<const GodWalker*>(origin)) {
            sx += god->steps;
        }
        break;
    case SoundSource::Own:
        break;
    }
    SHIFT = sx;
    return true;
}

double PositionalSound::fades() const {
    const GameState& root = rootOf(*this);
    double total = volumeCut();
    switch (row_.fade) {
    case SoundFade::None:
        break;
    case SoundFade::Dead:
        total += root.deadfade;
        break;
    case SoundFade::Hell:
        total += root.hellfade;
        break;
    case SoundFade::Credits:
        total += root.creditsfade;
        break;
    }
    return total;
}

void PositionalSound::sounder() {
    if (streamed()) {
        sounderStreamed();
    } else {
        sounderTimeline();
    }
}

void PositionalSound::sounderStreamed() {
    const GameState& root = rootOf(*this);
    engine::Audio& audio = stage().audio();
    const bool titleCopy = row_.source == SoundSource::TitleSpeaker;
    // This returns before the gate and distance tests, so the copy is muted here but not paused,
    // and its position keeps running.
    if (titleCopy && root.currentFrame() <= kTitleFrame) {
        audio.setVolume(channel, 0, 0);
        return;
    }
    double sx = 0;
    double sy = 0;
    const PhysicsBody* body = root.stats.get();
    if (!gateHolds() || body == nullptr || !sourcePoint(sx, sy)) {
        if (nowplaying == 1) {
            pause();
        }
        return;
    }
    const SoundMix mix = mixFor(row_, body->x() - sx, body->y() - sy, fades());
    panner = mix.pan;
    knobX = mix.knobX;
    knobY = std::abs(body->y() - sy);
    knobdiffy = mix.rawVolume;
    // The far test ignores fades and lies well beyond silence: at dy 0 and without fades `gorv`
    // falls silent at 100 * 7 = 700 px but pauses only past 200 * 7 = 1400 px. Distance does not
    // pause the title copy until `gamestarted` is 1.
    const bool far = row_.pause == SoundPause::Far
                         ? mix.farRaw < -100
                         : mix.rawVolume < -1 && (!titleCopy || root.gamestarted == 1);
    if (far) {
        if (nowplaying == 1) {
            pause();
        }
        return;
    }
    // The start comes before the volume call because it replaces `channel`, and the level must go
    // to the new one.
    if (nowplaying == 0) {
        startPlaying();
    }
    knobdiffy = mix.volume;
    const double volume = knobdiffy / 100 / (row_.quirk == SoundQuirk::FifthVolume ? 5 : 1);
    audio.setVolume(channel, volume, panner / 100);
    if (row_.quirk == SoundQuirk::FeedsCrowd) {
        if (engine::Clip* crowd = crowd_.get(rootOf(*this))) {
            crowd->setSoundTransform(volume, panner / 100);
        }
    }
}

void PositionalSound::startPlaying() {
    const double from = row_.quirk == SoundQuirk::NoPausePoint ? 0 : pausePoint;
    channel = stage().audio().play(row_.file, from, true, engine::SoundKind::Stream);
    nowplaying = 1;
}

void PositionalSound::pause() {
    engine::Audio& audio = stage().audio();
    if (row_.quirk != SoundQuirk::NoPausePoint) {
        pausePoint = audio.position(channel);
    }
    audio.stop(channel);
    nowplaying = 0;
}

void PositionalSound::sounderTimeline() {
    const bool clacker = row_.source == SoundSource::FigureMainX;
    engine::Clip* target = target_.get();
    if (!gateHolds()) {
        // `clackerOn_` limits the jumps to changes of the gate, so the child is not sent to its
        // label again in every frame.
        if (clacker && clackerOn_ && target != nullptr) {
            target->gotoAndStop("no");
            nowplaying = 0;
            clackerOn_ = false;
        }
        return;
    }
    if (clacker && !clackerOn_ && target != nullptr) {
        target->gotoAndStop("go");
        nowplaying = 1;
        clackerOn_ = true;
    }
    const GameState& root = rootOf(*this);
    const PhysicsBody* body = root.stats.get();
    double sx = 0;
    double sy = 0;
    if (body == nullptr || !sourcePoint(sx, sy)) {
        return;
    }
    const SoundMix mix = mixFor(row_, body->x() - sx, body->y() - sy, fades());
    panner = mix.pan;
    knobX = mix.knobX;
    knobY = std::abs(body->y() - sy);
    knobdiffy = mix.volume;
    engine::Clip* levelled = target != nullptr ? target : this;
    levelled->setSoundTransform(knobdiffy / 100, panner / 100);
}

std::string PositionalSound::dumpKey(const PositionalSoundRow& row) {
    // The title song's copy is GameRoot's own child; every other member stands in the world.
    return row.source == SoundSource::TitleSpeaker ? std::string(row.instance)
                                                   : std::string("cam.main.") + row.instance;
}

// `volume` is `knobdiffy`, which a distance pause leaves at the unclamped level, so a paused
// member can show a negative number.
void PositionalSound::dumpFields(nlohmann::json& out) const {
    out["volume"] = knobdiffy;
    out["pan"] = panner;
    out["nowplaying"] = nowplaying;
    if (streamed()) {
        out["channel"] = channel;
        out["pausePoint"] = pausePoint;
    }
    static constexpr std::pair<double PositionalSound::*, const char*> kOwnFades[] = {
        {&PositionalSound::pornofade, "pornofade"}, {&PositionalSound::gentryfade, "gentryfade"},
        {&PositionalSound::dromfade, "dromfade"},   {&PositionalSound::pilkfade, "pilkfade"},
        {&PositionalSound::fader, "fader"},
    };
    for (const auto& [field, name] : kOwnFades) {
        if (row_.ownFade == field) {
            out[name] = this->*field;
        }
    }
    if (row_.quirk == SoundQuirk::NeedsSpecialDelay) {
        out["specialDelay"] = specialDelay;
    }
}

} // namespace game
