// The display mode of an X11 session through XRandR; no X11 header leaks from here.
#pragma once

#include <QSize>

#include <optional>

namespace golazium::xrandr {

// Size of the primary output's current mode as the server has it now (rotation applied);
// nullopt when there is no X display or no active output.
std::optional<QSize> currentOutputSize();

// Switches the primary output to a mode of exactly width x height, keeping its position,
// rotation and refresh rate where the output allows. False when the output has no such mode
// or anything fails; the server is left as it was then.
bool setOutputSize(int width, int height);

} // namespace golazium::xrandr
