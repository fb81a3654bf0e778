// The one palette of every layout (0xRRGGBB), without pulling in Qt Gui: a layout names its
// colours from here rather than writing their values.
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
inline constexpr Rgb DarkOrange = 0xC04000;
inline constexpr Rgb DarkRed = 0xC00000;
inline constexpr Rgb Purple = 0xC000C0;
inline constexpr Rgb Blue = 0x0000FF;
inline constexpr Rgb Navy = 0x000080;
inline constexpr Rgb Midnight = 0x000040;
inline constexpr Rgb Ink = 0x000020;
inline constexpr Rgb MenuBlue = 0x004060; // the menus' and their panels' background
inline constexpr Rgb DeepGreen = 0x003000;
inline constexpr Rgb PaleGreen = 0x80FF80;
inline constexpr Rgb Silver = 0xC0C0C0; // the button face
inline constexpr Rgb PaleGrey = 0xE0E0E0;
inline constexpr Rgb DarkGrey = 0x404040;
inline constexpr Rgb Graphite = 0x303030;
inline constexpr Rgb Charcoal = 0x202020;
} // namespace colour

} // namespace golazium
