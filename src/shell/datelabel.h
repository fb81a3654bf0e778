// Date labels: today's as the screens write it ("07 SEPTEMBRE 1997"), a match day's as its file
// keeps it ("7 SEPTEMBRE 1997"), and the reading of the latter.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace golazium {

// The day on two digits, the month in capitals without accents, the year in four digits.
QString dateLabel(const QDate &date);

namespace datelabel {

// "JANVIER" .. "DECEMBRE", unaccented capitals; month 1..12.
const QStringList &monthNames();
QString monthName(int month);

struct Date {
    int day = 0;
    int month = 0; // 1..12
    int year = 0;  // four digits
};

// Read by position: the day from the first two characters, the month name at the third (day
// below 10) or the fourth, the year from the last four. Nothing when no month name is found.
std::optional<Date> parse(const QString &label);
// "7 SEPTEMBRE 1997": the day without leading zero.
QString format(const Date &date);

} // namespace datelabel

} // namespace golazium
