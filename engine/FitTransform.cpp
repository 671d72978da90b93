/*
 * Converts points between stage units and window pixels with one scale for both axes.
 */
#include "engine/FitTransform.h"

namespace engine {

FitTransform FitTransform::fitHeight(double designWidth, double designHeight, double windowWidth,
                                     double windowHeight) {
    // Negated comparisons also catch NaN.
    if (!(designHeight > 0) || !(windowHeight > 0)) {
        return {};
    }
    const double s = windowHeight / designHeight;
    // An 800x600 stage in a 1000x1200 window gives s = 2 and offsetX = -300, cropping 300 pixels
    // per side.
    return {s, (windowWidth - designWidth * s) / 2, 0};
}

Point FitTransform::toWindow(Point stagePoint) const {
    return {stagePoint.x * scale_ + offsetX_, stagePoint.y * scale_ + offsetY_};
}

Point FitTransform::toStage(Point windowPoint) const {
    return {(windowPoint.x - offsetX_) / scale_, (windowPoint.y - offsetY_) / scale_};
}

} // namespace engine
