// The archived seasons (CLAyy-yy) as the statistics count them: the final table of each, its
// champion, runner-up, relegated clubs and top attack, and the honours of each club across them.
#pragma once

#include "store/season.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace golazium::stats {

struct ArchivedSeason {
    int start = 0; // four digits
    QString file;  // CLAyy-yy
    bool damaged = false;
    QVector<StandingsRow> rows; // the clubs named in it, sorted by the standings engine
};

// The archives of the seasons before the current one, latest first, at most `most` of them (0:
// all); the oldest looked for is 1996 / 1997. A damaged one is kept, marked, with what it holds.
QVector<ArchivedSeason> readArchives(const Season &season, int most = 0);

// The last three of the table go down (three in 18 and in 20-club seasons alike).
QStringList relegatedOf(const ArchivedSeason &s);
// The first of the clubs with the most goals for.
const StandingsRow *topAttackOf(const ArchivedSeason &s);

struct ClubHonours {
    QString club;
    int titles = 0;
    int runnerUps = 0;
    int podiums = 0; // first, second and third places
    int seasons = 0;
    friend bool operator==(const ClubHonours &, const ClubHonours &) = default;
};

// Every club of the archives not damaged, by titles, then second places, podiums, seasons, name.
QVector<ClubHonours> honoursOf(const QVector<ArchivedSeason> &seasons);

// The season's years "1996 / 1997".
QString seasonLabel(int start);

} // namespace golazium::stats
