// One goal on the console against the floor of its one change of two files.
#include "console/consolemodel.h"
#include "store/filechange.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using namespace golazium;

class SilentServices : public DesktopServices {
public:
    Answer messageBox(const QString &, const QString &, Icon, Buttons) override { return Answer::Ok; }
    QString inputBox(const QString &, const QString &, const QString &proposed) override { return proposed; }
    void playSound(const QString &) override {}
    QSize screenSize() override { return {1024, 768}; }
    bool setScreenSize(int, int) override { return true; }
    void printWindow(const QString &) override {}
    QDateTime now() override { return QDateTime::currentDateTime(); }
    bool startTextEditor(const QString &) override { return false; }
    void setBusyPointer(bool) override {}
};

QString copySeason(const QTemporaryDir &dir)
{
    const QDir src(QStringLiteral(GOLAZIUM_SEASON_DIR));
    for (const QString &f : src.entryList(QDir::Files))
        QFile::copy(src.filePath(f), dir.filePath(f));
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

} // namespace

BENCHMARK_MAIN();
