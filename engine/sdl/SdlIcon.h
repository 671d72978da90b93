// The window's icon from a picture file: a PNG as it is, or an SVG through the art library, rasterised
// to kIconSide px on its longer side.
#pragma once

#include <filesystem>
#include <iosfwd>

struct SDL_Window;

namespace engine::sdl {

inline constexpr int kIconSide = 128;

/// Sets the icon of `window` from `file` (.png or .svg). A missing or unreadable file leaves the
/// window's icon as it was and says why on `log`; false then.
bool setWindowIcon(SDL_Window* window, const std::filesystem::path& file, std::ostream& log);

} // namespace engine::sdl
