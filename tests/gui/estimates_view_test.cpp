// The estimate screens on their real widgets, and the road to them from the console's STATS menu
// and back; screenshots when GOLAZIUM_SCREENSHOTS names a folder.
#include "accesstable.h"
#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"
#include "ui/navigator.h"
#include "ui/screenview.h"
#include "views/championshipscreen.h"
#include "views/poolsscreen.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// The same order as for a live screen: the tick updates the model, the sync carries it to the
// widgets, and only then is the picture taken.
void snapshotOf(Screen &model, ScreenView &view, const QString &file) {
    const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    model.tick(true);
    view.sync(false);
    view.grab().save(QDir(dir).filePath(file));
}

// Gives what the widget shows since the last sync; the model may already be further on.
QString shown(ScreenView &view, QStringView name, int index = 0) {
    return qobject_cast<QAbstractButton *>(view.control(name.toString(), index))->text();
}

TEST(EstimatesView, ChampionshipRunsShowsAndCancels) {
    TempSeason season = TempSeason::shipped();
    test::playMatchDays(season, 20);
    FakeServices services;
    ChampionshipEstimateModel model(season.store(), services);
    // Set before open(), because opening the screen starts the run. 4000 seasons keep the test
    // short and still give steady percentages.
    model.setSeasons(4000);
    ScreenView view(model, services);
    view.show();
    model.open();
    view.sync();
    // The run goes on beside the event loop: the screen is live meanwhile.
    EXPECT_TRUE(view.control(estimation::ANNULER.toString())->isEnabled());
    // qWait lets the event loop run for 10 ms, the tick lets the model take note of the run's
    // progress, and the sync shows it. The loop ends when the model says that the run is over.
    while (model.running()) {
        QTest::qWait(10);
        model.tick(true);
        view.sync();
    }
    EXPECT_FALSE(view.control(estimation::ANNULER.toString())->isEnabled());
    EXPECT_FALSE(shown(view, estimation::PTS, 1).isEmpty());
    double placeOne = 0;
    for (int r = 1; r <= kClubs; ++r) {
        // The grid is numbered row by row with kClubs cells to a row, so a row's first place is at
        // (r - 1) * kClubs + 1: were there 18 clubs, row 2 would begin at 19.
        const QString cell = shown(view, estimation::CASE, (r - 1) * kClubs + 1);
        // A chance shown as "<1" is no number and counts as 0, so the sum can fall a little short:
        // 62, 30, 6 and two "<1" give 98.
        placeOne += cell == u"<1"_s ? 0 : cell.toDouble();
        // Three statuses to a row, one per zone: row 1 holds 1 to 3, row 2 starts at 4. Only the
        // first zone is looked at here.
        const QString status = shown(view, estimation::STATUT, (r - 1) * 3 + 1);
        EXPECT_TRUE(status == u"possible"_s || status == u"impossible"_s || status == u"assuré"_s)
            << status.toStdString();
    }
    // The margin of 10 takes in both the rounding of each cell and the chances below 1 % that were
    // left out.
    EXPECT_NEAR(placeOne, 100, 10) << "the first place's chances add up to about 100 %";
    snapshotOf(model, view, u"estimation.png"_s);

    // Relaunched with the full count, then cancelled: no figure of half a run stays.
    model.setSeasons(100'000);
    // The cancel follows the relaunch with only a sync between them; the larger count makes the
    // run long enough to be still going when ANNULER is clicked.
    QTest::mouseClick(view.control(estimation::CALCUL.toString()), Qt::LeftButton);
    view.sync();
    QTest::mouseClick(view.control(estimation::ANNULER.toString()), Qt::LeftButton);
    view.sync();
    EXPECT_FALSE(model.running());
    // This cell was checked as filled after the first run, so the cancel must also have cleared
    // the earlier figures.
    EXPECT_TRUE(shown(view, estimation::PTS, 1).isEmpty());
    EXPECT_EQ(shown(view, estimation::INFO), u"Estimation annulée : aucun chiffre n'est affiché."_s);
}

TEST(EstimatesView, PoolsGridFollowsTheDoublesAndTriples) {
    TempSeason season = TempSeason::shipped();
    // With six match days played, the grid is for the next one, hence the 7 in the title.
    test::playMatchDays(season, 6);
    FakeServices services;
    PoolsEstimateModel model(season.store(), services);
    ScreenView view(model, services);
    view.show();
    model.open();
    view.sync();
    EXPECT_EQ(shown(view, lotofoot::TITRE), u"ESTIMATION LOTO FOOT  -  JOURNEE N° 7"_s);
    // Each click is followed by a sync, so the next click and the captions read later meet the
    // grid as the last one left it.
    const auto click = [&](const ControlId &id) {
        QTest::mouseClick(view.control(id.toString()), Qt::LeftButton);
        view.sync();
    };
    click(lotofoot::DPLUS);
    click(lotofoot::DPLUS);
    click(lotofoot::TPLUS);
    int doubles = 0, triples = 0;
    for (int k = 1; k <= kFixtures; ++k) {
        // The length of an entry tells its kind: one sign is a single forecast, two a double and
        // three a triple. Entries of one sign add to neither count.
        const QString g = shown(view, lotofoot::GRILLE, k);
        doubles += g.size() == 2;
        triples += g.size() == 3;
    }
    // Two clicks on DPLUS and one on TPLUS: the triple must come on top of the doubles and not use
    // one of them up.
    EXPECT_EQ(doubles, 2);
    EXPECT_EQ(triples, 1);
    EXPECT_EQ(shown(view, lotofoot::DOUBLES), u"Doubles : 2"_s);
    snapshotOf(model, view, u"lotofoot.png"_s);
}

// The real 2023-24 season made by the season tool with its results up to match day 30.
QString realSeasonAfterDay30(const QString &work) {
    QFile f(QDir(test::testDataDir()).filePath(u"ligue1-2023-24.txt"_s));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // Matches a heading that ends with the number of the match day, and captures that number.
    static const QRegularExpression heading(u"Matchday (\\d+)$"_s);
    // Matches a score at the end of a line with the half-time score in brackets if there is one:
    // from "A v B  2-1 (1-0)" it leaves "A v B", so the fixture stays and only its result goes.
    static const QRegularExpression score(u"\\s+\\d-\\d(?:\\s+\\(\\d-\\d\\))?\\s*$"_s);
    QStringList out;
    // Stays 0 until the first heading, so whatever stands above it is passed on unchanged.
    int day = 0;
    // Each line is taken by value because scores are cut out of it; either kind of line ending is
    // accepted, and the lines are joined again with a plain one.
    for (QString line : QString::fromUtf8(f.readAll()).split(QRegularExpression(u"\r?\n"_s))) {
        if (const auto h = heading.match(line); h.hasMatch())
            day = h.captured(1).toInt();
        else if (day > 30)
            line.remove(score);
        // Every line goes back, headings and later fixtures included, so the tool gets the full
        // calendar with results only up to day 30.
        out.append(line);
    }
    const QString dir = QDir(work).filePath(u"saison"_s);
    // The season is made by the tool itself from the shortened text, so the test also depends on
    // its import; its error output is shown if it fails.
    const test::ToolRun run = test::runTool(
        {u"nouvelle"_s, dir, u"--football-txt"_s, test::writeUtf8(work, u"j30.txt"_s, out.join(u'\n'))});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    return dir;
}

TEST(EstimatesView, TheRealSeasonFourMatchDaysFromItsEnd) {
    // Declared before the store and the models, so the folder is removed only after they are gone.
    QTemporaryDir work;
    const QString dir = realSeasonAfterDay30(work.path());
    SeasonStore store(dir);
    FakeServices services;
    // Called before the model is made, so that an estimate kept from an earlier test in the same
    // process cannot stand in for the one of this season.
    estimates::forgetKeptEstimate();
    ChampionshipEstimateModel model(store, services);
    ScreenView view(model, services);
    view.show();
    model.open();
    // No sync inside the loop this time: only the final captions are read, and one sync after the
    // run brings them all.
    while (model.running()) {
        QTest::qWait(10);
        model.tick(true);
    }
    view.sync();
    EXPECT_EQ(shown(view, estimation::TITRE), u"ESTIMATION DU CHAMPIONNAT  APRES LA JOURNEE N° 30"_s);
    // Every status answered, none left open by the solver.
    const QStringList answers = {u"assuré"_s, u"possible"_s, u"impossible"_s};
    // All three zones of every club are checked; the index printed on failure gives the row and
    // the zone, 5 being the second zone of row 2.
    for (int i = 1; i <= 3 * kClubs; ++i)
        EXPECT_TRUE(answers.contains(shown(view, estimation::STATUT, i))) << i;
    snapshotOf(model, view, u"estimation-2023-24.png"_s);

    // The pools screen reads the same store while the championship model still exists, and must
    // offer the match day after the last one played.
    PoolsEstimateModel pools(store, services);
    ScreenView poolsView(pools, services);
    poolsView.show();
    pools.open();
    poolsView.sync();
    EXPECT_EQ(shown(poolsView, lotofoot::TITRE), u"ESTIMATION LOTO FOOT  -  JOURNEE N° 31"_s);
    QTest::mouseClick(poolsView.control(lotofoot::DPLUS.toString()), Qt::LeftButton);
    QTest::mouseClick(poolsView.control(lotofoot::DPLUS.toString()), Qt::LeftButton);
    QTest::mouseClick(poolsView.control(lotofoot::TPLUS.toString()), Qt::LeftButton);
    poolsView.sync();
    snapshotOf(pools, poolsView, u"lotofoot-2023-24.png"_s);
}

TEST(EstimatesView, FromTheStatsMenuAndBack) {
    TempSeason season = TempSeason::shipped();
    test::playMatchDays(season, 3);
    FakeServices services;
    Navigator navigator(season.store(), services);
    navigator.show(u"DEMARRE"_s);
    // A change of screen can take more than one round of events, so several are processed before
    // anything is looked up.
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    // Kept to make sure that the console found after each estimate is the same object, with its
    // state, and not a new one.
    auto *console = navigator.screenAs<ConsoleModel>(u"DEMARRE"_s);
    // The screen is named by the caller because two exist at once: the estimate in front and the
    // hidden console behind it.
    const auto clickOn = [&](const QString &screen, const QString &name) {
        QWidget *w = navigator.view(screen)->control(name, 0);
        ASSERT_NE(w, nullptr) << name.toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    };
    struct Case {
        QString entry, screen;
    };
    // Both entries go the same way there and back; the second round also shows that the console
    // still works after the first return.
    for (const Case &c : {Case{u"EstimationChampionnat"_s, u"ESTIMATION"_s},
                          Case{u"EstimationLotoSportif"_s, u"LOTOFOOT"_s}}) {
        // Opens the menu that holds the entries; they must be on screen, since clickOn refuses a
        // hidden control.
        clickOn(u"DEMARRE"_s, u"Statistiques"_s);
        clickOn(u"DEMARRE"_s, c.entry);
        ASSERT_NE(navigator.view(c.screen), nullptr) << c.screen.toStdString();
        EXPECT_TRUE(navigator.view(c.screen)->isVisible());
        EXPECT_FALSE(navigator.view(u"DEMARRE"_s)->isVisible()) << "hidden, not closed";
        // Only the championship estimate starts a run on opening; it is cancelled so that the way
        // back is tried with no run in progress.
        if (c.screen == u"ESTIMATION"_s)
            clickOn(c.screen, estimation::ANNULER.toString());
        clickOn(c.screen, u"MENU"_s);
        // The opposite of the console: the estimate must be gone from the navigator, while the
        // console was only hidden and comes back.
        EXPECT_EQ(navigator.screen(c.screen), nullptr) << "the estimate closes itself";
        EXPECT_TRUE(navigator.view(u"DEMARRE"_s)->isVisible());
        EXPECT_EQ(navigator.screenAs<ConsoleModel>(u"DEMARRE"_s), console);
        // Leaves the STATS menu, so that the next round finds Statistiques on screen again.
        clickOn(u"DEMARRE"_s, u"RETSTATS"_s);
    }
    console->endWithoutQuit();
}

} // namespace
} // namespace golazium

namespace golazium {
namespace {

// What assistive technology meets on the championship estimate once its figures are in.
TEST(EstimatesAccess, EachControlOfTheChampionshipEstimate) {
    using A = QAccessible;
    using namespace estimation;
    TempSeason season = TempSeason::shipped();
    test::playMatchDays(season, 2);
    FakeServices services;
    ChampionshipEstimateModel model(season.store(), services);
    // Only roles, names and descriptions are checked here, not the worth of the figures, so 300
    // seasons are enough.
    model.setSeasons(300);
    ScreenView view(model, services);
    view.show();
    model.open();
    // The run must be over before the table is read, since the names of the figures depend on its
    // results.
    while (model.running()) {
        QTest::qWait(10);
        model.tick(true);
    }
    view.sync();
    // The description expected of every row below: an empty one.
    const auto none = test::fixed(QString());
    // The inner lambda outlives this call, so it takes the id by copy; the model lives as long as
    // the test and is taken by reference.
    const auto caption = [&](const ControlId &id) {
        return [&model, id](int i) { return model.controls()(id, i).caption; };
    };
    // For controls whose caption alone would not say what it belongs to. The expected name comes
    // from the model, so the table proves that the widget passes it on; the wording itself is
    // checked at the end.
    const auto named = [&](const ControlId &id) {
        return [&model, id](int i) { return model.accessibleName(id.toString(), i); };
    };
    // A control without an index keeps 0 for both bounds; a group gives its first and last index.
    const auto text = [&](const ControlId &id, int first = 0, int last = 0) {
        return test::AccessRow{id.toString(), A::StaticText, false, caption(id), none, first, last};
    };
    // Figures are numbered from 1, and the last index is the size of the whole group, such as
    // kClubs * kClubs for the grid.
    const auto figures = [&](const ControlId &id, int last) {
        return test::AccessRow{id.toString(), A::StaticText, false, named(id), none, 1, last};
    };
    // The names of the buttons are written out in the table, so a wrong name in the model shows up
    // here.
    const auto button = [&](const ControlId &id, const QString &name) {
        return test::AccessRow{id.toString(), A::Button, true, test::fixed(name), none};
    };
    test::expectAccessTable(view, model,
                            {
                                {FOND.toString(), A::Grouping, false, none, none},
                                text(TITRE),
                                text(CLUBTITRE),
                                text(PTSTITRE),
                                text(PLACETITRE, 1, kClubs),
                                text(ZONETITRE, 1, 3),
                                text(CLUB, 1, kClubs),
                                figures(PTS, kClubs),
                                figures(CASE, kClubs * kClubs),
                                figures(ZONE, 3 * kClubs),
                                figures(STATUT, 3 * kClubs),
                                text(INFO),
                                text(PROGRES, 1, kSegments),
                                text(POURCENT),
                                text(HORLOGE),
                                text(JOURDATE),
                                button(MENU, u"Menu"_s),
                                button(IMP, u"Imprimer"_s),
                                button(CALCUL, u"Relancer l'estimation"_s),
                                button(ANNULER, u"Annuler le calcul"_s),
                                button(MINIMISER, u"Icônifier"_s),
                            });
    // ", place 1" has 9 characters, so for a club of 6 letters the first 15 are compared. What
    // follows them, which depends on the run, is left out.
    EXPECT_EQ(model.accessibleName(CASE.toString(), 1).left(model.clubOnRow(1).size() + 9),
              model.clubOnRow(1) + u", place 1"_s);
}

} // namespace
} // namespace golazium
