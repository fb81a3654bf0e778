// Where the marks panels, their reason panels and the postponed list sit in the console's menu area.
#pragma once

#include "shell/layoutrows.h"

#include <QStringList>

namespace golazium {

inline constexpr int kListRows = 20;
inline constexpr int kReasons = 12;

// REPORTE, MATCHS_AVANCER, raisreport and raisavance, all hidden at start, each filling area.
void declareMarksPanels(LayoutTable &table, Box area);
// LISTE, hidden at start.
void declarePostponedList(LayoutTable &table, Box area);

// The twelve reasons, in button order; blanks are buttons without a caption.
QStringList postponedReasons();
QStringList advancedReasons();

} // namespace golazium
