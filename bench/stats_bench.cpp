// Opening a statistics screen on match day 34 of a full season with ten archived seasons, against
// opening GENERAL on the same season, in one run: the whole window up to its first frame.
#include "playedseason.h"
#include "screens/registry.h"
#include "seasoncopy.h"
#include "silentservices.h"
#include "store/layouts.h"
#include "ui/screenview.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace golazium;

const QStringList kScreens = {u"GENERAL"_s, u"STATSFAVORI"_s, u"DIXSAISONS"_s, u"PALMARES"_s,
                              u"RECORDS"_s, u"SERIES"_s,      u"BILANS"_s,     u"REUSSITES"_s,
                              u"INDICES"_s, u"FAVORI"_s,      u"GENERAL"_s}; // GENERAL again, warm

struct FullSeason {
    FullSeason() : store(bench::settledSeasonCopy(dir)) {
        bench::closeMatchDays(store, 34);
        // Season 2007-08, the ten before it archived (each a copy of the shipped 1996-97).
        store.writeBytes(u"SAISON"_s, layout::formatTexts({u"SAISON 2007-08"_s}));
        const QByteArray table = *store.readBytes(u"CLA96-97"_s);
        for (int start = 1997; start <= 2006; ++start)
            store.writeBytes(layout::archiveFileName(u"CLA"_s, start % 100, (start + 1) % 100), table);
        store.writeBytes(u"FAVORI"_s, "LENS\r\n");
    }
    QTemporaryDir dir;
    SeasonStore store;
    bench::SilentServices services;
};

void BM_StatsScreenOpen(benchmark::State &state) {
    const QString name = kScreens[int(state.range(0))];
    static FullSeason season;
    state.SetLabel(name.toStdString());
    for (auto _ : state) {
        std::unique_ptr<Screen> model = screens::make(name, season.store, season.services);
        auto view = std::make_unique<ScreenView>(*model, season.services);
        view->show();
        model->open();
        view->sync();
        QApplication::processEvents(); // its first frame
        state.PauseTiming();
        view.reset();
        model.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_StatsScreenOpen)
    ->DenseRange(0, int(kScreens.size()) - 1)
    ->ArgName("screen")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
