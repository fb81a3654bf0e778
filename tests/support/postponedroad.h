// A season on the road of a postponed match: the match marked before its match day was launched,
// the following match days played and closed through the real console, and the files the update
// of postponed matches leaves on the next match day (CLASSE with the last closed match day).
#pragma once

#include "support/playedseason.h"

#include <QMap>

namespace golazium::test {

struct PostponedMatch {
    int matchDay = 0;
    int fixture = 0; // 1..9
    QString homeClub;
    QString awayClub;
};

// Plays match days 1 to played; each marked fixture {match day, fixture} is postponed before its
// match day's launch, as the console's mark leaves it: status 1 in its file, an entry of kind 1
// with 0 - 0 in REPORT. A mark on match day played + 1 is left unplayed. On return CLASSE holds
// `played` and the table after it.
QVector<PostponedMatch> playWithPostponed(TempSeason &season, const QVector<std::pair<int, int>> &marks,
                                          int played);
inline PostponedMatch playWithPostponed(TempSeason &season, int day, int fixture, int played) {
    return playWithPostponed(season, {{day, fixture}}, played).value(0);
}

// The files of the season by name (the lock and temporaries left out), to compare two stages.
QMap<QString, QByteArray> snapshot(const TempSeason &season);
// Names whose bytes differ between two snapshots, or that only one holds.
QStringList changedFiles(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after);

} // namespace golazium::test
