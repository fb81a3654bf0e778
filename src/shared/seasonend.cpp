#include "shared/seasonend.h"

#include "store/filenames.h"

namespace golazium {

bool lastMatchDayClosed(const Season &season, const QVector<MatchDay> &read) {
    if (season.readStandingsDay() < kMatchDays || season.readNumber(file::SUITE) != 0 ||
        season.readAdvancedMarks().matchDay != 0)
        return false;
    // The console saves CLASSE under the day it opens on, so 34 is also what it leaves while day 34
    // waits for its launch; only a closed day 34 is counted in the table. What the count reads is
    // the screens' to tell when they read it themselves.
    DamageLog &damage = season.store().damage();
    const QVector<Damage> before = damage.entries();
    int counted = 0;
    for (const StandingsRow &row : season.readStandings().rows)
        counted += row.played;
    int played = 0;
    const bool whole = read.size() == kMatchDays;
    for (int d = 1; d <= kMatchDays; ++d)
        for (const Fixture &f : whole ? read[d - 1].fixtures : season.readMatchDay(d, false).fixtures)
            played += f.kind() != FixtureKind::Postponed ? 2 : 0;
    damage.clear();
    for (const Damage &d : before)
        damage.add(d.file, d.line, d.what);
    return counted == played;
}

} // namespace golazium
