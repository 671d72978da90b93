// The settings screen: each step applied at once by touch, saved, and found again at the next launch.
#include "ShellScenario.h"
#include "shell/ControlSettings.h"

using namespace gametest;

namespace {

// Drives the settings panel by touch on the running game and checks three places after a tap: the
// live controls, the panel's own previews and highlights, and the save file reopened from disk.
// Clips are looked up by path on each use, because a restart replaces the whole game.
class Settings : public ShellScenario {
protected:
    // Taps the toggle and waits up to 40 frames for the panel to stand on frame 30, where its
    // buttons take touches. A failed assertion here leaves only this helper; the calling test goes
    // on.
    void openSettings() {
        tap("uibutt.buttUp");
        ASSERT_TRUE(runUntil([&] { return panel("settings").currentFrame() == 30; }, 40));
    }
    // Pads to two digits: 3 gives butt03, 10 gives butt10. Steps 1 to 5 set the size, 6 to 10 the
    // opacity.
    static std::string button(int step) {
        return (step < 10 ? "settings.settings.butt0" : "settings.settings.butt") + std::to_string(step);
    }
    engine::Clip& page(const char* child) { return root().need(std::string("settings.settings.") + child); }
};

TEST_F(Settings, EveryStepIsAppliedSavedAndFoundAgainAfterARestart) {
    // Size step k together with opacity step k, so five launches cover all ten buttons.
    launchToPlay();
    openSettings();
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("size and opacity step " + std::to_string(k));
        // Steps count from 1 and the tables from 0, so step 3 reads index 2: scale 1.2, opacity
        // 0.4.
        const double scale = game::kControlScales[size_t(k - 1)];
        const double alpha = game::kControlAlphas[size_t(k - 1)];
        const int stepsBefore = root().setnav;

        tap(button(k));
        for (const char* c : {"Faction", "control"}) {
            EXPECT_DOUBLE_EQ(root().need(c).scaleX(), scale) << c;
            EXPECT_DOUBLE_EQ(root().need(c).scaleY(), scale) << c;
        }
        for (const char* c : {"medalbutt", "uibutt"}) {
            EXPECT_DOUBLE_EQ(root().need(c).scaleX(), 1) << c << " is never scaled";
        }
        for (const char* p : {"hollownav", "hollownav2"}) {
            EXPECT_DOUBLE_EQ(page(p).scaleX(), scale) << p;
            EXPECT_DOUBLE_EQ(page(p).scaleY(), scale) << p;
        }
        EXPECT_EQ(page("highlights01").currentFrame(), k);
        EXPECT_EQ(savedNow().get("setnav"), k);
        // The root's copy is read at launch, not on a tap: it is 2 in the first pass, then k - 1,
        // the step saved before the last restart.
        EXPECT_EQ(root().setnav, stepsBefore) << "the copy keeps its start-up value";

        tap(button(k + 5));
        for (const char* c : {"Faction", "control", "medalbutt", "uibutt"}) {
            EXPECT_DOUBLE_EQ(root().need(c).alpha(), alpha) << c;
        }
        for (const char* p : {"hollownav", "hollownav2"}) {
            EXPECT_DOUBLE_EQ(page(p).alpha(), alpha) << p;
            EXPECT_DOUBLE_EQ(page(p).scaleX(), scale) << p << " keeps its size";
        }
        EXPECT_EQ(page("highlights02").currentFrame(), k);
        EXPECT_FALSE(page("highlights02").playing());
        EXPECT_EQ(savedNow().get("setalpha"), k);

        restart();
        EXPECT_EQ(root().setnav, k);
        EXPECT_EQ(root().setalpha, k);
        EXPECT_DOUBLE_EQ(root().need("control").scaleX(), scale);
        EXPECT_DOUBLE_EQ(root().need("Faction").scaleY(), scale);
        EXPECT_DOUBLE_EQ(root().need("uibutt").alpha(), alpha);
        EXPECT_DOUBLE_EQ(root().need("medalbutt").alpha(), alpha);
        // The page comes into being with the saved steps highlighted, the previews as placed.
        EXPECT_EQ(page("highlights01").currentFrame(), k);
        EXPECT_EQ(page("highlights02").currentFrame(), k);
        EXPECT_DOUBLE_EQ(page("hollownav").scaleX(), 1);
        EXPECT_DOUBLE_EQ(page("hollownav").alpha(), 0.2);
        // The relaunched game starts with the panel closed, so the next pass needs it open again.
        openSettings();
    }
}

TEST_F(Settings, PressingTheChosenStepAppliesAndFlushesItAgain) {
    launchToPlay();
    openSettings();
    tap(button(3));
    // Spoiling the scale and deleting the file makes the second tap prove itself: if an unchanged
    // step were skipped, 0.5 would stay and the save would have no setnav.
    root().need("Faction").setScale(0.5);
    std::filesystem::remove(save.path() / "totalScore.json");
    tap(button(3));
    EXPECT_DOUBLE_EQ(root().need("Faction").scaleX(), 1.2);
    EXPECT_EQ(savedNow().get("setnav"), 3);
}

TEST_F(Settings, StepButtonsTakeNoTouchesWhileThePanelSlides) {
    launchToPlay();
    tap("uibutt.buttUp");
    run(20);
    // Step 5 would scale the controls to 1.6, so a scale still at 1 shows the touch was ignored.
    tap(button(5));
    EXPECT_DOUBLE_EQ(root().need("control").scaleX(), 1) << "not open yet";
    run(9);
    ASSERT_EQ(panel("settings").currentFrame(), 30);
    tap("uibutt.buttUp");
    // One frame into closing is the tightest case, just off the open frame.
    run(1);
    ASSERT_EQ(panel("settings").currentFrame(), 29);
    tap(button(5));
    EXPECT_DOUBLE_EQ(root().need("control").scaleX(), 1) << "closing";
    // The first-run default of 2 lives only in the open store until a flush, so the key's absence
    // on disk proves none happened.
    EXPECT_FALSE(savedNow().has("setnav")) << "nothing was flushed";
}

} // namespace
