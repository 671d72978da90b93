// The guitarist: his random choices for rolls either side of each threshold, and on the real game his
// flight in from the jetpack, his landing that starts his song, his lip-synced head, and his bow when his
// song comes to its end, honoured after a move, then his idling until the song has looped.
#include "characters/Guitarist.h"

#include "body/PhysicsBody.h"
#include "characters/PositionalSound.h"
#include "shell/GameFixture.h"
#include "world/SectionLife.h"
#include "world/World.h"

#include <string>

using namespace gametest;
using game::Guitarist;
using Command = engine::headless::HeadlessAudio::Command;

namespace {

TEST(GuitaristChoices, TheRollOnEachDecidingFrameEitherSideOfItsThreshold) {
    struct Case {
        int frame;
        double roll;
        int stopping;
        const char* to; ///< "" plays on
    };
    const Case cases[] = {
        {Guitarist::kHopRoll, 0, 0, ""},
        {Guitarist::kHopRoll, 95, 0, ""},
        {Guitarist::kHopRoll, 95.001, 0, "hop1"},
        {Guitarist::kHopRoll, 99.99, 1, "hop1"},
        {Guitarist::kLeanRoll, 92, 0, ""},
        {Guitarist::kLeanRoll, 92.001, 0, "lean1"},
        {Guitarist::kLeanRoll, 99.99, 1, "lean1"},
        {Guitarist::kPlayingEnd, 0, 0, "playing"},
        {Guitarist::kPlayingEnd, 90, 0, "playing"},
        {Guitarist::kPlayingEnd, 90.001, 0, "guitargod"},
        {Guitarist::kPlayingEnd, 0, 1, "bow"},
        {Guitarist::kPlayingEnd, 99.99, 1, "bow"},
        {200, 99.99, 0, ""},
        {Guitarist::kIdleCheck, 99.99, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Guitarist::choice(c.frame, c.roll, c.stopping), std::string(c.to))
            << "frame " << c.frame << " roll " << c.roll << " stopping " << c.stopping;
    }
}

/// The game in play with the player standing in the main street beside the guitarist's landing spot.
class Street : public GameFixture {
protected:
    void SetUp() override {
        launchToPlay();
        world().mainOn = 1; // as the street's floors set it on the way there
        body().setX(-560);
        body().setY(-20);
        run(30);
    }
    Guitarist& gorvert() { return *dynamic_cast<Guitarist*>(world().child("gorvert")); }
    engine::Clip& head() { return *gorvert().child("head"); }
    game::PositionalSound& song() { return *dynamic_cast<game::PositionalSound*>(world().child("gorv")); }
    double songMs() { return audio.position(song().channel); }

    /// The tantrum scene's end plays the jetpack flight; the guitarist lands 32 + 88 frames later.
    void flyIn() {
        world().child("jetpack")->gotoAndPlay(1);
        ASSERT_TRUE(runUntil([&] { return gorvert().landed == 1; }, 200));
    }
    /// Moves every channel (his song with them) on to `ms` of his song, through its loop if it is past.
    void songTo(double ms) {
        const double now = songMs();
        audio.advance(ms >= now ? ms - now : audio.durationMs("song_mixitup.mp3") - now + ms);
    }
};

/// The player standing where his tantrum left him, on the upper street, when the jetpack flight starts.
class TantrumSpot : public Street {
protected:
    void SetUp() override {
        launchToPlay();
        root().tantrumplayed = 1; // had, so the trigger under him stays quiet
        world().mainOn = 1;
        world().upfloorsOn = 1;
        body().setX(-470);
        body().setY(-1840);
        run(60);
    }
};

TEST_F(TantrumSpot, HeTakesOffAndHoversInThePlayersViewThenDivesToTheMainStreet) {
    const engine::Clip& box = *root().find("anibox");
    world().child("jetpack")->gotoAndPlay(1);
    ASSERT_TRUE(runUntil([&] { return gorvert().currentFrame() == Guitarist::kFlightFirst; }, 100));
    int seen = 0;
    int firstUnseen = 0;
    while (gorvert().landed == 0) {
        ASSERT_LT(gorvert().currentFrame(), Guitarist::kLanding);
        if (head().hitTest(box)) {
            ++seen;
        } else if (firstUnseen == 0) {
            firstUnseen = gorvert().currentFrame();
        }
        run(1);
    }
    EXPECT_GE(seen, 40) << "of the flight's 87 frames, the take-off and the hover are in view";
    EXPECT_GE(firstUnseen, 50) << "he leaves the view only in his dive";
    EXPECT_GT(head().stageBounds().top, box.stageBounds().bottom) << "he lands in the street far below";
}

TEST_F(Street, TheJetpackBringsHimInHeLandsStartsHisSongAndIsLipSyncedOnScreen) {
    EXPECT_EQ(gorvert().currentFrame(), 1) << "waits for the flight";
    EXPECT_EQ(song().currentFrame(), 1) << "his song waits for him";
    engine::Clip& jetpack = *world().child("jetpack");
    jetpack.gotoAndPlay(1);
    ASSERT_TRUE(runUntil([&] { return jetpack.currentFrame() == 57; }, 100));
    EXPECT_EQ(gorvert().currentFrame(), 1);
    EXPECT_TRUE(gorvert().playing()) << "the flight's frame 57 plays him";
    const size_t mark = audio.records.size();
    int ticks = 0;
    while (gorvert().landed == 0 && ticks < 200) {
        EXPECT_EQ(song().currentFrame(), 1) << "no song during the flight";
        run(1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 88) << "he lands on his frame 89, 88 frames after the flight plays him";
    EXPECT_FALSE(gorvert().child("aniFlip")->visible());
    EXPECT_EQ(gorvert().currentLabel(), "playing");
    EXPECT_EQ(song().currentFrame(), 2);
    bool started = false;
    for (auto it = audio.records.from(mark); it != audio.records.end(); ++it) {
        started |= it->command == Command::Play && it->file == "song_mixitup.mp3" && it->startMs == 0;
    }
    EXPECT_TRUE(started) << "his song starts from 0 the moment he lands";
    EXPECT_TRUE(gorvert().child("hand")->playing()) << "strumming";
    run(45);
    EXPECT_EQ(head().currentFrame(), game::lipSyncFrame(songMs())) << "the section sings his head along";
    EXPECT_GT(head().currentFrame(), 30);
    // The flight played out and stopped; its sound followed the player on its frames 2 to 211.
    ASSERT_TRUE(runUntil([&] { return !jetpack.playing(); }, 300));
    EXPECT_EQ(jetpack.currentFrame(), 211);
}

TEST_F(Street, OnlyOneGuitaristIsSeenBeforeDuringAndAfterHisEntrance) {
    const engine::Clip& copy = *world().find("section1.peeps.gorv");
    auto copySeen = [&] { return copy.visible() && copy.parent()->visible(); };
    auto flyerSeen = [&] { return gorvert().visible() && head().visible(); };
    EXPECT_TRUE(copySeen()) << "the musician strums on the shop front";
    EXPECT_FALSE(flyerSeen());
    world().child("jetpack")->gotoAndPlay(1);
    for (int t = 0; t < 400; ++t) {
        run(1);
        ASSERT_NE(copySeen(), flyerSeen())
            << "tick " << t << ", guitarist on frame " << gorvert().currentFrame();
    }
    EXPECT_EQ(gorvert().landed, 1);
    EXPECT_TRUE(flyerSeen()) << "he plays in the street where he landed";
}

TEST_F(Street, HisHeadsLastFramesTellHimTheSongIsEndingAndNoOtherFrameDoes) {
    flyIn();
    for (int frame = 4140; frame <= 4157; ++frame) {
        head().gotoAndStop(1);
        gorvert().stopping = 0;
        head().gotoAndStop(frame);
        EXPECT_EQ(gorvert().stopping, frame >= 4150 ? 1 : 0) << "head frame " << frame;
    }
}

TEST_F(Street, NearTheSongsEndHeFinishesHisMoveBowsAtTheNextDecisionThenIdlesUntilTheSongHasLooped) {
    flyIn();
    const double length = audio.durationMs("song_mixitup.mp3");
    ASSERT_GT(length, 138600) << "the song reaches the head's last frames";
    gorvert().gotoAndPlay("hop1");
    run(3);
    songTo(138400);
    run(1);
    EXPECT_EQ(gorvert().stopping, 1) << "head frame " << head().currentFrame();
    EXPECT_EQ(gorvert().currentLabel(), "hop1") << "the move plays on";
    ASSERT_TRUE(runUntil([&] { return gorvert().currentLabel() == "playing"; }, 80));
    ASSERT_TRUE(runUntil([&] { return gorvert().currentLabel() != "playing"; }, 200));
    EXPECT_EQ(gorvert().currentLabel(), "bow") << "from frame 261, whatever the roll";
    EXPECT_FALSE(gorvert().child("hand")->playing());
    // Hold the song in its last seconds: after the bow he idles and stays idle.
    for (int t = 0; t < 200 && gorvert().currentLabel() != "idle"; ++t) {
        songTo(138500);
        run(1);
    }
    ASSERT_EQ(gorvert().currentLabel(), "idle");
    EXPECT_EQ(gorvert().stopping, 0) << "the bow's end clears it";
    for (int t = 0; t < 120; ++t) {
        songTo(138500);
        run(1);
        ASSERT_EQ(gorvert().currentLabel(), "idle") << "tick " << t;
    }
    // The song loops: at the idle's next check he plays again.
    songTo(length + 500);
    run(1);
    EXPECT_LT(songMs(), 2000) << "looped";
    ASSERT_TRUE(runUntil([&] { return gorvert().currentLabel() == "playing"; }, 60));
    EXPECT_TRUE(gorvert().currentFrame() == Guitarist::kPlaying ||
                gorvert().currentFrame() == Guitarist::kPlaying + 1);
}

TEST_F(Street, OffScreenHeStopsWhereHeIsAndResumesThereOnScreen) {
    flyIn();
    run(20);
    body().setX(1800);
    body().setY(-20);
    ASSERT_TRUE(runUntil([&] { return !gorvert().playing(); }, 100));
    const int frame = gorvert().currentFrame();
    run(60);
    EXPECT_EQ(gorvert().currentFrame(), frame);
    body().setX(-560);
    body().setY(-20);
    ASSERT_TRUE(runUntil([&] { return gorvert().playing(); }, 100));
    EXPECT_LE(gorvert().currentFrame() - frame, 2);
}

} // namespace
