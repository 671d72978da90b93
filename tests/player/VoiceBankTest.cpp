#include "VoiceFixture.h"

#include <algorithm>

namespace playertest {
namespace {

using game::kVoiceBanks;
using game::VoiceBankKind;

} // namespace
} // namespace playertest

namespace game {
void PrintTo(const VoiceBankKind& kind, std::ostream* os) {
    *os << kind.instance;
}
} // namespace game

namespace playertest {
namespace {

class VoiceBankRows : public VoiceFixture, public ::testing::WithParamInterface<VoiceBankKind> {};

std::string rowName(const ::testing::TestParamInfo<VoiceBankKind>& info) {
    return std::string(info.param.instance);
}

TEST_P(VoiceBankRows, EachPlayGivesTheNextTakeAndLipSyncsTheMouth) {
    const VoiceBankKind& kind = GetParam();
    game::VoiceBank& bank = voice(kind.instance);
    ASSERT_EQ(bank.currentFrame(), 1);
    ASSERT_FALSE(bank.playing());
    // Two rounds and one more, to see the rotation wrap.
    for (int p = 1; p <= 2 * kind.takes + 1; ++p) {
        const int take = (p - 1) % kind.takes + 1;
        const std::string label = bank.takeLabel(take);
        const std::size_t before = audio.records.size();
        bank.play();
        run(1);
        EXPECT_EQ(bank.currentFrame(), kind.firstFrameOf(take)) << "play " << p;
        EXPECT_EQ(mouth().currentLabel(), label) << "play " << p;
        EXPECT_EQ(bank.currentTake(), take);
        EXPECT_EQ(this->bank().speaking, kind.holdsSpeaking ? 1 : 0);
        run(1);
        EXPECT_EQ(mouth().currentLabel(), label + "x");
        EXPECT_EQ(this->bank().speaking, kind.holdsSpeaking ? 1 : 0);
        run(std::uint64_t(kind.takeFrames - 2));
        EXPECT_EQ(this->bank().speaking, 0) << "cleared on the take's last frame";
        EXPECT_FALSE(bank.playing());
        const int rest = (take == kind.takes && kind.restsAfterLast) ? 1 : kind.lastFrameOf(take);
        EXPECT_EQ(bank.currentFrame(), rest) << "play " << p;
        const auto sounds = plays("voice_", before);
        ASSERT_EQ(sounds.size(), 1u) << "one take per play";
        EXPECT_EQ(sounds[0].file, "voice_" + label + ".mp3");
        run(5); // a stopped bank stays where it is
        EXPECT_EQ(bank.currentFrame(), rest);
    }
}

TEST_P(VoiceBankRows, PlayingOnWhileATakePlaysChangesNothing) {
    const VoiceBankKind& kind = GetParam();
    game::VoiceBank& bank = voice(kind.instance);
    bank.play();
    for (int f = 0; f < kind.takeFrames - 1; ++f) {
        run(1);
        bank.play();
    }
    run(1);
    EXPECT_EQ(bank.currentFrame(), kind.lastFrameOf(1));
    EXPECT_FALSE(bank.playing());
    EXPECT_EQ(plays("voice_").size(), 1u);
}

TEST_P(VoiceBankRows, TheCommittedTimelineHasTheTakesTheClassExpects) {
    const VoiceBankKind& kind = GetParam();
    const engine::Symbol* symbol = symbols().find(kind.symbol);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->frames, kind.frames());
    ASSERT_EQ(symbol->labels.size(), std::size_t(kind.takes));
    ASSERT_EQ(symbol->sounds.size(), std::size_t(kind.takes));
    const engine::Symbol* mouthSymbol = symbols().find(game::PlayerMouth::kSymbol);
    ASSERT_NE(mouthSymbol, nullptr);
    for (int take = 1; take <= kind.takes; ++take) {
        const std::string label = voice(kind.instance).takeLabel(take);
        EXPECT_EQ(symbol->frameOf(label), kind.firstFrameOf(take));
        EXPECT_EQ(symbol->sounds[std::size_t(take - 1)].frame, kind.firstFrameOf(take));
        EXPECT_EQ(symbol->sounds[std::size_t(take - 1)].sync, engine::SoundSync::Event);
        // The take's sound ends before the take does.
        EXPECT_GT(audio.durationMs(symbol->sounds[std::size_t(take - 1)].file), 0);
        EXPECT_LE(audio.durationMs(symbol->sounds[std::size_t(take - 1)].file),
                  (kind.takeFrames - 1) * 1000.0 / 30 + 40);
        ASSERT_TRUE(mouthSymbol->frameOf(label).has_value()) << label;
        EXPECT_EQ(mouthSymbol->frameOf(label + "x"), *mouthSymbol->frameOf(label) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(AllBanks, VoiceBankRows, ::testing::ValuesIn(kVoiceBanks), rowName);

TEST_F(VoiceFixture, TheSoundBankHoldsEveryBankUnderItsName) {
    for (const VoiceBankKind& kind : kVoiceBanks) {
        engine::Clip* c = bank().child(kind.instance);
        ASSERT_NE(c, nullptr) << kind.instance;
        EXPECT_EQ(c->className(), kind.symbol);
        EXPECT_NE(dynamic_cast<game::VoiceBank*>(c), nullptr);
    }
}

// The drop zone's way: play a scream on every frame while nobody speaks. The recorded takes never
// overlap: each starts only after the one before has ended, sound and all.
TEST_F(VoiceFixture, ScreamsAskedForOnEveryFrameNeverOverlapWhileSpeaking) {
    const auto& scream = *game::voiceBankNamed("scream");
    const auto& screamB = *game::voiceBankNamed("screamB");
    int calls = 0;
    for (int f = 0; f < 900; ++f) {
        if (bank().speaking == 0) {
            ++calls;
            voice(f % 3 != 0 ? "scream" : "screamB").play();
        }
        run(1);
    }
    const auto takes = plays("voice_scream");
    ASSERT_GT(takes.size(), 10u);
    EXPECT_GE(calls, int(takes.size()));
    for (std::size_t i = 1; i < takes.size(); ++i) {
        const double endMs = takes[i - 1].frame * 1000.0 / 30 + audio.durationMs(takes[i - 1].file);
        EXPECT_GE(takes[i].frame * 1000.0 / 30, endMs) << takes[i - 1].file << " then " << takes[i].file;
        EXPECT_GE(takes[i].frame - takes[i - 1].frame, std::min(scream.takeFrames, screamB.takeFrames));
    }
}

// Jump and landing voices do not hold `speaking`: asked for while a hit take plays they stay quiet,
// and once the hit take has cleared the flag they sound again, over each other if need be.
TEST_F(VoiceFixture, JumpVoicesWaitForAHitTakeButNotForEachOther) {
    const auto& hit = *game::voiceBankNamed("hitfront");
    voice("hitfront").play();
    std::vector<int> jumpFrames;
    for (int f = 0; f < hit.takeFrames + 20; ++f) {
        run(1);
        if (bank().speaking == 0) {
            voice("jump1").play();
            voice("jumpdown").play();
        }
    }
    const auto hits = plays("voice_hitfront");
    const auto jumps = plays("voice_jump");
    ASSERT_EQ(hits.size(), 1u);
    ASSERT_FALSE(jumps.empty());
    for (const Record& j : jumps) {
        EXPECT_GE(j.frame, hits[0].frame + hit.takeFrames - 1) << j.file << " started while speaking";
    }
    // Both banks started in the same frame: these voices may overlap.
    EXPECT_EQ(plays("voice_jumpa").front().frame, plays("voice_jumpdown").front().frame);
}

} // namespace
} // namespace playertest
