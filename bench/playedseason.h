// The shipped season with its first match days played and closed, for the benchmarks.
#pragma once

#include "standings/standings.h"
#include "store/season.h"

namespace golazium::bench {

// Days 1 to `days` played with a fixed pattern of scores, each day's table after it, CLASSE and
// CLASREP on the last of them. With postponedFixture, that fixture of match day 1 is postponed
// instead: counted nowhere, listed in REPORT.
inline void closeMatchDays(const SeasonStore &store, int days, int postponedFixture = 0) {
    const Season s(store);
    QVector<StandingsRow> table = *s.readMatchDay(0).table;
    PostponedList list;
    for (int n = 1; n <= days; ++n) {
        MatchDay day = s.readMatchDay(n, false);
        for (Fixture &f : day.fixtures) {
            f.homeGoals = (n + 2 * f.number) % 4;
            f.awayGoals = (3 * n + f.number) % 3;
            f.status = FixtureStatus::Ordinary;
            if (n == 1 && f.number == postponedFixture) {
                f.homeGoals = f.awayGoals = 0;
                f.status = FixtureStatus::Postponed;
                list.entries.append(
                    PostponedEntry{1, PostponementKind::BeforeLaunch, f.homeClub, 0, f.awayClub, 0});
                continue;
            }
            for (StandingsRow &r : table) {
                if (r.club == f.homeClub)
                    standings::addResult(r, f.homeGoals, f.awayGoals);
                if (r.club == f.awayClub)
                    standings::addResult(r, f.awayGoals, f.homeGoals);
            }
        }
        standings::sortRows(table);
        day.table = table;
        s.writeMatchDay(day);
    }
    s.writeStandings(StoredTable{days, table});
    s.writePostponedTable(StoredTable{0, table});
    s.writePostponedList(list);
}

} // namespace golazium::bench
