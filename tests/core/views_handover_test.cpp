// What the console hands over to the views: the files it writes before the scores grid and the
// match-day browser open, and what those views then show of the match day under way.
#include "console/consolemodel.h"
#include "shared/crosstable.h"
#include "shared/crosstableids.h"
#include "shared/matchdayids.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "views/matchdaybrowser.h"
#include "views/scoresgridids.h"
#include "views/scoresgridmodel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Starts a console on a copy of the shipped season and reads back through season the files it
// leaves. The checks so rest on what a view would find there, not on what the console holds in
// memory.
class ViewsHandOver : public ::testing::Test {
protected:
    ViewsHandOver() : season(TempSeason::shipped()), console(season.store(), services) {
        console.start();
        // Drops whatever the start recorded, so that later checks of services see the test's own
        // actions alone.
        services.clear();
    }

    // Clicks a console entry and checks that it hides the console for the view.
    void open(const QString &entry, const QString &view) {
        console.click(entry, 0);
        const auto nav = console.takeNavigation();
        // ASSERT_TRUE returns from this helper alone, guarding the use of nav below; the calling
        // test goes on after a failure here.
        ASSERT_TRUE(nav) << entry.toStdString();
        EXPECT_EQ(nav->target, view);
        EXPECT_EQ(nav->leave, Leave::Hide);
    }
    QVector<int> shownFlags() { return season.season().readNumbers(u"ENCOUR"_s, kFixtures); }
    int inProgress() { return season.season().readNumber(u"SUITE"_s); }

    // season and services stand before console because members are built in this order and the
    // console is given both.
    TempSeason season;
    FakeServices services;
    ConsoleModel console;
};

TEST_F(ViewsHandOver, BeforeTheLaunchTheShownFixturesAreLeftAsTheyWere) {
    // A mixed pattern, with places 1, 3 and 9 set: a hand-over that wrote nine zeros or nine ones
    // would show.
    const QVector<int> left = {1, 0, 1, 0, 0, 0, 0, 0, 1};
    season.season().writeNumbers(u"ENCOUR"_s, left);
    // Set to 1 first, so that the 0 expected after the loop has to come from a hand-over.
    season.season().writeInProgress(1);
    for (const QString &entry : {u"Calendrier"_s, u"Tableau"_s}) {
        SCOPED_TRACE(entry.toStdString());
        open(entry, entry == u"Calendrier"_s ? u"VOIR"_s : u"TABSCORES"_s);
        EXPECT_EQ(shownFlags(), left);
    }
    EXPECT_EQ(inProgress(), 0) << "the grid is told no match day is under way";

    ScoresGridModel grid(season.store(), services);
    grid.open();
    EXPECT_EQ(grid.controls()(ids::scoresgrid::JOUR).caption, u"0 Journée"_s);
}

TEST_F(ViewsHandOver, DuringTheLaunchTheViewsShowTheScoresTheConsoleLetsThrough) {
    console.click(u"LANCEMENT"_s, 0);
    console.click(ids::matchday::EQUIPE.toString(), 1); // MONACO scores against LENS
    // The goal outlives this click: the grid below still shows 1 - 0.
    console.click(u"annulbuteur"_s, 0);
    services.clear();

    for (const QString &entry : {u"Tableau"_s, u"SCORES"_s}) {
        SCOPED_TRACE(entry.toStdString());
        open(entry, u"TABSCORES"_s);
        EXPECT_EQ(inProgress(), 1);
        EXPECT_EQ(shownFlags(), QVector<int>(kFixtures, 1));
        ScoresGridModel grid(season.store(), services);
        grid.open();
        EXPECT_EQ(grid.controls()(ids::crosstable::SCORE, crosstable::cellIndex(12, 8)).caption,
                  u"1 - 0"_s); // MONACO - LENS
        EXPECT_EQ(grid.controls()(ids::scoresgrid::JOUR).caption, u"1 Journée"_s);
        EXPECT_EQ(grid.goalTotal(), 1);
        EXPECT_EQ(grid.controls()(ids::scoresgrid::NBUTS).caption, u" BUTS"_s)
            << "one goal keeps the word as it stands";
    }

    // Wipes the ones left by the grid's hand-over, so that those read next prove that Calendrier
    // writes them too.
    season.season().writeNumbers(u"ENCOUR"_s, QVector<int>(kFixtures, 0));
    open(u"Calendrier"_s, u"VOIR"_s);
    EXPECT_EQ(shownFlags(), QVector<int>(kFixtures, 1));
    MatchDayBrowserModel browser(season.store(), services);
    browser.open();
    EXPECT_EQ(browser.currentDay(), 1);
    // BUT holds two counts for a fixture k, home at 2k - 1 and away at 2k, so index 1 is MONACO's
    // goal.
    EXPECT_EQ(browser.controls()(ids::matchday::BUT, 1).caption, u"1"_s);
    EXPECT_TRUE(browser.controls()(ids::matchday::BUT, 1).visible);
    EXPECT_EQ(browser.controls()(ids::scoresgrid::BUTS).caption, u"1"_s);
    EXPECT_TRUE(services.messages.isEmpty());
}

} // namespace
} // namespace golazium
