// What the estimates take from the season's files: the results that count, the matches left,
// last season's table, and what could not be read.
#pragma once

#include "estimates/model.h"
#include "store/layouts.h"
#include "store/season.h"

namespace golazium::estimates {

struct SeasonData {
    QStringList clubs;           // the order of CLASSE
    QVector<Result> played;      // closed match days and postponed matches played since
    QVector<Match> remaining;    // the rest, postponed matches waiting included
    int lastClosed = 0;          // last closed match day
    int nextDay = 0;             // the next match day to play, 0 when none is left
    QVector<Match> nextFixtures; // its nine fixtures
    QVector<int> damagedDays;    // match-day files that could not be read: left out
    QString archive;             // last season's table file when it gave the prior, else empty
    Prior prior;

    SeasonState state() const;
    // A fingerprint of everything the estimate depends on: a result kept is good while it holds.
    QByteArray fingerprint() const;
};

// The last closed match day: the console's run marker keeps the number it found at start-up while
// CLASSE holds the day it is on; a day with advanced matches under way is not closed.
int lastClosedMatchDay(const Season &season);

SeasonData readSeasonData(const Season &season);

// The prior's season: the one before, by the program's century rule.
QString previousArchiveName(const Season &season);

} // namespace golazium::estimates
