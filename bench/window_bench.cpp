// One goal through the real window: from the click on the club to the window repainted.
#include "console/consolemodel.h"
#include "seasoncopy.h"
#include "silentservices.h"
#include "ui/screenview.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using namespace golazium;

using QuietServices = bench::SilentServices;

// Members are built in the order they are declared, so dir exists before the season is copied into
// it. They are destroyed in reverse: the view goes before the console, services and store it uses,
// and the folder goes last.
struct LaunchedWindow {
    LaunchedWindow()
        : store(bench::settledSeasonCopy(dir)), console(store, services), view(console, services) {
        view.show();
        console.start();
        view.sync();
        click(u"LANCEMENT"_s);
    }
    void click(const QString &name, int index = 0) {
        QTest::mouseClick(view.control(name, index), Qt::LeftButton);
        QApplication::processEvents(); // the repaint the click asked for
    }
    QTemporaryDir dir;
    SeasonStore store;
    QuietServices services;
    ConsoleModel console;
    ScreenView view;
};

// One window serves all iterations and is built before the loop, so launching it is not timed.
void BM_WindowGoal(benchmark::State &state) {
    LaunchedWindow w;
    for (auto _ : state) {
        w.click(u"EQUIPE"_s, 1);
        // The clock stops only for these two clicks, their repaints included.
        state.PauseTiming();
        w.click(u"annulbuteur"_s);
        w.click(u"BUT"_s, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowGoal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
