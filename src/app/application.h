// Runs the program on its data directory (app/datadir.h); returns the exit code.
#pragma once

class QApplication;

namespace golazium {
int runApplication(QApplication &app);
}
