// Opening each view of the season on match day 2 and on match day 34: the model's opening alone,
// and the whole window up to its first frame, as the navigator opens it.
#include "playedseason.h"
#include "screens/registry.h"
#include "seasoncopy.h"
#include "silentservices.h"
#include "ui/screenview.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace golazium;

// The benchmarks' first argument is an index into this list. It must stay defined above the
// registrations below, which read its size while the file's statics are being initialised.
const QStringList kViews = {u"GENERAL"_s, u"TABSCORES"_s, u"VOIR"_s, u"SCORES"_s, u"CLASSE"_s};

struct PlayedSeason {
    explicit PlayedSeason(int days) : store(bench::settledSeasonCopy(dir)) {
        bench::closeMatchDays(store, days);
    }
    // Comes before store because the store's initialiser needs the folder to exist.
    QTemporaryDir dir;
    SeasonStore store;
    bench::SilentServices services;
};

// A new model is opened in each round on the same season, which is built outside the timing. The
// model's destruction at the end of the round is timed too.
void BM_ViewModelOpen(benchmark::State &state) {
    const QString name = kViews[int(state.range(0))];
    PlayedSeason season(int(state.range(1)));
    state.SetLabel(name.toStdString());
    for (auto _ : state) {
        std::unique_ptr<Screen> model = screens::make(name, season.store, season.services);
        model->open();
        benchmark::DoNotOptimize(model.get());
    }
}

void BM_ViewOpen(benchmark::State &state) {
    const QString name = kViews[int(state.range(0))];
    PlayedSeason season(int(state.range(1)));
    state.SetLabel(name.toStdString());
    for (auto _ : state) {
        std::unique_ptr<Screen> model = screens::make(name, season.store, season.services);
        auto view = std::make_unique<ScreenView>(*model, season.services);
        view->show();
        model->open();
        view->sync();
        QApplication::processEvents(); // its first frame
        // Closing is left out of the time. The view goes before the model it was built on, and the
        // events left by closing are handled here so that they don't count in the next round.
        state.PauseTiming();
        view.reset();
        model.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Registers each view with both days, ten pairs in all: {1, 34} is TABSCORES with 34 match days
// closed. The order must match range(0) and range(1) in the benchmarks.
void viewArguments(benchmark::internal::Benchmark *b) {
    for (int v = 0; v < int(kViews.size()); ++v)
        for (int day : {2, 34})
            b->Args({v, day});
    b->ArgNames({"view", "day"});
}

BENCHMARK(BM_ViewModelOpen)
    ->Apply(viewArguments)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ViewOpen)
    ->Apply(viewArguments)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
