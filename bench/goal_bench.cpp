// One goal on the console against the floor of its one change of two files.
#include "console/consolemodel.h"
#include "seasoncopy.h"
#include "silentservices.h"
#include "store/journalfile.h"
#include "store/seasonchange.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using namespace golazium;

using SilentServices = bench::SilentServices;

// The entry log of the match day as an evening leaves it: about sixty lines, never more than
// twice that (a bench that let it grow with every round would time a log no evening has).
constexpr int kEveningLines = 60;
void keepEveningLog(const SeasonStore &store, const QByteArray &evening) {
    const QString name = layout::journalFileName(1);
    if (store.readBytes(name).value_or(QByteArray()).size() > 2 * evening.size())
        store.writeBytes(name, evening);
}

// A launched match day, ready for goals on fixture 1.
struct LaunchedDay {
    LaunchedDay() : store(bench::settledSeasonCopy(dir)), console(store, services) {
        console.start();
        console.click(u"LANCEMENT"_s, 0);
        const QByteArray launch = store.readBytes(layout::journalFileName(1)).value_or(QByteArray());
        const JournalLine goal{services.now(), u"DEMARRE"_s, JournalKind::GoalAdded, 1, 1,
                               u"0-0"_s,       u"1-0"_s};
        evening = launch;
        for (int i = 1; i < kEveningLines; ++i)
            evening += layout::formatJournalLine(journal::stamped(goal));
        store.writeBytes(layout::journalFileName(1), evening);
    }
    QByteArray evening;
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
        line = journal::read(store, 1).lines.value(kEveningLines);
    }
    // With the goal's log line, as the console's change holds it (the log read through the store
    // and written again with one more line).
    void asOneChange(benchmark::State &state, bool withLog = true) {
        if (withLog) {
            state.PauseTiming();
            keepEveningLog(store, evening);
            state.ResumeTiming();
        }
        SeasonChange change(store);
        change.replace(u"JOUR1"_s, matchDay);
        change.replace(u"CLASSE"_s, table);
        if (withLog)
            journal::append(change, line);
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
    JournalLine line;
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
        keepEveningLog(day.store, day.evening);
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
// The floor as it was before the goal's change held its log line: what the line costs.
void BM_GoalFloorWithoutLog(benchmark::State &state) {
    GoalFiles files;
    timed(state, Pace::BackToBack, [&] { files.asOneChange(state, false); });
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
BENCHMARK(BM_GoalFloorWithoutLog)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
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
