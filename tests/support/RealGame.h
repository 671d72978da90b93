// The real game on the headless backend: the committed assets (or another assets folder), a save folder
// of its own removed afterwards, started with a seed, ticked, tapped into play and touched by instance
// path, its clips found by path and its state dump read.
//
//   support::RealGame g;                 // or a fixture deriving from support::GameTest
//   ASSERT_TRUE(g.launch(7));            // load the assets and start GameRoot
//   ASSERT_TRUE(g.tapIntoPlay());        // the loader, the title, a tap on its button, the fade, play
//   g.hold(+1); g.tick(30); g.jump();    // the pad and the jump button, by touch
//   g.at<game::World>("cam.main").mainOn // any clip by instance path
//   g.dump()["tick"]                     // the state dump the headless run prints
//
// `game` is the loaded game (a std::unique_ptr: `game->stage()`, `game.reset()` ends it); `game()` is
// the same object as a reference.
//
// With TRENDLE_TOUCH_LOG=DIR set, every touch the test makes through press/move/release/tap (and so
// through hold, jump and tapIntoPlay) is also written to DIR/<suite>.<test>.txt as a touch script,
// headed by the seed, so that a scenario driven by touches alone can be played again in a real window
// (`tools/replay_window.sh`). A test that also sets state by hand replays only up to that point.
#pragma once

#include "body/AnimationState.h"
#include "body/ButtonCluster.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "body/TouchPad.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "game/Game.h"
#include "game/StateDump.h"
#include "player/AnimationClip.h"
#include "player/SoundBank.h"
#include "shell/GameRoot.h"
#include "support/AudioRecords.h"
#include "support/TempFolder.h"
#include "world/World.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace support {

/// The loaded game: a std::unique_ptr that can also be called for a reference, `game()`.
class GameHandle : public std::unique_ptr<game::Game> {
public:
    using std::unique_ptr<game::Game>::unique_ptr;
    GameHandle& operator=(std::unique_ptr<game::Game> g) {
        std::unique_ptr<game::Game>::operator=(std::move(g));
        return *this;
    }
    game::Game& operator()() const { return **this; }
};

class RealGame {
public:
    /// The tap-to-start button (armed from tick 351) and the root's frame of play.
    static constexpr const char* kStartButton = "(loadgraphic_1118).butt";
    static constexpr int kPlayFrame = 30;

    RealGame() : audio(std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds") {
        platform.setPreferencePath(save.path());
    }
    virtual ~RealGame() = default;
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    // ---- Start-up ----

    /// Loads the assets of `folder` (timelines/, art/, sounds/); every load error fails the test.
    bool load(const std::filesystem::path& folder = TRENDLE_ASSETS_DIR) {
        std::vector<engine::LoadError> errors;
        game = game::Game::load(folder, audio, platform, log, errors);
        for (const auto& e : errors) {
            ADD_FAILURE() << e.describe();
        }
        if (!game) {
            ADD_FAILURE() << "the game did not load from " << folder;
        }
        return game != nullptr;
    }

    /// Loads the committed assets, lets beforeStart() change them, and starts GameRoot on frame 1.
    bool launch(std::uint64_t seed = 1) {
        if (!load()) {
            return false;
        }
        beforeStart(game->symbols());
        openTouchLog(seed);
        if (!game->start(seed)) {
            ADD_FAILURE() << "the root did not start";
            return false;
        }
        return true;
    }

    /// Called between loading the assets and starting GameRoot: a test may replace timelines here.
    virtual void beforeStart(engine::SymbolLibrary&) {}

    /// From the loader to play: waits for the tap-to-start button, taps it, waits for the play frame.
    bool tapIntoPlay() {
        if (!runUntil([&] { return buttonArmed(); })) {
            ADD_FAILURE() << "the tap-to-start button never took touches";
            return false;
        }
        tap(kStartButton);
        if (!runUntil([&] { return root().currentFrame() == kPlayFrame; })) {
            ADD_FAILURE() << "the root never reached its play frame";
            return false;
        }
        return true;
    }

    bool buttonArmed() {
        const engine::Clip* butt = root().find(kStartButton);
        return butt && butt->hasTouchHandlers();
    }

    // ---- Ticks ----

    /// Runs `n` ticks (with the touches of `script`, if any), the audio moving on before each.
    void run(std::uint64_t n, const engine::headless::TouchScript* script = nullptr) {
        engine::headless::runFrames(game->stage(), audio, n, script);
    }
    void tick(int n = 1) { run(static_cast<std::uint64_t>(n)); }

    /// Runs ticks until `done` holds, at most `limit`; returns whether it held.
    template <class F> bool runUntil(F done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            run(1);
        }
        return done();
    }

    // ---- Clips ----

    engine::Stage& stage() const { return game->stage(); }
    game::GameRoot& root() const { return game->root(); }

    /// The clip at instance path `path` from the root as a T, or nullptr.
    template <class T = engine::Clip> T* find(const std::string& path) const {
        return dynamic_cast<T*>(root().find(path));
    }
    /// The clip at instance path `path` from the root as a T; a missing one fails the test and throws.
    template <class T = engine::Clip> T& at(const std::string& path) const {
        if (T* c = find<T>(path)) {
            return *c;
        }
        ADD_FAILURE() << (root().find(path) ? "not the expected class at " : "no clip at ") << path;
        throw std::runtime_error("no clip at " + path);
    }

    game::PhysicsBody& body() const { return *root().stats; }
    game::AnimationState& guts() const { return *root().guts; }
    game::AnimationClip& anim() const { return static_cast<game::AnimationClip&>(*root().guts.get()); }
    game::Camera& camera() const { return at<game::Camera>("cam"); }
    game::World& world() const { return at<game::World>("cam.main"); }
    game::TouchPad& pad() const { return at<game::TouchPad>("control"); }
    game::ButtonCluster& buttons() const { return at<game::ButtonCluster>("Faction"); }
    game::SoundBank& bank() const { return at<game::SoundBank>("soundbank"); }

    /// The state dump, as the headless run prints it.
    nlohmann::json dump() const { return game::dumpState(*game); }
    /// What the game reported on its log.
    std::string logText() const { return log.str(); }

    // ---- Touches ----

    /// The stage point at the centre of the clip at `path`; none (and a failure) for a missing clip or
    /// one with an empty box.
    std::optional<engine::Point> centreOf(const std::string& path) const {
        const engine::Clip* c = root().find(path);
        const engine::Rect r = c ? c->stageBounds() : engine::Rect{};
        if (c == nullptr || r.empty) {
            ADD_FAILURE() << "nothing to touch at " << path;
            return std::nullopt;
        }
        return engine::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void press(int finger, const std::string& path) {
        if (auto p = centreOf(path)) {
            logTouch("down " + std::to_string(finger) + " " + path);
            stage().touchBegin(finger, *p);
        }
    }
    void move(int finger, const std::string& path) {
        if (auto p = centreOf(path)) {
            logTouch("move " + std::to_string(finger) + " " + path);
            stage().touchMove(finger, *p);
        }
    }
    void release(int finger, const std::string& path) {
        if (auto p = centreOf(path)) {
            logTouch("up " + std::to_string(finger) + " " + path);
            stage().touchEnd(finger, *p);
        }
    }
    /// A comment line in the touch log (when one is written), before the next tick's touches: what the
    /// test saw happen, for a replay to find its ticks.
    void note(const std::string& text) {
        if (touchLog_.is_open()) {
            touchLog_ << "# " << game->stage().tickCount() + 1 << " " << text << "\n";
        }
    }
    /// Finger 0 down and up on the clip's centre, between ticks.
    void tap(const std::string& path) {
        if (auto p = centreOf(path)) {
            logTouch("tap " + path);
            stage().touchBegin(0, *p);
            stage().touchEnd(0, *p);
        }
    }

    // ---- The player, through the on-screen controls ----

    /// Holds the pad's left (-1), right (+1) or nothing (0) with finger 1, lifting whatever was held.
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
    /// Presses the jump button with finger 2 for one tick.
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

    // ---- Sound ----

    /// The files started since record `from` of the audio recording, in order.
    std::vector<std::string> filesPlayedSince(std::size_t from) const {
        return support::filesPlayedSince(audio, from);
    }

    TempFolder save;
    engine::headless::HeadlessPlatform platform;
    engine::headless::HeadlessAudio audio;
    std::ostringstream log;
    GameHandle game;

private:
    void openTouchLog(std::uint64_t seed) {
        const char* dir = std::getenv("TRENDLE_TOUCH_LOG");
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (dir == nullptr || *dir == '\0' || test == nullptr) {
            return;
        }
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        std::filesystem::create_directories(dir);
        touchLog_.open(std::filesystem::path(dir) / (name + ".txt"));
        touchLog_ << "# " << name << ", played with --seed " << seed << "\n";
    }
    /// A touch happens between ticks, so it is dispatched before the next one.
    void logTouch(const std::string& event) {
        if (touchLog_.is_open()) {
            touchLog_ << game->stage().tickCount() + 1 << " " << event << "\n";
        }
    }

    int held_ = 0;
    std::ofstream touchLog_;
};

/// A test on the real game: launch() or launch() + tapIntoPlay() in the test or its SetUp().
class GameTest : public ::testing::Test, public RealGame {};

} // namespace support
