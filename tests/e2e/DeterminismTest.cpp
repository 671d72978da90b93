// The whole game, run headless twice from the same seed and touches, ends in the same state; and that
// state is the one recorded here. A change that moves the recorded value must say why in its commit.
#include "engine/headless/TouchScript.h"
#include "support/RealGame.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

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

std::string runOnce() {
    support::RealGame g;
    if (!g.launch(7)) {
        return {};
    }
    auto script = engine::headless::TouchScript::parse(kTouches, "determinism");
    EXPECT_TRUE(script.ok());
    g.run(kFrames, &script.value());
    nlohmann::json state = g.dump();
    state.erase("saveFile"); // the folder's name differs from run to run
    std::ostringstream out;
    out << state.dump() << "|audio commands " << g.audio.records.size();
    return out.str();
}

TEST(Determinism, TheSameSeedAndTouchesGiveTheSameGame) {
    const std::string first = runOnce();
    const std::string second = runOnce();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // Recorded from a run of this build; see the comment at the top before changing it.
    EXPECT_EQ(fnv1a(first), 0x3dfb64fa65c8452eULL)
        << "state now hashes to 0x" << std::hex << fnv1a(first) << "\n"
        << first;
}

} // namespace
