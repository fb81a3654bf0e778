/*
 * Fills a season with fixed results and derives its tables from them, so that files and standings
 * agree. Each match day is read, given its scores, counted into running totals by club, then
 * written back with its sorted table. The totals carry over from day to day, so the days must be
 * played in ascending order.
 */
#include "support/viewsseason.h"

#include "standings/standings.h"

#include <QMap>

namespace golazium::test {

const QVector<PlayedMatch> &viewsResults() {
    static const QVector<PlayedMatch> all = {
        {1, 1, 2, 1},    {1, 2, 0, 0},    {1, 3, 1, 2, 1}, {1, 4, 1, 3}, {1, 5, 2, 2},
        {1, 6, 1, 0},    {1, 7, 0, 2},    {1, 8, 3, 1},    {1, 9, 1, 1},

        {2, 1, 1, 0},    {2, 2, 2, 2},    {2, 3, 0, 1},    {2, 4, 3, 0}, {2, 5, 1, 2, 20300},
        {2, 6, 0, 1, 3}, {2, 7, 1, 1},    {2, 8, 2, 0},    {2, 9, 0, 0},

        {3, 1, 0, 0},    {3, 2, 1, 2},    {3, 3, 2, 1},    {3, 4, 4, 0}, {3, 5, 0, 3},
        {3, 6, 1, 0},    {3, 7, 2, 2},    {3, 8, 1, 0},    {3, 9, 1, 1},

        {4, 1, 1, 1},    {4, 2, 2, 0, 4}, {4, 3, 0, 1},
    };
    return all;
}

namespace {
// Called twice a match with the goals swapped: a 2-1 gives the home club 3 points and +1, the away
// club a loss and -1.
void add(StandingsRow &row, int own, int other) {
    ++row.played;
    row.goalsFor += own;
    row.goalsAgainst += other;
    row.difference = row.goalsFor - row.goalsAgainst;
    if (own > other) {
        ++row.won;
        row.points += 3;
    } else if (own == other) {
        ++row.drawn;
        row.points += 1;
    } else {
        ++row.lost;
    }
}
} // namespace

void playViewsSeason(const TempSeason &season) {
    const Season s = season.season();
    // By name, so that clubs level on every key keep one order from run to run.
    QMap<QString, StandingsRow> rows;
    QVector<StandingsRow> table;
    for (int d = 1; d <= kViewsCurrentDay; ++d) {
        MatchDay day = s.readMatchDay(d);
        for (const PlayedMatch &m : viewsResults()) {
            if (m.day != d)
                continue;
            // Fixtures count from 1 in the results, from 0 in the day's list.
            Fixture &f = day.fixtures[m.fixture - 1];
            f.homeGoals = m.homeGoals;
            f.awayGoals = m.awayGoals;
            f.status = stored::fixtureStatus(m.status);
        }
        // The 0-0 of match day 4 count as the draws of its launch.
        for (const Fixture &f : day.fixtures) {
            if (f.kind() == FixtureKind::Postponed)
                continue;
            rows[f.homeClub].club = f.homeClub;
            rows[f.awayClub].club = f.awayClub;
            add(rows[f.homeClub], f.homeGoals, f.awayGoals);
            add(rows[f.awayClub], f.awayGoals, f.homeGoals);
        }
        table = rows.values().toVector();
        // A club whose only match so far is postponed has no totals yet; it still gets a row, kept
        // out of the running totals.
        for (const Fixture &f : day.fixtures)
            for (const QString &club : {f.homeClub, f.awayClub})
                if (!rows.contains(club))
                    table.append(StandingsRow{club});
        standings::sortRows(table);
        day.table = table;
        s.writeMatchDay(day);
    }
    // After the loop, table holds the standings of the last day played.
    s.writeStandings(StoredTable{kViewsCurrentDay, table});
    s.writeInProgress(1);
    // Fixture 3 stays unshown although its 0-1 already counts in the table.
    s.writeShownFixtures({1, 1, 0, 0, 0, 0, 0, 0, 0});
}

} // namespace golazium::test
