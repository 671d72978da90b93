#include "engine/FitTransform.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

using engine::FitTransform;
using engine::Point;

TEST(FitTransform, ScalesTheDesignAreaToTheWindowHeightAndCentresIt) {
    // An 800x480 stage in a 1280x720 window: 1.5 times bigger, 40 pixels of margin on each side.
    const FitTransform fit = FitTransform::fitHeight(800, 480, 1280, 720);
    EXPECT_DOUBLE_EQ(fit.scale(), 1.5);
    EXPECT_DOUBLE_EQ(fit.offsetX(), 40);
    EXPECT_DOUBLE_EQ(fit.offsetY(), 0);
}

struct FitCase {
    const char* what;
    double windowWidth, windowHeight;
    double scale, offsetX;
    Point stageCorner;  ///< where the window's top-left pixel lies on the stage
    Point windowCentre; ///< where the stage's centre (400, 240) shows in the window
};

class FitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTable, PlacesTheStageAndMapsWindowPointsBack) {
    const FitCase& c = GetParam();
    const FitTransform fit = FitTransform::fitHeight(800, 480, c.windowWidth, c.windowHeight);
    EXPECT_DOUBLE_EQ(fit.scale(), c.scale) << c.what;
    EXPECT_DOUBLE_EQ(fit.offsetX(), c.offsetX) << c.what;

    const Point corner = fit.toStage({0, 0});
    EXPECT_DOUBLE_EQ(corner.x, c.stageCorner.x) << c.what;
    EXPECT_DOUBLE_EQ(corner.y, c.stageCorner.y) << c.what;

    const Point centre = fit.toWindow({400, 240});
    EXPECT_DOUBLE_EQ(centre.x, c.windowCentre.x) << c.what;
    EXPECT_DOUBLE_EQ(centre.y, c.windowCentre.y) << c.what;

    // The matrix form agrees with the point functions.
    const Point viaMatrix = fit.matrix().apply({400, 240});
    EXPECT_DOUBLE_EQ(viaMatrix.x, c.windowCentre.x) << c.what;
    EXPECT_DOUBLE_EQ(viaMatrix.y, c.windowCentre.y) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, FitTable, ::testing::Values(
    FitCase{"wider phone shape", 1280, 720,  1.5, 40,   {-40.0 / 1.5, 0}, {640, 360}},
    FitCase{"the design size",   800,  480,  1.0, 0,    {0, 0},           {400, 240}},
    FitCase{"narrower tablet",   1024, 768,  1.6, -128, {80, 0},          {512, 384}},
    FitCase{"smaller window",    400,  240,  0.5, 0,    {0, 0},           {200, 120}}),
    [](const ::testing::TestParamInfo<FitCase>& c) { return casename::join(c.param.what); });
// clang-format on

TEST(FitTransform, WindowToStageToWindowIsARoundTrip) {
    const FitTransform fit = FitTransform::fitHeight(800, 480, 1024, 768);
    for (const Point p : {Point{0, 0}, Point{1023, 767}, Point{17.5, 300.25}, Point{-50, 900}}) {
        const Point back = fit.toWindow(fit.toStage(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    // And the other way: a stage point that is cropped off a narrower window still maps back exactly.
    const Point stage{10, 470};
    const Point again = fit.toStage(fit.toWindow(stage));
    EXPECT_NEAR(again.x, stage.x, 1e-9);
    EXPECT_NEAR(again.y, stage.y, 1e-9);
}

TEST(FitTransform, ADegenerateWindowGivesTheIdentityInsteadOfDividingByZero) {
    for (const FitTransform& fit :
         {FitTransform::fitHeight(800, 480, 0, 0), FitTransform::fitHeight(800, 0, 1280, 720)}) {
        EXPECT_DOUBLE_EQ(fit.scale(), 1);
        EXPECT_DOUBLE_EQ(fit.offsetX(), 0);
        const Point p = fit.toStage({12, 34});
        EXPECT_DOUBLE_EQ(p.x, 12);
        EXPECT_DOUBLE_EQ(p.y, 34);
    }
}

} // namespace
