// Which picture the window shows as its icon.
#pragma once

#include <filesystem>

namespace app {

/// The art class drawn as the icon while the assets hold no icon of their own: the hero's head.
inline constexpr const char* kIconArt = "trendleHeadArt";

/// The icon file in the assets folder `assets`: the largest PNG under `icons/` (the installed icons,
/// in their several sizes), else the hero's head from `art/`. The path returned may not exist (assets
/// without either); the window then keeps the system's icon.
std::filesystem::path windowIcon(const std::filesystem::path& assets);

} // namespace app
