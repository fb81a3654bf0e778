// The marks that the marking panels will set, put on a console model directly by tests.
#pragma once

#include "console/consolemodel.h"

#include <initializer_list>

namespace golazium::test {

// A fixture marked postponed; its effects on the table are left out.
void markPostponed(ConsoleModel &console, int fixture);
// An advanced selection as its panel leaves it once validated: marks, mode and AVANCE.
void markAdvanced(ConsoleModel &console, std::initializer_list<int> fixtures);

} // namespace golazium::test
