// What the entry log tells again: a match day's goals in the order they were entered with the
// table after each one, and the tables a correction changed.
#pragma once

#include "standings/standings.h"
#include "store/journalfile.h"
#include "store/season.h"

#include <QVector>

#include <optional>

namespace golazium::journal {

// "2-1" as the log writes a score; nullopt for any other text.
std::optional<std::pair<int, int>> parseScore(const QString &text);

struct ReplayStep {
    JournalLine line;            // the goal (added or taken back)
    QVector<StandingsRow> table; // the table after it, in the order the console showed it
};

// The goals of the day's log in the order they were entered, each with the table the console
// showed after it: the table the day started from, the provisional draws of the launch, then
// every score, mark and goal of the log applied by the standings engine as the console does.
QVector<ReplayStep> replayDay(const Season &season, int day, const QVector<JournalLine> &lines);

struct ComparedDay {
    int day = 0;
    QVector<StandingsRow> before; // the table without the correction
    QVector<StandingsRow> after;  // the table as it stands
};

// For a correction line: each closed day from the corrected one to the last closed day, its
// stored table and the same table with the correction taken back. Empty when the day's match
// or a table cannot be read.
QVector<ComparedDay> compareCorrection(const Season &season, const JournalLine &correction);

} // namespace golazium::journal
