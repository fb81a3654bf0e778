/*
 * Plays a season forward on disk: each match day gets computed scores, a few fixtures are
 * overridden with special states, and a running table is updated, sorted and stored with the day.
 * The postponed lists and hand-over files follow, since they are built from the match days already
 * written.
 */
#include "support/storedstates.h"

#include "standings/standings.h"

using namespace Qt::StringLiterals;

namespace golazium::test {

namespace {

// Books one match from one club's side, so each match needs two calls with the goals swapped. A
// club without a row changes nothing.
void addResult(QVector<StandingsRow> &rows, const QString &club, int own, int other) {
    for (StandingsRow &r : rows)
        if (r.club == club) {
            ++r.played;
            r.goalsFor += own;
            r.goalsAgainst += other;
            r.difference = r.goalsFor - r.goalsAgainst;
            if (own > other) {
                ++r.won;
                r.points += 3;
            } else if (own == other) {
                ++r.drawn;
                ++r.points;
            } else {
                ++r.lost;
            }
        }
}

} // namespace

void buildPlayedSeason(TempSeason &season, const PlayedSeasonPlan &plan) {
    const Season s = season.season();
    QVector<StandingsRow> table = *s.readMatchDay(0).table;
    // With current 9, a launched plan fills match days 1 to 9, otherwise 1 to 8.
    const int last = plan.launched ? plan.current : plan.current - 1;
    for (int n = 1; n <= last; ++n) {
        MatchDay day = s.readMatchDay(n, false);
        for (int k = 1; k <= kFixtures; ++k) {
            Fixture &f = day.fixtures[k - 1];
            // Scores depend only on match day and fixture, so every run gives the same season:
            // match day 1, fixture 1 gives 3 % 4 = 3 and 4 % 3 = 1, so 3-1.
            f.homeGoals = (n + 2 * k) % 4;
            f.awayGoals = (3 * n + k) % 3;
            f.status = FixtureStatus::Ordinary;
        }
        // Takes the status as its stored number. Call it after the loop above, which would
        // overwrite the special cases.
        auto set = [&](int k, int status, int h, int a) {
            Fixture &f = day.fixtures[k - 1];
            f.status = stored::fixtureStatus(status);
            f.homeGoals = h;
            f.awayGoals = a;
        };
        if (n == 2)
            set(6, 1, 0, 0);
        if (n == 3) {
            set(1, 20700, 2, 1);
            set(5, 20412, 3, 2);
        }
        if (n == 4)
            day.fixtures[6].status = FixtureStatus::Advanced;
        if (n == 5)
            day.fixtures[1].status = FixtureStatus::EnteredAfterOwnDay;
        if (n == 7)
            set(2, 1, 1, 1);
        if (n == plan.current && plan.launched)
            set(4, 1, 1, 0);
        for (const Fixture &f : day.fixtures) {
            // A postponed match keeps its goals in the file but does not count in the table yet.
            if (f.status == FixtureStatus::Postponed)
                continue;
            addResult(table, f.homeClub, f.homeGoals, f.awayGoals);
            addResult(table, f.awayClub, f.awayGoals, f.homeGoals);
        }
        standings::sortRows(table);
        day.table = table;
        s.writeMatchDay(day, FigureForm::Bare);
        if (n == 8) {
            // The late result of a postponed match, entered after match day 8 closed.
            StoredTable late{plan.postponedTableDay, table};
            // Works on a copy, so the running table is untouched: the second club moves to the top
            // with 3 more points, which makes CLASREP differ from the table of match day 8.
            std::swap(late.rows[0], late.rows[1]);
            late.rows[0].points += 3;
            s.writePostponedTable(late);
        }
    }
    if (last < 8)
        s.writePostponedTable(StoredTable{plan.postponedTableDay, table});
    s.writeStandings(StoredTable{plan.current, table});

    PostponedList list;
    // Reads the fixture back from disk, so clubs and goals agree with the stored match day; the
    // conditions below keep it to match days the loop has written.
    auto entry = [&](int n, PostponementKind kind, int k) {
        const MatchDay day = s.readMatchDay(n, false);
        const Fixture &f = day.fixtures[k - 1];
        list.entries.append({n, kind, f.homeClub, f.homeGoals, f.awayClub, f.awayGoals});
    };
    if (last >= 2)
        entry(2, PostponementKind::BeforeLaunch, 6);
    if (last >= 7)
        entry(7, PostponementKind::DuringPlay, 2);
    if (plan.launched && plan.current >= 1)
        entry(plan.current, PostponementKind::DuringPlay, 4);
    s.writePostponedList(list);

    s.writeNumber(u"ACTUEL"_s, 1);
    s.writeNumber(u"RETOUR"_s, 1);
    s.writeNumber(u"SUITE"_s, 1);
    s.writeNumbers(u"ENCOUR"_s, {1, 1, 0, 1, 0, 0, 0, 0, 1});
}

} // namespace golazium::test
