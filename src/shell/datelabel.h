// Today's date as the screens show it: "07 SEPTEMBRE 1997".
#pragma once

#include <QDate>
#include <QString>

namespace golazium {

// Day on two digits, the month in capitals without accents, the year in four digits.
QString dateLabel(const QDate &date);

} // namespace golazium
