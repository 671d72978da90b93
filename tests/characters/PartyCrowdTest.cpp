// The party crowd: its cue for every roll either side of the thresholds, the cue timeline's frame for a
// song position, and on the real game the noises that sound as the party song's position passes each
// second, while it stands paused and after it loops.
#include "characters/PartyCrowd.h"

#include "body/PhysicsBody.h"
#include "characters/PositionalSound.h"
#include "shell/GameFixture.h"
#include "world/World.h"

#include <map>

using namespace gametest;
using game::CrowdNoise;
using Command = engine::headless::HeadlessAudio::Command;

namespace {

/// The noise's child name, "nothing" for none.
std::string nameOf(CrowdNoise n) {
    const std::string_view child = game::crowdNoiseChild(n);
    return child.empty() ? "nothing" : std::string(child);
}

TEST(PartyCrowdCues, EachCueSecondGivesItsNoiseForRollsEitherSideOfEveryThreshold) {
    // The three kinds of cue: boos 35 percent, applause 35 percent, and the mixed cheer of the two
    // seconds near the song's end: boos 25, applause 35, cheer 40.
    enum Kind { Boos35, Applause35, Mixed };
    const std::map<int, Kind> seconds = {
        {7, Boos35},  {28, Applause35}, {75, Applause35},  {100, Applause35}, {160, Applause35},
        {232, Mixed}, {246, Boos35},    {256, Applause35}, {291, Applause35}, {306, Mixed}};
    struct Roll {
        double dice;
        CrowdNoise boos35, applause35, mixed;
    };
    const Roll rolls[] = {
        {0, CrowdNoise::Boos, CrowdNoise::Applause, CrowdNoise::Boos},
        {24.999, CrowdNoise::Boos, CrowdNoise::Applause, CrowdNoise::Boos},
        {25, CrowdNoise::Boos, CrowdNoise::Applause, CrowdNoise::Applause},
        {34.999, CrowdNoise::Boos, CrowdNoise::Applause, CrowdNoise::Applause},
        {35, CrowdNoise::None, CrowdNoise::None, CrowdNoise::Applause},
        {59.999, CrowdNoise::None, CrowdNoise::None, CrowdNoise::Applause},
        {60, CrowdNoise::None, CrowdNoise::None, CrowdNoise::Cheer},
        {99.999, CrowdNoise::None, CrowdNoise::None, CrowdNoise::Cheer},
    };
    for (int frame = 1; frame <= game::CrowdCues::kFrames; ++frame) {
        const game::CrowdCue* cue = game::crowdCueAt(frame);
        const auto kind = seconds.find(frame);
        ASSERT_EQ(cue != nullptr, kind != seconds.end()) << "frame " << frame;
        if (cue == nullptr) {
            continue;
        }
        for (const Roll& r : rolls) {
            const CrowdNoise want = kind->second == Boos35       ? r.boos35
                                    : kind->second == Applause35 ? r.applause35
                                                                 : r.mixed;
            EXPECT_EQ(nameOf(game::crowdNoiseFor(*cue, r.dice)), nameOf(want))
                << "second " << frame << " roll " << r.dice;
        }
    }
}

TEST(PartyCrowdCues, TheCueFrameIsTheNearestWholeSecondAndSecondZeroShowsFrameOne) {
    const std::pair<double, int> cases[] = {{0, 1},        {499.9, 1},    {500, 1},     {1499.9, 1},
                                            {1500, 2},     {6499.9, 6},   {6500, 7},    {7499, 7},
                                            {305500, 306}, {306499, 306}, {314999, 315}};
    for (const auto& [ms, frame] : cases) {
        EXPECT_EQ(game::crowdFrameFor(ms), frame) << ms << " ms";
    }
}

/// The game in play with the player standing in the party street, the party started as its floor
/// starts it.
class Party : public GameFixture {
protected:
    void SetUp() override {
        launchToPlay();
        ASSERT_EQ(crowd().currentFrame(), 1) << "silent until the party street";
        standInTheParty();
        ASSERT_TRUE(runUntil([&] { return crowd().currentFrame() == 2; }, 200));
        ASSERT_TRUE(runUntil([&] { return song().nowplaying == 1; }, 10));
    }
    void standInTheParty() {
        world().mainOn = 1; // as the street's floors set it on the way there
        body().setX(-1400);
        body().setY(-20);
    }
    game::PartyCrowd& crowd() { return *dynamic_cast<game::PartyCrowd*>(root().child("partysound")); }
    game::CrowdCues& cues() { return *dynamic_cast<game::CrowdCues*>(crowd().child("crowdcontrol")); }
    game::PositionalSound& song() { return *dynamic_cast<game::PositionalSound*>(world().child("party")); }
    double position() { return audio.position(song().channel); }
    /// The crowd noises played since record `from`, by file.
    std::vector<std::string> noisesSince(size_t from) {
        std::vector<std::string> out;
        for (auto it = audio.records.from(from); it != audio.records.end(); ++it) {
            if (it->command == Command::Play && it->file.rfind("crowd_", 0) == 0) {
                out.push_back(it->file);
            }
        }
        return out;
    }
    static std::string fileOf(CrowdNoise n) {
        const std::map<std::string, std::string> files{
            {"boos", "crowd_boos.mp3"}, {"applause", "crowd_applause.mp3"}, {"crowd", "crowd_cheer.mp3"}};
        const auto it = files.find(nameOf(n));
        return it != files.end() ? it->second : "";
    }
};

TEST_F(Party, TheCueTimelineFollowsTheSongAndACueSoundsOnlyOnItsSecondWithTheNoiseOfItsRoll) {
    // Standing in the street through the first 40 seconds of the song: every tick the cue frame is
    // the song's second, and the noises are exactly those of the cues passed, by their rolls.
    std::vector<std::string> expected;
    int lastFrame = cues().currentFrame();
    const size_t mark = audio.records.size();
    for (int t = 0; t < 40 * 30; ++t) {
        run(1);
        ASSERT_EQ(cues().currentFrame(), game::crowdFrameFor(position())) << "tick " << t;
        if (cues().currentFrame() != lastFrame) {
            lastFrame = cues().currentFrame();
            if (const game::CrowdCue* cue = game::crowdCueAt(lastFrame)) {
                const std::string file = fileOf(game::crowdNoiseFor(*cue, cues().dice));
                if (!file.empty()) {
                    expected.push_back(file);
                }
            }
        }
    }
    EXPECT_GT(position(), 39000);
    EXPECT_EQ(noisesSince(mark), expected);
    // The crowd sounds with the song: the holder carries the song's own volume and pan.
    EXPECT_DOUBLE_EQ(crowd().soundVolume(), audio.volume(song().channel));
    EXPECT_DOUBLE_EQ(crowd().soundPan(), audio.pan(song().channel));
}

TEST_F(Party, EveryCueOfTheSongFiresOnceAPassAndASkippedSecondDoesNot) {
    // The song moved on a second a tick through its whole length: every cue second is arrived on once
    // and rolls anew there, and nothing else rolls, except 232, which the position passes in one step
    // from 231 to 233.
    std::map<int, int> fired;
    double dice = cues().dice;
    int lastFrame = cues().currentFrame();
    const double songMs = audio.durationMs("song_drommix.mp3");
    const double tickMs = 1000.0 / stage().frameRate();
    ASSERT_GT(songMs, 307000) << "the song holds every cue";
    while (position() < 308000) {
        audio.advance((lastFrame == 231 ? 2000 : 1000) - tickMs);
        run(1);
        if (cues().currentFrame() == lastFrame) {
            continue;
        }
        lastFrame = cues().currentFrame();
        if (game::crowdCueAt(lastFrame) != nullptr) {
            EXPECT_NE(cues().dice, dice) << "a new roll at second " << lastFrame;
            fired[lastFrame]++;
        } else {
            EXPECT_EQ(cues().dice, dice) << "no roll at second " << lastFrame;
        }
        dice = cues().dice;
    }
    std::map<int, int> want;
    for (const game::CrowdCue& c : game::kCrowdCues) {
        if (c.second != 232) {
            want[c.second] = 1;
        }
    }
    EXPECT_EQ(fired, want);
    // The song loops: the cue timeline goes back to frame 1 and the first cue fires again.
    audio.advance(songMs - position() + 100);
    run(1);
    EXPECT_EQ(cues().currentFrame(), 1);
    EXPECT_DOUBLE_EQ(cues().dice, 0) << "frame 1 clears the roll";
    const size_t mark = audio.records.size();
    ASSERT_TRUE(runUntil([&] { return cues().currentFrame() == 7; }, 300));
    const CrowdNoise boos = game::crowdNoiseFor(*game::crowdCueAt(7), cues().dice);
    EXPECT_EQ(noisesSince(mark),
              boos == CrowdNoise::None ? std::vector<std::string>{} : std::vector<std::string>{fileOf(boos)});
}

TEST_F(Party, WhileTheSongIsPausedTheCueStandsAndNothingRepeatsThenItGoesOnFromThatSecond) {
    ASSERT_TRUE(runUntil([&] { return cues().currentFrame() == 8; }, 400));
    // Far away along the street the party song pauses.
    body().setX(2400);
    body().setY(-20);
    ASSERT_TRUE(runUntil([&] { return song().nowplaying == 0; }, 100));
    const double paused = position();
    const int frame = cues().currentFrame();
    const size_t mark = audio.records.size();
    run(300);
    EXPECT_DOUBLE_EQ(position(), paused);
    EXPECT_EQ(cues().currentFrame(), frame);
    EXPECT_TRUE(noisesSince(mark).empty());
    standInTheParty();
    ASSERT_TRUE(runUntil([&] { return song().nowplaying == 1; }, 100));
    run(30);
    EXPECT_NEAR(position(), paused + 1000, 150) << "resumed where it stood";
    EXPECT_EQ(cues().currentFrame(), game::crowdFrameFor(position()));
}

} // namespace
