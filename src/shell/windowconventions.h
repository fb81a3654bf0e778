// The window conventions every screen shares: where a window opens, the minimise button with the
// screen's spaced-out title, the return of the full title on the 50 ms tick, and the print of an
// image of the window. Each screen keeps its own minimised-title flag and calls these.
#pragma once

#include "shell/controls.h"
#include "shell/services.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace golazium::windowconventions {

// Screens open centred horizontally and this far below the vertical centre.
inline constexpr int kOpeningOffsetTwips = 120;

// The title a screen shows while minimised; empty for a screen without one.
QString minimisedTitle(QStringView screenName);

// Asks the view to centre the window, offsetTwips below the vertical centre.
void place(WindowState &window, int offsetTwips = kOpeningOffsetTwips);

// The screen's MINIMISER: minimise, note that the minimised title is shown, show it.
void minimise(WindowState &window, bool &minimisedTitleShown, const QString &title);

// At each tick: the first tick that sees the window normal again after a minimise clears the
// flag and runs rebuildTitle, which rebuilds the normal title as when the screen opened.
// True when it did.
bool restoreTitle(bool &minimisedTitleShown, bool windowNormal, const std::function<void()> &rebuildTitle);

// The screen's IMP: an image of the window on the default printer, the busy pointer meanwhile.
void print(DesktopServices &services, const QString &screenName);

// The French notice that names the files found damaged or missing.
QString damageNotice(const QStringList &files);

} // namespace golazium::windowconventions
