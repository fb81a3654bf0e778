// The operations that throw entered results away: cancelling the match day in progress and
// restarting the season from a match day, and the three re-initialisation commands built on them.
#pragma once

#include "shell/array1.h"
#include "store/season.h"
#include "store/seasonchange.h"

#include <QDateTime>

namespace golazium {

// What the console holds of the match day on screen.
struct ConsoleDay {
    int current = 1; // c, 1..34
    bool launched = false;
    QString dateLabel;
    Array1<QString, kClubs> places; // club of each place, as shown
    QDateTime when;                 // the time of the command, for its log line; invalid: now
};

// Why a command left every file as it was; empty when it went through.
struct ReinitOutcome {
    QString refusal;
    WriteResult written;
    bool done() const { return refusal.isEmpty() && written.ok; }
};

// Adds to the change what cancelling match day c rewrites (last closed day L = c - 1).
// The table after L, as the console takes it; empty with a refusal when no table can be found.
QVector<StandingsRow> CancelCurrentMatchDay(const Season &season, SeasonChange &change, const ConsoleDay &day,
                                            QString *refusal);

// Adds to the change what restarting at match day k (1..c) rewrites. The places of match day c
// and the table written to CLASSE.
struct Restart {
    Array1<QString, kClubs> places;
    QVector<StandingsRow> table;
};
Restart RestartFromMatchDay(const Season &season, SeasonChange &change, int k, int current, QString *refusal);

// The commands, each one change of all its files. removedWith: files the caller's own step
// removes, in that same change (the console's run marker, as it closes on the command).
ReinitOutcome generalReinitialisation(const Season &season, const ConsoleDay &day,
                                      const QStringList &removedWith = {});
// k from 1 to c (c only while it is launched).
ReinitOutcome partialReinitialisation(const Season &season, const ConsoleDay &day, int k,
                                      const QStringList &removedWith = {});
ReinitOutcome cancelMatchDay(const Season &season, const ConsoleDay &day,
                             const QStringList &removedWith = {});

// The list of postponed matches after a restart at k: the postponed fixtures of match days 1 to
// k - 1, and those whose result was entered at k or later, reopened. The match-day files that
// reopening changes are added to the change.
PostponedList rebuildPostponedList(const Season &season, SeasonChange &change, int k);

} // namespace golazium
