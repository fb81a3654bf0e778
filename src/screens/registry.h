// Makes every screen of the program by its name, from the one registration table of
// screens/registry.cpp (its entries are declared in shell/screens.h for the layers below).
#pragma once

#include "shell/screen.h"
#include "shell/screens.h"

#include <memory>

namespace golazium::screens {

// A new instance of the screen, or null for a name no screen has.
std::unique_ptr<Screen> make(const QString &name, const SeasonStore &store, DesktopServices &services);

} // namespace golazium::screens
