// Whether the season's last match day is over, as the views read it from the season's files.
#pragma once

#include "store/season.h"

namespace golazium {

// Between two match days CLASSE names the last one closed and the next one waits; after the last
// match day there is no next one, and day 34 is as closed as every earlier one: CLASSE holds 34 with
// no day in progress, no advanced matches waiting, and a table that counts day 34's matches.
// `read`, when it holds the 34 match days, is what the caller has read of them already.
bool lastMatchDayClosed(const Season &season, const QVector<MatchDay> &read = {});

} // namespace golazium
