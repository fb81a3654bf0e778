// Runs the program on its data directory (app/datadir.h); returns the exit code.
#pragma once

#include <functional>

class QApplication;

namespace golazium {
int runApplication(QApplication &app);
// The same up to the console's first filled frame on the display: then, instead of the applause,
// consoleShown runs and the program ends as on a signal. For measuring the start-up.
int runApplication(QApplication &app, const std::function<void()> &consoleShown);
} // namespace golazium
