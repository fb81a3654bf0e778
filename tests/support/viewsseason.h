// A season for the views: match days 1 to 3 closed, 4 launched, postponed, later and advanced matches.
#pragma once

#include "support/seasonfixture.h"

#include <QVector>

namespace golazium::test {

struct PlayedMatch {
    int day;
    int fixture;
    int homeGoals;
    int awayGoals;
    int status = 0;
};

// Day 1: fixture 3 postponed, stopped at 1-2 (goals and an away lead that count nowhere). Day 2:
// fixture 5 entered later (kind 2), fixture 6 entered on its own day (kind 3). Day 4, under way:
// fixture 2 played in advance, fixture 3 not shown yet.
const QVector<PlayedMatch> &viewsResults();
inline constexpr int kViewsCurrentDay = 4;

// Writes the results, the table after each match day, CLASSE on match day 4, SUITE 1 and ENCOUR
// (fixtures 1 and 2 of match day 4 shown).
void playViewsSeason(const TempSeason &season);

} // namespace golazium::test
