// The championship estimate: 100,000 seasons played out from match day 18 against the floor of the
// same count of goal draws, and the exact status of every club in every zone after match day 30.
#include "estimates/model.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <random>

namespace {

using namespace golazium;
using namespace golazium::estimates;

constexpr int kSeasons = 100'000;

// A double round robin (circle method) with fixed, varied scores up to the day given.
struct FullSeason {
    explicit FullSeason(int closed) {
        for (int i = 0; i < kClubs; ++i)
            state.clubs.append(QStringLiteral("CLUB %1").arg(i + 1));
        QVector<int> ring(kClubs);
        std::iota(ring.begin(), ring.end(), 0);
        QVector<Match> all;
        for (int day = 0; day < kClubs - 1; ++day) {
            for (int k = 0; k < kClubs / 2; ++k) {
                const int a = ring[k], b = ring[kClubs - 1 - k];
                all.append(day % 2 ? Match{a, b, day + 1} : Match{b, a, day + 1});
            }
            std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
        }
        const int first = int(all.size());
        for (int i = 0; i < first; ++i)
            all.append(Match{all[i].away, all[i].home, all[i].matchDay + 17});
        std::mt19937 rng(7);
        for (const Match &m : all) {
            if (m.matchDay <= closed)
                played.append(Result{m.home, m.away, int(rng() % 4), int(rng() % 3)});
            else
                state.remaining.append(m);
        }
        state.table = tableOf(state.clubs, played);
        state.tableOrder = leagueOrder(state.table);
        strengths = fit(kClubs, played, Prior{});
        for (const StandingsRow &r : state.table)
            points.append(r.points);
    }
    SeasonState state;
    QVector<Result> played;
    Strengths strengths;
    QVector<int> points;
};

void BM_SeasonSimulation(benchmark::State &st) {
    const FullSeason season(17); // match day 18 is the next one
    for (auto _ : st) {
        const auto sim = simulate(season.state, season.strengths, kSeasons, 1);
        benchmark::DoNotOptimize(sim);
    }
    st.counters["matches"] = double(season.state.remaining.size());
}

// The same count of Poisson draws, by the same tables, written into an array: nothing else.
void BM_SimulationFloor(benchmark::State &st) {
    const FullSeason season(17);
    std::vector<GoalTable> tables;
    for (const Match &m : season.state.remaining) {
        tables.push_back(goalTable(season.strengths.homeMean(m.home, m.away)));
        tables.push_back(goalTable(season.strengths.awayMean(m.home, m.away)));
    }
    std::vector<std::uint8_t> goals(tables.size());
    for (auto _ : st) {
        std::mt19937_64 rng(1);
        for (int s = 0; s < kSeasons; ++s) {
            for (std::size_t i = 0; i < tables.size(); ++i)
                goals[i] = std::uint8_t(drawGoals(tables[i], uniformOf(rng())));
            benchmark::DoNotOptimize(goals.data());
            benchmark::ClobberMemory();
        }
    }
}

void BM_ExactStatusAfterDay30(benchmark::State &st) {
    const FullSeason season(30);
    for (auto _ : st) {
        const auto all = allStatuses(season.points, season.state.remaining);
        benchmark::DoNotOptimize(all);
    }
}

BENCHMARK(BM_SeasonSimulation)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_SimulationFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_ExactStatusAfterDay30)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace
