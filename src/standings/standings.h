// The league-table engine shared by every screen that shows a table: sort, colour extremes, score effects.
#pragma once

#include "shell/rgb.h"
#include "store/types.h"

#include <QString>
#include <QVector>

#include <array>

namespace golazium {

// A console row: the figures shown now and the figures before the current match day.
struct TableLine {
    StandingsRow current;
    StandingsRow before;
    friend bool operator==(const TableLine &, const TableLine &) = default;
};

// Ordered rows, rank 1 first. Rows move whole when sorted.
struct StandingsTable {
    QVector<TableLine> lines;

    int indexOf(const QString &club) const; // -1 when absent
    QVector<StandingsRow> currentRows() const;
};

// One fixture as the before-value derivation sees it.
struct FixtureScore {
    QString homeClub;
    QString awayClub;
    int homeGoals = 0;
    int awayGoals = 0;
    bool awayOpenForEntry = false; // the away club's name panel is enabled
};

enum class Column { Points, Played, Won, Drawn, Lost, GoalsFor, GoalsAgainst, Difference };
inline constexpr int kFigureColumns = 8;

using RowColours = std::array<Rgb, kFigureColumns>;

namespace standings {

// Start-up derivation: before-values from the table just read and the fixtures of the day.
void deriveBefore(StandingsTable &table, const std::array<FixtureScore, kFixtures> &fixtures);

// Current points/played/won/drawn/lost of a row := before + effect of the score (own, opponent).
void applyResultEffect(TableLine &line, int ownGoals, int opponentGoals);
// Current goals for/against/difference := before + goals.
void applyGoalsEffect(TableLine &line, int ownGoals, int opponentGoals);
// Both steps for the two rows of a fixture (recomputed from the before values, never adjusted).
void applyScore(StandingsTable &table, const QString &homeClub, const QString &awayClub, int homeGoals,
                int awayGoals);

// Adds the effect of a result (points..lost and goals) to the before values of a row.
void addResultToBefore(TableLine &line, int ownGoals, int opponentGoals);

void addProvisionalDraw(TableLine &line);      // current points, played, drawn + 1
void withdrawProvisionalDraw(TableLine &line); // current points, played, drawn - 1
void restoreRow(TableLine &line);              // current := before, difference recomputed

// Shell sort with gaps N/2 halved, halves rounded to even (18 rows: 9 4 2 1; 20 rows: 10 5 2 1).
QVector<int> gapSequence(int rowCount);
bool ranksHigher(const StandingsRow &candidate, const StandingsRow &than);
void sortRows(QVector<StandingsRow> &rows);

// The keys of the rankings screen: league order; attack (+ first); defence (- smallest first);
// wins (G first). The same gap sort, rows equal on every key stay in place.
enum class Ranking { League, Attack, Defence, Wins };
bool ranksHigherBy(Ranking ranking, const StandingsRow &a, const StandingsRow &b);
void sortRowsBy(QVector<StandingsRow> &rows, Ranking ranking);

// Adds one result to a bare row: points, played, won / drawn / lost, goals and difference.
void addResult(StandingsRow &row, int ownGoals, int opponentGoals);
// Adds (sign 1) or takes back (sign -1) the points, results and goals of one result; the matches
// played stay as they are (a corrected score changes what a match gave, not that it was played).
void moveResult(StandingsRow &row, int sign, int ownGoals, int opponentGoals);
void sortTable(StandingsTable &table);

// How the points column finds its extremes. The running maximum, visited in rank order, holds only
// on a table in league order; the rankings screen also shows tables in other orders, and there the
// column's own maximum and minimum (the minimum seeded at 99) are white and red.
enum class PointsExtremes { RunningMaximum, Column };

// Background colour of every figure; matchDayCount seeds the minima of J, G, N and P.
QVector<RowColours> colourExtremes(const QVector<StandingsRow> &rows, int matchDayCount,
                                   PointsExtremes points = PointsExtremes::RunningMaximum);

// Meaning of rank r (1..18) for the message panel.
QString placeZoneText(int rank);

} // namespace standings
} // namespace golazium
