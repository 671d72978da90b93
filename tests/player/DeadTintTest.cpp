// The dark screen in the real game: its opacity on each frame of the fade in and the fade out, and its
// cover of the visible window while the camera carries it.
#include "death/DeadTint.h"

#include "body/Camera.h"
#include "body/FacingClip.h"
#include "engine/FitTransform.h"
#include "player/AnimFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace animtest;

namespace {

using game::DeadTint;

class DeadTintInGame : public Player {
protected:
    void SetUp() override { startPlaying(); }
    engine::Clip& tint() { return *root().find("deadtint"); }
    game::Camera& cam() { return *dynamic_cast<game::Camera*>(root().find("cam")); }
    /// What the player sees of the tint: its own opacity times its box's.
    double opacity() {
        engine::Clip& box = *tint().children().front();
        return tint().visible() && box.visible() ? tint().alpha() * box.alpha() : 0;
    }
};

struct FadeStep {
    int frame;
    bool shown;
    bool playing;
    double opacity;
};

/// From "dark": frame 2 at 0.05 rising evenly to full at frame 20, where it stops.
std::vector<FadeStep> darkening() {
    std::vector<FadeStep> steps;
    for (int f = DeadTint::kDark; f <= DeadTint::kDarkHold; ++f) {
        const double t = double(f - DeadTint::kDark) / (DeadTint::kDarkHold - DeadTint::kDark);
        steps.push_back({f, true, f < DeadTint::kDarkHold, 0.05 + 0.95 * t});
    }
    return steps;
}

/// From "light": frame 21 at full falling evenly to nothing at frame 40, then frame 1, hidden and stopped.
std::vector<FadeStep> lightening() {
    std::vector<FadeStep> steps;
    for (int f = DeadTint::kLight; f <= DeadTint::kFrames; ++f) {
        const double t = double(f - DeadTint::kLight) / (DeadTint::kFrames - DeadTint::kLight);
        steps.push_back({f, true, true, 1 - t});
    }
    steps.push_back({1, false, false, 0});
    return steps;
}

void expectFade(const char* label, const std::vector<FadeStep>& steps,
                const std::function<engine::Clip&()>& tint, const std::function<double()>& opacity,
                const std::function<void()>& step) {
    tint().gotoAndPlay(label);
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) {
            step();
        }
        const FadeStep& s = steps[i];
        SCOPED_TRACE(std::string(label) + " step " + std::to_string(i));
        EXPECT_EQ(tint().currentFrame(), s.frame);
        EXPECT_EQ(tint().visible(), s.shown);
        EXPECT_EQ(tint().playing(), s.playing);
        EXPECT_NEAR(opacity(), s.opacity, 1e-9);
    }
}

TEST_F(DeadTintInGame, HiddenAndStoppedAfterStartUpAndTakesNoTouches) {
    EXPECT_EQ(tint().currentFrame(), 1);
    EXPECT_FALSE(tint().visible());
    EXPECT_FALSE(tint().playing());
    EXPECT_FALSE(tint().touchEnabled());
}

TEST_F(DeadTintInGame, OpacityOnEveryFrameOfTheDeathFadeAndTheRebirthFade) {
    auto tintRef = [this]() -> engine::Clip& { return tint(); };
    auto seen = [this] { return opacity(); };
    auto frame = [this] { run(1); };
    expectFade("dark", darkening(), tintRef, seen, frame);
    run(10);
    EXPECT_EQ(tint().currentFrame(), DeadTint::kDarkHold) << "holds dark while the player is a ghost";
    expectFade("light", lightening(), tintRef, seen, frame);
    run(10);
    EXPECT_EQ(tint().currentFrame(), 1) << "rests hidden after the rebirth";
    EXPECT_FALSE(tint().visible());
    // "dark" from the middle of the fade out starts the fade in afresh.
    tint().gotoAndPlay("light");
    run(5);
    expectFade("dark", darkening(), tintRef, seen, frame);
}

struct Window {
    int width;
    int height;
};

TEST_F(DeadTintInGame, FollowsTheCameraAndCoversEveryWindowAtEachEndOfItsTravel) {
    const Window windows[] = {{800, 480}, {1280, 720}, {2400, 1080}, {1024, 768}};
    // The ends of the camera's travel: its look-ahead to either side, and its framings from the
    // highest to its start-up height.
    const double xs[] = {cam().startpush - cam().pushdistanceright, cam().startpush + cam().pushdistance};
    const double ys[] = {145, game::Camera::kStartY};
    tint().gotoAndPlay("dark");
    run(30);
    for (double x : xs) {
        for (double y : ys) {
            cam().setX(x);
            cam().setY(y);
            cam().SETVADJUST = y;
            cam().push = x;
            cam().mainEngine();
            SCOPED_TRACE("camera at " + std::to_string(x) + ", " + std::to_string(y));
            EXPECT_EQ(tint().x(), cam().x());
            EXPECT_EQ(tint().y(), cam().y());
            EXPECT_EQ(tint().scaleX(), 1) << "the camera's zoom is not applied to the tint";
            const engine::Rect cover = tint().stageBounds();
            for (const Window& w : windows) {
                const auto fit = engine::FitTransform::fitHeight(
                    root().stage().designWidth(), root().stage().designHeight(), w.width, w.height);
                const engine::Point topLeft = fit.toStage({0, 0});
                const engine::Point bottomRight = fit.toStage({double(w.width), double(w.height)});
                SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
                EXPECT_LE(cover.left, topLeft.x);
                EXPECT_LE(cover.top, topLeft.y);
                EXPECT_GE(cover.right, bottomRight.x);
                EXPECT_GE(cover.bottom, bottomRight.y);
            }
        }
    }
}

TEST_F(DeadTintInGame, KeepsItsXButFollowsYWhileTheCameraHoldsAtTheEndOfTheWorld) {
    tint().gotoAndPlay("dark");
    run(1);
    body().setX(game::Camera::kLookRight + 100);
    root().facing.get()->gotoAndStop(game::FacingClip::kFacesLeft);
    const double heldX = tint().x();
    cam().setX(heldX + 40);
    cam().setY(300);
    cam().mainEngine();
    EXPECT_EQ(tint().x(), heldX);
    EXPECT_EQ(tint().y(), cam().y());
}

} // namespace
