/*
 * Takes postponed matches through their screens on real widgets: REPORTER to choose them, REPJOUR
 * to enter their goals, then DEMARRE. The fixture prepares a season with four postponed matches,
 * and the tests start by showing REPORTER through the navigator. QUITTER moves on from either
 * screen and asks a question, so the answer is placed in the fake services before the click. The
 * results are then read both from the widgets and from the season's stored match days.
 */
#include "console/consolemodel.h"
#include "postponed/lateentry.h"
#include "postponed/lateentryids.h"
#include "postponed/selection.h"
#include "postponed/selectionids.h"
#include "support/fakeservices.h"
#include "support/postponedroad.h"
#include "ui/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// The selection and the entry on their real widgets, from the navigator to the console.
class PostponedScreens : public ::testing::Test {
protected:
    // Each pair is a match day and a match number, and their order is that of the selection's rows
    // counted from 1: row 1 is match 2 of day 4, row 3 is match 5 of day 8 and row 4 is match 1 of
    // day 9. The final 8 is the last day closed.
    PostponedScreens() : season(TempSeason::shipped()), navigator(season.store(), services) {
        // Two matches of earlier match days, one of the last closed day, one of the day to come.
        matches = test::playWithPostponed(season, {{4, 2}, {6, 7}, {8, 5}, {9, 1}}, 8);
    }
    // The console is looked up first because a test may end on REPJOUR, before any console was
    // opened.
    ~PostponedScreens() override {
        if (auto *c = navigator.screenAs<ConsoleModel>(u"DEMARRE"_s))
            c->endWithoutQuit();
    }

    void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Gives null both when the screen has no view and when the control is not a button, so clickOn
    // reports either case as a missing control.
    QAbstractButton *widget(const QString &screen, ControlId name, int index = 0) {
        ScreenView *v = navigator.view(screen);
        return v ? qobject_cast<QAbstractButton *>(v->control(name.toString(), index)) : nullptr;
    }
    void clickOn(const QString &screen, ControlId name, int index = 0) {
        QWidget *w = widget(screen, name, index);
        ASSERT_NE(w, nullptr) << screen.toStdString() << " " << name.toString().toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toString().toStdString() << " is not on screen";
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
    void snapshot(const QString &screen, const QString &file, bool tick = true) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        // A tick moves the model on, which matters while REPJOUR is finishing: there a picture
        // also advances the work by one step.
        if (tick)
            navigator.screen(screen)->tick(true);
        navigator.view(screen)->sync(false);
        navigator.view(screen)->grab().save(QDir(dir).filePath(file));
    }

    // Every control the screen shows lies whole inside the panel that holds it: none is cut off.
    void expectNothingCut(const QString &screen) {
        ScreenView *v = navigator.view(screen);
        ASSERT_NE(v, nullptr);
        int seen = 0;
        // The model's layout supplies names and indexes, the view supplies the widgets that carry
        // them.
        for (const LayoutEntry &e : navigator.screen(screen)->layout()) {
            QWidget *w = v->control(e.name, e.index);
            // isVisibleTo asks whether the control would show if the view did, so controls on
            // panels hidden inside the view are passed over.
            if (!w || !w->isVisibleTo(v))
                continue;
            ++seen;
            // geometry() is in the parent's coordinates and the parent's rect() starts at 0,0, so
            // the two compare directly. A control at y 90 and 20 high ends at 109; in a panel 100
            // high, whose last line is 99, it is cut off.
            const QWidget *holder = w->parentWidget();
            EXPECT_TRUE(holder->rect().contains(w->geometry()))
                << screen.toStdString() << ": " << e.name.toStdString() << "(" << e.index << ") at "
                << w->geometry().y() << "-" << w->geometry().bottom() << " in a panel " << holder->height()
                << " px high";
        }
        // Without this, a screen that shows no control at all would pass.
        EXPECT_GT(seen, 0);
    }

    TempSeason season;
    FakeServices services;
    Navigator navigator;
    QVector<test::PostponedMatch> matches;
};

TEST_F(PostponedScreens, TickValidateEnterFinishAndTheConsoleOpensOnTheNextMatchDay) {
    navigator.show(u"REPORTER"_s);
    settle();
    ASSERT_EQ(navigator.current(), u"REPORTER"_s);
    EXPECT_TRUE(widget(u"REPORTER"_s, ids::selection::REPORT, 1)->isEnabled());
    EXPECT_FALSE(
        widget(u"REPORTER"_s, ids::selection::REPORT, 4)->isEnabled()); // match day 9 is not completed
    EXPECT_FALSE(widget(u"REPORTER"_s, ids::selection::REPORT, 5)->isEnabled()); // no entry
    EXPECT_TRUE(widget(u"REPORTER"_s, ids::selection::FORCER)->isEnabled());
    // Two ways to tick a row are used: the REPORT box of row 1, and the MATCH button of row 3,
    // which ticks that row's box. NOMBRE then counts both.
    clickOn(u"REPORTER"_s, ids::selection::REPORT, 1);
    clickOn(u"REPORTER"_s, ids::selection::MATCH, 3);
    EXPECT_TRUE(widget(u"REPORTER"_s, ids::selection::REPORT, 3)->isChecked());
    EXPECT_EQ(widget(u"REPORTER"_s, ids::selection::NOMBRE)->text(), u"2"_s);
    snapshot(u"REPORTER"_s, u"reporter.png"_s);

    // The answer has to be waiting before the click, because the question is asked while QUITTER
    // is being handled.
    services.answers = {Answer::Yes};
    clickOn(u"REPORTER"_s, ids::selection::QUITTER);
    settle();
    ASSERT_EQ(navigator.current(), u"REPJOUR"_s);
    EXPECT_EQ(navigator.screen(u"REPORTER"_s), nullptr);
    EXPECT_TRUE(season.exists(u"REPORTE"_s));                                   // until the finish
    // A row has two teams, so two matches use EQUIPE 1 to 4 and number 5 would be the first team
    // of a third row.
    EXPECT_FALSE(widget(u"REPJOUR"_s, ids::lateentry::EQUIPE, 5)->isVisible()); // two matches, two rows

    // A click on a team adds a goal. Team 1, at home in the first match, gets 2; team 4, away in
    // the second, gets 3.
    clickOn(u"REPJOUR"_s, ids::lateentry::EQUIPE, 1);
    clickOn(u"REPJOUR"_s, ids::lateentry::EQUIPE, 1);
    clickOn(u"REPJOUR"_s, ids::lateentry::EQUIPE, 4);
    clickOn(u"REPJOUR"_s, ids::lateentry::EQUIPE, 4);
    clickOn(u"REPJOUR"_s, ids::lateentry::EQUIPE, 4);
    // A click on the goal count takes one back: team 4 goes from 3 to 2, which makes the total in
    // BUTS 2 + 2 = 4.
    clickOn(u"REPJOUR"_s, ids::selection::BUT, 4);
    EXPECT_EQ(widget(u"REPJOUR"_s, ids::selection::BUT, 1)->text(), u"2"_s);
    EXPECT_EQ(widget(u"REPJOUR"_s, ids::selection::BUT, 4)->text(), u"2"_s);
    EXPECT_EQ(widget(u"REPJOUR"_s, ids::lateentry::BUTS)->text(), u"4"_s);
    snapshot(u"REPJOUR"_s, u"repjour.png"_s);
    clickOn(u"REPJOUR"_s, ids::lateentry::NOUVEAUREPORT);
    snapshot(u"REPJOUR"_s, u"repjour-new-postponements.png"_s);
    clickOn(u"REPJOUR"_s, ids::lateentry::MODIFIERREPORT);
    clickOn(u"REPJOUR"_s, ids::lateentry::VOIRLISTE);
    EXPECT_TRUE(widget(u"REPJOUR"_s, ids::lateentry::retliste)->isVisible());
    snapshot(u"REPJOUR"_s, u"repjour-list.png"_s);
    clickOn(u"REPJOUR"_s, ids::lateentry::retliste);

    // Cleared first, so that the three messages counted below are those of the finish alone.
    services.clear();
    services.answers = {Answer::Yes};
    clickOn(u"REPJOUR"_s, ids::selection::QUITTER);
    // The first tick puts the match's own match day on screen, the box comes on the next.
    snapshot(u"REPJOUR"_s, u"repjour-finish.png"_s);
    // The finish runs over several ticks after the click, so the test keeps the event loop going
    // until the console is current, and fails if the wait times out.
    ASSERT_TRUE(QTest::qWaitFor([this] { return navigator.current() == u"DEMARRE"_s; }));
    settle();
    EXPECT_EQ(navigator.screen(u"REPJOUR"_s), nullptr);
    EXPECT_FALSE(season.exists(u"REPORTE"_s));
    EXPECT_EQ(services.messageTexts().size(), 3);
    auto *console = navigator.screenAs<ConsoleModel>(u"DEMARRE"_s);
    ASSERT_NE(console, nullptr);
    // Day 8 was the last one closed, so the console opens on day 9.
    EXPECT_EQ(console->context().state.dayNumber, 9);
    // fixtures counts from 0 while the selection counts matches from 1: match 2 of day 4 is
    // fixtures[1], and match 5 of day 8 is fixtures[4].
    EXPECT_EQ(stored::number(season.season().readMatchDay(4).fixtures[1].status), 20800);
    EXPECT_EQ(season.season().readMatchDay(4).fixtures[1].homeGoals, 2);
    EXPECT_EQ(season.season().readMatchDay(8).fixtures[4].status, FixtureStatus::EnteredAfterOwnDay);
}

// The small table of the selection holds all eighteen clubs, the entry its nine rows and its table.
TEST_F(PostponedScreens, EveryControlShownLiesWholeInItsPanel) {
    navigator.show(u"REPORTER"_s);
    settle();
    ASSERT_EQ(navigator.current(), u"REPORTER"_s);
    expectNothingCut(u"REPORTER"_s);
    // expectNothingCut skips hidden controls, so the last club is also checked by itself: it must
    // be visible and have a caption. Club controls count from 1, which makes kClubs the last
    // index.
    QWidget *last = navigator.view(u"REPORTER"_s)->control(ids::selection::CLUBS.toString(), kClubs);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isVisibleTo(navigator.view(u"REPORTER"_s)));
    EXPECT_FALSE(
        navigator.screen(u"REPORTER"_s)->controls()(ids::selection::CLUBS, kClubs).caption.isEmpty());

    // One ticked match is enough for QUITTER to lead to REPJOUR, whose controls are then measured
    // in the same way.
    clickOn(u"REPORTER"_s, ids::selection::REPORT, 1);
    services.answers = {Answer::Yes};
    clickOn(u"REPORTER"_s, ids::selection::QUITTER);
    ASSERT_EQ(navigator.current(), u"REPJOUR"_s);
    expectNothingCut(u"REPJOUR"_s);
}

TEST_F(PostponedScreens, NothingTickedGoesBackToTheConsole) {
    navigator.show(u"REPORTER"_s);
    settle();
    // Taken after REPORTER has opened, so that whatever opening it writes is not counted as a
    // change made by leaving it.
    const auto before = test::snapshot(season);
    services.answers = {Answer::Ok};
    clickOn(u"REPORTER"_s, ids::selection::QUITTER);
    settle();
    EXPECT_EQ(navigator.current(), u"DEMARRE"_s);
    // value(0) gives an empty string when no message was shown, so that case fails the comparison
    // instead of reading past the end of the list.
    EXPECT_EQ(services.messageTexts().value(0), u"Sans sélections, il n' y a pas de mise à jour."_s);
    const QStringList changed = test::changedFiles(before, test::snapshot(season));
    EXPECT_FALSE(changed.contains(ids::selection::REPORT));
    EXPECT_FALSE(changed.contains(u"REPORTE"_s));
}

} // namespace
} // namespace golazium
