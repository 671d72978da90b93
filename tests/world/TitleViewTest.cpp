// The title reads alone: while it waits for the tap, no board of the tutorial street shows in the window,
// at the phone's usual 16:9 nor at the wider 19.5:9 (the layout is scaled to the window's height and
// centred, so a wider window shows more of the street on both sides).
#include "engine/FitTransform.h"
#include "shell/GameFixture.h"

#include <string>
#include <vector>

using namespace gametest;

namespace {

/// The tutorial's boards and their backings, by their classes' names.
bool isBoard(const engine::Clip& c) {
    const std::string& n = c.className();
    return n.rfind("tutboard", 0) == 0 || n.rfind("tut1board", 0) == 0;
}

void boards(engine::Clip& clip, std::vector<engine::Clip*>& out) {
    if (isBoard(clip)) {
        out.push_back(&clip);
        return;
    }
    for (const auto& c : clip.children()) {
        boards(*c, out);
    }
}

class TitleView : public GameFixture {};

TEST_F(TitleView, WhileTheTitleWaitsForTheTapNoTutorialBoardShowsInTheWindow) {
    launch();
    ASSERT_TRUE(runUntil([&] { return buttonArmed(); }));
    run(60); // the title's framing settled, the sections on their views
    ASSERT_EQ(root().currentFrame(), 5);
    std::vector<engine::Clip*> found;
    boards(root(), found);
    ASSERT_EQ(found.size(), 7u);
    struct Window {
        const char* what;
        double w, h;
    };
    for (const Window win : {Window{"16:9", 1280, 720}, Window{"19.5:9", 2340, 1080}}) {
        SCOPED_TRACE(win.what);
        const auto fit =
            engine::FitTransform::fitHeight(stage().designWidth(), stage().designHeight(), win.w, win.h);
        const double left = fit.toStage({0, 0}).x;
        const double right = fit.toStage({win.w, 0}).x;
        for (const engine::Clip* b : found) {
            const engine::Rect r = b->stageBounds();
            const bool inView = b->visible() && !r.empty && r.right > left && r.left < right &&
                                r.bottom > 0 && r.top < stage().designHeight();
            EXPECT_FALSE(inView) << b->className() << " spans stage x " << r.left << " to " << r.right
                                 << ", y " << r.top << " to " << r.bottom << ", the window " << left << " to "
                                 << right;
        }
    }
}

} // namespace
