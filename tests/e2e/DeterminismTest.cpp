// The whole game, run headless twice from the same seed and touches, ends in the same state; and that
// state is the one recorded here. A change that moves the recorded value must say why in its commit.
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
#include "game/Game.h"
#include "game/StateDump.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Tap to start, run right along the tutorial street, jump, turn, run left, stand.
constexpr const char* kTouches = R"(
352 tap (loadgraphic_1118).butt
380 down 1 control.buttRight
470 down 2 Faction.buttJump
476 up 2 Faction.buttJump
560 up 1 control.buttRight
600 down 1 control.buttLeft
660 up 1 control.buttLeft
)";
constexpr std::uint64_t kFrames = 760;

/// The FNV-1a hash of a text.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) {
        h = (h ^ c) * 1099511628211ULL;
    }
    return h;
}

std::string runOnce(const fs::path& save) {
    fs::remove_all(save);
    fs::create_directories(save);
    engine::headless::HeadlessPlatform platform;
    platform.setPreferencePath(save);
    engine::headless::HeadlessAudio audio(fs::path(TRENDLE_ASSETS_DIR) / "sounds");
    std::ostringstream log;
    std::vector<engine::LoadError> errors;
    auto game = game::Game::load(TRENDLE_ASSETS_DIR, audio, platform, log, errors);
    EXPECT_TRUE(errors.empty());
    if (!game || !game->start(7)) {
        return {};
    }
    auto script = engine::headless::TouchScript::parse(kTouches, "determinism");
    EXPECT_TRUE(script.ok());
    engine::headless::runFrames(game->stage(), audio, kFrames, &script.value());
    nlohmann::json state = game::dumpState(*game);
    state.erase("saveFile"); // the folder's name differs from run to run
    std::ostringstream out;
    out << state.dump() << "|audio commands " << audio.records.size();
    fs::remove_all(save);
    return out.str();
}

TEST(Determinism, TheSameSeedAndTouchesGiveTheSameGame) {
    const fs::path base = fs::temp_directory_path() / ("trendle-determinism-" + std::to_string(::getpid()));
    const std::string first = runOnce(base / "a");
    const std::string second = runOnce(base / "b");
    fs::remove_all(base);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // Recorded from a run of this build; see the comment at the top before changing it.
    EXPECT_EQ(fnv1a(first), 0x6a6ec6dc3c432668ULL)
        << "state now hashes to 0x" << std::hex << fnv1a(first) << "\n"
        << first;
}

} // namespace
