// The whole game on the headless backend, started and tapped into play, with helpers that drive the
// player through the real on-screen controls and read the corpse manager's state.
#pragma once

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "death/CorpseBody.h"
#include "death/CorpseManager.h"
#include "death/CorpseSlot.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "game/Game.h"
#include "player/AnimationClip.h"
#include "shell/GameRoot.h"
#include "world/World.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace deathtest {

namespace fs = std::filesystem;

class Town {
public:
    /// The tick at which the tap-to-start button takes touches, and the root's play frame.
    static constexpr std::uint64_t kTapTick = 352;
    static constexpr int kPlayFrame = 30;

    explicit Town(std::uint64_t seed = 7)
        : save_(fs::temp_directory_path() / ("trendle-death-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(reinterpret_cast<std::uintptr_t>(this)))),
          audio_(fs::path(TRENDLE_ASSETS_DIR) / "sounds") {
        fs::remove_all(save_);
        fs::create_directories(save_);
        platform_.setPreferencePath(save_);
        std::vector<engine::LoadError> errors;
        game_ = game::Game::load(TRENDLE_ASSETS_DIR, audio_, platform_, log_, errors);
        if (!game_ || !errors.empty() || !game_->start(seed)) {
            ADD_FAILURE() << "the game did not load";
            game_.reset();
            return;
        }
        while (stage().tickCount() + 1 < kTapTick) {
            tick();
        }
        tap("(loadgraphic_1118).butt");
        while (root().currentFrame() != kPlayFrame && stage().tickCount() < kTapTick + 200) {
            tick();
        }
        tick(30);
    }
    ~Town() { fs::remove_all(save_); }

    bool ok() const { return game_ != nullptr && root().currentFrame() == kPlayFrame; }
    engine::Stage& stage() const { return game_->stage(); }
    game::Game& game() const { return *game_; }
    game::GameRoot& root() const { return game_->root(); }
    game::PhysicsBody& body() const { return *root().stats; }
    game::AnimationState& guts() const { return *root().guts; }
    game::CorpseManager& corpses() const {
        return *dynamic_cast<game::CorpseManager*>(root().deadbodies.get());
    }
    game::Camera& camera() const { return *dynamic_cast<game::Camera*>(root().child("cam")); }
    game::World& world() const { return *dynamic_cast<game::World*>(root().find("cam.main")); }
    const fs::path& saveDir() const { return save_; }
    std::string log() const { return log_.str(); }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            audio_.advance(1000.0 / stage().frameRate());
            stage().tick();
        }
    }

    engine::Point centreOf(const std::string& path) const {
        const engine::Clip* c = root().find(path);
        EXPECT_NE(c, nullptr) << path;
        if (c == nullptr) {
            return {};
        }
        const engine::Rect r = c->stageBounds();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void press(int finger, const std::string& path) { stage().touchBegin(finger, centreOf(path)); }
    void release(int finger, const std::string& path) { stage().touchEnd(finger, centreOf(path)); }
    void tap(const std::string& path) {
        press(0, path);
        release(0, path);
    }

    /// Holds the pad's left (-1), right (+1) or nothing (0), lifting whatever was held.
    void hold(int direction) {
        if (held_ == direction) {
            return;
        }
        if (held_ != 0) {
            release(1, held_ < 0 ? "control.buttLeft" : "control.buttRight");
        }
        held_ = direction;
        if (direction != 0) {
            press(1, direction < 0 ? "control.buttLeft" : "control.buttRight");
        }
    }
    void jump() {
        press(2, "Faction.buttJump");
        tick();
        release(2, "Faction.buttJump");
    }

    /// Puts the player, alive and idle, just above (x, y) facing right (+1) or left (-1), and lets him
    /// land there.
    void standAt(double x, double y, int facing) {
        hold(0);
        game::AnimationState& g = guts();
        game::PhysicsBody& b = body();
        if (g.dead == 1) {
            b.gotoAndStop("alive");
        }
        // As if he had climbed there: the upper floors and the main street live, the tutorial not.
        game::World& w = world();
        w.tutOn = 0;
        w.mainOn = 1;
        w.upfloorsOn = 1;
        b.setX(x);
        b.setY(y - 4);
        b.gravity = 2;
        b.slowmo = 1;
        camera().slowmo = 1;
        b.DONTMOOF = 0;
        b.DONTMOOFLEFT = 0;
        b.DONTMOOFRIGHT = 0;
        g.freefalling = 0;
        g.cinematic = 0;
        root().facing->gotoAndStop(facing < 0 ? 1 : 2);
        root().facing->setVisible(true);
        if (engine::Clip* gravity = b.gravityClip()) {
            gravity->gotoAndPlay("comingdown");
        }
        g.gotoAndPlay("idle");
        tick(20);
    }

    /// The manager's zone or area `name`.
    engine::Clip& area(const std::string& name) const { return *corpses().child(name); }

    /// A free-falling, living player at (x, y) (his feet), facing right (+1) or left (-1), in the rotation
    /// frame of fall angle `angle`.
    void freeFallAt(double x, double y, int facing, int angle) {
        game::AnimationState& g = guts();
        if (g.dead == 1) {
            body().gotoAndStop("alive");
        }
        root().facing->gotoAndStop(facing < 0 ? 1 : 2);
        root().facing->setVisible(true);
        g.gotoAndStop(angle == 2 ? game::AnimationClip::kAngle2First : game::AnimationClip::kSpinFirst + 1);
        g.freefalling = 1;
        body().setX(x);
        body().setY(y);
    }

    /// The slot whose corpse lies on its rest `rest` (or nullptr).
    game::CorpseSlot* slotResting(int rest) const {
        for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
            game::CorpseSlot* s = corpses().slot(n);
            if (s && s->body() && !s->body()->playing() &&
                s->body()->currentFrame() == game::CorpseBody::restFrame(rest)) {
                return s;
            }
        }
        return nullptr;
    }

    /// Ticks until no corpse plays (at most `limit` ticks); returns the ticks run.
    int settle(int limit = 900) {
        int t = 0;
        for (; t < limit && anyCorpseMoving(); ++t) {
            tick();
        }
        return t;
    }
    bool anyCorpseMoving() const {
        for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
            if (const game::CorpseSlot* s = corpses().slot(n); s && s->body() && s->body()->playing()) {
                return true;
            }
        }
        return false;
    }

private:
    fs::path save_;
    engine::headless::HeadlessPlatform platform_;
    engine::headless::HeadlessAudio audio_;
    std::ostringstream log_;
    std::unique_ptr<game::Game> game_;
    int held_ = 0;
};

} // namespace deathtest
