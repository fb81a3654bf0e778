// The score corrections of closed match days: one corrected score carried into the stored tables
// that count it, gathered as one change of all their files.
#pragma once

#include "store/season.h"
#include "store/seasonchange.h"

#include <QMap>

#include <optional>

namespace golazium {

// One match whose score changes: its two clubs, the score stored before and the new one.
struct ScoreCorrection {
    QString homeClub;
    QString awayClub;
    int oldHome = 0, oldAway = 0;
    int newHome = 0, newAway = 0;
};

namespace correction {

// The old result out of both clubs' rows and the new one in (points, won, drawn, lost, goals,
// difference; played stays), then the rows sorted. False, rows untouched, when a club is missing.
bool carry(QVector<StandingsRow> &rows, const ScoreCorrection &score);

// A postponed match entered later (status 2, the last closed match day at its entry on two
// digits, the score it was postponed at): that match day, the first whose table counts it.
std::optional<int> enteredAt(FixtureStatus status);

// Whether the table stored with match day `day` counts one more match of the club than its own
// fixture of that day: the played counts of that table and of the day before tell. Unknown when
// a table or the club's row is missing.
std::optional<bool> countsAnotherMatch(const Season &season, const MatchDay &day, const QString &club);

// The scorers of a corrected score follow it into the change, in a season that keeps them (BUTEURS).
void followScorers(const Season &season, SeasonChange &change, int day, const Fixture &before, int newHome,
                   int newAway);

// "Le classement de la journée n ° 7 est introuvable dans le fichier JOUR7. ..."
QString missingTableText(int day);

// What the change of a score of match day n (1..last) rewrites: JOURn with the corrected fixture
// k and its table (shown is the match day as read, before the change), the tables of the match
// days n + 1 to last, CLASSE, and CLASREP when it holds the table of the last closed match day
// (a later cancellation restores it: it must not lose the correction). Empty with a refusal when
// a table to carry it into lacks one of the clubs. known: later match days as the caller knows
// them to stand on disk, taken instead of reading them again.
struct Carried {
    SeasonChange change;
    MatchDay day; // match day n as written
    QString refusal;
    QVector<MatchDay> later; // match days n + 1 to last as written
};
Carried correctClosedDay(const Season &season, const MatchDay &shown, int fixture, int newHome, int newAway,
                         int last, const QMap<int, MatchDay> &known = {});

} // namespace correction
} // namespace golazium
