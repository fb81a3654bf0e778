// The years of a season, derived from its label ("SAISON 1997-98"): the one century rule of the program.
#pragma once

#include <QString>

namespace golazium {

struct SeasonYears {
    int start = 0; // four digits
    int end = 0;   // four digits, start + 1
    int endTwoDigits() const { return end % 100; }
};

// The label ends in the two last digits of the end year. The century comes from a four-digit
// start year in the label when it has one ("1999-00" ends in 2000, "2024-25" in 2025); a label
// without one takes 19yy for yy from 50 to 99 and 20yy below 50.
SeasonYears seasonYears(const QString &label);

// The four-digit year of a two-digit one by the same pivot (archive names keep two digits).
int fullYear(int twoDigits);

} // namespace golazium
