// Colours as the screens name them (0xRRGGBB), without pulling in Qt Gui.
#pragma once

#include <cstdint>
#include <optional>

namespace golazium {

using Rgb = std::uint32_t;
using OptRgb = std::optional<Rgb>;

namespace colour {
inline constexpr Rgb White = 0xFFFFFF;
inline constexpr Rgb Black = 0x000000;
inline constexpr Rgb Red = 0xFF0000;
inline constexpr Rgb Yellow = 0xFFFF00;
inline constexpr Rgb Orange = 0xFF8000;
inline constexpr Rgb Grey = 0x808080;
inline constexpr Rgb Teal = 0x008080;
inline constexpr Rgb Magenta = 0xFF00FF;
inline constexpr Rgb LightCyan = 0xC0FFFF;
inline constexpr Rgb Cyan = 0x00FFFF;
inline constexpr Rgb Green = 0x008000;
inline constexpr Rgb LightGreen = 0x00FF00;
inline constexpr Rgb LightYellow = 0xFFFF80;
inline constexpr Rgb Salmon = 0xFFC080;
} // namespace colour

} // namespace golazium
