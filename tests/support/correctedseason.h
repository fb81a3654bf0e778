// A season of closed match days built file by file for the score corrections: postponed matches,
// matches entered later, on their own day and in advance; and the league table computed from
// scratch from the fixtures, the reference the corrections are checked against.
#pragma once

#include "support/seasonfixture.h"

#include <QMap>

namespace golazium::test {

// One fixture set apart from the sample scores.
struct SpecialFixture {
    int day = 0;
    int fixture = 0;
    int status = 0; // 1 postponed, 2xxyy entered after match day xx (postponed at x-y), 3, 4
    int homeGoals = 0;
    int awayGoals = 0;
};

// The fixtures used by the corrections tests unless a test gives its own.
QVector<SpecialFixture> sampleSpecials();

// Match days 1 to last closed, with tables from fixturesTable; CLASSE the table of last, CLASREP
// the same table under postponedTableDay (0: CLASREP left as shipped).
void buildClosedSeason(TempSeason &season, int last,
                       const QVector<SpecialFixture> &specials = sampleSpecials(),
                       int postponedTableDay = -1);

// The table after match day d computed from the fixtures of match days 1 to d: a postponed match
// never counts, a match entered later counts from the match day closed when it was entered.
QVector<StandingsRow> fixturesTable(const Season &season, int d);

// Rows by club: two tables that differ only in the order of clubs tied on every criterion agree.
QMap<QString, StandingsRow> byClub(const QVector<StandingsRow> &rows);

// Every file of the directory, tables put in club order: two states equal apart from the order
// of tied clubs give the same map.
QMap<QString, QByteArray> normalisedFiles(const TempSeason &season);

} // namespace golazium::test
