// Whether the season's last match day is over, as the views read it from the hand-over files.
#pragma once

#include "store/layouts.h"

namespace golazium {

// Between two match days CLASSE names the last one closed and the next one waits; after the last
// match day there is no next one: CLASSE holds 34 with no day in progress and no advanced matches
// waiting, and day 34 is as closed as every earlier one.
inline bool lastMatchDayClosed(const Season &season)
{
    return season.readStandingsDay() >= kMatchDays && season.readNumber(QStringLiteral("SUITE")) == 0 &&
           season.readAdvancedMarks().matchDay == 0;
}

} // namespace golazium
