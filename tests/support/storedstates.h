// A copy of the shipped season with results entered up to a match day, postponed, advanced and
// late-entered matches in their stored states, for the tests of whatever throws results away.
#pragma once

#include "support/seasonfixture.h"

namespace golazium::test {

struct PlayedSeasonPlan {
    int current = 9;           // the console's match day
    bool launched = true;      // goals entered on it and its fixture 4 stopped and postponed at 1-0
    int postponedTableDay = 8; // first value of CLASREP (its rows: the table after 8 plus a late result)
};

// Match days 1 to current - 1 closed with results and their tables; on them:
// JOUR2 fixture 6 postponed before kick-off (status 1, in REPORT as kind 1);
// JOUR3 fixture 1 postponed at 0-0 and entered after match day 7 (20700, now 2-1);
// JOUR3 fixture 5 postponed at 1-2 and entered after match day 4 (20412, now 3-2);
// JOUR4 fixture 7 played in advance (4); JOUR5 fixture 2 entered on its own day (3);
// JOUR7 fixture 2 stopped at 1-1 and postponed (status 1, in REPORT as kind 0).
// The hand-over files hold values other than their reset form.
void buildPlayedSeason(TempSeason &season, const PlayedSeasonPlan &plan);

} // namespace golazium::test
