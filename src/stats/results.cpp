/*
 * Turns the stored match days of a season into one list of counted matches, then derives from it
 * the tables, rates, indices, runs, records and places the screens show. Only readResults reads
 * files; the other functions compute from its Results and leave it unchanged. The per-club ones
 * share a scheme: a hash from club name to position, one entry per club even without a match, and
 * a lookup for either side of a match, so a side absent from the club list is passed over while
 * its opponent still counts. indicesOf and runsOf rely on the matches being in playing order.
 */
#include "stats/results.h"

#include "shared/seasonend.h"
#include "standings/standings.h"
#include "store/filenames.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium::stats {

Results readResults(const Season &season) {
    Results r;
    r.clubs = season.readClubFile(file::EQUIPES, kClubs);
    r.clubs.removeAll(QString());
    const int current = std::clamp(season.readStandingsDay(), 0, kMatchDays);
    // The current day counts once SUITE holds 1 or the last match day is closed; otherwise
    // counting stops one day earlier. At day 12 that gives 12 or 11, and at day 0 the max turns -1
    // back into 0.
    const bool counted = season.readNumber(file::SUITE) == 1 || lastMatchDayClosed(season);
    r.lastDay = std::max(0, counted ? current : current - 1);
    for (int d = 1; d <= r.lastDay; ++d) {
        // The damage list belongs to the whole store, so it is its growth during this one read
        // that marks day d. Fixtures that were read from such a day are still counted.
        const qsizetype noted = season.store().damage().entries().size();
        const MatchDay day = season.readMatchDay(d, false);
        if (season.store().damage().entries().size() > noted)
            r.damagedDays.append(d);
        for (const Fixture &f : day.fixtures) {
            if (f.kind() == FixtureKind::Postponed || f.homeClub.isEmpty() || f.awayClub.isEmpty())
                continue;
            r.matches.append({d, f.homeClub, f.awayClub, f.homeGoals, f.awayGoals});
            // A club met in a fixture but missing from the club file is added while fewer than
            // kClubs are known, so an incomplete file can still give a full table.
            for (const QString &club : {f.homeClub, f.awayClub})
                if (!r.clubs.contains(club) && r.clubs.size() < kClubs)
                    r.clubs.append(club);
        }
    }
    return r;
}

QVector<StandingsRow> tableOf(const Results &results, int fromDay, int toDay) {
    QVector<StandingsRow> rows;
    QHash<QString, int> at;
    for (const QString &club : results.clubs) {
        at.insert(club, int(rows.size()));
        rows.append(StandingsRow{});
        rows.last().club = club;
    }
    for (const Match &m : results.matches) {
        if (m.day < fromDay || m.day > toDay)
            continue;
        if (const auto h = at.constFind(m.home); h != at.cend())
            standings::addResult(rows[*h], m.homeGoals, m.awayGoals);
        if (const auto a = at.constFind(m.away); a != at.cend())
            standings::addResult(rows[*a], m.awayGoals, m.homeGoals);
    }
    // Sorting comes last because the hash holds positions in the unsorted rows.
    standings::sortRows(rows);
    return rows;
}

namespace {
// Each comparison adds 1 or 0: a 2-0 raises won, scored, cleanSheets and gives 3 points, a 0-0
// raises drawn, cleanSheets and gives 1 point.
void count(Rates &r, int own, int other) {
    ++r.played;
    r.won += own > other;
    r.drawn += own == other;
    r.lost += own < other;
    r.scored += own > 0;
    r.cleanSheets += other == 0;
    r.points += own > other ? 3 : own == other ? 1 : 0;
}
} // namespace

QVector<ClubRates> ratesOf(const Results &results) {
    QVector<ClubRates> all;
    QHash<QString, int> at;
    for (const QString &club : results.clubs) {
        at.insert(club, int(all.size()));
        all.append(ClubRates{});
        all.last().club = club;
    }
    for (const Match &m : results.matches) {
        if (const auto h = at.constFind(m.home); h != at.cend()) {
            count(all[*h].venue[Home], m.homeGoals, m.awayGoals);
            count(all[*h].venue[Total], m.homeGoals, m.awayGoals);
        }
        if (const auto a = at.constFind(m.away); a != at.cend()) {
            count(all[*a].venue[Away], m.awayGoals, m.homeGoals);
            count(all[*a].venue[Total], m.awayGoals, m.homeGoals);
        }
    }
    return all;
}

// Integer arithmetic with halves rounded up: 1 of 8 gives 208 / 16 = 13, 1 of 3 gives 203 / 6 =
// 33.
int percent(int part, int whole) {
    return whole <= 0 ? 0 : (200 * part + whole) / (2 * whole);
}

QVector<ClubIndex> indicesOf(const Results &results) {
    QVector<ClubIndex> all;
    QHash<QString, int> at;
    for (const QString &club : results.clubs) {
        at.insert(club, int(all.size()));
        all.append(ClubIndex{});
        all.last().club = club;
    }
    const auto add = [](ClubIndex &c, int own, int other) {
        ++c.played;
        c.points += own > other ? 3 : own == other ? 1 : 0;
        c.goalsFor += own;
        c.goalsAgainst += other;
        // Dropping the front letter beyond five keeps the latest results: GGNPG followed by a draw
        // becomes GNPGN.
        c.form.append(own > other ? u'G' : own == other ? u'N' : u'P');
        if (c.form.size() > 5)
            c.form.remove(0, 1);
    };
    for (const Match &m : results.matches) {
        if (const auto h = at.constFind(m.home); h != at.cend())
            add(all[*h], m.homeGoals, m.awayGoals);
        if (const auto a = at.constFind(m.away); a != at.cend())
            add(all[*a], m.awayGoals, m.homeGoals);
    }
    return all;
}

// A draw continues both Unbeaten and WithoutWin, and a 0-0 also CleanSheets, so one match can
// lengthen several runs.
bool continues(RunKind kind, int own, int other) {
    switch (kind) {
    case Wins:
        return own > other;
    case Unbeaten:
        return own >= other;
    case WithoutWin:
        return own <= other;
    case Defeats:
        return own < other;
    case Scoring:
        return own > 0;
    case CleanSheets:
        return other == 0;
    default:
        return false;
    }
}

QVector<ClubRuns> runsOf(const Results &results) {
    QVector<ClubRuns> all;
    QHash<QString, int> at;
    for (const QString &club : results.clubs) {
        at.insert(club, int(all.size()));
        all.append(ClubRuns{});
        all.last().club = club;
    }
    const auto add = [](ClubRuns &c, int day, int own, int other) {
        for (int k = 0; k < kRunKinds; ++k) {
            Run &run = c.current[k];
            if (!continues(RunKind(k), own, other)) {
                // Only the current run restarts; the longest one is a separate copy and survives.
                run = Run{};
                continue;
            }
            if (run.length == 0)
                run.fromDay = day;
            ++run.length;
            run.toDay = day;
            // The strict comparison keeps the earlier of two equal runs. After win, win, draw, win
            // the current run of Wins is 1 and the longest is still 2.
            if (run.length > c.longest[k].length)
                c.longest[k] = run;
        }
    };
    for (const Match &m : results.matches) {
        if (const auto h = at.constFind(m.home); h != at.cend())
            add(all[*h], m.day, m.homeGoals, m.awayGoals);
        if (const auto a = at.constFind(m.away); a != at.cend())
            add(all[*a], m.day, m.awayGoals, m.homeGoals);
    }
    return all;
}

Records recordsOf(const Results &results) {
    Records r;
    // One slot more than there are days, so that a day number is its own index; slot 0 stays
    // unused.
    QVector<int> dayGoals(kMatchDays + 1, 0);
    for (const Match &m : results.matches) {
        const int goals = m.homeGoals + m.awayGoals;
        const int margin = std::abs(m.homeGoals - m.awayGoals);
        r.totalGoals += goals;
        if (m.day >= 1 && m.day <= kMatchDays)
            dayGoals[m.day] += goals;
        if (margin > 0) {
            const Match &b = r.biggestWin.match;
            const int bestMargin = std::abs(b.homeGoals - b.awayGoals);
            // Margin decides first, then goals: 5-1 replaces 4-0, both by 4 but with 6 goals
            // against 4. A later match equal on both counts replaces nothing.
            if (!r.biggestWin.found || margin > bestMargin ||
                (margin == bestMargin && goals > b.homeGoals + b.awayGoals))
                r.biggestWin = {m, true};
        }
        if (!r.mostGoals.found || goals > r.mostGoals.match.homeGoals + r.mostGoals.match.awayGoals)
            r.mostGoals = {m, true};
    }
    // Starting from 0 goals with a strict comparison, a season without a goal leaves busiestDay at
    // 0.
    for (int d = 1; d <= kMatchDays; ++d)
        if (dayGoals[d] > r.busiestDayGoals) {
            r.busiestDay = d;
            r.busiestDayGoals = dayGoals[d];
        }
    return r;
}

// The table is rebuilt from day 1 for each day, so a place depends on nothing played later. Entry
// d - 1 of the answer belongs to day d.
QVector<int> placesOf(const Results &results, const QString &club) {
    QVector<int> places;
    places.reserve(results.lastDay);
    for (int d = 1; d <= results.lastDay; ++d) {
        const QVector<StandingsRow> rows = tableOf(results, 1, d);
        int place = 0;
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].club == club)
                place = i + 1;
        places.append(place);
    }
    return places;
}

} // namespace golazium::stats
