// The day grid of a season: one cell per day from 1 July of the start year to 31 May of the end
// year, and the date lines of its match days. The labels themselves are shell/datelabel.h's.
#pragma once

#include "shell/datelabel.h"

#include <QString>
#include <QVector>

#include <optional>

namespace golazium::datelabel {

inline constexpr int kCells = 336;

// The grid's months in cell order: July to May.
struct MonthColumn {
    int month;     // 1..12
    int firstCell; // 1-based
    int days;      // cells in the column (29 for February: the 29th is hidden in common years)
    QString header;
};
const QVector<MonthColumn> &columns();
const MonthColumn *columnOf(int month);
// The month of a cell; 0 outside 1..336.
int monthOfCell(int cell);
int dayOfCell(int cell);
// The cell of a date of the season; nothing when the date has no cell (June, a 29 February of a
// common year, a day the month does not have, a year outside the season).
std::optional<int> cellOf(const Date &date, int startYear, int endYear);
// The date of a cell: its month's year is the start year from July to December, the end year after.
Date dateOfCell(int cell, int startYear, int endYear);
// Cells no match day may take: 1 to 15 July and 24 December to 9 January.
bool closedForGood(int cell);

// "- 05  -  07/09/97 -" for match day 5 on 7 September 1997.
QString dateLine(int matchDay, const Date &date);

} // namespace golazium::datelabel
