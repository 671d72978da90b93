// The two settings of the on-screen controls: size (`setnav`) and opacity (`setalpha`), each 1 to 5.
#pragma once

#include <array>
#include <optional>

namespace game {

/// Scale of the jump/action cluster and the pad for size settings 1 to 5.
inline constexpr std::array<double, 5> kControlScales = {0.8, 1.0, 1.2, 1.4, 1.6};
/// Opacity of the four on-screen controls for opacity settings 1 to 5 (never fully opaque).
inline constexpr std::array<double, 5> kControlAlphas = {0.1, 0.2, 0.4, 0.6, 0.8};

/// The scale for a size setting, or nothing for a value outside 1 to 5 (which changes nothing).
inline std::optional<double> controlScale(int setnav) {
    if (setnav < 1 || setnav > 5) {
        return std::nullopt;
    }
    return kControlScales[setnav - 1];
}

/// The opacity for an opacity setting, or nothing for a value outside 1 to 5.
inline std::optional<double> controlAlpha(int setalpha) {
    if (setalpha < 1 || setalpha > 5) {
        return std::nullopt;
    }
    return kControlAlphas[setalpha - 1];
}

/// The visible screen edges, in the root's coordinates, when the design area is scaled to the
/// screen's height and centred.
struct ScreenEdges {
    double diffy = 1;          ///< game units per screen pixel
    double convertedWidth = 0; ///< the screen's width in game units
    double farLeft = 0;
    double farRight = 0;
};

inline ScreenEdges screenEdges(double originalWidth, double originalHeight, double screenWidth,
                               double screenHeight) {
    ScreenEdges e;
    e.diffy = originalHeight / screenHeight;
    e.convertedWidth = screenWidth * e.diffy;
    e.farLeft = (originalWidth - e.convertedWidth) / 2;
    e.farRight = originalWidth - e.farLeft;
    return e;
}

} // namespace game
