// The roads that write, each as a season to start from and what the user does on it up to the
// one action under test, for the tests that cut that action short (kills, failing calls).
#pragma once

#include <string>

#include "store/types.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <QMap>

#include <functional>
#include <ostream>

namespace golazium {
struct ConsoleDay;
class Season;
} // namespace golazium

namespace golazium::test {

using Files = QMap<QString, QByteArray>;
// Every file of the directory, the hidden ones too: a staged file or an intent left behind shows.
Files everything(const QString &dir);
inline Files everything(const TempSeason &season) {
    return everything(season.path());
}
void restore(const TempSeason &season, const Files &files);

using Action = std::function<void()>;

struct Road {
    const char *name;
    // The season the road starts from, built once.
    std::function<void(TempSeason &)> build;
    // On a copy of that season, what the user does before the action (screens opened, goals
    // entered); returns the action itself. The screens live in the returned action.
    std::function<Action(TempSeason &, FakeServices &)> prepare;
    // The files of the one change under test, when the action goes on with changes of its own
    // after it (a start of the console saves its match day); empty: every file the action changes.
    QStringList change = {};
    // The calls swept in the normal suite when GOLAZIUM_SWEEP_POINTS is unset (0: every one).
    int normalPoints = 0;
};

// Its name in test names and messages.
inline void PrintTo(const Road &road, std::ostream *os) {
    *os << road.name;
}

// What the console holds of its match day, as the re-initialisation commands take it.
ConsoleDay consoleDay(const Season &s, int current, bool launched);

// The file is in both sets with the same bytes, or in neither.
bool same(const Files &a, const Files &b, const QString &name);
// Which of the named files are as before, which as after (a file left as it was counts as
// before), which neither: what a failed check of a cut prints.
std::string describe(const QStringList &names, const Files &now, const Files &before, const Files &after);

// Match days 5, 6 and 8 each with a fixture postponed before its launch, 1 to 8 played through the
// console, and the selection of those that can be played now validated.
void postponedAndSelected(TempSeason &season);
// REPJOUR on that selection: 2-1 on match day 5, the match of day 6 postponed again, 0-3 on match
// day 8; the action is the finish.
Action lateEntryFinish(TempSeason &season, FakeServices &services);
// A season of closed days with postponed, late, advanced matches in their stored states.
void playedSeasonWithAdvance(TempSeason &season, int current, bool launched, int postponedTableDay);
// A goal for the home club of the first fixture of match day 1, shown on MODIFIER.
Action correctionOnMatchDayOne(TempSeason &season, FakeServices &services);
// JOUR4 fixture 3, entered after match day 12, corrected from 2-1 to 3-1 through MODIFREP.
Action lateMatchCorrection(TempSeason &season, FakeServices &services);

// The calls of a road of `total` calls that a sweep cuts: every one, or a cap of them spread
// evenly, the first and the last included. The cap is GOLAZIUM_SWEEP_POINTS when set (0: none),
// else `cap` (0: none).
QVector<int> sweepPoints(int total, int cap = 0);

// Every road that writes, by name.
const QVector<Road> &writingRoads();

} // namespace golazium::test
