// The checks every season directory passes, whether shipped or made by the season tool.
#pragma once

#include "store/types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace golazium::test {

struct SeasonShape {
    bool doubleRoundRobin = true;  // every ordered pair once
    bool mirrored = true;          // the return leg mirrors the first (generated calendars)
    bool clearOfLockedDays = true; // real calendars may use 2 January
    bool atItsStart = true;        // nothing played: zero goals, statuses and tables
};

// Adds a GoogleTest failure for every file that does not read back byte for byte through its
// layout, and for every calendar rule the season breaks.
void expectValidSeason(const QString &dir, const SeasonShape &shape = {});

// The 34 match days and the directory clubs of a season folder.
QVector<MatchDay> readMatchDays(const QString &dir);
QStringList readClubs(const QString &dir);
QByteArray fileBytes(const QString &dir, const QString &name);
// Longest run of home or of away matches of a club over the 34 match days.
int longestVenueRun(const QVector<MatchDay> &days, const QString &club);

// An entry log with every line's time set to one value: runs of the season tool a second apart
// write the same lines but not the same times.
QByteArray timelessJournal(const QByteArray &log);

} // namespace golazium::test
