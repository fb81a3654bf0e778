/*
 * Keeps the figures of a league table in step with the scores, ranks its rows and chooses the
 * colours of its cells. Each line pairs the current figures with those before the match day:
 * deriveBefore fills the second set, and the apply functions rebuild the first from it, so before
 * must be right by then. Changing a score does not reorder the table; sortTable does that as a
 * separate step. The functions keep no state between calls and work only on what they are given.
 */
#include "standings/standings.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace golazium {

// Linear search by the club of the current row. The index holds only until the next sort, since
// sorting moves the lines.
int StandingsTable::indexOf(const QString &club) const {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].current.club == club)
            return int(i);
    }
    return -1;
}

QVector<StandingsRow> StandingsTable::currentRows() const {
    QVector<StandingsRow> rows;
    rows.reserve(lines.size());
    for (const TableLine &line : lines)
        rows.append(line.current);
    return rows;
}

namespace standings {
namespace {

// The fields are filled by position in resultEffect, so their order here must stay points, won,
// drawn, lost.
struct Effect {
    int points = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
};

Effect resultEffect(int ownGoals, int opponentGoals) {
    if (ownGoals > opponentGoals)
        return {3, 1, 0, 0};
    if (ownGoals == opponentGoals)
        return {1, 0, 1, 0};
    return {0, 0, 0, 1};
}

// The screens divide in floating point and store into integers, which rounds
// halves to even: 9 / 2 gives 4, 5 / 2 gives 2, but 3 / 2 gives 2.
int halveRoundingToEven(int n) {
    // An odd n lies halfway between k and k + 1, and the even one of the two is taken: 7 gives k =
    // 3, so 4, while 9 gives k = 4 and keeps it.
    const int k = n / 2;
    if (n % 2 == 0 || k % 2 == 0)
        return k;
    return k + 1;
}

// One sort for bare rows and for console lines, so every screen ranks alike.
template <typename T, typename Projection,
          typename Before = bool (*)(const StandingsRow &, const StandingsRow &)>
void shellSort(QVector<T> &items, Projection row, Before before = &ranksHigher) {
    // For each gap, passes repeat until one makes no swap. The comparison must therefore be
    // strict: if it held for two equal rows, they would swap for ever. Whole items are swapped, so
    // a console line keeps its before figures beside its current ones.
    const int n = int(items.size());
    for (const int gap : gapSequence(n)) {
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (int i = 0; i + gap < n; ++i) {
                if (before(row(items[i + gap]), row(items[i]))) {
                    std::swap(items[i], items[i + gap]);
                    swapped = true;
                }
            }
        }
    }
}

// The maximum is tested first, so when all values are equal every cell takes the colour of the
// maximum.
Rgb extremeColour(int value, int max, int min, Rgb atMax, Rgb atMin, Rgb otherwise) {
    if (value == max)
        return atMax;
    if (value == min)
        return atMin;
    return otherwise;
}

} // namespace

void deriveBefore(StandingsTable &table, const std::array<FixtureScore, kFixtures> &fixtures) {
    // The stored table is taken to hold a provisional draw for every club; fixtures
    // open for entry then replace that guess by their actual score.
    for (TableLine &line : table.lines) {
        // Every line starts as a full copy, so club, goals and results are already set for the
        // rows that the checks below leave alone.
        line.before = line.current;
        // A club the match day does not name, or a row with no draw to take off (a damaged or
        // foreign table), keeps its figures: never a negative one.
        const bool plays = std::any_of(fixtures.cbegin(), fixtures.cend(), [&](const FixtureScore &f) {
            return f.homeClub == line.current.club || f.awayClub == line.current.club;
        });
        // All three figures must allow the subtraction; otherwise none is touched, so the row
        // never loses only part of a draw.
        if (!plays || line.current.points < 1 || line.current.played < 1 || line.current.drawn < 1)
            continue;
        line.before.points = line.current.points - 1;
        line.before.played = line.current.played - 1;
        line.before.drawn = line.current.drawn - 1;
    }

    for (const FixtureScore &fixture : fixtures) {
        if (!fixture.awayOpenForEntry)
            continue;
        const int home = table.indexOf(fixture.homeClub);
        const int away = table.indexOf(fixture.awayClub);
        // Both clubs must be in the table here, or neither row is changed; applyScore, by
        // contrast, updates whichever one it finds.
        if (home < 0 || away < 0)
            continue;
        // A level score takes nothing off: the stored table does not hold the
        // provisional draws yet, so a 0-0 leaves before equal to current.
        const auto unwind = [](TableLine &line, int own, int opponent) {
            const Effect effect = own == opponent ? Effect{} : resultEffect(own, opponent);
            // Everything is computed from current, not from before, so this result replaces the
            // provisional draw taken off in the first pass instead of adding to it.
            const StandingsRow &cur = line.current;
            StandingsRow &bef = line.before;
            bef.points = cur.points - effect.points;
            bef.played = cur.played;
            bef.won = cur.won - effect.won;
            bef.drawn = cur.drawn;
            bef.lost = cur.lost - effect.lost;
            bef.goalsFor = cur.goalsFor - own;
            bef.goalsAgainst = cur.goalsAgainst - opponent;
            bef.difference = bef.goalsFor - bef.goalsAgainst;
        };
        unwind(table.lines[home], fixture.homeGoals, fixture.awayGoals);
        // The goals are swapped for the visitors, so that each row sees its own goals first.
        unwind(table.lines[away], fixture.awayGoals, fixture.homeGoals);
    }
}

// Starting from before makes retyping a score harmless. With 20 points before, 2-1 gives 23;
// correcting it to 1-1 gives 21, not 24.
void applyResultEffect(TableLine &line, int ownGoals, int opponentGoals) {
    const Effect effect = resultEffect(ownGoals, opponentGoals);
    line.current.points = line.before.points + effect.points;
    line.current.played = line.before.played + 1;
    line.current.won = line.before.won + effect.won;
    line.current.drawn = line.before.drawn + effect.drawn;
    line.current.lost = line.before.lost + effect.lost;
}

void applyGoalsEffect(TableLine &line, int ownGoals, int opponentGoals) {
    line.current.goalsFor = line.before.goalsFor + ownGoals;
    line.current.goalsAgainst = line.before.goalsAgainst + opponentGoals;
    // Taken from the goals just written, so it agrees with them even if the stored difference did
    // not.
    line.current.difference = line.current.goalsFor - line.current.goalsAgainst;
}

// Rows are looked up by name at each call, so this works whatever the present order. A club that
// is absent is skipped and its opponent is still updated.
void applyScore(StandingsTable &table, const QString &homeClub, const QString &awayClub, int homeGoals,
                int awayGoals) {
    const int home = table.indexOf(homeClub);
    const int away = table.indexOf(awayClub);
    if (home >= 0) {
        applyResultEffect(table.lines[home], homeGoals, awayGoals);
        applyGoalsEffect(table.lines[home], homeGoals, awayGoals);
    }
    if (away >= 0) {
        applyResultEffect(table.lines[away], awayGoals, homeGoals);
        applyGoalsEffect(table.lines[away], awayGoals, homeGoals);
    }
}

// Only the before figures change; current follows once applyScore or restoreRow rebuilds it from
// them.
void addResultToBefore(TableLine &line, int ownGoals, int opponentGoals) {
    addResult(line.before, ownGoals, opponentGoals);
}

void addResult(StandingsRow &row, int ownGoals, int opponentGoals) {
    moveResult(row, 1, ownGoals, opponentGoals);
    row.played += 1;
}

// To correct a score, take the old one back and add the new one. From 1-1 to 2-1 the home row goes
// -1 then +3 points, so +2 in all, with one draw fewer, one win more and one more goal for.
void moveResult(StandingsRow &row, int sign, int ownGoals, int opponentGoals) {
    const Effect effect = resultEffect(ownGoals, opponentGoals);
    row.points += sign * effect.points;
    row.won += sign * effect.won;
    row.drawn += sign * effect.drawn;
    row.lost += sign * effect.lost;
    row.goalsFor += sign * ownGoals;
    row.goalsAgainst += sign * opponentGoals;
    row.difference = row.goalsFor - row.goalsAgainst;
}

// Works on current in place, so a second call counts a second draw, unlike applyResultEffect. The
// goals stay as they are, as for a 0-0.
void addProvisionalDraw(TableLine &line) {
    line.current.points += 1;
    line.current.played += 1;
    line.current.drawn += 1;
}

// The exact reverse of addProvisionalDraw, to be called once for each draw added: unlike
// deriveBefore, it does not check that the figures are above zero.
void withdrawProvisionalDraw(TableLine &line) {
    line.current.points -= 1;
    line.current.played -= 1;
    line.current.drawn -= 1;
}

// Whatever was applied to current since, a score or a provisional draw, is dropped at once.
void restoreRow(TableLine &line) {
    line.current = line.before;
    line.current.difference = line.current.goalsFor - line.current.goalsAgainst;
}

QVector<int> gapSequence(int rowCount) {
    QVector<int> gaps;
    // With fewer than two rows there is nothing to compare, and an empty list makes the sort do
    // nothing.
    if (rowCount < 2)
        return gaps;
    // Halving a gap of 2 or more always gives a smaller one of at least 1 (3 gives 2, 2 gives 1),
    // so the loop ends and its last gap is 1. That last gap compares neighbours and leaves the
    // rows fully ordered.
    for (int g = halveRoundingToEven(rowCount);; g = halveRoundingToEven(g)) {
        gaps.append(g);
        if (g < 2)
            break;
    }
    return gaps;
}

// League order by points, difference, goals for, then wins. Rows equal on all four give false both
// ways, as shellSort needs. On 40 points each, +12 goes ahead of +9.
bool ranksHigher(const StandingsRow &candidate, const StandingsRow &than) {
    if (candidate.points != than.points)
        return candidate.points > than.points;
    if (candidate.difference != than.difference)
        return candidate.difference > than.difference;
    if (candidate.goalsFor != than.goalsFor)
        return candidate.goalsFor > than.goalsFor;
    return candidate.won > than.won;
}

bool ranksHigherBy(Ranking ranking, const StandingsRow &a, const StandingsRow &b) {
    // Each key: a's value, b's value, larger is better.
    struct Key {
        int a, b;
        bool larger;
    };
    // The same keys in the same order as ranksHigher; change both together, or sortRows and
    // sortRowsBy will rank the league differently.
    const Key league[] = {{a.points, b.points, true},
                          {a.difference, b.difference, true},
                          {a.goalsFor, b.goalsFor, true},
                          {a.won, b.won, true}};
    const Key attack[] = {{a.goalsFor, b.goalsFor, true},
                          {a.points, b.points, true},
                          {a.difference, b.difference, true},
                          {a.won, b.won, true}};
    // Fewer goals against is better, hence false on the first key: 20 conceded ranks above 25. The
    // later keys favour the larger value again.
    const Key defence[] = {{a.goalsAgainst, b.goalsAgainst, false},
                           {a.points, b.points, true},
                           {a.difference, b.difference, true},
                           {a.goalsFor, b.goalsFor, true},
                           {a.won, b.won, true}};
    const Key wins[] = {{a.won, b.won, true},
                        {a.points, b.points, true},
                        {a.difference, b.difference, true},
                        {a.goalsFor, b.goalsFor, true}};
    // The first key on which the rows differ decides. The parameter is generic because the key
    // arrays differ in length.
    const auto decide = [](const auto &keys) {
        for (const Key &k : keys)
            if (k.a != k.b)
                return k.larger ? k.a > k.b : k.a < k.b;
        return false;
    };
    switch (ranking) {
    case Ranking::Attack:
        return decide(attack);
    case Ranking::Defence:
        return decide(defence);
    case Ranking::Wins:
        return decide(wins);
    // League leaves the switch for the final return, which also serves as the answer for any value
    // outside the enumeration.
    case Ranking::League:
        break;
    }
    return decide(league);
}

void sortRowsBy(QVector<StandingsRow> &rows, Ranking ranking) {
    shellSort(
        rows, [](const StandingsRow &row) -> const StandingsRow & { return row; },
        [ranking](const StandingsRow &a, const StandingsRow &b) { return ranksHigherBy(ranking, a, b); });
}

void sortRows(QVector<StandingsRow> &rows) {
    shellSort(rows, [](const StandingsRow &row) -> const StandingsRow & { return row; });
}

// Ranks on the current figures only; indices obtained earlier from indexOf no longer hold
// afterwards.
void sortTable(StandingsTable &table) {
    shellSort(table.lines, [](const TableLine &line) -> const StandingsRow & { return line.current; });
}

QVector<RowColours> colourExtremes(const QVector<StandingsRow> &rows, int matchDayCount,
                                   PointsExtremes points) {
    QVector<RowColours> colours;
    // This also protects the rows.last() call further down, which needs at least one row.
    if (rows.isEmpty())
        return colours;

    // The seeds count as values of the column. The difference starts at 0 on both sides, so if
    // every club is above 0 the minimum stays 0 and no cell takes the minimum's colour.
    int maxPlayed = 0, maxWon = 0, maxDrawn = 0, maxLost = 0;
    int maxFor = 0, maxAgainst = 0, maxDifference = 0;
    int minPlayed = matchDayCount, minWon = matchDayCount, minDrawn = matchDayCount, minLost = matchDayCount;
    int minFor = 99, minAgainst = 99, minDifference = 0;
    int maxPoints = 0, minPoints = 99;
    const auto track = [](int value, int &max, int &min) {
        if (value > max)
            max = value;
        if (value < min)
            min = value;
    };
    for (const StandingsRow &row : rows) {
        track(row.points, maxPoints, minPoints);
        track(row.played, maxPlayed, minPlayed);
        track(row.won, maxWon, minWon);
        track(row.drawn, maxDrawn, minDrawn);
        track(row.lost, maxLost, minLost);
        track(row.goalsFor, maxFor, minFor);
        track(row.goalsAgainst, maxAgainst, minAgainst);
        track(row.difference, maxDifference, minDifference);
    }

    using namespace colour;
    // In rank order the last row holds the fewest points, and every row level with it turns red.
    // Points of 50, 50, 47, 30, 30 give white, white, orange, red, red.
    const int lastPoints = rows.last().points;
    int runningMaxPoints = 0;
    colours.reserve(rows.size());
    for (const StandingsRow &row : rows) {
        RowColours c{};
        if (points == PointsExtremes::Column) {
            c[int(Column::Points)] = extremeColour(row.points, maxPoints, minPoints, White, Red, Orange);
        } else if (row.points >= runningMaxPoints) {
            // In league order only rows level with the leader get here. In another order any later
            // row that matches or beats the maximum so far would turn white too.
            runningMaxPoints = row.points;
            c[int(Column::Points)] = White;
        } else {
            c[int(Column::Points)] = row.points == lastPoints ? Red : Orange;
        }
        c[int(Column::Played)] = extremeColour(row.played, maxPlayed, minPlayed, Orange, Grey, Yellow);
        c[int(Column::Won)] = extremeColour(row.won, maxWon, minWon, White, Red, Orange);
        c[int(Column::Drawn)] = extremeColour(row.drawn, maxDrawn, minDrawn, Yellow, Grey, Orange);
        // Defeats and goals against reverse the scale: the largest figure is red and the smallest
        // white.
        c[int(Column::Lost)] = extremeColour(row.lost, maxLost, minLost, Red, White, Orange);
        c[int(Column::GoalsFor)] = extremeColour(row.goalsFor, maxFor, minFor, White, Red, Orange);
        c[int(Column::GoalsAgainst)] =
            extremeColour(row.goalsAgainst, maxAgainst, minAgainst, Red, White, Orange);
        c[int(Column::Difference)] =
            extremeColour(row.difference, maxDifference, minDifference, White, Red, Orange);
        // One entry per row in the order received, so the result must be used with the rows in
        // that same order.
        colours.append(c);
    }
    return colours;
}

QString placeZoneText(int rank) {
    if (rank == 1)
        return u"Place Champion qualifiable Ligue des Champions"_s;
    if (rank == 2)
        return u"Place qualifiable Ligue des Champion ou U.E.F.A"_s;
    if (rank >= 3 && rank <= 5)
        return u"Place qualifiable Coupe U.E.F.A"_s;
    if (rank >= 6 && rank <= 9)
        return u"Place qualifiable Coupe InterToto"_s;
    if (rank >= 10 && rank <= 15)
        return u"Place de maintien en division I"_s;
    if (rank >= 16 && rank <= 18)
        return u"Place de descente en division II"_s;
    // A rank below 1 or above 18 belongs to no band and gets an empty text.
    return {};
}

} // namespace standings
} // namespace golazium
