// The estimate screens' models: opened from the console, the edges of a season (nothing played,
// everything played, a damaged day), the result kept while the results hold, a cancelled run.
#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "views/championshipscreen.h"
#include "views/poolsscreen.h"

#include <gtest/gtest.h>

#include <QThread>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Days 1..closed scored from the fixture numbers, CLASSE naming the last.
void closeDays(TempSeason &t, int closed) {
    const Season s = t.season();
    for (int d = 1; d <= closed; ++d) {
        MatchDay day = s.readMatchDay(d);
        for (Fixture &f : day.fixtures) {
            // The scores depend only on the match number and the day, so every run writes the same
            // results: 0 to 3 goals at home, 0 to 2 away. Match 2 on day 5 gives (2 + 5) % 4 = 3
            // and (2 * 5) % 3 = 1, a 3-1.
            f.homeGoals = (f.number + d) % 4;
            f.awayGoals = (f.number * d) % 3;
        }
        // A failed ASSERT leaves this helper only; the calling test goes on with the days written
        // so far.
        ASSERT_TRUE(s.writeMatchDay(day));
    }
    // Read first, so that only the match day changes and the rest of the stored table is written
    // back as it was.
    StoredTable table = s.readStandings();
    table.matchDay = closed;
    ASSERT_TRUE(s.writeStandings(table));
}

// Stands in for the screen's clock: ticks the model until it stops running. Returns at once when a
// kept estimate was shown on opening, as nothing runs then. There is no time limit.
void runToEnd(ChampionshipEstimateModel &m) {
    while (m.running()) {
        QThread::msleep(5);
        m.tick(true);
    }
}

// The caption as the screen would show it. Index 0 is for a control that stands alone; the
// repeated ones are counted from 1.
QString at(const Screen &s, const ControlId &id, int index = 0) {
    return s.controls()(id, index).caption;
}

// Index of a square in the grid of clubs by places, row after row, both counted from 1: with 18
// clubs, row 2 and place 3 give 18 + 3 = 21.
int cell(int row, int place) {
    return (row - 1) * kClubs + place;
}

TEST(EstimatesScreens, TheStatsEntriesOpenThemAndHideTheConsole) {
    TempSeason season = TempSeason::shipped();
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    // Taken after start(), so that only what the two entries do can make a difference at the end.
    const QStringList before = season.files();
    const QByteArray retour = season.bytes(u"RETOUR"_s);
    for (const auto &[entry, screen] : {std::pair{u"EstimationChampionnat"_s, u"ESTIMATION"_s},
                                        std::pair{u"EstimationLotoSportif"_s, u"LOTOFOOT"_s}}) {
        // Each entry is judged on its own messages, not on those of the start or of the entry
        // before.
        services.clear();
        console.click(u"Statistiques"_s, 0);
        console.click(entry, 0);
        const auto nav = console.takeNavigation();
        ASSERT_TRUE(nav) << entry.toStdString();
        EXPECT_EQ(nav->target, screen);
        EXPECT_EQ(nav->leave, Leave::Hide);
        EXPECT_TRUE(services.messages.isEmpty()) << "no more the notice of modules to come";
    }
    EXPECT_EQ(season.files(), before);
    EXPECT_EQ(season.bytes(u"RETOUR"_s), retour);
}

TEST(EstimatesScreens, EveryMatchPlayedLeavesOnlyTheFinalTable) {
    TempSeason season = TempSeason::shipped();
    closeDays(season, kMatchDays);
    FakeServices services;
    ChampionshipEstimateModel model(season.store(), services);
    // A small count is enough: with no match left to draw, every simulated season ends on the same
    // table, hence exactly 100 on the diagonal below.
    model.setSeasons(200);
    model.open();
    runToEnd(model);
    EXPECT_TRUE(at(model, estimation::INFO).startsWith(u"Tous les matchs sont joués"_s));
    // Each club sits on its final place for sure, and every status is settled.
    const QVector<int> order =
        estimates::leagueOrder(estimates::readSeasonData(season.season()).state().table);
    // The statuses go three to a row, one for each zone: row r, zone z is at (r - 1) * 3 + z, so
    // row 2, zone 3 is at 6.
    for (int r = 1; r <= kClubs; ++r) {
        EXPECT_EQ(at(model, estimation::CASE, cell(r, r)), u"100"_s) << r;
        for (int z = 1; z <= 3; ++z)
            EXPECT_NE(at(model, estimation::STATUT, (r - 1) * 3 + z), u"possible"_s) << r << ' ' << z;
    }
    EXPECT_EQ(at(model, estimation::STATUT, 1), u"assuré"_s) << "the champion";
    EXPECT_EQ(at(model, estimation::STATUT, (kClubs - 1) * 3 + 3), u"assuré"_s) << "the last one goes down";
    // The order holds club indexes counted from 0, while the screen's rows count from 1.
    EXPECT_EQ(model.clubOnRow(1), estimates::readSeasonData(season.season()).clubs[order[0]]);

    PoolsEstimateModel pools(season.store(), services);
    pools.open();
    EXPECT_EQ(at(pools, lotofoot::INFO), u"Tous les matchs sont joués : plus de grille à jouer."_s);
    EXPECT_TRUE(at(pools, lotofoot::UN, 1).isEmpty());
    EXPECT_FALSE(pools.controls()(lotofoot::DPLUS).enabled);
}

TEST(EstimatesScreens, NoResultYetStartsFromLastSeason) {
    TempSeason season = TempSeason::shipped();
    FakeServices services;
    ChampionshipEstimateModel model(season.store(), services);
    model.setSeasons(300);
    model.open();
    runToEnd(model);
    EXPECT_TRUE(at(model, estimation::INFO)
                    .startsWith(u"Aucun résultat encore : les clubs partent de la saison "
                                u"précédente (CLA96-97)."_s));
    EXPECT_EQ(at(model, estimation::TITRE), u"ESTIMATION DU CHAMPIONNAT  AVANT LA PREMIERE JOURNEE"_s);
    // Before the first match the title is still open to every club, whatever its strength last
    // season.
    for (int r = 1; r <= kClubs; ++r)
        EXPECT_EQ(at(model, estimation::STATUT, (r - 1) * 3 + 1), u"possible"_s);
    PoolsEstimateModel pools(season.store(), services);
    pools.open();
    EXPECT_EQ(at(pools, lotofoot::TITRE), u"ESTIMATION LOTO FOOT  -  JOURNEE N° 1"_s);
    for (int k = 1; k <= kFixtures; ++k)
        EXPECT_FALSE(at(pools, lotofoot::GRILLE, k).isEmpty());
}

TEST(EstimatesScreens, DamagedDayIsToldOnceLeftOutAndSaidOnScreen) {
    TempSeason season = TempSeason::shipped();
    closeDays(season, 8);
    // Written after closeDays, which reads and rewrites every day up to 8 and so needs them all
    // readable.
    season.write(u"JOUR5"_s, QByteArray("12 AOUT\r\nLENS\r\n"));
    FakeServices services;
    {
        ChampionshipEstimateModel model(season.store(), services);
        model.setSeasons(100);
        model.open();
        runToEnd(model);
        EXPECT_TRUE(at(model, estimation::INFO).contains(u"Journée n° 5 illisible : laissée de côté."_s));
    }
    int told = 0;
    for (const auto &m : services.messages)
        told += m.text.contains(u"JOUR5"_s) ? 1 : 0;
    EXPECT_EQ(told, 1);
    // Opened again in the same run: said on screen, not told again.
    PoolsEstimateModel pools(season.store(), services);
    pools.open();
    // The messages were not cleared, so the count starts again over the whole list: still 1 means
    // the second screen added none.
    told = 0;
    for (const auto &m : services.messages)
        told += m.text.contains(u"JOUR5"_s) ? 1 : 0;
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(at(pools, lotofoot::INFO).contains(u"Journée n° 5 illisible"_s));
}

TEST(EstimatesScreens, TheResultIsKeptUntilAResultChanges) {
    TempSeason season = TempSeason::shipped();
    closeDays(season, 10);
    FakeServices services;
    // The kept estimate outlives the model that made it, so one left by an earlier test could keep
    // the first model below from running.
    estimates::forgetKeptEstimate();
    QString first;
    {
        ChampionshipEstimateModel model(season.store(), services);
        model.setSeasons(500);
        model.open();
        EXPECT_TRUE(model.running());
        runToEnd(model);
        first = at(model, estimation::PTS, 1);
    }
    {
        ChampionshipEstimateModel again(season.store(), services);
        again.setSeasons(500);
        again.open();
        EXPECT_FALSE(again.running()) << "the same results: the kept estimate is shown at once";
        EXPECT_EQ(at(again, estimation::PTS, 1), first);
    }
    MatchDay one = season.season().readMatchDay(1);
    // closeDays gives at most 3 goals at home, so 9 is sure to change the result.
    one.fixtures[0].homeGoals = 9;
    ASSERT_TRUE(season.season().writeMatchDay(one));
    ChampionshipEstimateModel changed(season.store(), services);
    changed.setSeasons(500);
    changed.open();
    EXPECT_TRUE(changed.running()) << "a result changed: worked out again";
    // Cancelled before any tick: the squares must stay empty rather than show the estimate kept
    // for the old results.
    changed.click(estimation::ANNULER.toString(), 0);
    EXPECT_FALSE(changed.running());
    for (int r = 1; r <= kClubs; ++r) {
        EXPECT_TRUE(at(changed, estimation::PTS, r).isEmpty());
        EXPECT_TRUE(at(changed, estimation::CASE, cell(r, 1)).isEmpty());
        EXPECT_TRUE(at(changed, estimation::STATUT, (r - 1) * 3 + 1).isEmpty());
    }
}

TEST(EstimatesScreens, AStatusTheSolverCouldNotAnswerIsSaidSo) {
    TempSeason season = TempSeason::shipped();
    closeDays(season, 12);
    // An estimate of these very results, one of its statuses left without an answer by GLPK.
    std::optional<estimates::Estimate> e =
        estimates::computeEstimate(estimates::readSeasonData(season.season()), 200, 1);
    ASSERT_TRUE(e);
    const int club = e->state.tableOrder[0];
    // Statuses are held by club, then by zone counted from 0: zone 1 here is the second status of
    // the club's row on screen.
    e->status[club][1] = estimates::Status::Failed;
    // Put in the keeper's place, so that the model opened below on the same results and the same
    // 200 seasons shows it instead of working out its own.
    estimates::keepEstimate(*e);
    FakeServices services;
    ChampionshipEstimateModel model(season.store(), services);
    model.setSeasons(200);
    model.open();
    ASSERT_FALSE(model.running()) << "the kept estimate is shown";
    // The club is looked for by name, since the rows need not follow the current table. The search
    // stops on the last row if no earlier one matches.
    int row = 1;
    while (row < kClubs && model.clubOnRow(row) != e->state.clubs[club])
        ++row;
    EXPECT_EQ(at(model, estimation::STATUT, (row - 1) * 3 + 2), u"échec"_s);
    EXPECT_TRUE(at(model, estimation::INFO)
                    .endsWith(u"Le solveur GLPK n'a pas su répondre : 1 statut(s) en échec."_s))
        << at(model, estimation::INFO).toStdString();
    // The other statuses are shown as they are.
    EXPECT_NE(at(model, estimation::STATUT, (row - 1) * 3 + 1), u"échec"_s);
    // The altered estimate must not be found by a later test in the same process.
    estimates::forgetKeptEstimate();
}

} // namespace
} // namespace golazium
