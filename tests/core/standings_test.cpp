/*
 * Pins down the rules of the league table with small hand-built tables: sort order, club lookup,
 * score arithmetic, cell colours and the zone text of a rank. A table line pairs a current row
 * with a before row. deriveBefore works backwards from current to before, while applyScore and
 * restoreRow work forwards from before to current, so a mistake in the before row carries into
 * later results. The sort must move both halves together, because scores are applied to whichever
 * line holds the club's name. The helpers at the top build rows and reduce results to club names
 * or single columns, so a failed expectation prints something short.
 */
#include "standings/standings.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

// Sets just the four sort keys and the club, leaving the other fields at their defaults. The
// difference is passed in freely rather than computed from goals, so a test can set one key
// against another, for example a difference of 9 with no goals at all.
StandingsRow row(const QString &club, int points = 0, int difference = 0, int goalsFor = 0, int won = 0) {
    StandingsRow r;
    r.club = club;
    r.points = points;
    r.difference = difference;
    r.goalsFor = goalsFor;
    r.won = won;
    return r;
}

// Builds a complete row by position, so the argument order must follow the field order of
// StandingsRow. The difference is computed from the goals, but the points are taken as given and
// are not checked against wins and draws.
StandingsRow figures(const QString &club, int points, int played, int won, int drawn, int lost, int goalsFor,
                     int goalsAgainst) {
    return {club, points, played, won, drawn, lost, goalsFor, goalsAgainst, goalsFor - goalsAgainst};
}

QString teamName(int i) {
    return u"T%1"_s.arg(i);
}

// Rows named T0, T1 and so on, level on every key, so that any change in their order comes from
// the sort's own moves and not from a comparison.
QVector<StandingsRow> tiedRows(int count) {
    QVector<StandingsRow> rows;
    for (int i = 0; i < count; ++i)
        rows.append(row(teamName(i)));
    return rows;
}

QStringList clubsOf(const QVector<StandingsRow> &rows) {
    QStringList clubs;
    for (const StandingsRow &r : rows)
        clubs.append(r.club);
    return clubs;
}

// Shorthand for an expected order: a number i gives club "Ti", and a negative number gives the
// leader "X".
QStringList names(std::initializer_list<int> order) {
    QStringList clubs;
    for (int i : order)
        clubs.append(i < 0 ? u"X"_s : teamName(i));
    return clubs;
}

// TableLine takes the current row first and the before row second. Both start equal here, so a
// test that changes one half can still see whether the other was touched.
StandingsTable tableOf(const QVector<StandingsRow> &rows) {
    StandingsTable table;
    for (const StandingsRow &r : rows)
        table.lines.append({r, r});
    return table;
}

// --- Sort ---

TEST(StandingsSort, GapsAreHalvedRoundingHalvesToEven) {
    // Halving goes on until the gap would be 0. For 18 rows 4.5 becomes 4, and for 20 rows 2.5
    // becomes 2. For 6 rows 1.5 becomes 2, which tells this rounding apart from plain integer
    // division, where the gaps would be 3 and 1.
    const struct {
        int rows;
        QVector<int> gaps;
    } cases[] = {
        {18, {9, 4, 2, 1}},
        {20, {10, 5, 2, 1}},
        {6, {3, 2, 1}},
        {2, {1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(standings::gapSequence(c.rows), c.gaps) << c.rows << " rows";
}

// One leader read last among clubs tied on everything: the ties it jumps over
// land where the gaps put them, so the order shows which gaps ran.
TEST(StandingsSort, TieOrderFollowsTheGapSequence) {
    // With 18 rows X starts at index 17. Gap 9 swaps it with T8, which lands at 17; gap 4 then
    // carries it from 8 to 4 to 0, and the smaller gaps find nothing to move. A stable sort would
    // give X, T0, T1 and so on, and would fail here.
    const struct {
        int rows;
        QStringList expected; // X is the leader
    } cases[] = {
        // 9: X to 8; 4: X to 4 then 0, sending T4 to 8 and T0 to 4.
        {18, names({-1, 1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 12, 13, 14, 15, 16, 8})},
        // 10: X to 9; 5: X to 4; 2: X to 2 then 0.
        {20, names({-1, 1, 0, 3, 2, 5, 6, 7, 8, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 9})},
    };
    for (const auto &c : cases) {
        // One row fewer than the case asks for, because X is appended last with 3 points against 0
        // for the others.
        QVector<StandingsRow> rows = tiedRows(c.rows - 1);
        rows.append(row(u"X"_s, 3));

        QVector<StandingsRow> sorted = rows;
        standings::sortRows(sorted);
        EXPECT_EQ(clubsOf(sorted), c.expected) << c.rows << " rows";

        // The same input goes through the table version of the sort, which must break ties in
        // exactly the same way as the row version.
        StandingsTable table = tableOf(rows);
        standings::sortTable(table);
        EXPECT_EQ(clubsOf(table.currentRows()), c.expected) << c.rows << " rows, console table";
        for (const TableLine &line : table.lines)
            EXPECT_EQ(line.before.club, line.current.club) << "before values must move with their row";
    }
}

// Each deciding key is tried in both directions, with the later keys mostly favouring the other
// row. The comparison is strict: rows level on all four keys give false, so tied rows are not
// swapped just for being equal.
TEST(StandingsSort, TieBreaksComeInOrderPointsDifferenceGoalsForWins) {
    const struct {
        const char *what;
        StandingsRow candidate;
        StandingsRow than;
        bool higher;
    } cases[] = {
        {"more points beats better everything else", row(u"A"_s, 4, -5, 0, 0), row(u"B"_s, 3, 9, 9, 3), true},
        {"fewer points", row(u"A"_s, 3, 9, 9, 3), row(u"B"_s, 4, -5, 0, 0), false},
        {"level points, better difference", row(u"A"_s, 4, 2, 0, 0), row(u"B"_s, 4, 1, 9, 3), true},
        {"level points, worse difference", row(u"A"_s, 4, 1, 9, 3), row(u"B"_s, 4, 2, 0, 0), false},
        {"level difference, more goals for", row(u"A"_s, 4, 2, 5, 0), row(u"B"_s, 4, 2, 4, 3), true},
        {"level difference, fewer goals for", row(u"A"_s, 4, 2, 4, 3), row(u"B"_s, 4, 2, 5, 0), false},
        {"level goals for, more wins", row(u"A"_s, 4, 2, 5, 2), row(u"B"_s, 4, 2, 5, 1), true},
        {"level goals for, fewer wins", row(u"A"_s, 4, 2, 5, 1), row(u"B"_s, 4, 2, 5, 2), false},
        {"level on all four", row(u"A"_s, 4, 2, 5, 1), row(u"B"_s, 4, 2, 5, 1), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(standings::ranksHigher(c.candidate, c.than), c.higher) << c.what;
}

// Four clubs share 7 points and are separated by the later keys. Diff1 has 9 goals and 3 wins but
// still falls below Gf4, because its difference is 1 against 2; Gf4 in turn has more wins than
// Wins2 but one goal fewer.
TEST(StandingsSort, SortsByTheTieBreaks) {
    QVector<StandingsRow> rows = {
        row(u"Wins1"_s, 7, 2, 5, 1), row(u"Pts4"_s, 4),           row(u"Gf4"_s, 7, 2, 4, 3),
        row(u"Pts9"_s, 9, -3),       row(u"Diff1"_s, 7, 1, 9, 3), row(u"Wins2"_s, 7, 2, 5, 2),
    };
    standings::sortRows(rows);
    EXPECT_EQ(clubsOf(rows),
              (QStringList{u"Pts9"_s, u"Wins2"_s, u"Wins1"_s, u"Gf4"_s, u"Diff1"_s, u"Pts4"_s}));
}

// Small tables worked out by hand, each read in an order the sort must undo: one key decides in
// each, the keys before it level and the keys after it against it.
TEST(StandingsSort, HandWorkedTablesOneKeyAtATime) {
    const struct {
        const char *what;
        QVector<StandingsRow> rows; // club, points, difference, goals for, wins
        QStringList expected;
    } cases[] = {
        {"points before all",
         {row(u"A"_s, 3, 9, 9, 3), row(u"B"_s, 5, -4, 1, 0), row(u"C"_s, 4, 2, 5, 1)},
         {u"B"_s, u"C"_s, u"A"_s}},
        {"difference at level points",
         {row(u"A"_s, 4, 1, 9, 3), row(u"B"_s, 4, 3, 1, 0), row(u"C"_s, 4, 2, 5, 1)},
         {u"B"_s, u"C"_s, u"A"_s}},
        {"goals for at level difference",
         {row(u"A"_s, 4, 2, 3, 3), row(u"B"_s, 4, 2, 7, 0), row(u"C"_s, 4, 2, 5, 1)},
         {u"B"_s, u"C"_s, u"A"_s}},
        {"wins at level goals for",
         {row(u"A"_s, 4, 2, 5, 0), row(u"B"_s, 4, 2, 5, 2), row(u"C"_s, 4, 2, 5, 1)},
         {u"B"_s, u"C"_s, u"A"_s}},
        {"a negative difference below a nil one",
         {row(u"A"_s, 1, -1, 2, 0), row(u"B"_s, 1, 0, 0, 0), row(u"C"_s, 1, -2, 4, 0)},
         {u"B"_s, u"A"_s, u"C"_s}},
    };
    for (const auto &c : cases) {
        QVector<StandingsRow> rows = c.rows;
        standings::sortRows(rows);
        EXPECT_EQ(clubsOf(rows), c.expected) << c.what;
    }

    // Eighteen rows, the last two read the wrong way round, and eighteen read upside down: every
    // row, the last one too, is compared until the table is in order.
    QVector<StandingsRow> nearly, reversed;
    // Both eighteen-row inputs must end as T17 down to T0, since each club's points equal its
    // number. In the nearly sorted one only the final pair, T0 and T1, is out of place, so a pass
    // that stopped short of the last row would miss it.
    QStringList expected;
    for (int i = 17; i >= 0; --i)
        expected.append(teamName(i));
    for (int i = 17; i >= 2; --i)
        nearly.append(row(teamName(i), i));
    nearly.append(row(teamName(0), 0));
    nearly.append(row(teamName(1), 1));
    for (int i = 0; i < 18; ++i)
        reversed.append(row(teamName(i), i));
    for (QVector<StandingsRow> *rows : {&nearly, &reversed}) {
        standings::sortRows(*rows);
        EXPECT_EQ(clubsOf(*rows), expected);
    }
}

// Points are i % 7, so clubs fall into groups of two or three, and inside a group the larger i has
// the better difference. The top group has 6 points and holds 13 then 6; the next has 5 points and
// holds 19, 12 and 5.
TEST(StandingsSort, TwentyRows) {
    QVector<StandingsRow> rows;
    for (int i = 19; i >= 0; --i)
        rows.append(row(teamName(i), i % 7, i, i / 2));
    standings::sortRows(rows);
    EXPECT_EQ(clubsOf(rows), names({13, 6, 19, 12, 5, 18, 11, 4, 17, 10, 3, 16, 9, 2, 15, 8, 1, 14, 7, 0}));
}

// With no strict winner in any comparison nothing moves, so at the start of a season the order in
// which the rows were read is the order shown.
TEST(StandingsSort, FreshSeasonKeepsTheReadOrder) {
    const QVector<StandingsRow> fresh = tiedRows(18);
    QVector<StandingsRow> rows = fresh;
    standings::sortRows(rows);
    EXPECT_EQ(clubsOf(rows), clubsOf(fresh));

    // After the launch every club holds the same provisional draw: still all tied.
    StandingsTable table = tableOf(fresh);
    for (TableLine &line : table.lines)
        standings::addProvisionalDraw(line);
    standings::sortTable(table);
    EXPECT_EQ(clubsOf(table.currentRows()), clubsOf(fresh));
}

// --- Table lookup ---

TEST(StandingsTable, FindsClubsByName) {
    // The index is a zero-based position in the table, and an unknown name gives -1, which callers
    // must test before using it as an index.
    const StandingsTable table = tableOf({row(u"Nantes"_s, 3), row(u"Lens"_s, 1)});
    EXPECT_EQ(table.indexOf(u"Lens"_s), 1);
    EXPECT_EQ(table.indexOf(u"Nantes"_s), 0);
    EXPECT_EQ(table.indexOf(u"Metz"_s), -1);
    EXPECT_EQ(table.currentRows(), (QVector<StandingsRow>{row(u"Nantes"_s, 3), row(u"Lens"_s, 1)}));
}

// --- Before values at start-up ---

TEST(StandingsDerive, OpenFixturesTakeTheirScoreOff) {
    const StandingsRow home = figures(u"H"_s, 20, 10, 6, 2, 2, 15, 9);
    const StandingsRow away = figures(u"A"_s, 12, 10, 3, 3, 4, 11, 13);
    // Taking a score off removes its points, its win, draw or loss, and its goals, but leaves the
    // matches played at 10. For the 2-1 home win, H goes from 20 points to 17, from 6 wins to 5
    // and from 15-9 in goals to 13-8. A goalless score changes nothing, not even the draw count.
    const struct {
        const char *what;
        int homeGoals;
        int awayGoals;
        StandingsRow homeBefore;
        StandingsRow awayBefore;
    } cases[] = {
        {"home win", 2, 1, figures(u"H"_s, 17, 10, 5, 2, 2, 13, 8), figures(u"A"_s, 12, 10, 3, 3, 3, 10, 11)},
        {"away win", 0, 3, figures(u"H"_s, 20, 10, 6, 2, 1, 15, 6), figures(u"A"_s, 9, 10, 2, 3, 4, 8, 13)},
        {"draw", 1, 1, figures(u"H"_s, 20, 10, 6, 2, 2, 14, 8), figures(u"A"_s, 12, 10, 3, 3, 4, 10, 12)},
        {"goalless", 0, 0, home, away},
    };
    for (const auto &c : cases) {
        // The away club is put first in the table, so the lines have to be found by club name and
        // not by the order of the fixture.
        StandingsTable table = tableOf({away, home});
        std::array<FixtureScore, kFixtures> fixtures{};
        // A slot in the middle of the array is used, so the open fixture must be found wherever it
        // stands. The final true marks it as open.
        fixtures[4] = {u"H"_s, u"A"_s, c.homeGoals, c.awayGoals, true};
        standings::deriveBefore(table, fixtures);
        EXPECT_EQ(table.lines[1].before, c.homeBefore) << c.what;
        EXPECT_EQ(table.lines[0].before, c.awayBefore) << c.what;
        EXPECT_EQ(table.lines[1].current, home) << c.what;
        EXPECT_EQ(table.lines[0].current, away) << c.what;
    }
}

// A club whose score is not taken off still carries a provisional draw in its current row, and the
// before row must drop it. Unlike the open-fixture case, the matches played go down too.
TEST(StandingsDerive, ClubsOutsideOpenFixturesLoseAProvisionalDraw) {
    const StandingsRow locked = figures(u"L"_s, 20, 10, 6, 2, 2, 15, 9);
    const StandingsRow rival = figures(u"R"_s, 12, 10, 3, 3, 4, 11, 13);
    const StandingsRow idle = figures(u"I"_s, 7, 9, 1, 4, 4, 5, 10);
    // The expected step back: L goes from 20 points, 10 played and 2 drawn to 19, 9 and 1, while
    // its goals and difference stay as they were.
    const auto stepOne = [](StandingsRow r) {
        r.points -= 1;
        r.played -= 1;
        r.drawn -= 1;
        return r;
    };

    StandingsTable table = tableOf({locked, rival, idle});
    std::array<FixtureScore, kFixtures> fixtures{};
    fixtures[0] = {u"L"_s, u"R"_s, 3, 0, false};      // not open: its score must not count
    fixtures[1] = {u"I"_s, u"Unknown"_s, 2, 0, true}; // one club missing: left alone
    standings::deriveBefore(table, fixtures);

    EXPECT_EQ(table.lines[0].before, stepOne(locked));
    EXPECT_EQ(table.lines[1].before, stepOne(rival));
    EXPECT_EQ(table.lines[2].before, stepOne(idle));
}

// --- Score effects ---

TEST(StandingsScore, RecomputesFromBeforeValuesOnEveryGoal) {
    const StandingsRow homeBefore = figures(u"H"_s, 20, 10, 6, 2, 2, 15, 9);
    const StandingsRow awayBefore = figures(u"A"_s, 12, 10, 3, 3, 4, 11, 13);
    StandingsTable table = tableOf({homeBefore, awayBefore});

    // The result is added to the before row: one point, one match, one draw and the goals, so H
    // goes from 20 points to 21 and from 15-9 to 16-10.
    standings::applyScore(table, u"H"_s, u"A"_s, 1, 1);
    EXPECT_EQ(table.lines[0].current, figures(u"H"_s, 21, 11, 6, 3, 2, 16, 10));
    EXPECT_EQ(table.lines[1].current, figures(u"A"_s, 13, 11, 3, 4, 4, 12, 14));

    // The new score replaces the earlier one instead of adding to it. H gets 20 + 3 = 23 points;
    // starting from the current row would give 24 and count a twelfth match.
    standings::applyScore(table, u"H"_s, u"A"_s, 2, 1);
    EXPECT_EQ(table.lines[0].current, figures(u"H"_s, 23, 11, 7, 2, 2, 17, 10));
    EXPECT_EQ(table.lines[1].current, figures(u"A"_s, 12, 11, 3, 3, 5, 12, 15));

    // Taking the goal back returns exactly to the draw.
    standings::applyScore(table, u"H"_s, u"A"_s, 1, 1);
    EXPECT_EQ(table.lines[0].current, figures(u"H"_s, 21, 11, 6, 3, 2, 16, 10));
    EXPECT_EQ(table.lines[1].current, figures(u"A"_s, 13, 11, 3, 4, 4, 12, 14));

    // The before rows are the fixed base of these recalculations. If a goal altered them, the next
    // one would count the match twice.
    EXPECT_EQ(table.lines[0].before, homeBefore);
    EXPECT_EQ(table.lines[1].before, awayBefore);
}

// Here the result goes into the before row, and repeated calls do accumulate: a defeat, a draw and
// a win take it from 20 points and 10 played to 24 points and 13 played. The current row must not
// follow.
TEST(StandingsScore, ResultAddedToBeforeValues) {
    // The current half is left empty and the figures go into the before half, the second member.
    TableLine line{{}, figures(u"H"_s, 20, 10, 6, 2, 2, 15, 9)};
    const StandingsRow current = line.current;
    standings::addResultToBefore(line, 1, 3);
    EXPECT_EQ(line.before, figures(u"H"_s, 20, 11, 6, 2, 3, 16, 12));
    standings::addResultToBefore(line, 2, 2);
    EXPECT_EQ(line.before, figures(u"H"_s, 21, 12, 6, 3, 3, 18, 14));
    standings::addResultToBefore(line, 4, 0);
    EXPECT_EQ(line.before, figures(u"H"_s, 24, 13, 7, 3, 3, 22, 14));
    EXPECT_EQ(line.current, current);
}

// The provisional draw adds one point, one match and one draw to the current row and no goals.
// Withdrawing it subtracts the same amounts, so the two calls must be paired, and the before row
// stays out of both.
TEST(StandingsScore, ProvisionalDrawComesAndGoes) {
    const StandingsRow start = figures(u"H"_s, 20, 10, 6, 2, 2, 15, 9);
    TableLine line{start, start};
    standings::addProvisionalDraw(line);
    EXPECT_EQ(line.current, figures(u"H"_s, 21, 11, 6, 3, 2, 15, 9));
    standings::withdrawProvisionalDraw(line);
    EXPECT_EQ(line.current, start);
    EXPECT_EQ(line.before, start);
}

TEST(StandingsScore, RestoreRecomputesTheDifference) {
    StandingsRow before = figures(u"H"_s, 20, 10, 6, 2, 2, 15, 9);
    before.difference = 0; // a stale figure must not survive the restore
    // The current row holds a 3-0 win that the restore must discard. The difference comes out as
    // 15 - 9 = 6, worked out from the goals and not copied from the stored 0.
    TableLine line{figures(u"H"_s, 23, 11, 7, 2, 2, 18, 9), before};
    standings::restoreRow(line);
    EXPECT_EQ(line.current, figures(u"H"_s, 20, 10, 6, 2, 2, 15, 9));
}

// --- Colours ---

constexpr Rgb W = colour::White;
// One-letter names keep the expected colour lists below readable as columns.
constexpr Rgb R = colour::Red;
constexpr Rgb Y = colour::Yellow;
constexpr Rgb O = colour::Orange;
constexpr Rgb G = colour::Grey;

// Picks one column out of the per-row colours, using the enumerator's value as the index into a
// row's colours.
QVector<Rgb> columnOf(const QVector<RowColours> &colours, Column column) {
    QVector<Rgb> out;
    for (const RowColours &c : colours)
        out.append(c[int(column)]);
    return out;
}

// With every figure at 0 and a match-day count of 1, each cell is both an extreme high and an
// extreme low, which shows which of the two colours takes precedence.
TEST(StandingsColours, SeasonStart) {
    const QVector<RowColours> colours = standings::colourExtremes(tiedRows(18), 1);
    ASSERT_EQ(colours.size(), 18);
    // Zero is maximum and minimum at once; the maximum's colour wins.
    const RowColours expected{W, O, W, Y, R, W, R, W};
    for (const RowColours &c : colours)
        EXPECT_EQ(c, expected);
}

// Colours depend on the column's meaning. Most wins are white and fewest red, while for defeats
// and goals against it is the other way round. The draws column uses yellow for the most and grey
// for the fewest. In the played column the most is orange, the fewest grey and anything between
// yellow.
TEST(StandingsColours, ExtremesOfEachColumn) {
    const QVector<StandingsRow> rows = {
        figures(u"A"_s, 9, 4, 3, 0, 1, 8, 2),  // +6
        figures(u"B"_s, 7, 4, 2, 1, 1, 9, 3),  // +6
        figures(u"C"_s, 5, 3, 1, 2, 0, 4, 4),  // 0
        figures(u"D"_s, 1, 4, 0, 1, 3, 1, 10), // -9
        figures(u"E"_s, 3, 2, 1, 0, 1, 3, 5),  // -2
    };
    const QVector<RowColours> colours = standings::colourExtremes(rows, 4);
    const struct {
        Column column;
        QVector<Rgb> expected;
    } cases[] = {
        {Column::Played, {O, O, Y, O, G}},     {Column::Won, {W, O, O, R, O}},
        {Column::Drawn, {G, O, Y, O, G}},      {Column::Lost, {O, O, W, R, O}},
        {Column::GoalsFor, {O, W, O, R, O}},   {Column::GoalsAgainst, {W, O, O, R, O}},
        {Column::Difference, {W, W, O, R, O}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(columnOf(colours, c.column), c.expected) << "column " << int(c.column);
}

// The minima start from fixed seeds, not from the first row.
TEST(StandingsColours, MinimaStartFromTheirSeeds) {
    // The played minimum is seeded with the match-day count: 2 played is grey when the count is 3,
    // but only yellow when it is 1, since 2 never gets below the seed. The difference minimum
    // starts at 0, so a lowest difference of +1 stays orange. The count columns have to start high
    // enough for a lowest value above 0 to be found.
    const struct {
        const char *what;
        QVector<StandingsRow> rows;
        int matchDayCount;
        Column column;
        QVector<Rgb> expected;
    } cases[] = {
        {"played below the match-day count is the minimum",
         {figures(u"A"_s, 0, 3, 0, 0, 3, 0, 0), figures(u"B"_s, 0, 2, 0, 0, 2, 0, 0)},
         3,
         Column::Played,
         {O, G}},
        {"played minimum seeded lower than every row",
         {figures(u"A"_s, 0, 3, 0, 0, 3, 0, 0), figures(u"B"_s, 0, 2, 0, 0, 2, 0, 0)},
         1,
         Column::Played,
         {O, Y}},
        {"difference minimum never rises above 0",
         {figures(u"A"_s, 6, 2, 2, 0, 0, 5, 0), figures(u"B"_s, 4, 2, 1, 1, 0, 3, 2)},
         2,
         Column::Difference,
         {W, O}},
        {"every club has won: the fewest wins are the minimum",
         {figures(u"A"_s, 9, 4, 3, 0, 1, 6, 2), figures(u"B"_s, 4, 4, 1, 1, 2, 3, 4),
          figures(u"C"_s, 7, 4, 2, 1, 1, 4, 3)},
         4,
         Column::Won,
         {W, R, O}},
        {"every club has drawn: the fewest draws are the minimum",
         {figures(u"A"_s, 6, 3, 1, 3, 0, 4, 2), figures(u"B"_s, 5, 4, 1, 2, 1, 3, 4),
          figures(u"C"_s, 4, 4, 1, 1, 2, 4, 3)},
         4,
         Column::Drawn,
         {Y, O, G}},
        {"every club has lost: the fewest defeats are the minimum",
         {figures(u"A"_s, 9, 4, 3, 0, 1, 6, 2), figures(u"B"_s, 1, 4, 0, 1, 3, 3, 8),
          figures(u"C"_s, 4, 4, 1, 1, 2, 4, 3)},
         4,
         Column::Lost,
         {W, R, O}},
        {"every club has scored: the fewest goals are the minimum",
         {figures(u"A"_s, 9, 4, 3, 0, 1, 6, 2), figures(u"B"_s, 1, 4, 0, 1, 3, 1, 8),
          figures(u"C"_s, 4, 4, 1, 1, 2, 4, 3)},
         4,
         Column::GoalsFor,
         {W, R, O}},
        {"every club has conceded: the fewest goals against are the minimum",
         {figures(u"A"_s, 9, 4, 3, 0, 1, 6, 2), figures(u"B"_s, 1, 4, 0, 1, 3, 1, 8),
          figures(u"C"_s, 4, 4, 1, 1, 2, 4, 3)},
         4,
         Column::GoalsAgainst,
         {W, R, O}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(columnOf(standings::colourExtremes(c.rows, c.matchDayCount), c.column), c.expected)
            << c.what;
}

TEST(StandingsColours, PointsFollowARunningMaximum) {
    // A row is white when its points reach the highest total met so far, reading downwards;
    // otherwise it is red when they equal the last row's total, and orange if neither holds. In 8,
    // 4, 6, 4 the second row is red because it matches the last. When all are level white wins,
    // although each row also equals the last.
    const struct {
        const char *what;
        QVector<int> points;
        QVector<Rgb> expected;
    } cases[] = {
        {"leaders and last clubs tied", {10, 10, 8, 7, 6, 6}, {W, W, O, O, R, R}},
        {"unsorted: a later higher total is white too", {5, 7, 3, 3}, {W, W, R, R}},
        {"only the last row's total is red", {8, 4, 6, 4}, {W, R, O, R}},
        {"all level", {0, 0, 0}, {W, W, W}},
    };
    for (const auto &c : cases) {
        QVector<StandingsRow> rows;
        for (int p : c.points)
            rows.append(row(teamName(int(rows.size())), p));
        EXPECT_EQ(columnOf(standings::colourExtremes(rows, 10), Column::Points), c.expected) << c.what;
    }
}

// A table in another order than the points (the rankings by attack, defence, wins, the home
// and away tables): the column's own maximum is white and its minimum, seeded at 99, red.
TEST(StandingsColours, PointsOutOfLeagueOrderTakeTheColumnsExtremes) {
    // For 5, 7, 3, 4 the column mode marks the real extremes, 7 white and 3 red. The running mode
    // makes the leading 5 white as well, and colours the final 4 red while the lower 3 stays
    // orange.
    const struct {
        const char *what;
        QVector<int> points;
        QVector<Rgb> column, running;
    } cases[] = {
        {"the most points further down", {5, 7, 3, 4}, {O, W, R, O}, {W, W, O, R}},
        {"the fewest points above the last row", {6, 2, 9, 4}, {O, R, W, O}, {W, O, W, R}},
        {"no club without a point", {3, 1, 2}, {W, R, O}, {W, O, R}},
        {"all level", {4, 4, 4}, {W, W, W}, {W, W, W}},
        {"in league order both agree", {10, 10, 8, 6, 6}, {W, W, O, R, R}, {W, W, O, R, R}},
    };
    for (const auto &c : cases) {
        QVector<StandingsRow> rows;
        for (int p : c.points)
            rows.append(row(teamName(int(rows.size())), p));
        EXPECT_EQ(
            columnOf(standings::colourExtremes(rows, 10, standings::PointsExtremes::Column), Column::Points),
            c.column)
            << c.what;
        // Leaving out the third argument selects the running-maximum rule, so callers showing a
        // table in another order must ask for the column rule explicitly.
        EXPECT_EQ(columnOf(standings::colourExtremes(rows, 10), Column::Points), c.running) << c.what;
    }
}

// --- Place zones ---

TEST(StandingsZones, TextPerRank) {
    const QString champion = u"Place Champion qualifiable Ligue des Champions"_s;
    const QString second = u"Place qualifiable Ligue des Champion ou U.E.F.A"_s;
    const QString uefa = u"Place qualifiable Coupe U.E.F.A"_s;
    const QString intertoto = u"Place qualifiable Coupe InterToto"_s;
    const QString safe = u"Place de maintien en division I"_s;
    const QString down = u"Place de descente en division II"_s;
    // Ranks count from 1. The cases sit on the edges of the zones: 3 to 5, 6 to 9, 10 to 15 and 16
    // to 18, with 1 and 2 each having a text of their own. Ranks 0 and 19 lie outside the table
    // and give an empty text.
    const struct {
        int rank;
        QString text;
    } cases[] = {
        {0, {}},        {1, champion}, {2, second}, {3, uefa},  {5, uefa},  {6, intertoto},
        {9, intertoto}, {10, safe},    {15, safe},  {16, down}, {18, down}, {19, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(standings::placeZoneText(c.rank), c.text) << "rank " << c.rank;
}

} // namespace
} // namespace golazium
