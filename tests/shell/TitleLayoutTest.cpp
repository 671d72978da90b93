// The title as the player sees it once the tap button is armed: the dim tint and the TAP TO START strip
// reach every edge of the window at any aspect ratio, the button, strip and loading bar keep clear of
// the sign and of the hero standing below them, and the title's foot hides the hero's head.
#include "engine/FitTransform.h"
#include "player/PlayerHead.h"
#include "shell/GameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class TitleLayout : public gametest::GameFixture {
protected:
    void SetUp() override {
        launch();
        ASSERT_TRUE(runUntil([&] { return buttonArmed(); }));
    }
    /// The stage boxes of the children of `clip` with `kind` content, tallest first.
    static std::vector<engine::Rect> boxes(const engine::Clip& clip, engine::ContentKind kind) {
        std::vector<engine::Rect> out;
        for (const auto& child : clip.children()) {
            if (child->contentKind() == kind && child->visible()) {
                out.push_back(child->stageBounds());
            }
        }
        std::sort(out.begin(), out.end(),
                  [](const auto& a, const auto& b) { return a.height() > b.height(); });
        return out;
    }
    /// The first clip of class `cls` under `clip`, depth first.
    static const engine::Clip* findClass(const engine::Clip& clip, const std::string& cls) {
        if (clip.className() == cls) {
            return &clip;
        }
        for (const auto& child : clip.children()) {
            if (const engine::Clip* found = findClass(*child, cls)) {
                return found;
            }
        }
        return nullptr;
    }
    static std::string show(const engine::Rect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " .. " + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }
};

TEST_F(TitleLayout, TheTintAndTheStripReachEveryEdgeOfTheWindowAtAnyAspectRatio) {
    const engine::Clip* tap = root().find("(loadgraphic_1118)");
    ASSERT_NE(tap, nullptr);
    const auto rects = boxes(*tap, engine::ContentKind::Rect);
    ASSERT_EQ(rects.size(), 2u) << "the tint and the strip";
    const engine::Rect tint = rects[0], strip = rects[1];
    struct Window {
        int w, h;
    };
    for (const Window win :
         {Window{1280, 720}, Window{2400, 1080}, Window{1024, 768}, Window{2160, 720}, Window{800, 600}}) {
        SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
        const auto fit = engine::FitTransform::fitHeight(1024, 768, win.w, win.h);
        const engine::Rect seen{-fit.offsetX() / fit.scale(), -fit.offsetY() / fit.scale(),
                                (win.w - fit.offsetX()) / fit.scale(), (win.h - fit.offsetY()) / fit.scale(),
                                false};
        EXPECT_TRUE(tint.left <= seen.left && tint.right >= seen.right && tint.top <= seen.top &&
                    tint.bottom >= seen.bottom)
            << "tint " << show(tint) << ", window " << show(seen);
        EXPECT_TRUE(strip.left <= seen.left && strip.right >= seen.right) << "strip " << show(strip);
    }
}

TEST_F(TitleLayout, TheButtonStripAndBarKeepClearOfTheSignTheHeroAndEachOther) {
    const engine::Clip* button = root().find("(loadgraphic_1118).butt");
    const engine::Clip* tap = root().find("(loadgraphic_1118)");
    const engine::Clip* loader = root().find("precache");
    const engine::Clip* head = root().trendleHead.get();
    const engine::Clip* world = root().stats.get() ? root().stats.get()->parent() : nullptr;
    ASSERT_TRUE(button && tap && loader && head && world);
    const engine::Clip* sign = findClass(*world, "tuttitlenest_94"); // the title's sign in the world
    ASSERT_NE(sign, nullptr);
    const auto bars = boxes(*loader, engine::ContentKind::Bitmap);
    ASSERT_FALSE(bars.empty());
    const engine::Rect bar = bars[0];
    const engine::Rect strip = boxes(*tap, engine::ContentKind::Rect)[1];
    const struct {
        const char* what;
        engine::Rect a, b;
    } apart[] = {
        {"the button and the sign", button->stageBounds(), sign->stageBounds()},
        {"the button and the strip", button->stageBounds(), strip},
        {"the strip and the bar", strip, bar},
        {"the bar and the hero's head", bar, head->stageBounds()},
        {"the strip and the hero's head", strip, head->stageBounds()},
    };
    for (const auto& p : apart) {
        EXPECT_FALSE(p.a.overlaps(p.b)) << p.what << ": " << show(p.a) << " and " << show(p.b);
    }
    // The start's framing leaves only the hero's head above the bottom edge: the title's foot hides it,
    // from the head's top down to the bottom of the layout, across the whole window.
    const engine::Clip* foot = tap->child("foot");
    ASSERT_NE(foot, nullptr);
    const engine::Rect f = foot->stageBounds();
    const engine::Rect h = head->stageBounds();
    EXPECT_TRUE(f.top <= h.top && f.bottom >= 768 && f.left <= h.left && f.right >= h.right)
        << "the foot " << show(f) << ", the hero's head " << show(h);
    EXPECT_TRUE(f.left <= -640 && f.right >= 1024 + 640) << "the foot " << show(f);
}

} // namespace
