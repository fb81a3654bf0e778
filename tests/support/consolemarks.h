// Marks put on a console model: either directly (the effects on the table left out), or through
// the marks panels as the user would.
#pragma once

#include "console/consolemodel.h"

#include <initializer_list>

namespace golazium::test {

// A fixture marked postponed; its effects on the table are left out.
void markPostponed(ConsoleModel &console, int fixture);
// An advanced selection as its panel leaves it once validated: marks, mode and AVANCE.
void markAdvanced(ConsoleModel &console, std::initializer_list<int> fixtures);

// Through the panels: opens the postponed panel (from the menu or the score board), flips the
// fixture's box and gives the first reason when the reason panel shows.
void clickPostponed(ConsoleModel &console, int fixture);
// Back to the menu from the postponed panel.
void leavePostponedPanel(ConsoleModel &console);
// Opens the advanced panel, ticks the fixtures (giving a reason each) and validates with OK2.
void selectAdvanced(ConsoleModel &console, std::initializer_list<int> fixtures);

} // namespace golazium::test
