// The commands that rewrite closed match days, each against the floor of writing the files it
// changes as one change: one goal corrected on match day 1 with 33 closed match days after it,
// the end of a postponed match's entry, a partial re-initialisation from match day 33.
#include "console/consolemodel.h"
#include "corrections/correctionsmodel.h"
#include "playedseason.h"
#include "postponed/lateentry.h"
#include "postponed/selection.h"
#include "seasoncopy.h"
#include "shared/postponedrules.h"
#include "shared/reinit.h"
#include "silentservices.h"
#include "store/seasonchange.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using namespace golazium;

using QuietServices = bench::SilentServices;

// The shipped season with all 34 match days closed.
struct ClosedSeason {
    ClosedSeason() : store(bench::settledSeasonCopy(dir)) {
        bench::closeMatchDays(store, kMatchDays);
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

// The season's files as they stood, put back between two rounds (plainly: outside the timing).
class Snapshot {
public:
    explicit Snapshot(const QString &dir) : m_dir(dir) {
        for (const QString &name : m_dir.entryList(QDir::Files))
            m_files.insert(name, readAll(name));
    }
    void restore() const {
        for (const QString &name : m_dir.entryList(QDir::Files))
            if (!m_files.contains(name))
                QFile::remove(m_dir.filePath(name));
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            if (readAll(it.key()) == it.value())
                continue;
            QFile f(m_dir.filePath(it.key()));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(it.value());
        }
    }
    // The files whose bytes differ from the snapshot's, with their bytes now.
    QVector<QPair<QString, QByteArray>> changed() const {
        QVector<QPair<QString, QByteArray>> out;
        for (const QString &name : m_dir.entryList(QDir::Files))
            if (const QByteArray now = readAll(name); !m_files.contains(name) || m_files.value(name) != now)
                out.append({name, now});
        return out;
    }

private:
    QByteArray readAll(const QString &name) const {
        QFile f(m_dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QDir m_dir;
    QMap<QString, QByteArray> m_files;
};

// 33 match days closed, fixture 1 of match day 1 postponed; the console's update made and the
// match selected: the entry REPJOUR opens on it.
struct PostponedSeason {
    PostponedSeason() : store(bench::settledSeasonCopy(dir)) {
        bench::closeMatchDays(store, kMatchDays - 1, 1);
        {
            ConsoleModel console(store, services);
            console.start();
            console.click(u"Modif"_s, 0);
            console.click(u"REPLISTE"_s, 0);
        }
        SelectionModel selection(store, services);
        selection.open();
        selection.click(u"MATCH"_s, 1);
        selection.click(u"QUITTER"_s, 0);
        before.emplace(dir.path());
    }
    // The entry opened afresh on the season as it was, the match entered at 2 - 1.
    std::unique_ptr<LateEntryModel> enter() {
        before->restore();
        auto entry = std::make_unique<LateEntryModel>(store, services);
        entry->open();
        entry->click(u"EQUIPE"_s, 1);
        entry->click(u"EQUIPE"_s, 1);
        entry->click(u"EQUIPE"_s, 2);
        return entry;
    }
    QTemporaryDir dir;
    SeasonStore store;
    QuietServices services;
    std::optional<Snapshot> before;
};

void BM_LateEntryEnd(benchmark::State &state) {
    PostponedSeason season;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<LateEntryModel> entry = season.enter();
        state.ResumeTiming();
        entry->click(u"QUITTER"_s, 0); // CLASSE, CLASREP, JOUR1 and REPORTE gone, as one change
        state.PauseTiming();
        if (season.store.exists(u"REPORTE"_s))
            state.SkipWithError("the entry did not end");
        entry.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LateEntryEnd)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LateEntryFloor(benchmark::State &state) {
    PostponedSeason season;
    SeasonChange change(season.store);
    {
        std::unique_ptr<LateEntryModel> entry = season.enter();
        const SeasonChange finish = entry->finishChange();
        for (const QString &name : finish.names()) {
            if (const std::optional<QByteArray> bytes = finish.bytesOf(name); !bytes)
                change.remove(name);
            else if (season.store.readBytes(name) != *bytes)
                change.replace(name, *bytes);
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        season.before->restore();
        state.ResumeTiming();
        change.commit();
    }
}
BENCHMARK(BM_LateEntryFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 34 match days written, CLASSE on 33 closed, match day 34 launched: the restart from 33.
struct RestartSeason {
    RestartSeason() : store(bench::settledSeasonCopy(dir)) {
        bench::closeMatchDays(store, kMatchDays - 1);
        const MatchDay last = Season(store).readMatchDay(kMatchDays, false);
        day.current = kMatchDays;
        day.launched = true;
        day.dateLabel = last.dateLabel;
        for (int p = 1; p <= kClubs; ++p)
            day.places[p] = last.clubAt(p);
        before.emplace(dir.path());
    }
    ReinitOutcome restart() const { return partialReinitialisation(Season(store), day, kMatchDays - 1); }
    QTemporaryDir dir;
    SeasonStore store;
    ConsoleDay day;
    std::optional<Snapshot> before;
};

void BM_PartialReinit(benchmark::State &state) {
    RestartSeason season;
    for (auto _ : state) {
        state.PauseTiming();
        season.before->restore();
        state.ResumeTiming();
        if (!season.restart().done())
            state.SkipWithError("the restart failed");
    }
}
BENCHMARK(BM_PartialReinit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Only the files the restart changes, as one change.
void BM_PartialReinitFloor(benchmark::State &state) {
    RestartSeason season;
    season.restart();
    SeasonChange change(season.store);
    for (const auto &[name, bytes] : season.before->changed())
        change.replace(name, bytes);
    state.counters["files"] = double(change.names().size());
    for (auto _ : state) {
        state.PauseTiming();
        season.before->restore();
        state.ResumeTiming();
        change.commit();
    }
}
BENCHMARK(BM_PartialReinitFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
