// Runs the program on its data directory (app/datadir.h); returns the exit code.
#pragma once

#include <functional>

class QApplication;
class QLockFile;
class QString;

namespace golazium {
int runApplication(QApplication &app);
// The same up to the console's first filled frame on the display: then, instead of the applause,
// consoleShown runs and the program ends as on a signal. For measuring the start-up.
int runApplication(QApplication &app, const std::function<void()> &consoleShown);
// The warning when another program holds the season's lock: the copy of the program, or the season
// tool changing the season. program is the program's file name without extension.
QString lockHeldText(const QLockFile &lock, const QString &program);
inline constexpr const char *kSeasonToolName = "golazium-saison";
} // namespace golazium
