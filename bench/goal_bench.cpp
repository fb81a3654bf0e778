// One goal on the console against the floor of its one change of two files.
#include "console/consolemodel.h"
#include "seasoncopy.h"
#include "silentservices.h"
#include "store/seasonchange.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using namespace golazium;

using SilentServices = bench::SilentServices;

// A launched match day, ready for goals on fixture 1.
struct LaunchedDay {
    LaunchedDay() : store(bench::settledSeasonCopy(dir)), console(store, services) {
        console.start();
        console.click(u"LANCEMENT"_s, 0);
    }
    QTemporaryDir dir;
    SeasonStore store;
    SilentServices services;
    ConsoleModel console;
};

// The goal's two files as one goal leaves them, written the two ways.
struct GoalFiles : LaunchedDay {
    GoalFiles() {
        console.click(u"EQUIPE"_s, 1);
        matchDay = store.readBytes(u"JOUR1"_s).value_or(QByteArray());
        table = store.readBytes(u"CLASSE"_s).value_or(QByteArray());
    }
    void asOneChange(benchmark::State &state) {
        SeasonChange change(store);
        change.replace(u"JOUR1"_s, matchDay);
        change.replace(u"CLASSE"_s, table);
        if (!change.commit())
            state.SkipWithError("the change failed");
    }
    // Each with its own syncs: what a goal cost before its files became one change, and what
    // that change must not exceed.
    void asTwoReplaces(benchmark::State &state) {
        if (!store.writeBytes(u"JOUR1"_s, matchDay) || !store.writeBytes(u"CLASSE"_s, table))
            state.SkipWithError("a replace failed");
    }
    QByteArray matchDay;
    QByteArray table;
};

// A real goal comes alone: the disk is idle and the caches have cooled a little when it comes.
constexpr auto kPauseBeforeGoal = std::chrono::milliseconds(20);

enum class Pace { BackToBack, Isolated };

template <class Step> void timed(benchmark::State &state, Pace pace, Step step) {
    for (auto _ : state) {
        if (pace == Pace::Isolated) {
            state.PauseTiming();
            std::this_thread::sleep_for(kPauseBeforeGoal);
            state.ResumeTiming();
        }
        step();
    }
}

void goalCycle(benchmark::State &state, Pace pace) {
    LaunchedDay day;
    timed(state, pace, [&] {
        day.console.click(u"EQUIPE"_s, 1); // goal: score, table, both files, colours
        state.PauseTiming();
        day.console.click(u"annulbuteur"_s, 0);
        day.console.click(u"BUT"_s, 1); // back to 0-0 for the next round
        state.ResumeTiming();
    });
}

void BM_GoalCycle(benchmark::State &state) {
    goalCycle(state, Pace::BackToBack);
}
void BM_GoalFloor(benchmark::State &state) {
    GoalFiles files;
    timed(state, Pace::BackToBack, [&] { files.asOneChange(state); });
}
void BM_TwoReplaces(benchmark::State &state) {
    GoalFiles files;
    timed(state, Pace::BackToBack, [&] { files.asTwoReplaces(state); });
}
void BM_GoalCycleIsolated(benchmark::State &state) {
    goalCycle(state, Pace::Isolated);
}
void BM_GoalFloorIsolated(benchmark::State &state) {
    GoalFiles files;
    timed(state, Pace::Isolated, [&] { files.asOneChange(state); });
}
void BM_TwoReplacesIsolated(benchmark::State &state) {
    GoalFiles files;
    timed(state, Pace::Isolated, [&] { files.asTwoReplaces(state); });
}

BENCHMARK(BM_GoalCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GoalFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TwoReplaces)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GoalCycleIsolated)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_GoalFloorIsolated)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TwoReplacesIsolated)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
