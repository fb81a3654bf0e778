// One goal on the console against the floor of its one change of two files.
#include "silentservices.h"
#include "console/consolemodel.h"
#include "store/filechange.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using namespace golazium;

using SilentServices = bench::SilentServices;

QString copySeason(const QTemporaryDir &dir)
{
    const QDir src(QStringLiteral(GOLAZIUM_SEASON_DIR));
    // Dated as a season's files are on a live evening: written long before the first goal.
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-1);
    for (const QString &f : src.entryList(QDir::Files)) {
        QFile::copy(src.filePath(f), dir.filePath(f));
        QFile copy(dir.filePath(f));
        if (copy.open(QIODevice::ReadWrite))
            copy.setFileTime(longAgo, QFileDevice::FileModificationTime);
    }
    return dir.path();
}

// A launched match day, ready for goals on fixture 1.
struct LaunchedDay {
    LaunchedDay() : store(copySeason(dir)), console(store, services)
    {
        console.start();
        console.click(u"LANCEMENT"_s, 0);
    }
    QTemporaryDir dir;
    SeasonStore store;
    SilentServices services;
    ConsoleModel console;
};

void BM_GoalCycle(benchmark::State &state)
{
    LaunchedDay day;
    for (auto _ : state) {
        day.console.click(u"EQUIPE"_s, 1); // goal: score, table, both files, colours
        state.PauseTiming();
        day.console.click(u"annulbuteur"_s, 0);
        day.console.click(u"BUT"_s, 1); // back to 0-0 for the next round
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GoalCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GoalFloor(benchmark::State &state)
{
    LaunchedDay day;
    day.console.click(u"EQUIPE"_s, 1);
    const QByteArray matchDay = day.store.readBytes(u"JOUR1"_s).value_or(QByteArray());
    const QByteArray table = day.store.readBytes(u"CLASSE"_s).value_or(QByteArray());
    for (auto _ : state) {
        FileChange change(day.store);
        change.replace(u"JOUR1"_s, matchDay);
        change.replace(u"CLASSE"_s, table);
        if (!change.commit())
            state.SkipWithError("the change failed");
    }
}
BENCHMARK(BM_GoalFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The two files as two separate replaces, each with its own syncs: what a goal cost before its
// files became one change, and what that change must not exceed.
void BM_TwoReplaces(benchmark::State &state)
{
    LaunchedDay day;
    day.console.click(u"EQUIPE"_s, 1);
    const QByteArray matchDay = day.store.readBytes(u"JOUR1"_s).value_or(QByteArray());
    const QByteArray table = day.store.readBytes(u"CLASSE"_s).value_or(QByteArray());
    for (auto _ : state) {
        if (!day.store.writeBytes(u"JOUR1"_s, matchDay) || !day.store.writeBytes(u"CLASSE"_s, table))
            state.SkipWithError("a replace failed");
    }
}
BENCHMARK(BM_TwoReplaces)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A real goal comes alone: the disk is idle and the caches have cooled a little when it comes.
constexpr auto kPauseBeforeGoal = std::chrono::milliseconds(20);

void BM_GoalCycleIsolated(benchmark::State &state)
{
    LaunchedDay day;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(kPauseBeforeGoal);
        state.ResumeTiming();
        day.console.click(u"EQUIPE"_s, 1);
        state.PauseTiming();
        day.console.click(u"annulbuteur"_s, 0);
        day.console.click(u"BUT"_s, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GoalCycleIsolated)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GoalFloorIsolated(benchmark::State &state)
{
    LaunchedDay day;
    day.console.click(u"EQUIPE"_s, 1);
    const QByteArray matchDay = day.store.readBytes(u"JOUR1"_s).value_or(QByteArray());
    const QByteArray table = day.store.readBytes(u"CLASSE"_s).value_or(QByteArray());
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(kPauseBeforeGoal);
        state.ResumeTiming();
        FileChange change(day.store);
        change.replace(u"JOUR1"_s, matchDay);
        change.replace(u"CLASSE"_s, table);
        if (!change.commit())
            state.SkipWithError("the change failed");
    }
}
BENCHMARK(BM_GoalFloorIsolated)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TwoReplacesIsolated(benchmark::State &state)
{
    LaunchedDay day;
    day.console.click(u"EQUIPE"_s, 1);
    const QByteArray matchDay = day.store.readBytes(u"JOUR1"_s).value_or(QByteArray());
    const QByteArray table = day.store.readBytes(u"CLASSE"_s).value_or(QByteArray());
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(kPauseBeforeGoal);
        state.ResumeTiming();
        if (!day.store.writeBytes(u"JOUR1"_s, matchDay) || !day.store.writeBytes(u"CLASSE"_s, table))
            state.SkipWithError("a replace failed");
    }
}
BENCHMARK(BM_TwoReplacesIsolated)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
