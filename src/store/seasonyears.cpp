/*
 * Derives a season's start and end years from its label, trying a four-digit start year before the
 * two-digit pivot.
 */
#include "store/seasonyears.h"

namespace golazium {

int fullYear(int twoDigits) {
    // The second modulo lifts negative remainders into 0..99: -1 becomes 99.
    const int yy = ((twoDigits % 100) + 100) % 100;
    return yy >= 50 ? 1900 + yy : 2000 + yy;
}

SeasonYears seasonYears(const QString &label) {
    const QString t = label.trimmed();
    int yy = -1;
    if (t.size() >= 2 && t.at(t.size() - 1).isDigit() && t.at(t.size() - 2).isDigit())
        yy = t.right(2).toInt();

    // A four-digit year directly before the last separator: the start year.
    for (qsizetype i = 0; i + 4 <= t.size(); ++i) {
        const QStringView run = QStringView(t).mid(i, 4);
        bool allDigits = true;
        for (QChar ch : run)
            allDigits = allDigits && ch.isDigit();
        const bool bounded =
            (i == 0 || !t.at(i - 1).isDigit()) && (i + 4 == t.size() || !t.at(i + 4).isDigit());
        // A run closing the label is no start year: "1998" alone falls through to yy = 98 and
        // gives 1997 and 1998.
        if (!allDigits || !bounded || i + 4 == t.size())
            continue;
        const int start = run.toInt();
        if (yy < 0 || (start + 1) % 100 == yy)
            return {start, start + 1};
    }
    if (yy < 0)
        return {};
    const int end = fullYear(yy);
    return {end - 1, end};
}

} // namespace golazium
