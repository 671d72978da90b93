// The game loaded headless, its save in a temporary folder of its own, tapped to start and run on until
// the root stands on frame 30 (play has begun): what the benchmarks of a tick in play start from. Its
// sound is the headless recorder, or with Sound::Mixed the window's own loading, decoding and mixing
// (bench/MixerPump.h), so that what a window pays for its sound shows in the ticks.
#pragma once

#include "MixerPump.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "game/Game.h"
#include "shell/GameRoot.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

enum class Sound { Recorded, Mixed };

class InPlay {
public:
    /// Loads and starts the game with its save in the temporary folder `saveName` and plays the tap to
    /// start; on failure it tells `state` why (SkipWithError) and ok() is false.
    InPlay(benchmark::State& state, const std::string& saveName, Sound with = Sound::Recorded)
        : audio_(std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds") {
        if (with == Sound::Mixed) {
            mixed_ = std::make_unique<PumpedMixerAudio>(std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds");
        }
        const auto save = std::filesystem::temp_directory_path() / saveName;
        std::filesystem::create_directories(save);
        platform_.setPreferencePath(save);
        std::vector<engine::LoadError> errors;
        game_ = game::Game::load(TRENDLE_ASSETS_DIR, sound(), platform_, log_, errors);
        if (!game_ || !game_->start(1)) {
            state.SkipWithError("the game does not load");
            game_.reset();
            return;
        }
        auto tap = engine::headless::TouchScript::parse("352 tap (loadgraphic_1118).butt\n", "bench");
        engine::headless::runFrames(game_->stage(), sound(), 400, &tap.value());
        if (game_->root().currentFrame() != 30 || game_->root().stats.get() == nullptr) {
            state.SkipWithError("the game did not reach play");
            game_.reset();
        }
    }

    bool ok() const { return game_ != nullptr; }
    game::Game& game() { return *game_; }
    game::GameRoot& root() { return game_->root(); }
    engine::Stage& stage() { return game_->stage(); }
    /// The recorder (which records nothing with Sound::Mixed).
    engine::headless::HeadlessAudio& audio() { return audio_; }
    /// The sound the game plays through.
    engine::Audio& sound() { return mixed_ ? static_cast<engine::Audio&>(*mixed_) : audio_; }
    /// Runs `ticks` ticks as the window's loop does (the sounds move on a frame's time).
    void run(std::uint64_t ticks) { engine::headless::runFrames(game_->stage(), sound(), ticks, nullptr); }
    /// One tick as the window's loop runs it: the sound a frame on, then the stage.
    void tick() { engine::headless::runFrames(game_->stage(), sound(), 1, nullptr); }

private:
    std::unique_ptr<PumpedMixerAudio> mixed_; // made first, gone last
    engine::headless::HeadlessPlatform platform_;
    engine::headless::HeadlessAudio audio_;
    std::ostringstream log_;
    std::unique_ptr<game::Game> game_;
};

} // namespace bench
