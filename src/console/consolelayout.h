// Where every control of the console sits, in twips, and how it looks at design time.
#pragma once

#include "shell/controls.h"

#include <QStringList>

namespace golazium {

const LayoutTable &consoleLayout();

// POINTS, JOUES, GAGNES, NULS, PERDUS, POURS, CONTRES, DIFFERENCE: the figure columns in order.
QStringList figureColumns();
// Fixed colour of rank label r: the zones of the table.
Rgb placeColour(int rank);
QStringList goalKindCaptions();
QString readMeText();
QString scoreHelpText();
QString scorerInstruction();

inline constexpr int kConsoleWidthTwips = 10680;
inline constexpr int kConsoleHeightTwips = 8415;

} // namespace golazium
