// A touch script plays the same run in the window as headless. The window's loop runs its ticks by the
// wall clock (one a pass, or several after a slow one, whatever the machine's load), its sounds are
// opened and decoded on other threads and mixed by a device's clock; the headless runner steps the same
// ticks with the recorder. Everything that decides the game (a line's end, the speaking flags) follows
// the game's clock in both, so the state after the script is the same. The script is the start of the
// whole run: the title's tap, the beer can and its line, the scaffold to the polaroid and its line, each
// line's end letting the player go on. The window is SDL's real backend; with no display it draws with
// SDL's dummy video and software renderer, which is the same loop, the same sound and the same clock.
#ifdef TRENDLE_HAVE_SDL
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlRenderer.h"
#include "game/Game.h"
#include "game/StateDump.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kTouches = R"(
352 tap (loadgraphic_1118).butt
407 down 1 control.buttRight
427 up 1 control.buttRight
474 tap Faction.stance00
661 down 1 control.buttRight
906 up 1 control.buttRight
933 down 2 Faction.buttJump
934 up 2 Faction.buttJump
949 tap control.buttUp
985 tap control.buttLeft
1015 down 2 Faction.buttJump
1016 up 2 Faction.buttJump
1031 tap control.buttUp
1067 tap control.buttRight
1097 down 2 Faction.buttJump
1098 up 2 Faction.buttJump
1113 tap control.buttUp
1149 down 1 control.buttLeft
1234 up 1 control.buttLeft
1256 tap Faction.stance00
1808 down 1 control.buttLeft
1808 up 1 control.buttLeft
1814 down 2 Faction.buttJump
1815 up 2 Faction.buttJump
1830 tap control.buttUp
)";
constexpr std::uint64_t kTicks = 1900;

/// The run as the state before each tick (hashed) and the state at its end.
struct Replay {
    std::vector<std::uint64_t> before;      // FNV-1a of the dump before tick 1, 2, ...
    std::vector<std::uint64_t> rateChanges; // the ticks after which the stage's frame rate is another
    nlohmann::json end;
};

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : text) {
        h = (h ^ c) * 1099511628211ULL;
    }
    return h;
}
constexpr std::uint64_t kSeed = 7;

/// The dump without what names the run's own save folder.
nlohmann::json comparable(nlohmann::json dump) {
    dump.erase("saveFile");
    return dump;
}

Replay headless(const engine::headless::TouchScript& script) {
    support::TempFolder save;
    engine::headless::HeadlessPlatform platform;
    platform.setScreenSize(320, 180);
    platform.setPreferencePath(save.path());
    engine::headless::HeadlessAudio audio(std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds");
    std::ostringstream log;
    std::vector<engine::LoadError> errors;
    auto game = game::Game::load(TRENDLE_ASSETS_DIR, audio, platform, log, errors);
    EXPECT_TRUE(game && game->start(kSeed)) << log.str();
    Replay run;
    for (std::uint64_t tick = 1; game && tick <= kTicks; ++tick) {
        run.before.push_back(fnv1a(comparable(game::dumpState(*game)).dump()));
        const int rate = game->stage().frameRate();
        engine::headless::runFrames(game->stage(), audio, 1, &script);
        if (game->stage().frameRate() != rate) {
            run.rateChanges.push_back(tick);
        }
    }
    if (game) {
        run.end = comparable(game::dumpState(*game));
    }
    return run;
}

Replay windowed(const engine::headless::TouchScript& script, const std::vector<std::uint64_t>& rateChanges,
                std::string& skip) {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if ((display == nullptr || *display == '\0') || (driver != nullptr && std::string(driver) == "dummy")) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    support::TempFolder save;
    std::ostringstream log;
    engine::sdl::WindowOptions options;
    options.width = 320; // what the window shows does not decide the game; a small one draws fast
    options.height = 180;
    auto app =
        engine::sdl::SdlApp::create(options, std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds", log);
    if (!app) {
        skip = "no window: " + log.str();
        return {};
    }
    app->platform().setPreferencePath(save.path());
    std::vector<engine::LoadError> errors;
    auto game = game::Game::load(TRENDLE_ASSETS_DIR, app->audio(), app->platform(), log, errors);
    EXPECT_TRUE(game && game->start(kSeed)) << log.str();
    if (!game) {
        return {};
    }
    Replay seen;
    engine::sdl::RunOptions loop;
    loop.maxFrames = kTicks;
    engine::Stage& stage = game->stage();
    loop.beforeTick = [&](std::uint64_t tick) {
        seen.before.push_back(fnv1a(comparable(game::dumpState(*game)).dump()));
        script.dispatch(tick, stage);
        // A loaded machine, played on purpose where it matters most: the tick before each change of the
        // frame rate runs late, so the next pass catches up with several ticks, the change among them.
        if (std::find(rateChanges.begin(), rateChanges.end(), tick + 1) != rateChanges.end()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
        }
    };
    EXPECT_EQ(app->run(stage, loop), 0) << log.str();
    EXPECT_EQ(stage.tickCount(), kTicks);
    seen.end = comparable(game::dumpState(*game));
    return seen;
}

TEST(WindowReplay, AScriptPlaysTheSameRunInTheWindowAsHeadless) {
    auto script = engine::headless::TouchScript::parse(kTouches, "window replay");
    ASSERT_TRUE(script.ok());
    const Replay expected = headless(script.value());
    std::string skip;
    ASSERT_FALSE(expected.rateChanges.empty())
        << "the run changes its frame rate (the title's 60, play's 30)";
    const Replay seen = windowed(script.value(), expected.rateChanges, skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    ASSERT_EQ(expected.before.size(), kTicks);
    ASSERT_EQ(seen.before.size(), kTicks);
    // The run got somewhere that the lines' ends decide: past the beer can and the polaroid.
    EXPECT_EQ(expected.end["fields"]["donepolaroid"], 1) << expected.end.dump(1).substr(0, 2000);
    // Tick by tick: a line heard ending a tick late shows here even where the run catches up later.
    for (std::size_t i = 0; i < kTicks; ++i) {
        if (expected.before[i] != seen.before[i]) {
            ADD_FAILURE() << "the window's state differs before tick " << i + 1;
            break;
        }
    }
    EXPECT_EQ(nlohmann::json::diff(expected.end, seen.end), nlohmann::json::array());
}

// Text drawn at its size on screen, but a zoom never renders a text bigger than a frame can afford (a long
// text zoomed to 400 pixels made a texture of tens of MB in one draw of a third of a second), and zooming
// reuses a few sizes rather than making a texture a frame.
TEST(WindowText, TextIsRenderedAtItsSizeOnScreenUpToACapInFewSizes) {
    using engine::sdl::SdlRenderer;
    EXPECT_EQ(SdlRenderer::textPixels(0.2), 1);
    EXPECT_EQ(SdlRenderer::textPixels(19.0), 19);
    EXPECT_EQ(SdlRenderer::textPixels(48.0), 48);
    EXPECT_EQ(SdlRenderer::textPixels(400.0), SdlRenderer::kMostTextPixels);
    EXPECT_EQ(SdlRenderer::textPixels(1e9), SdlRenderer::kMostTextPixels);
    std::vector<int> sizes;
    for (double size = 48.5; size < 400.0; size += 0.5) {
        const int pixels = SdlRenderer::textPixels(size);
        EXPECT_GE(pixels, std::min(size, double(SdlRenderer::kMostTextPixels))) << size << " is drawn sharp";
        if (sizes.empty() || sizes.back() != pixels) {
            sizes.push_back(pixels);
        }
    }
    EXPECT_LE(sizes.size(), 7u) << "a zoom from 48 to 400 pixels renders a handful of sizes";
}

} // namespace
#endif
