// The scorers' ranking of a full season (34 match days, ~900 goals) built from its files, against
// the floor of reading the same files and splitting them into records.
#include "seasoncopy.h"
#include "shared/scorerbook.h"
#include "store/seasonchange.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using namespace golazium;

// The shipped season with 34 match days played, three goals a match or so, each with a scorer.
struct ScoredSeason {
    // Builds the folder before any timing: each match day is rewritten with its scores, and the
    // scorer records gathered on the way are written once at the end.
    ScoredSeason() : store(bench::settledSeasonCopy(dir)) {
        const Season s(store);
        const QStringList clubs = s.readClubFile(u"EQUIPES"_s, kClubs);
        QVector<ScorerRecord> records;
        for (int n = 1; n <= kMatchDays; ++n) {
            MatchDay day = s.readMatchDay(n);
            for (Fixture &f : day.fixtures) {
                // Home goals run from 0 to 4, away goals from 0 to 2. Fixture 1 of match day 1
                // gets 3 % 4 + 1 = 4 and 4 % 3 = 1, so 4-1.
                f.homeGoals = (n + 2 * f.number) % 4 + f.number % 2;
                f.awayGoals = (3 * n + f.number) % 3;
                f.status = FixtureStatus::Ordinary;
                for (int side = 1; side <= 2; ++side)
                    for (int g = 0; g < (side == 1 ? f.homeGoals : f.awayGoals); ++g) {
                        // Slots stay within 1 to 14, and the goals of one side in a match fall to
                        // different slots. Day 1, fixture 1, first goal: 1 + 10 % 14 = 11.
                        const int slot = 1 + (n * 7 + f.number * 3 + g) % 14;
                        records.append(ScorerRecord{n, f.number, side, side == 1 ? f.homeClub : f.awayClub,
                                                    slot, false, 1 + (n + g) % kGoalKinds, u"Joueur"_s});
                    }
            }
            s.writeMatchDay(day);
        }
        SeasonChange change(s);
        change.writeScorers(records);
        change.commit();
        // One record was added per goal, so this count is also the number of goals.
        goals = int(records.size());
    }
    // Must stay declared before store, whose initialiser copies the season into this folder.
    QTemporaryDir dir;
    SeasonStore store;
    int goals = 0;
};

struct ReadFiles {
    QVector<ScorerRecord> records;
    QVector<MatchDay> days;
    QStringList clubs, squads;
};

// Shared by both benchmarks, so that their difference is the cost of building the ranking alone.
ReadFiles readFiles(const SeasonStore &store) {
    const Season s(store);
    ReadFiles f;
    f.records = readScorers(store).records;
    for (int d = 1; d <= kMatchDays; ++d)
        f.days.append(s.readMatchDay(d, false));
    f.clubs = s.readClubFile(u"EQUIPES"_s, kClubs);
    f.squads = s.readClubFile(u"JOUEURS"_s, kClubs * kPlayersPerClub);
    return f;
}

void BM_ScorerFileRead(benchmark::State &state) {
    ScoredSeason season;
    for (auto _ : state)
        benchmark::DoNotOptimize(readFiles(season.store));
    state.counters["goals"] = season.goals;
}

// The files are read again in every round, as in the floor, so the time covers reading and ranking
// together.
void BM_ScorerRanking(benchmark::State &state) {
    ScoredSeason season;
    for (auto _ : state) {
        const ReadFiles f = readFiles(season.store);
        benchmark::DoNotOptimize(scorers::buildRanking(f.records, f.days, f.clubs, f.squads, {}));
    }
    state.counters["goals"] = season.goals;
}

} // namespace

BENCHMARK(BM_ScorerFileRead)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScorerRanking)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
