// Every screen of the program by its name: the one place a new screen is registered.
#pragma once

#include "shell/screen.h"

#include <memory>

namespace golazium::screens {

// A new instance of the screen, or null for a name no screen has.
std::unique_ptr<Screen> make(const QString &name, const SeasonStore &store, DesktopServices &services);

} // namespace golazium::screens
