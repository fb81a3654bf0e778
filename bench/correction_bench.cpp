// One goal corrected on match day 1 with 33 closed match days after it, against the floor of
// writing the same bytes to the same files as one change.
#include "corrections/correctionsmodel.h"
#include "seasoncopy.h"
#include "silentservices.h"
#include "standings/standings.h"
#include "store/seasonchange.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using namespace golazium;

using QuietServices = bench::SilentServices;

// The shipped season with all 34 match days closed.
struct ClosedSeason {
    ClosedSeason() : store(bench::settledSeasonCopy(dir)) {
        const Season s(store);
        QVector<StandingsRow> table = *s.readMatchDay(0).table;
        for (int n = 1; n <= kMatchDays; ++n) {
            MatchDay day = s.readMatchDay(n, false);
            for (Fixture &f : day.fixtures) {
                f.homeGoals = (n + 2 * f.number) % 4;
                f.awayGoals = (3 * n + f.number) % 3;
                f.status = FixtureStatus::Ordinary;
                for (StandingsRow &r : table) {
                    if (r.club == f.homeClub)
                        standings::addResult(r, f.homeGoals, f.awayGoals);
                    if (r.club == f.awayClub)
                        standings::addResult(r, f.awayGoals, f.homeGoals);
                }
            }
            standings::sortRows(table);
            day.table = table;
            s.writeMatchDay(day);
        }
        s.writeStandings(StoredTable{kMatchDays, table});
        s.writePostponedTable(StoredTable{0, table});
        model.open();
        model.click(u"jour"_s, 1);
    }
    QTemporaryDir dir;
    SeasonStore store;
    QuietServices services;
    CorrectionsModel model{store, services};
};

void BM_CorrectionCycle(benchmark::State &state) {
    ClosedSeason season;
    for (auto _ : state) {
        season.model.click(u"EQUIPE"_s, 1); // one goal more: 34 match days and CLASSE rewritten
        state.PauseTiming();
        season.model.click(u"BUT"_s, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CorrectionCycle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CorrectionFloor(benchmark::State &state) {
    ClosedSeason season;
    season.model.click(u"EQUIPE"_s, 1);
    SeasonChange change(season.store);
    for (int n = 1; n <= kMatchDays; ++n)
        change.replace(layout::matchDayFileName(n),
                       season.store.readBytes(layout::matchDayFileName(n)).value());
    change.replace(u"CLASSE"_s, season.store.readBytes(u"CLASSE"_s).value());
    for (auto _ : state)
        change.commit();
}
BENCHMARK(BM_CorrectionFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
