// The world clip: its named children, what its first frames hide, and the area flags as the floors write
// them on a run from the tutorial street into the hall.
#include "world/World.h"

#include "engine/headless/TouchScript.h"
#include "shell/GameFixture.h"

using namespace gametest;

namespace {

class WorldClip : public GameFixture {
protected:
    // The lookup runs again on each call and its result is dereferenced unchecked, so the world
    // has to be on stage before a test calls this: two tests wait for `cam.main` to be found, the
    // third starts with launchToPlay.
    game::World& world() { return *dynamic_cast<game::World*>(root().find("cam.main")); }
};

TEST_F(WorldClip, HoldsEveryNamedChildTheTownsScriptsAddress) {
    launch();
    // An assertion, since the loop below dereferences the world; with an EXPECT, a launch that
    // never shows it within the limit of 400 would go on into a null reference.
    ASSERT_TRUE(runUntil([&] { return root().find("cam.main") != nullptr; }, 400));
    const char* names[] = {"trendle",
                           "road1",
                           "road2",
                           "road3",
                           "road4",
                           "deathspike",
                           "gentrybillboard",
                           "mainbuilding",
                           "section3",
                           "hottub",
                           "tutroad2",
                           "hohArch",
                           "hohMaiden",
                           "hoh3",
                           "hoh4",
                           "hoh5",
                           "hoh6",
                           "hoh7",
                           "hoh9",
                           "drom",
                           "deathroof",
                           "deathroof2",
                           "section1",
                           "section2",
                           "section3front",
                           "hottubBack",
                           "hoh8",
                           "hohCan",
                           "hohDeath",
                           "goblinroof",
                           "gentryroof",
                           "elevatormover",
                           "endlauncher",
                           "god",
                           "god1",
                           "gorvert",
                           "moosehead",
                           "pigeon",
                           "ballNest",
                           "ballswap",
                           "talvo1",
                           "talvo2",
                           "talvo3",
                           "blackdemon",
                           "citysound",
                           "porno",
                           "party",
                           "gentry",
                           "gorv",
                           "pilk",
                           "vesk",
                           "dromacousticsound",
                           "goblintrendlessound",
                           "hellsound",
                           "herosound",
                           "hottubsound",
                           "krebsound",
                           "elephonesound",
                           "mooseheadsound",
                           "pigeonsound",
                           "maidensound",
                           "seventhdeathvoice",
                           "ball1sound",
                           "briskovoice",
                           "godeffects",
                           "jetpack",
                           "speaker1",
                           "xglasses",
                           "xmoustache",
                           "xspraycan",
                           "xpabst01",
                           "xbillboard",
                           "xblackonblonde",
                           "xstrave",
                           "xmaiden",
                           "upHang09",
                           "tutplat02",
                           "tutplat03"};
    // Pins the length of the list itself, so a name dropped or added by accident shows up even
    // when every remaining lookup succeeds.
    EXPECT_EQ(std::size(names), 78u);
    // EXPECT rather than ASSERT lets one run report every missing name.
    for (const char* name : names) {
        EXPECT_NE(world().child(name), nullptr) << name;
    }
}

TEST_F(WorldClip, ItsFirstFramesHideTheZonesAndTheSoundClipsFrameByFrame) {
    // `frame` is the first world frame on which the names are expected hidden; on the frames
    // before it they must still be visible.
    struct Row {
        int frame;
        std::vector<const char*> names;
    };
    const Row rows[] = {
        {1,
         {"speaker1", "xglasses", "xmoustache", "xspraycan", "xpabst01", "xbillboard", "xblackonblonde",
          "xstrave", "xmaiden", "gentry", "citysound"}},
        {2, {"elevatormover", "pigeonsound", "mooseheadsound", "briskovoice", "vesk"}},
        {4, {"dromacousticsound", "goblintrendlessound", "pilk", "party"}},
        {6, {"seventhdeathvoice"}},
        {10, {"jetpack", "gorv"}},
        {28, {"herosound", "porno"}},
        {30, {"ball1sound", "godeffects", "maidensound", "elephonesound", "krebsound", "hellsound"}},
    };
    launch();
    ASSERT_TRUE(runUntil([&] { return root().find("cam.main") != nullptr; }, 400));
    for (int frame = 1; frame <= 30; ++frame) {
        // Keeps the loop counter and the world's timeline in step. It needs the wait above to end
        // while the world is still on frame 1, and each run(1) to advance it by exactly one frame.
        ASSERT_EQ(world().currentFrame(), frame);
        for (const Row& row : rows) {
            for (const char* name : row.names) {
                // Checks both sides of the switch. For `vesk` (row 2), frame 1 gives 2 > 1, so
                // visible; frame 2 gives 2 > 2, so hidden, and it must stay hidden up to frame 30.
                // The child is dereferenced directly, so names in the rows must exist in the
                // world.
                EXPECT_EQ(world().child(name)->visible(), row.frame > frame) << name << " on frame " << frame;
            }
        }
        // Leaves before another tick, so the checks after the loop see the world just as it
        // arrived on frame 30.
        if (frame == 30) {
            break;
        }
        run(1);
    }
    EXPECT_FALSE(world().playing());
    EXPECT_TRUE(world().child("hottubsound")->visible()) << "it hides itself when it starts";
    // Five more ticks show that the timeline really rests on frame 30, beyond merely reporting
    // that it is not playing.
    run(5);
    EXPECT_EQ(world().currentFrame(), 30);
}

TEST_F(WorldClip, RunningFromTheTutorialIntoTheHallSwitchesTheAreasAlongTheFloors) {
    launchToPlay();
    // One press with no release, so the script itself never lets go of the button during the run.
    // The tick written in the text and the tick dispatched below are both tickCount() + 1 and have
    // to agree.
    auto script = engine::headless::TouchScript::parse(
        std::to_string(stage().tickCount() + 1) + " down 1 control.buttRight\n", "run");
    ASSERT_TRUE(script.ok());
    script.value().dispatch(stage().tickCount() + 1, stage());
    // The defaulted comparison covers all five flags, so a stop also fails when an area it does
    // not mention is switched on. Mind the order: `hoh` comes before `enter`, so {0, 1, 0, 0, 1}
    // means mainOn and hohenterOn.
    struct Flags {
        int tut, main, up, hoh, enter;
        bool operator==(const Flags&) const = default;
    };
    const auto flags = [&] {
        const game::World& w = world();
        return Flags{w.tutOn, w.mainOn, w.upfloorsOn, w.hohOn, w.hohenterOn};
    };
    EXPECT_EQ(flags(), (Flags{1, 0, 0, 0, 0}));
    struct Stop {
        double bodyX; ///< the flags once the body has passed this x
        Flags expected;
        const char* where;
    };
    // Kept in ascending x, because the body only runs right and a stop already passed would be
    // checked at once, too far along. Neighbouring areas overlap at the changeovers: tutOn and
    // mainOn are both 1 past -2000, mainOn and hohOn past 3050.
    const Stop stops[] = {
        {-2000, {1, 1, 0, 0, 0}, "on the tutorial's last floor"},
        {-1700, {0, 1, 0, 0, 0}, "on the main street"},
        {300, {0, 1, 0, 0, 1}, "below the death building"},
        {2960, {0, 1, 0, 0, 1}, "on the hall entrance"},
        {3050, {0, 1, 0, 1, 1}, "on the hall's threshold"},
        {3250, {0, 0, 0, 1, 1}, "in the hall"},
        {4400, {0, 0, 0, 1, 0}, "deep in the hall"},
    };
    for (const Stop& s : stops) {
        ASSERT_TRUE(runUntil([&] { return root().stats->x() > s.bodyX; }, 3000)) << s.where;
        // The flags are read three ticks after the x is passed. At about 7 px a tick that is some
        // 21 px further right, so a stop needs at least that much room before the next change of
        // flags.
        run(3);
        EXPECT_EQ(flags(), s.expected) << s.where << " at x " << root().stats->x();
    }
}

} // namespace
