// The maiden's seat and the hot tub on the real game: her legs and their shadow played and stopped with
// her by the seat's on-screen group, and the hot tub's two ramps choosing their frame from the saved
// total that the game starts with.
#include "body/Camera.h"
#include "engine/SavedStore.h"
#include "shell/GameFixture.h"
#include "world/PerspectiveScrubber.h"
#include "world/World.h"

#include <array>
#include <string>

using namespace gametest;

namespace {

constexpr std::array<const char*, 3> kSeatGroup = {"maid.maid", "maid.maid.legs", "maid.maid.legshadow"};
constexpr std::array<const char*, 2> kRamps = {"cam.main.hottub.ramp", "cam.main.hottubBack.back.ramp"};

class MaidenSeat : public GameFixture {};

TEST_F(MaidenSeat, HerLegsAndTheirShadowPlayAndStopWithHerByTheSeatsMarker) {
    launchToPlay();
    auto& seat = *dynamic_cast<game::PerspectiveScrubber*>(root().find("cam.main.hohMaiden"));
    auto& world = *dynamic_cast<game::World*>(root().find("cam.main"));
    auto& cam = *dynamic_cast<game::Camera*>(root().find("cam"));
    engine::Clip* marker = seat.child("aniFlip");
    ASSERT_NE(marker, nullptr);
    const double home = marker->x();
    // The seat's handler as the camera's step drives it, with the hall live and the marker on or off.
    const auto step = [&](bool onScreen) {
        world.hohOn = 1;
        marker->setX(home + (onScreen ? 0 : 100000));
        world.setX(-seat.x());
        cam.oldx = world.x() - 1;
        cam.newx = world.x();
        seat.trackFrame();
    };
    struct Step {
        bool onScreen;
        bool playing;
    };
    const Step steps[] = {{false, false}, {true, true}, {true, true}, {false, false}, {true, true}};
    for (const char* path : kSeatGroup) {
        engine::Clip* clip = seat.find(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_FALSE(clip->playing()) << path << " is stopped at set-up";
    }
    for (const Step& s : steps) {
        step(s.onScreen);
        for (const char* path : kSeatGroup) {
            EXPECT_EQ(seat.find(path)->playing(), s.playing)
                << path << (s.onScreen ? " on" : " off") << " screen";
        }
    }
    // Played, the legs and their shadow move on a frame a tick, in step.
    engine::Clip& legs = *seat.find(kSeatGroup[1]);
    engine::Clip& shadow = *seat.find(kSeatGroup[2]);
    const int before = legs.currentFrame();
    EXPECT_EQ(shadow.currentFrame(), before);
    tick();
    EXPECT_EQ(legs.currentFrame(), before % legs.totalFrames() + 1);
    EXPECT_EQ(shadow.currentFrame(), legs.currentFrame());
}

TEST_F(MaidenSeat, TheHotTubsRampsAreOpenFromTheirCreationOnceTheSavedTotalIsAbove99) {
    struct Case {
        int saved;
        int hottub;
        int rampFrame;
    };
    const Case cases[] = {{0, 0, 1}, {99, 0, 1}, {100, 1, 2}, {250, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved total " << c.saved);
        {
            engine::SavedStore store = engine::SavedStore::open(save.path(), "totalScore", log);
            store.set("newgame", 1);
            store.set("totalTrendles", c.saved);
            ASSERT_TRUE(store.flush());
        }
        launch();
        ASSERT_TRUE(runUntil([&] { return root().find(kRamps[0]) && root().find(kRamps[1]); }, 600));
        run(2); // a ramp created open shows its closed frame for one frame first
        EXPECT_EQ(root().hottub, c.hottub);
        for (const char* path : kRamps) {
            EXPECT_EQ(root().find(path)->currentFrame(), c.rampFrame) << path;
            EXPECT_FALSE(root().find(path)->playing()) << path;
        }
        game.reset();
    }
}

} // namespace
