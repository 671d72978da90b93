// FitTransform: how the stage's design area sits in a window of another size.
//
// The stage is scaled to fill the window's height and centred horizontally: a wider window shows more
// of the stage's surroundings on both sides, a narrower one crops both sides equally. Window points are
// in pixels, origin at the window's top-left, y downward; stage points are in stage units.
//
// A pure value, computed from sizes alone, so the renderer and the input mapping of a backend share one
// definition. Cheap to make; backends recompute it whenever the window's size may have changed.
#pragma once

#include "engine/Geometry.h"

namespace engine {

class FitTransform {
public:
    /// The identity (scale 1, no offset).
    FitTransform() = default;

    /// The fit of a `designWidth` x `designHeight` stage in a `windowWidth` x `windowHeight` window:
    /// scale = windowHeight / designHeight, offsetX = (windowWidth - designWidth * scale) / 2, offsetY = 0.
    /// A degenerate size (zero or negative design height or window height, as for a minimised window)
    /// gives the identity, so no caller ever divides by zero.
    static FitTransform fitHeight(double designWidth, double designHeight, double windowWidth,
                                  double windowHeight);

    double scale() const { return scale_; }
    double offsetX() const { return offsetX_; }
    double offsetY() const { return offsetY_; }

    /// The matrix from stage space into window pixels.
    Matrix matrix() const { return {scale_, 0, 0, scale_, offsetX_, offsetY_}; }

    /// The window pixel that shows `stagePoint`.
    Point toWindow(Point stagePoint) const;
    /// The stage point shown at window pixel `windowPoint` (the inverse of toWindow()).
    Point toStage(Point windowPoint) const;

private:
    FitTransform(double scale, double offsetX, double offsetY)
        : scale_(scale), offsetX_(offsetX), offsetY_(offsetY) {}

    double scale_ = 1;
    double offsetX_ = 0;
    double offsetY_ = 0;
};

} // namespace engine
