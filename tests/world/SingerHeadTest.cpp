// The singers of the town whose faces follow their songs, in the real town: standing by each one, with
// his song moved on to a point of it, his head shows the frame of that point (one per thirtieth of a
// second), the figure keeps with it, and when the song loops the head comes back to its first frames.
#include "CaseName.h"
#include "characters/PositionalSound.h"
#include "shell/GameFixture.h"
#include "world/SectionLife.h"

#include <ostream>
#include <string>

using namespace gametest;

namespace {

struct Singer {
    const char* who;
    double x, y; ///< where the player stands to see him (the upper singer's floor starts his song)
    const char* song;
    const char* file;
    const char* head;
    const char* figure; ///< the clip that keeps the head's frame
};

void PrintTo(const Singer& s, std::ostream* os) {
    *os << s.who;
}

const Singer kSingers[] = {
    {"building front singer", 1200, 0, "cam.main.dromacousticsound", "song_getenoughacoustic.mp3",
     "cam.main.drom.drom.head", "cam.main.drom.drom.body"},
    {"upper street singer", -150, -1820, "cam.main.vesk", "song_pressure.mp3",
     "cam.main.section3.vesk.vesk.head", ""},
    {"party figure", -1300, -620, "cam.main.pilk", "sound_strave.mp3",
     "cam.main.gentrybillboard.gentry.pilk.head", "cam.main.gentrybillboard.gentry.pilk"},
};

class SingerHead : public GameFixture, public ::testing::WithParamInterface<Singer> {
protected:
    game::PositionalSound& song() {
        return *dynamic_cast<game::PositionalSound*>(root().find(GetParam().song));
    }
    double songMs() { return audio.position(song().channel); }
    /// Moves every playing channel, his song with them, on to `ms` of his song (through its loop when
    /// `ms` is past its end).
    void songTo(double ms) {
        const double now = songMs();
        audio.advance(ms >= now ? ms - now : audio.durationMs(GetParam().file) - now + ms);
    }
};

TEST_P(SingerHead, HisHeadShowsTheFrameOfHisSongsPositionAtThreePointsAndAfterItsLoop) {
    const Singer& s = GetParam();
    launchToPlay();
    ASSERT_NE(root().find(s.head), nullptr) << s.head << " stands in the town";
    ASSERT_NE(dynamic_cast<game::PositionalSound*>(root().find(s.song)), nullptr) << s.song;
    standAt(s.x, s.y, 1);
    run(30);
    ASSERT_NE(song().channel, 0u) << "his song has started";
    const double length = audio.durationMs(s.file);
    ASSERT_GT(length, 20000);
    engine::Clip& head = *root().find(s.head);
    int previous = 0;
    // A point early in the song, one in its middle, one near its end: the frames follow it forward.
    for (double ms : {1000.0, length / 2, length - 600}) {
        songTo(ms);
        run(1);
        const int frame = game::lipSyncFrame(songMs());
        EXPECT_EQ(head.currentFrame(), frame) << "at " << songMs() << " ms of " << length;
        EXPECT_GT(frame, previous);
        previous = frame;
        if (*s.figure != 0) {
            EXPECT_EQ(root().find(s.figure)->currentFrame(), frame) << s.figure << " keeps with the head";
        }
    }
    // Through the song's loop: it starts again from 0 and the head with it.
    songTo(1250);
    run(1);
    EXPECT_LT(songMs(), 2000) << "the song looped";
    EXPECT_EQ(head.currentFrame(), game::lipSyncFrame(songMs()));
    EXPECT_LT(head.currentFrame(), 60) << "back among its first frames";
}

INSTANTIATE_TEST_SUITE_P(TownSingers, SingerHead, ::testing::ValuesIn(kSingers),
                         [](const auto& row) { return casename::part(row.param.who); });

} // namespace
