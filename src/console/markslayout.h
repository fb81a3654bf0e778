// Where the marks panels, their reason panels and the postponed list sit in the console's menu area.
#pragma once

#include "shell/layoutbuilder.h"

#include <QStringList>

namespace golazium {

inline constexpr int kListRows = 20;
inline constexpr int kReasons = 12;

// REPORTE, MATCHS_AVANCER, raisreport and raisavance, all hidden at start.
void declareMarksPanels(LayoutBuilder &b, int x, int y, int w, int h);
// LISTE, hidden at start.
void declarePostponedList(LayoutBuilder &b, int x, int y, int w, int h);

// The twelve reasons, in button order; blanks are buttons without a caption.
QStringList postponedReasons();
QStringList advancedReasons();

} // namespace golazium
