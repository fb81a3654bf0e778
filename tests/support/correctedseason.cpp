/*
 * Builds a season of closed match days from fixed scores plus a list of special fixtures, and
 * computes its league tables by adding up the stored fixtures. The builder writes the fixtures
 * first, then reads them back through fixturesTable to fill in each day's table, so files and
 * reference come from the same data. The last functions turn tables and files into maps that can
 * be compared without regard to the order of the rows.
 */
#include "support/correctedseason.h"

#include "standings/standings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium::test {

namespace {

// Written out here on purpose, apart from the engine: this is the reference.
void count(StandingsRow &row, int own, int opponent) {
    // Called once for each side of a match, with the goals swapped for the away club. A win gives
    // 3 points and a draw 1.
    row.played += 1;
    row.goalsFor += own;
    row.goalsAgainst += opponent;
    row.difference = row.goalsFor - row.goalsAgainst;
    if (own > opponent) {
        row.points += 3;
        row.won += 1;
    } else if (own == opponent) {
        row.points += 1;
        row.drawn += 1;
    } else {
        row.lost += 1;
    }
}

// The pointer points into rows, so it holds only while rows is not resized. A club without a row
// gives null, and the caller then skips that side.
StandingsRow *rowOf(QVector<StandingsRow> &rows, const QString &club) {
    for (StandingsRow &r : rows)
        if (r.club == club)
            return &r;
    return nullptr;
}

QVector<StandingsRow> clubOrder(QVector<StandingsRow> rows) {
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.club < b.club; });
    return rows;
}

} // namespace

QVector<SpecialFixture> sampleSpecials() {
    return {
        {2, 6, 1, 0, 0},     // postponed, never played
        {4, 3, 21200, 2, 1}, // postponed at 0-0, entered after match day 12
        {6, 1, 21500, 0, 1}, // postponed at 0-0, entered after match day 15
        {5, 2, 3, 1, 1},     // entered on its own day
        {7, 7, 4, 3, 0},     // played in advance
        {5, 4, 0, 1, 1},     // a plain draw
    };
}

QVector<StandingsRow> fixturesTable(const Season &season, int d) {
    // Each club of match day 1 starts with an empty row. The result stays in that order, so a
    // caller who needs a ranking must sort it.
    QVector<StandingsRow> rows;
    for (int p = 1; p <= kClubs; ++p) {
        StandingsRow r;
        r.club = season.readMatchDay(1, false).clubAt(p);
        rows.append(r);
    }
    for (int m = 1; m <= d; ++m) {
        const MatchDay day = season.readMatchDay(m, false);
        for (const Fixture &f : day.fixtures) {
            // Read from the stored number itself, not through the program's codec.
            const int status = stored::number(f.status);
            // A late entry carries its details in the number: 21200 / 10000 gives kind 2, while a
            // plain status such as 3 divides to 0 and stands for itself.
            const int kind = status / 10000 > 0 ? status / 10000 : status;
            if (kind == 1)
                continue;
            // The entry day is the middle pair of digits: 21200 / 100 is 212, and 212 % 100 is 12.
            // The match is left out of the table for d = 11 and counted from d = 12.
            if (kind == 2 && (status / 100) % 100 > d)
                continue;
            if (StandingsRow *h = rowOf(rows, f.homeClub))
                count(*h, f.homeGoals, f.awayGoals);
            if (StandingsRow *a = rowOf(rows, f.awayClub))
                count(*a, f.awayGoals, f.homeGoals);
        }
    }
    return rows;
}

void buildClosedSeason(TempSeason &season, int last, const QVector<SpecialFixture> &specials,
                       int postponedTableDay) {
    const Season s = season.season();
    for (int n = 1; n <= last; ++n) {
        MatchDay day = s.readMatchDay(n, false);
        for (int k = 1; k <= kFixtures; ++k) {
            Fixture &f = day.fixtures[k - 1];
            // Home goals run from 0 to 3 and away goals from 0 to 2. Day 1, fixture 1 gives 3 % 4
            // = 3 and 4 % 3 = 1, a 3-1.
            f.homeGoals = (n + 2 * k) % 4;
            f.awayGoals = (3 * n + k) % 3;
            f.status = FixtureStatus::Ordinary;
            for (const SpecialFixture &x : specials)
                if (x.day == n && x.fixture == k) {
                    f.status = stored::fixtureStatus(x.status);
                    f.homeGoals = x.homeGoals;
                    f.awayGoals = x.awayGoals;
                }
        }
        day.table.reset();
        s.writeMatchDay(day);
    }
    QVector<StandingsRow> table;
    for (int n = 1; n <= last; ++n) {
        MatchDay day = s.readMatchDay(n, false);
        table = fixturesTable(s, n);
        standings::sortRows(table);
        day.table = table;
        s.writeMatchDay(day);
    }
    s.writeStandings(StoredTable{last, table});
    // A negative day stands for last. Whatever day is given, the rows are those of the table after
    // last.
    if (postponedTableDay != 0)
        s.writePostponedTable(StoredTable{postponedTableDay < 0 ? last : postponedTableDay, table});
    s.store().remove(u"MODIFREP"_s);
}

QMap<QString, StandingsRow> byClub(const QVector<StandingsRow> &rows) {
    QMap<QString, StandingsRow> all;
    // A club listed twice would keep its later row, because insert replaces the value under the
    // same key.
    for (const StandingsRow &r : rows)
        all.insert(r.club, r);
    return all;
}

QMap<QString, QByteArray> normalisedFiles(const TempSeason &season) {
    QMap<QString, QByteArray> all;
    for (const QString &f : season.files()) {
        QByteArray bytes = season.bytes(f);
        if (f.startsWith(u"JOUR"_s) && f != u"JOURINIT"_s) {
            // The day number comes from the file name, JOUR12 giving 12. Tables are sorted by club
            // name before being formatted again, so the ranking order no longer shows in the
            // bytes.
            MatchDay day = layout::parseMatchDay(bytes, f.mid(4).toInt(), f, nullptr);
            if (day.table)
                day.table = clubOrder(*day.table);
            bytes = layout::formatMatchDay(day, FigureForm::Bare);
        } else if (f == u"CLASSE"_s || f == u"CLASREP"_s) {
            StoredTable t = layout::parseStoredTable(bytes, f, nullptr);
            t.rows = clubOrder(t.rows);
            bytes = layout::formatStoredTable(t);
        }
        all.insert(f, bytes);
    }
    return all;
}

} // namespace golazium::test
