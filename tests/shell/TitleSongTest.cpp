// The title song's loop, its fade, and the hand-over to its in-world copy, on the recorded audio.
#include "shell/TitleSong.h"

#include "GameFixture.h"
#include "characters/PositionalSound.h"
#include "world/World.h"

#include <map>

using namespace gametest;
using Command = engine::headless::HeadlessAudio::Command;

namespace {

class TitleSong : public GameFixture {
protected:
    /// The in-world copy: GameRoot's child `speaker1`.
    game::PositionalSound* copy() { return dynamic_cast<game::PositionalSound*>(root().child("speaker1")); }
    engine::ChannelId songChannel() { return root().need<game::TitleSong>("titlesong").channel; }
};

TEST_F(TitleSong, TheFadeStepsItOutOverFramesSixToTwentyFiveWhileTheCopyTakesOverFromTheSamePoint) {
    launch();
    game::PositionalSound* inWorld = copy();
    ASSERT_NE(inWorld, nullptr);
    // The copy starts with the root, at the title song's position of that moment, and keeps step.
    const auto playOf = [&](std::string_view file) {
        return *std::find_if(audio.records.begin(), audio.records.end(),
                             [&](const auto& r) { return r.command == Command::Play && r.file == file; });
    };
    const auto start = playOf("song_glorvane.mp3");
    const auto title = playOf(game::TitleSong::kFile);
    EXPECT_EQ(start.channel, inWorld->channel);
    EXPECT_TRUE(start.loop);
    EXPECT_EQ(start.frame, title.frame);
    EXPECT_DOUBLE_EQ(start.startMs, title.startMs);
    ASSERT_TRUE(runUntil([&] { return root().currentFrame() == 5; }));
    EXPECT_GT(audio.position(songChannel()), 5000) << "the loader's 5.3 seconds into the song";
    EXPECT_DOUBLE_EQ(audio.position(inWorld->channel), audio.position(songChannel()));
    EXPECT_EQ(audio.volume(inWorld->channel), 0) << "silent on the title frame";

    ASSERT_TRUE(runUntil([&] { return buttonArmed(); }));
    EXPECT_EQ(audio.volume(inWorld->channel), 0);
    EXPECT_DOUBLE_EQ(audio.volume(songChannel()), 1);
    const engine::ChannelId song = songChannel();
    tap("(loadgraphic_1118).butt");
    std::map<int, double> titleVolume;
    std::map<int, double> copyVolume;
    int stoppedOn = 0;
    while (root().currentFrame() < 30) {
        const size_t before = audio.records.size();
        run(1);
        for (size_t i = before; i < audio.records.size(); ++i) {
            const auto& r = audio.records[i];
            if (r.channel == song && r.command == Command::SetVolume) {
                titleVolume[root().currentFrame()] = r.volume;
            }
            if (r.channel == song && r.command == Command::Stop) {
                stoppedOn = root().currentFrame();
            }
        }
        copyVolume[root().currentFrame()] = audio.volume(inWorld->channel);
    }
    for (int f = 6; f <= 25; ++f) {
        EXPECT_NEAR(titleVolume[f], 1 - 0.05 * (f - 6), 1e-12) << "root frame " << f;
    }
    EXPECT_EQ(titleVolume[26], 0);
    EXPECT_EQ(stoppedOn, 26);
    EXPECT_FALSE(audio.playing(song));
    // From frame 6 on the copy follows the distance to `speaker1`, which the fade moved 2000 right.
    const engine::Clip& body = root().need("cam.main.trendle");
    const engine::Clip& speaker = root().need("cam.main.speaker1");
    const game::SoundMix mix =
        game::mixFor(inWorld->row(), body.x() - speaker.x(), body.y() - speaker.y(), 0);
    EXPECT_NEAR(audio.volume(inWorld->channel), mix.volume / 100, 1e-9);
    EXPECT_NEAR(audio.pan(inWorld->channel), mix.pan / 100, 1e-9);
    EXPECT_TRUE(audio.playing(inWorld->channel) || inWorld->nowplaying == 0);
}

TEST_F(TitleSong, InPlayTheCopyPausesWhenThePlayerIsFarAndResumesWhereItPaused) {
    launch();
    ASSERT_TRUE(runUntil([&] { return buttonArmed(); }));
    tap("(loadgraphic_1118).butt");
    ASSERT_TRUE(runUntil([&] { return root().currentFrame() == 30; }));
    game::PositionalSound* inWorld = copy();
    ASSERT_NE(inWorld, nullptr);
    engine::Clip& body = root().need("cam.main.trendle");
    const engine::Clip& speaker = root().need("cam.main.speaker1");
    // Far enough that the unclamped volume is below -1: paused, its channel stopped.
    body.setX(speaker.x() + 2000);
    run(2);
    ASSERT_EQ(inWorld->nowplaying, 0);
    const engine::ChannelId pausedChannel = inWorld->channel;
    EXPECT_FALSE(audio.playing(pausedChannel));
    const double pausedAt = audio.position(pausedChannel);
    run(30);
    EXPECT_DOUBLE_EQ(audio.position(pausedChannel), pausedAt) << "the position is kept";
    // Back beside the source: a new channel from the paused position, at the distance's volume.
    const size_t mark = audio.records.size();
    body.setX(speaker.x() + 90);
    body.setY(speaker.y());
    run(1);
    EXPECT_EQ(inWorld->nowplaying, 1);
    ASSERT_NE(inWorld->channel, pausedChannel);
    // Other sounds play meanwhile (the player's steps): find the copy's own restart.
    const auto play = std::find_if(audio.records.from(mark), audio.records.end(), [](const auto& r) {
        return r.command == Command::Play && r.file == "song_glorvane.mp3";
    });
    ASSERT_NE(play, audio.records.end());
    EXPECT_DOUBLE_EQ(play->startMs, pausedAt);
    // The copy, a child of the root, takes its pass before the body's own steps in the tick: the mix is
    // that of the place the body was put, 90 to the right of the source.
    const game::SoundMix mix = game::mixFor(inWorld->row(), 90, 0, 0);
    EXPECT_DOUBLE_EQ(mix.volume, 95);
    EXPECT_DOUBLE_EQ(mix.pan, -45);
    EXPECT_NEAR(audio.volume(inWorld->channel), mix.volume / 100, 1e-9);
    EXPECT_NEAR(audio.pan(inWorld->channel), mix.pan / 100, 1e-9);
}

TEST_F(TitleSong, ReachingItsEndOnTheTitleRestartsItFromTheBeginningOnANewChannel) {
    launch();
    ASSERT_TRUE(runUntil([&] { return root().currentFrame() == 5; }));
    const engine::ChannelId first = songChannel();
    const double leftMs = audio.durationMs(game::TitleSong::kFile) - audio.position(first);
    ASSERT_GT(leftMs, 0);
    const size_t mark = audio.records.size();
    // At 60 frames per second the rest of the song takes leftMs / 16.7 ticks, and one more to notice.
    ASSERT_TRUE(runUntil([&] { return songChannel() != first; }, int(leftMs / (1000.0 / 60)) + 5));
    EXPECT_EQ(root().currentFrame(), 5);
    EXPECT_FALSE(audio.playing(first));
    // Other sounds play meanwhile (the player's first steps): find the song's own restart.
    const auto play = std::find_if(audio.records.from(mark), audio.records.end(), [](const auto& r) {
        return r.command == Command::Play && r.file == game::TitleSong::kFile;
    });
    ASSERT_NE(play, audio.records.end());
    EXPECT_EQ(play->file, "song_glorvane2.mp3");
    EXPECT_EQ(play->startMs, 0);
    EXPECT_FALSE(play->loop) << "each pass ends with a completion, which restarts it";
    EXPECT_EQ(play->channel, songChannel());
    EXPECT_DOUBLE_EQ(audio.volume(songChannel()), 1);
    EXPECT_LT(audio.position(songChannel()), 50) << "a position near the beginning";
}

TEST(PositionalSoundMix, VolumeAndPanFollowTheDistanceAndClamp) {
    const game::PositionalSoundRow& row = *game::positionalSoundNamed("speaker1");
    struct Case {
        double dx, dy, fade;
        double raw, volume, pan;
    };
    const Case cases[] = {
        {0, 0, 0, 100, 100, 0},     {180, 0, 0, 90, 90, -90},
        {-180, 150, 0, 80, 80, 90}, {-400, 0, 0, 100 - 400.0 / 18, 100 - 400.0 / 18, 100},
        {0, -60, 30, 66, 66, 0},    {1818, 15, 0, -2, 0, -100},
        {0, 0, 150, -50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy << " fade " << c.fade);
        const game::SoundMix m = game::mixFor(row, c.dx, c.dy, c.fade);
        EXPECT_NEAR(m.rawVolume, c.raw, 1e-9);
        EXPECT_NEAR(m.volume, c.volume, 1e-9);
        EXPECT_NEAR(m.pan, c.pan, 1e-9);
    }
}

} // namespace
