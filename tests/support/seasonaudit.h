// A whole season read straight from its record files, apart from the program's own readers,
// parsers and standings engine: what the files say was played, and whether every stored table,
// list and cup file agrees with it. The sweeps run it after every cut.
#pragma once

#include <QString>
#include <QStringList>

namespace golazium::test {

// One line per disagreement, naming the file; empty when the season holds together:
// - CLASSE counts exactly the matches of match days 1 to its line 1 that the match-day files say
//   were played (a match entered later counts from the match day closed when it was entered);
// - so does the table block of every match day up to it, and CLASREP when it stands for the
//   last closed match day;
// - every fixture postponed up to the next match day is waiting in REPORT or REPORTE, once in
//   each at most (one postponed again on REPJOUR is in both until the hand-over goes), and
//   every entry of either is a postponed fixture of its match day;
// - a club of TOTO is in C3 once when qualified there, and not at all otherwise.
QStringList auditSeason(const QString &dir);

} // namespace golazium::test
