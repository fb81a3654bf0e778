// How a composed message text is laid out in a dialog: one entry per displayed line.
#pragma once

#include <QString>
#include <QStringList>

namespace golazium {

// The texts pad sentences with runs of blanks so that each lands on its own line of the box.
// A run of three or more blanks, or a line break, starts a new line; lines come back trimmed.
// A text that uses line breaks is laid out by its breaks alone: there the runs inside a line
// are part of it (a fixture line "NANTES     2  -  1     LENS" stays whole), and an empty
// line between two breaks is kept. Blank lines at either end are never returned.
QStringList messageLines(const QString &text);

// A title as shown: the blanks that widen the box trimmed away.
QString displayTitle(const QString &title);

} // namespace golazium
