// The real game on the headless backend, with the committed assets and a save folder of its own.
#pragma once

#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "game/Game.h"
#include "shell/GameRoot.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace gametest {

/// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("trendle-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class GameFixture : public ::testing::Test {
protected:
    GameFixture() : audio(std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds") {
        platform.setPreferencePath(save.path());
    }

    /// Loads the assets and starts GameRoot on frame 1.
    void launch() {
        std::vector<engine::LoadError> errors;
        game = game::Game::load(TRENDLE_ASSETS_DIR, audio, platform, log, errors);
        for (const auto& e : errors) {
            ADD_FAILURE() << e.describe();
        }
        ASSERT_NE(game, nullptr);
        beforeStart(game->symbols());
        ASSERT_TRUE(game->start(1));
    }

    /// Called between loading the assets and starting GameRoot: a fixture may replace timelines here.
    virtual void beforeStart(engine::SymbolLibrary&) {}

    /// Runs `n` ticks (with the touches of `script`, if any).
    void run(std::uint64_t n, const engine::headless::TouchScript* script = nullptr) {
        engine::headless::runFrames(game->stage(), audio, n, script);
    }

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

    /// Touches the clip at `path` (begin and end on its centre), between ticks.
    void tap(const std::string& path) {
        auto script = engine::headless::TouchScript::parse(
            std::to_string(stage().tickCount() + 1) + " tap " + path + "\n", "tap");
        ASSERT_TRUE(script.ok());
        script.value().dispatch(stage().tickCount() + 1, stage());
    }

    /// From launch to play: the loader's caching, the title, a tap, the fade, frame 30.
    void launchToPlay() {
        launch();
        ASSERT_TRUE(runUntil([&] { return buttonArmed(); }));
        tap("(loadgraphic_1118).butt");
        ASSERT_TRUE(runUntil([&] { return root().currentFrame() == 30; }));
    }

    bool buttonArmed() {
        const engine::Clip* butt = root().find("(loadgraphic_1118).butt");
        return butt && butt->hasTouchHandlers();
    }

    engine::Stage& stage() { return game->stage(); }
    game::GameRoot& root() { return game->root(); }

    TempFolder save;
    engine::headless::HeadlessPlatform platform;
    engine::headless::HeadlessAudio audio;
    std::ostringstream log;
    std::unique_ptr<game::Game> game;
};

} // namespace gametest
