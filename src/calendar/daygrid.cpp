/*
 * Converts between the days of a season and cells numbered 1 to 336, and formats the date line of
 * a match day. One table of month columns serves both directions, so they cannot disagree. Input
 * outside the grid gives 0, a null pointer or an empty optional.
 */
#include "calendar/daygrid.h"

#include <QVector>

using namespace Qt::StringLiterals;

namespace golazium::datelabel {

const QVector<MonthColumn> &columns() {
    // Each first cell is the previous one plus its days, so a changed length shifts all later
    // columns; the last ends at 306 + 31 - 1 = 336, which is kCells.
    static const QVector<MonthColumn> all = {
        {7, 1, 31, u"J"_s},    {8, 32, 31, u"A"_s},   {9, 63, 30, u"S"_s},  {10, 93, 31, u"O"_s},
        {11, 124, 30, u"N"_s}, {12, 154, 31, u"D"_s}, {1, 185, 31, u"J"_s}, {2, 216, 29, u"F"_s},
        {3, 245, 31, u"M"_s},  {4, 276, 30, u"A"_s},  {5, 306, 31, u"M"_s},
    };
    return all;
}

const MonthColumn *columnOf(int month) {
    for (const MonthColumn &c : columns())
        if (c.month == month)
            return &c;
    return nullptr;
}

int monthOfCell(int cell) {
    for (const MonthColumn &c : columns())
        if (cell >= c.firstCell && cell < c.firstCell + c.days)
            return c.month;
    return 0;
}

int dayOfCell(int cell) {
    const MonthColumn *c = columnOf(monthOfCell(cell));
    return c ? cell - c->firstCell + 1 : 0;
}

std::optional<int> cellOf(const Date &date, int startYear, int endYear) {
    const MonthColumn *c = columnOf(date.month);
    if (!c || date.day < 1 || date.day > c->days)
        return std::nullopt;
    if (date.year != (date.month >= 7 ? startYear : endYear))
        return std::nullopt;
    if (date.month == 2 && date.day == 29 && endYear % 4 != 0)
        return std::nullopt;
    // 5 September gives 63 + 5 - 1 = 67, and dayOfCell(67) returns 67 - 63 + 1 = 5.
    return c->firstCell + date.day - 1;
}

Date dateOfCell(int cell, int startYear, int endYear) {
    const int month = monthOfCell(cell);
    return Date{dayOfCell(cell), month, month >= 7 ? startYear : endYear};
}

bool closedForGood(int cell) {
    return (cell >= 1 && cell <= 15) || (cell >= 177 && cell <= 193);
}

QString dateLine(int matchDay, const Date &date) {
    auto two = [](int v) { return QString::number(v % 100).rightJustified(2, u'0'); };
    return u"- "_s + two(matchDay) + u"  -  "_s + two(date.day) + u'/' + two(date.month) + u'/' +
           two(date.year) + u" -"_s;
}

} // namespace golazium::datelabel
