// Runs the program on the data directory that holds it; returns the exit code.
#pragma once

class QApplication;

namespace golazium {
int runApplication(QApplication &app);
}
