// What the player sees of the town: along a run from the start to the hall, and standing on the upper
// street, the scaffold and the roofs above the main street, every point of a wide window lies on opaque
// art (the sky, walls, rooms, roads), so no backdrop colour shows through a gap; and the art stored
// opaque covers its whole rectangle by itself, not by the black it is cleared to.
#include "CaseName.h"
#include "engine/FitTransform.h"
#include "engine/headless/TouchScript.h"
#include "shell/GameFixture.h"
#include "shell/PreCacheLoader.h"

#include <ostream>
#include <string>
#include <vector>

using namespace gametest;

namespace {

/// The stage boxes of the visible bitmaps with opaque pixels below `clip`.
void opaqueBoxes(const engine::Clip& clip, std::vector<engine::Rect>& out) {
    if (!clip.visible() || clip.alpha() <= 0) {
        return;
    }
    if (clip.contentKind() == engine::ContentKind::Bitmap && clip.bitmap() && clip.bitmap()->opaque &&
        clip.alpha() >= 1) {
        out.push_back(clip.stageBounds());
    }
    for (const auto& c : clip.children()) {
        opaqueBoxes(*c, out);
    }
}

class TownView : public GameFixture {
protected:
    /// The points of a grid over a 1280 x 720 window (wider than the design: it shows more on both
    /// sides) that no opaque art covers.
    std::vector<engine::Point> gaps() {
        std::vector<engine::Rect> boxes;
        opaqueBoxes(root(), boxes);
        const auto fit =
            engine::FitTransform::fitHeight(stage().designWidth(), stage().designHeight(), 1280, 720);
        std::vector<engine::Point> out;
        constexpr int kCols = 32, kRows = 18;
        for (int i = 0; i < kCols; ++i) {
            for (int j = 0; j < kRows; ++j) {
                const engine::Point p = fit.toStage({(i + 0.5) * 1280 / kCols, (j + 0.5) * 720 / kRows});
                bool covered = false;
                for (const engine::Rect& b : boxes) {
                    covered = covered || (p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom);
                }
                if (!covered) {
                    out.push_back(p);
                }
            }
        }
        return out;
    }
};

TEST_F(TownView, RunningFromTheStartIntoTheHallNoViewShowsAGapInTheArt) {
    launchToPlay();
    auto script = engine::headless::TouchScript::parse(
        std::to_string(stage().tickCount() + 1) + " down 1 control.buttRight\n", "run");
    ASSERT_TRUE(script.ok());
    script.value().dispatch(stage().tickCount() + 1, stage());
    int views = 0;
    // A view every 20 ticks (about 140 px of running) until the body is deep in the hall.
    while (root().stats->x() < 4400 && views < 200) {
        run(20);
        ++views;
        const std::vector<engine::Point> open = gaps();
        EXPECT_TRUE(open.empty()) << open.size() << " uncovered points, the first at stage " << open.front().x
                                  << ", " << open.front().y << ", with the body at " << root().stats->x()
                                  << ", " << root().stats->y() << " (tick " << stage().tickCount() << ")";
    }
    EXPECT_GE(root().stats->x(), 4400) << "the run reached the hall";
    EXPECT_GT(views, 40);
}

/// A place above the street the camera shows: where the player stands (his feet) and which way he faces.
struct HighView {
    const char* place;
    double x, y;
    int facing;
};

// The upper floors' walkable places, both ends of the long ones and both ways at the ends, where the
// camera leads past the floor's end.
constexpr HighView kHighViews[] = {
    {"pigeon ledge", -600, -220, 1},
    {"scaffold top", -900, -1620, -1},
    {"hot tub roof", -1700, -620, -1},
    {"party roof", -1400, -830, 1},
    {"upper street left end", -1050, -1820, -1},
    {"upper street middle", -600, -1820, 1},
    {"upper street right end", 150, -1820, 1},
    {"God's roof", -100, -2220, -1},
    {"roof right of God's", 200, -2220, 1},
    {"fire escape", 120, -1250, -1},
    {"death roof", 450, -1060, 1},
    {"death roof's low end", 700, -1020, 1},
};

void PrintTo(const HighView& v, std::ostream* os) {
    *os << v.place << " (" << v.x << ", " << v.y << ")";
}

class TownViewFrom : public TownView, public ::testing::WithParamInterface<HighView> {};

TEST_P(TownViewFrom, StandingThereThenSteppingOnShowsNoGapInTheArt) {
    const HighView& v = GetParam();
    launchToPlay();
    standAt(v.x, v.y, v.facing);
    // The camera eases to the floor's framing and zoom; then a few steps on, so that the sections turn
    // to the views of the walking direction.
    run(45);
    const double landedY = root().stats->y();
    ASSERT_NEAR(landedY, v.y, 60) << "the player stands on the floor at " << v.x << ", " << v.y << ", not at "
                                  << root().stats->x() << ", " << landedY;
    const char* views[] = {"standing", "stepping on"};
    for (const char* view : views) {
        const std::vector<engine::Point> open = gaps();
        EXPECT_TRUE(open.empty()) << view << ": " << open.size() << " uncovered points, the first at stage "
                                  << open.front().x << ", " << open.front().y << ", with the body at "
                                  << root().stats->x() << ", " << root().stats->y();
        hold(v.facing);
        run(6);
        hold(0);
        run(30);
    }
}

INSTANTIATE_TEST_SUITE_P(HighPlaces, TownViewFrom, ::testing::ValuesIn(kHighViews),
                         [](const auto& row) { return casename::part(row.param.place); });

TEST_F(TownView, OpaqueArtCoversItsWholeRectangleByItself) {
    launch();
    int opaque = 0;
    for (const game::PreCacheEntry& e : game::PreCacheLoader::schedule()) {
        if (!e.opaque) {
            continue;
        }
        ++opaque;
        // Rasterised transparent: the art's own pixels, without the black of an opaque store.
        auto pixels = stage().art().rasterize(e.artClass, false);
        ASSERT_TRUE(pixels.ok()) << e.artClass;
        std::size_t clear = 0;
        for (std::uint32_t p : pixels.value().pixels) {
            clear += (p >> 24) != 0xff ? 1 : 0;
        }
        EXPECT_EQ(clear, 0u) << e.artClass << ": pixels the art leaves uncovered";
    }
    EXPECT_EQ(opaque, 51);
}

} // namespace
