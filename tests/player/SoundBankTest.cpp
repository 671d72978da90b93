/*
 * Drives the player's sound bank through its own calls and reads the outcome from the fake audio's
 * record of commands, by file name, channel, volume and pan. Most checks follow one pattern: ask
 * for a sound, run a tick so that the child clip's script plays it, then look at what was
 * recorded. The record keeps growing during a test, so later checks either expect a larger total
 * or look from a remembered position on. The bank's own timeline matters as well, since impact
 * panning is checked from a set frame and the bank stops at its end.
 */
#include "CaseName.h"
#include "VoiceFixture.h"

namespace playertest {
namespace {

using game::SoundBank;

// `step` and `landing` are the middle parts of the file names: "metal" stands for step_metal1.mp3,
// step_metal2.mp3 and landing_metal.mp3.
struct FloorCase {
    int footsound;
    const char* step;    ///< nullptr: nothing plays
    const char* landing; ///< nullptr: nothing plays
};

class FloorKinds : public VoiceFixture, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(FloorKinds, TheFloorKindPicksOneStepAndOneLandingOrNone) {
    const FloorCase& c = GetParam();
    bank().playStep(c.footsound);
    run(1);
    auto steps = plays("step_");
    if (c.step) {
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].file, std::string("step_") + c.step + "1.mp3");
    } else {
        EXPECT_TRUE(steps.empty());
    }
    // The next step of the same kind is the clip's other footstep.
    bank().playStep(c.footsound);
    run(1);
    // The list holds every step since the start of the test, so the second one is found at index
    // 1.
    steps = plays("step_");
    if (c.step) {
        ASSERT_EQ(steps.size(), 2u);
        EXPECT_EQ(steps[1].file, std::string("step_") + c.step + "2.mp3");
    }
    bank().playLanding(c.footsound);
    run(1);
    const auto landings = plays("landing_");
    if (c.landing) {
        ASSERT_EQ(landings.size(), 1u);
        EXPECT_EQ(landings[0].file, std::string("landing_") + c.landing + ".mp3");
    } else {
        EXPECT_TRUE(landings.empty());
    }
}

// Kinds 1 to 4 have sounds; 0, 5 and -1 lie just outside that range on both sides and must stay
// silent.
INSTANTIATE_TEST_SUITE_P(Kinds, FloorKinds,
                         ::testing::Values(FloorCase{1, "plain", "plain"}, FloorCase{2, "metal", "metal"},
                                           FloorCase{3, "marble", "marble"},
                                           FloorCase{4, "marbleb", "marbleb"}, FloorCase{0, nullptr, nullptr},
                                           FloorCase{5, nullptr, nullptr}, FloorCase{-1, nullptr, nullptr}),
                         [](const ::testing::TestParamInfo<FloorCase>& c) {
                             return casename::join("footsound", c.param.footsound, c.param.step);
                         });

TEST_F(VoiceFixture, OnePlayGivesOneSoundAndTheClipComesToRest) {
    for (const char* name : {"footsteps", "landing", "grab", "ipad"}) {
        const std::size_t before = audio.records.size();
        ASSERT_TRUE(bank().playChild(name)) << name;
        run(4);
        std::size_t sounds = 0;
        for (std::size_t i = before; i < audio.records.size(); ++i) {
            // Adds 1 for a Play command and 0 for the others, so stops or volume changes in the
            // record do not count as sounds.
            sounds += audio.records[i].command == Command::Play;
        }
        EXPECT_EQ(sounds, 1u) << name;
        EXPECT_FALSE(bank().child(name)->playing()) << name;
    }
    EXPECT_FALSE(bank().playChild("nosuchchild"));
}

TEST_F(VoiceFixture, FromFrame26TheImpactClipsSoundFromTheirSideOfTheScreen) {
    // The bank starts on frame 1, so one tick fewer than the frame's number brings it there.
    run(SoundBank::kPanFrame - 1);
    ASSERT_EQ(bank().currentFrame(), SoundBank::kPanFrame);
    for (int zone = 1; zone <= 5; ++zone) {
        const std::size_t before = audio.records.size();
        bank().stepImpact(zone);
        run(1);
        const auto hits = plays("splat", before);
        ASSERT_EQ(hits.size(), 1u) << "zone " << zone;
        // Zones count from 1 and the table from 0: zone 3 reads entry 2.
        const auto& pan = SoundBank::kImpactPans[std::size_t(zone - 1)];
        EXPECT_DOUBLE_EQ(audio.volume(hits[0].channel), pan.volume) << "zone " << zone;
        EXPECT_DOUBLE_EQ(audio.pan(hits[0].channel), pan.pan) << "zone " << zone;
    }
    // Each step of one clip sounds its next impact sound, round and round.
    std::vector<std::string> files;
    // The loop over the zones has already stepped this clip once, so the list begins at splat2.
    // Six steps then go past splat5 and round to splat2 again.
    for (int i = 0; i < 6; ++i) {
        const std::size_t before = audio.records.size();
        bank().stepImpact(3);
        run(1);
        files.push_back(plays("splat", before).at(0).file);
    }
    EXPECT_EQ(files, (std::vector<std::string>{"splat2.mp3", "splat3.mp3", "splat4.mp3", "splat5.mp3",
                                               "splat1.mp3", "splat2.mp3"}));
}

TEST_F(VoiceFixture, TheBankStopsForGoodOnFrame104) {
    // Well past the last frame, to show that the timeline neither loops nor runs on.
    run(200);
    EXPECT_EQ(bank().currentFrame(), SoundBank::kFrames);
    EXPECT_FALSE(bank().playing());
}

TEST_F(VoiceFixture, ABankVolumeOfZeroSilencesEveryChildButTheirScriptsStillRun) {
    bank().setBankVolume(0);
    voice("hitback").play();
    run(1);
    // The hit clip's script sets this flag even with the volume at 0, so speech is still tracked
    // while nothing is heard.
    EXPECT_EQ(bank().speaking, 1);
    const auto takes = plays("voice_hitback");
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_DOUBLE_EQ(audio.volume(takes[0].channel), 0);
    bank().setBankVolume(0.3);
    run(1);
    EXPECT_DOUBLE_EQ(audio.volume(takes[0].channel), 0.3) << "the new volume reaches a sound already playing";
}

TEST_F(VoiceFixture, TheSoundBankHasItsTwentySixChildren) {
    const char* names[] = {"footsteps", "footstepsmetal", "footstepsmarble", "footstepsmarble2",
                           "landing",   "landingmetal",   "landingmarble",   "landingmarble2",
                           "grab",      "ipad",           "splat1",          "splat2",
                           "splat3",    "splat4",         "splat5",          "jump1",
                           "jump2",     "jump3",          "jumpdown",        "climb",
                           "hitfront",  "hitback",        "hitlightning",    "scream",
                           "screamB",   "speak"};
    for (const char* name : names) {
        EXPECT_NE(bank().child(name), nullptr) << name;
    }
    // Together with the lookups above this also catches an extra child, which no lookup by name
    // would notice.
    EXPECT_EQ(bank().children().size(), std::size(names));
    EXPECT_NE(dynamic_cast<game::SpeechBank*>(bank().child("speak")), nullptr);
}

} // namespace
} // namespace playertest
