// The medals and settings screens opened and closed by touch over the running game.
#include "ShellScenario.h"
#include "body/PhysicsBody.h"

using namespace gametest;

namespace {

// Opens and closes the two sliding panels by tapping their buttons and follows them tick by tick.
// A panel moves one frame a tick between 2 (closed, hidden) and 30 (open), and stands on frame 1
// only until its first opening. The root's medalshow and settingsShow say which panel is wanted;
// from them follow the slide's direction, the sounds, the camera's SETSCALEADJUST and whether the
// content takes touches. The tests count ticks exactly, so one more or less anywhere in a slide
// fails them.
class Panels : public ShellScenario {
protected:
    /// Runs ticks until the panel stands on `frame`, returning how many it took (-1: never in `limit`).
    int ticksUntilFrame(const char* name, int frame, int limit = 60) {
        // Runs a tick before it looks, so the result is at least 1, even for a panel already
        // standing on the frame.
        for (int i = 1; i <= limit; ++i) {
            run(1);
            if (panel(name).currentFrame() == frame) {
                return i;
            }
        }
        return -1;
    }
};

// One panel with its toggle button, the root's flag for it, the zoom factor it writes when open,
// and the clip inside it that takes touches.
struct PanelCase {
    const char* panel;
    const char* toggle;
    // A pointer to member, so that one loop can read either flag as root().*c.flag.
    int game::GameRoot::*flag;
    double openScaleAdjust;
    const char* content;
};

const PanelCase kCases[] = {
    {"medals", "medalbutt.buttUp", &game::GameRoot::medalshow, 1.0, "medals.medals"},
    {"settings", "uibutt.buttUp", &game::GameRoot::settingsShow, 1.1, "settings.settings"},
};

TEST_F(Panels, EachPanelSlidesFullyInAndOutByTouchInTwentyEightFramesWithItsSoundsAndZoom) {
    launchToPlay();
    // The second round still finds its panel on frame 1, since the first round opened and closed
    // only the medals.
    for (const PanelCase& c : kCases) {
        SCOPED_TRACE(c.panel);
        game::SlidingPanel& p = panel(c.panel);
        ASSERT_EQ(p.currentFrame(), 1);
        EXPECT_FALSE(p.visible());
        const double gameTicksBefore = double(stage().tickCount());

        size_t mark = audio.records.size();
        tap(c.toggle);
        EXPECT_EQ(root().*c.flag, 1);
        // The first opening comes from frame 1: one frame to the closed frame 2, hidden there, then 28.
        run(1);
        EXPECT_EQ(p.currentFrame(), 2);
        EXPECT_FALSE(p.visible());
        run(1);
        EXPECT_EQ(p.currentFrame(), 3);
        EXPECT_TRUE(p.visible());
        EXPECT_EQ(timesPlayedSince(mark, "medal_open.mp3"), 1);
        // The factor is written as soon as the slide starts, not when it ends.
        EXPECT_DOUBLE_EQ(camera().SETSCALEADJUST, c.openScaleAdjust);
        EXPECT_FALSE(root().need(c.content).touchEnabled());
        // Two ticks have already run to reach frame 3, and 27 more reach 30, which makes 29.
        EXPECT_EQ(ticksUntilFrame(c.panel, 30), 27) << "fully in on the 29th tick after the tap";
        EXPECT_TRUE(root().need(c.content).touchEnabled());
        run(10);
        EXPECT_EQ(p.currentFrame(), 30) << "it stays open";
        EXPECT_EQ(timesPlayedSince(mark, "medal_open.mp3"), 1);
        EXPECT_EQ(timesPlayedSince(mark, "medal_close.mp3"), 0);

        // Closing by the panel's own close button.
        mark = audio.records.size();
        tap(std::string(c.panel) + ".buttOut");
        EXPECT_EQ(root().*c.flag, 0);
        run(1);
        EXPECT_EQ(p.currentFrame(), 29);
        EXPECT_FALSE(root().need(c.content).touchEnabled());
        EXPECT_EQ(timesPlayedSince(mark, "medal_close.mp3"), 1);
        EXPECT_DOUBLE_EQ(camera().SETSCALEADJUST, game::SlidingPanel::kClosedScaleAdjust);
        // The tick above went from 30 to 29, and 27 more reach frame 2, which makes 28.
        EXPECT_EQ(ticksUntilFrame(c.panel, 2), 27) << "fully out on the 28th tick after the tap";
        EXPECT_FALSE(p.visible());
        run(5);
        EXPECT_EQ(p.currentFrame(), 2);
        EXPECT_EQ(timesPlayedSince(mark, "medal_open.mp3"), 0);
        EXPECT_EQ(timesPlayedSince(mark, "medal_close.mp3"), 1);
        // The game went on under the panel: the root stayed in play and every tick ran.
        EXPECT_EQ(root().currentFrame(), 30);
        // The explicit runs of one round come to 72 ticks: 29 to open, 10 open, 28 to close and 5
        // closed.
        EXPECT_GT(double(stage().tickCount()) - gameTicksBefore, 60);
    }
}

TEST_F(Panels, TheToggleClosesItsOwnPanelAndASecondOpeningTakesTwentyEightFrames) {
    launchToPlay();
    tap("medalbutt.buttUp");
    // The first opening starts on frame 1, so it takes 29 ticks; later ones start on frame 2 and
    // take 28.
    ASSERT_EQ(ticksUntilFrame("medals", 30), 29);
    tap("medalbutt.buttUp");
    EXPECT_EQ(root().medalshow, 0);
    EXPECT_EQ(ticksUntilFrame("medals", 2), 28);
    tap("medalbutt.buttUp");
    EXPECT_EQ(ticksUntilFrame("medals", 30), 28) << "from the closed frame 2";
}

TEST_F(Panels, OpeningOneScreenSlidesTheOtherOutWithoutTouchingTheZoom) {
    launchToPlay();
    tap("medalbutt.buttUp");
    ASSERT_EQ(ticksUntilFrame("medals", 30), 29);
    ASSERT_DOUBLE_EQ(camera().SETSCALEADJUST, 1.0);

    const size_t mark = audio.records.size();
    tap("uibutt.buttUp");
    EXPECT_EQ(root().settingsShow, 1);
    EXPECT_EQ(root().medalshow, 0) << "at most one screen is wanted";
    std::vector<double> zoom;
    // The zoom is noted after every tick because a single write by the closing panel could be
    // covered up again by the end. 29 ticks take settings from 1 to 30, while medals needs only 28
    // to get from 30 to 2.
    for (int i = 0; i < 29; ++i) {
        run(1);
        zoom.push_back(camera().SETSCALEADJUST);
    }
    // Every tick the settings panel wrote its own factor and the closing medals panel wrote none.
    for (double z : zoom) {
        EXPECT_DOUBLE_EQ(z, 1.1);
    }
    EXPECT_EQ(panel("medals").currentFrame(), 2);
    EXPECT_FALSE(panel("medals").visible());
    EXPECT_EQ(panel("settings").currentFrame(), 30);
    EXPECT_EQ(timesPlayedSince(mark, "medal_close.mp3"), 1);
    EXPECT_EQ(timesPlayedSince(mark, "medal_open.mp3"), 1);

    // And back: the medals button closes the settings screen the same way.
    tap("medalbutt.buttUp");
    EXPECT_EQ(root().settingsShow, 0);
    // Both slides run at once and are equally long: settings goes from 30 to 2 while medals goes
    // from 2 to 30.
    run(28);
    EXPECT_EQ(panel("settings").currentFrame(), 2);
    EXPECT_EQ(panel("medals").currentFrame(), 30);
    EXPECT_DOUBLE_EQ(camera().SETSCALEADJUST, 1.0);
}

TEST_F(Panels, OnlyFullSlidesSoundAndASlideTurnsAtAnyFrame) {
    launchToPlay();
    tap("uibutt.buttUp");
    // Frame 1 to 15 is 14 ticks. The closing sound belongs to frame 29 on the way out, which a
    // slide turned here does not pass.
    ASSERT_EQ(ticksUntilFrame("settings", 15), 14);
    size_t mark = audio.records.size();
    tap("uibutt.buttUp"); // closed before reaching frame 29: no closing sound
    EXPECT_EQ(ticksUntilFrame("settings", 2), 13);
    EXPECT_EQ(timesPlayedSince(mark, "medal_close.mp3"), 0);

    tap("uibutt.buttUp");
    ASSERT_EQ(ticksUntilFrame("settings", 30), 28);
    tap("uibutt.buttUp");
    // Frame 30 to 4 is 26 ticks, one frame short of 3, where the opening sound belongs. The mark
    // is taken only now, to leave out the sound of the full opening before.
    ASSERT_EQ(ticksUntilFrame("settings", 4), 26);
    mark = audio.records.size();
    tap("uibutt.buttUp"); // reopened before getting back to frame 3: no opening sound
    EXPECT_EQ(ticksUntilFrame("settings", 30), 26);
    EXPECT_EQ(timesPlayedSince(mark, "medal_open.mp3"), 0);
}

TEST_F(Panels, BeyondTheCameraBoundsOpeningLeavesTheZoomButClosingStillResetsIt) {
    launchToPlay();
    // Places the player just past the bound up to which an opening panel sets the zoom.
    root().stats->setX(game::SlidingPanel::kFollowRight + 10);
    // Set by hand to a value other than the 1.0 the medals panel writes when it opens, so that an
    // unwanted write would show.
    camera().SETSCALEADJUST = 1.2;
    tap("medalbutt.buttUp");
    run(29);
    EXPECT_DOUBLE_EQ(camera().SETSCALEADJUST, 1.2);
    camera().SETSCALEADJUST = 0.5; // a stale value: the closing panel writes its own
    tap("medalbutt.buttUp");
    // One tick is enough: the closing factor is written on the first frame of the slide out,
    // whatever the position.
    run(1);
    EXPECT_DOUBLE_EQ(camera().SETSCALEADJUST, 1.2);
}

TEST_F(Panels, MedalButtonsTakeTouchesOnlyOnceThePanelIsOpenAndTheChoiceLastsUntilFullyClosed) {
    launchToPlay();
    engine::Clip& info = root().need("medals.medals.medals");
    engine::Clip& highlight = root().need("medals.medals.highlights");
    tap("medalbutt.buttUp");
    ASSERT_EQ(ticksUntilFrame("medals", 15), 14);
    tap("medals.medals.butt05");
    EXPECT_EQ(info.currentFrame(), 1) << "the board takes no touches while it slides";
    // The other 15 of the 29 ticks from frame 1 to 30; the refused tap has not held up the slide.
    ASSERT_EQ(ticksUntilFrame("medals", 30), 15);

    tap("medals.medals.butt05");
    // Medal 5 is on frame 6, and the highlight follows the same count.
    EXPECT_EQ(info.currentFrame(), 6);
    EXPECT_FALSE(info.playing());
    EXPECT_EQ(highlight.currentFrame(), 6);
    EXPECT_TRUE(highlight.visible());
    EXPECT_TRUE(root().need("medals.medals.medals.lock").visible()) << "medal 5 is not won";

    tap("medalbutt.buttUp");
    // Stops one frame before the closed frame 2, the last point at which the choice must still
    // stand.
    ASSERT_EQ(ticksUntilFrame("medals", 3), 27);
    EXPECT_EQ(info.currentFrame(), 6) << "still chosen while the panel slides out";
    // This tick reaches frame 2, where the page and the highlight both go back to frame 1.
    run(1);
    EXPECT_EQ(info.currentFrame(), 1) << "forgotten on the closed frame";
    EXPECT_EQ(highlight.currentFrame(), 1);
    EXPECT_FALSE(highlight.visible());
}

} // namespace
