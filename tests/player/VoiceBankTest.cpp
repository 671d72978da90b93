/*
 * Plays the player's voice banks on a small stage, tick by tick, and checks the timeline frame,
 * mouth label, sound record and `speaking` value that result. The tests of single takes call
 * play() on a bank directly, past any rule; the later ones go through playEventVoice and
 * playScream, which may refuse a request. `speaking` links the two halves: some banks hold it for
 * the length of a take, and requests made meanwhile are refused. A request moves the bank only on
 * the next tick, so frame and sound checks come after a run().
 */
#include "CaseName.h"
#include "VoiceFixture.h"

#include <algorithm>

namespace game {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// VoiceBankKind.
void PrintTo(const VoiceBankKind& kind, std::ostream* os) {
    *os << kind.instance;
}
} // namespace game

namespace playertest {
namespace {

using game::kVoiceBanks;
using game::SoundBank;
using game::VoiceBankKind;

class VoiceBankRows : public VoiceFixture, public ::testing::WithParamInterface<VoiceBankKind> {};

std::string rowName(const ::testing::TestParamInfo<VoiceBankKind>& info) {
    return std::string(info.param.instance);
}

// Two rounds and one more: each play is the next take, on its own frames, with its label and twin on
// the mouth, its own sound, and `speaking` held over exactly the take (hit and scream banks) or left
// as it stood (the others; it is preset to 1 to show they do not clear it).
TEST_P(VoiceBankRows, EachPlayGivesTheNextTakeWithItsMouthLabelsAndSpeakingWindow) {
    const VoiceBankKind& kind = GetParam();
    game::VoiceBank& v = voice(kind.instance);
    ASSERT_EQ(v.currentFrame(), 1);
    ASSERT_FALSE(v.playing());
    for (int p = 1; p <= 2 * kind.takeCount() + 1; ++p) {
        // Plays count from 1 and takes from 0: with three takes, plays 1 to 7 use indexes 0, 1, 2,
        // 0, 1, 2, 0.
        const game::VoiceTake& take = kind.takes[std::size_t((p - 1) % kind.takeCount())];
        const std::string label(take.label);
        const int preset = kind.holdsSpeaking ? 0 : 1;
        bank().speaking = preset;
        const std::size_t before = audio.records.size();
        v.play();
        EXPECT_EQ(bank().speaking, preset) << "the request itself raises nothing";
        run(1);
        EXPECT_EQ(v.currentFrame(), take.first) << "play " << p;
        EXPECT_EQ(mouth().currentFrame(), mouth().frameOfLabel(label)) << label;
        run(1);
        EXPECT_EQ(mouth().currentLabel(), label + "x");
        EXPECT_EQ(mouth().currentFrame(), mouth().frameOfLabel(label) + 1);
        // Two ticks are already spent, so a take on frames 2 to 10 needs seven more: f runs from 3
        // to 9 and the last tick reaches 10. The flag is read before each tick, which leaves the
        // last frame to the check below.
        for (int f = take.first + 1; f < take.last; ++f) {
            ASSERT_EQ(bank().speaking, kind.holdsSpeaking ? 1 : preset) << label << " frame " << f;
            run(1);
        }
        EXPECT_EQ(bank().speaking, kind.holdsSpeaking ? 0 : preset) << "on the take's last frame";
        EXPECT_FALSE(v.playing());
        // After the last take of a round, a bank whose wrapFrame is 0 is back on frame 1 within
        // the tick that ends the take; otherwise the bank stands on the take's last frame.
        const bool backToRest = p % kind.takeCount() == 0 && kind.wrapFrame == 0;
        EXPECT_EQ(v.currentFrame(), backToRest ? 1 : take.last) << "play " << p;
        const auto sounds = plays("voice_", before);
        ASSERT_EQ(sounds.size(), 1u) << "one take per play";
        EXPECT_EQ(sounds[0].file, game::voiceFileOf(take.label));
        EXPECT_EQ(sounds[0].frame, audio.frame() - take.frames() + 1)
            << "the sound starts on the take's first frame";
        run(3); // a stopped bank stays where it is
        EXPECT_EQ(v.currentFrame(), backToRest ? 1 : take.last);
    }
}

// play() is called again before every tick up to the take's last frame. None of these calls may
// restart the take or be kept for later: 20 ticks on, the bank has not moved and one sound is on
// record.
TEST_P(VoiceBankRows, APlayDuringATakeIsLostAndNoTakeFollows) {
    const VoiceBankKind& kind = GetParam();
    game::VoiceBank& v = voice(kind.instance);
    v.play();
    run(1);
    const int speakingDuring = bank().speaking;
    for (int f = kind.takes[0].first; f < kind.takes[0].last; ++f) {
        v.play();
        run(1);
    }
    EXPECT_EQ(v.currentFrame(), kind.takes[0].last);
    EXPECT_FALSE(v.playing());
    run(20);
    EXPECT_EQ(v.currentFrame(), kind.takes[0].last);
    EXPECT_EQ(plays("voice_").size(), 1u);
    EXPECT_EQ(speakingDuring, kind.holdsSpeaking ? 1 : 0);
}

TEST_P(VoiceBankRows, TheCommittedTimelineHoldsTheTakesAndTheirRecordingsFit) {
    const VoiceBankKind& kind = GetParam();
    const engine::Symbol* symbol = symbols().find(kind.symbol);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->frames, kind.frames());
    ASSERT_EQ(symbol->sounds.size(), kind.takes.size());
    const engine::Symbol* mouthSymbol = symbols().find(game::PlayerMouth::kSymbol);
    ASSERT_NE(mouthSymbol, nullptr);
    // Frame 1 is the rest frame, so the first take starts on 2 and each later one right after its
    // predecessor.
    int next = 2;
    for (std::size_t i = 0; i < kind.takes.size(); ++i) {
        const game::VoiceTake& take = kind.takes[i];
        EXPECT_EQ(take.first, next) << "takes lie end to end";
        next = take.last + 1;
        EXPECT_EQ(symbol->sounds[i].frame, take.first);
        EXPECT_EQ(symbol->sounds[i].file, game::voiceFileOf(take.label));
        EXPECT_EQ(symbol->sounds[i].sync, engine::SoundSync::Event);
        const double ms = audio.durationMs(symbol->sounds[i].file);
        // At 30 frames per second a 30-frame take lasts 1000 ms, so its sound must be longer than
        // 900 ms and at most 1000 ms: less than three frames short and not past the end.
        EXPECT_GT(ms, (take.frames() - 3) * 1000.0 / 30) << take.label << ": fitted to its take";
        EXPECT_LE(ms, take.frames() * 1000.0 / 30) << take.label;
        const game::PlayerMouth::Segment* segment = game::PlayerMouth::segmentNamed(take.label);
        ASSERT_NE(segment, nullptr) << take.label;
        EXPECT_EQ(mouthSymbol->frameOf(take.label), segment->first);
        EXPECT_EQ(mouthSymbol->frameOf(std::string(take.label) + "x"), segment->first + 1);
        // A scream's mouth segment ends together with its take; for the other banks a 20-frame
        // take needs a segment of at least 24 frames.
        if (take.label.starts_with("scream")) {
            EXPECT_EQ(segment->last - segment->first + 1, take.frames()) << take.label << ": exactly as long";
        } else {
            EXPECT_GE(segment->last - segment->first + 1, take.frames() + 4)
                << take.label << ": outlasts the take";
        }
    }
    EXPECT_EQ(next - 1, kind.takes.back().last);
}

INSTANTIATE_TEST_SUITE_P(AllBanks, VoiceBankRows, ::testing::ValuesIn(kVoiceBanks), rowName);

TEST_F(VoiceFixture, AfterItsThirteenthTakeTheScreamBankRestsAndItsNextPlayIsTakeOne) {
    game::VoiceBank& scream = voice("scream");
    for (int t = 0; t < 13; ++t) {
        scream.play();
        // A play during a take is lost, so 130 ticks have to cover the longest scream take;
        // otherwise fewer than 13 takes would be played.
        run(130);
    }
    EXPECT_EQ(scream.currentFrame(), 1);
    EXPECT_EQ(plays("voice_scream13").size(), 1u);
    scream.play();
    run(1);
    EXPECT_EQ(scream.currentFrame(), 2);
    EXPECT_EQ(mouth().currentLabel(), "scream1");
    EXPECT_EQ(plays("voice_scream14").size(), 0u) << "scream14 belongs to screamB alone";
}

// Who may hear an event voice, as the animation clip asks for it.
struct EventCase {
    SoundBank::EventVoice voice;
    const char* bank;
    int speaking;
    int dead;
    double bodyY;
    bool plays;
};

class EventVoices : public VoiceFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventVoices, AnEventVoicePlaysOnlyWhenItsRuleLetsIt) {
    const EventCase& c = GetParam();
    bank().speaking = c.speaking;
    EXPECT_EQ(bank().playEventVoice(c.voice, c.dead, c.bodyY), c.plays);
    run(1);
    // Frame 2 opens the first take and frame 1 is rest, so a refused request must leave the bank
    // unmoved as well as return false.
    EXPECT_EQ(voice(c.bank).currentFrame(), c.plays ? 2 : 1) << c.bank;
    EXPECT_EQ(plays("voice_").size(), c.plays ? 1u : 0u);
}

using EV = SoundBank::EventVoice;
// Neighbouring rows pin the limits: Jump3 is heard at -1999.5 and refused at exactly -2000, while
// Landing still plays at -2500. HitFront and HitBack play with `dead` at 1, where Jump2, Landing
// and Climb are refused.
INSTANTIATE_TEST_SUITE_P(Rules, EventVoices,
                         ::testing::Values(EventCase{EV::Jump1, "jump1", 0, 0, 100, true},
                                           EventCase{EV::Jump1, "jump1", 1, 0, 100, false},
                                           EventCase{EV::Jump2, "jump2", 0, 1, 100, false},
                                           EventCase{EV::Jump3, "jump3", 0, 0, -1999.5, true},
                                           EventCase{EV::Jump3, "jump3", 0, 0, -2000, false},
                                           EventCase{EV::Landing, "jumpdown", 0, 0, -2500, true},
                                           EventCase{EV::Landing, "jumpdown", 0, 1, 0, false},
                                           EventCase{EV::Landing, "jumpdown", 1, 0, 0, false},
                                           EventCase{EV::Climb, "climb", 0, 0, 0, true},
                                           EventCase{EV::Climb, "climb", 0, 1, 0, false},
                                           EventCase{EV::HitFront, "hitfront", 0, 1, -3000, true},
                                           EventCase{EV::HitFront, "hitfront", 1, 0, 0, false},
                                           EventCase{EV::HitBack, "hitback", 0, 1, 0, true},
                                           EventCase{EV::HitLightning, "hitlightning", 0, 0, 0, true},
                                           EventCase{EV::HitLightning, "hitlightning", 1, 0, 0, false}),
                         [](const ::testing::TestParamInfo<EventCase>& c) {
                             // Test names must be unique and a bank can fill several rows, as
                             // jumpdown does three times, so the inputs become part of the name.
                             return casename::join(c.param.bank, "speaking", c.param.speaking, "dead",
                                                   c.param.dead, "y", c.param.bodyY);
                         });

TEST_F(VoiceFixture, AScreamIsRolledOnlyWhileNobodySpeaksAndNotForAGhost) {
    EXPECT_EQ(bank().playScream(1), "") << "a ghost does not scream";
    bank().speaking = 1;
    EXPECT_EQ(bank().playScream(0), "");
    bank().speaking = 0;
    // The roll: above 30 of 100 the first bank, else the second; replay the same seed to predict it.
    random().reseed(7);
    std::vector<std::string> expected;
    // The same seed gives the same draws, and each pass takes one here for the one playScream
    // makes. A draw of 0.31 becomes 31 and picks the first bank, 0.25 becomes 25 and picks the
    // second. Any further draw from the stage's generator in between would put the two out of
    // step.
    engine::Random twin(7);
    std::vector<std::string> got;
    for (int i = 0; i < 40; ++i) {
        expected.push_back(twin.uniform() * 100 > 30 ? "scream" : "screamB");
        got.emplace_back(bank().playScream(0));
        run(1);
        // The scream just begun holds the flag, which would make the next call return an empty
        // name. Both banks also go back to frame 1, because a play during a take is lost.
        bank().speaking = 0;
        voice("scream").gotoAndStop(1);
        voice("screamB").gotoAndStop(1);
    }
    EXPECT_EQ(got, expected);
    EXPECT_NE(std::count(got.begin(), got.end(), "screamB"), 0);
    EXPECT_NE(std::count(got.begin(), got.end(), "scream"), 0);
}

// The callers' way, recorded: every frame the hit and landing voices are asked for through the rule
// and the drop zone's scream is rolled. While a hit or scream take holds `speaking`, no other voice
// starts: each recorded take of a holding bank has the audio to itself until its take ends.
TEST_F(VoiceFixture, RecordedEventVoicesNeverStartOverAHitOrScreamTake) {
    const EV asks[] = {EV::HitFront, EV::Landing, EV::HitBack, EV::Jump1, EV::HitLightning, EV::Climb};
    // A scream is asked for on every seventh frame and six voices take turns on the rest; 6 and 7
    // share no factor, so the pattern repeats only after 42 frames and the requests keep shifting
    // against the takes.
    for (int f = 0; f < 1500; ++f) {
        if (f % 7 == 0) {
            bank().playScream(0); // (two requests in one frame could both find the flag at 0)
        } else {
            bank().playEventVoice(asks[f % 6], 0, 0);
        }
        run(1);
    }
    struct Take {
        int start;
        int end;
        bool holds;
        std::string file;
    };
    std::vector<Take> takes;
    for (const Record& r : plays("voice_")) {
        // Drops the six characters of the prefix and the four of the extension, ten in all, which
        // leaves the take's label.
        const std::string label = r.file.substr(6, r.file.size() - 10);
        const VoiceBankKind* owner = nullptr;
        int frames = 0;
        for (const VoiceBankKind& k : kVoiceBanks) {
            for (const game::VoiceTake& t : k.takes) {
                if (t.label == label && !owner) {
                    owner = &k;
                    frames = t.frames();
                }
            }
        }
        ASSERT_NE(owner, nullptr) << r.file;
        // Both ends are inclusive: nine frames from 100 end on 108, so a voice on 109 no longer
        // overlaps.
        takes.push_back({r.frame, r.frame + frames - 1, owner->holdsSpeaking, r.file});
    }
    int holding = 0;
    for (std::size_t i = 0; i < takes.size(); ++i) {
        if (!takes[i].holds) {
            continue;
        }
        ++holding;
        for (std::size_t j = 0; j < takes.size(); ++j) {
            if (j != i && takes[j].start > takes[i].start && takes[j].start <= takes[i].end) {
                ADD_FAILURE() << takes[j].file << " on frame " << takes[j].start << " inside "
                              << takes[i].file << " (" << takes[i].start << "-" << takes[i].end << ")";
            }
        }
    }
    // With nothing recorded the loop above would find no overlap and pass, so these counts demand
    // enough holding takes and at least one other voice.
    EXPECT_GT(holding, 20) << "the run must have held the flag many times";
    EXPECT_GT(takes.size(), std::size_t(holding)) << "and let the other voices in between";
}

} // namespace
} // namespace playertest
