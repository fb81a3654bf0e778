/*
 * Drives the real screens with simulated mouse clicks over a temporary season and checks which are
 * on screen, which are hidden and which are gone. The fixture plays four match days and opens
 * DEMARRE before a test begins, and its helpers ask the navigator for a view at each use, because
 * views other than the console's come and go. After each click the event loop is run so that the
 * resulting change of screen has happened before the next check.
 */
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "ui/navigator.h"
#include "views/archivedtablesids.h"
#include "views/rankings.h"
#include "views/rankingsids.h"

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

// The real windows and the navigator over a season with a few played days.
class Navigation : public ::testing::Test {
protected:
    // The days are played before the console is shown, so that it opens on a season that already
    // has them and the match day launched next is day 5.
    Navigation() : season(TempSeason::shipped()), navigator(season.store(), services) {
        test::playMatchDays(season, 4);
        navigator.show(u"DEMARRE"_s);
        settle();
    }
    ~Navigation() override {
        // Nothing is left for a later test: the console ends as a signal would end it.
        if (auto *c = navigator.screenAs<ConsoleModel>(u"DEMARRE"_s))
            c->endWithoutQuit();
    }

    // One pass of the event loop can post events that only a later pass delivers, hence five
    // passes rather than one.
    void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    QWidget *widget(const QString &screen, ControlId name, int index = 0) {
        ScreenView *v = navigator.view(screen);
        return v ? v->control(name.toString(), index) : nullptr;
    }
    // A fatal assertion here leaves only this helper; the calling test goes on with its next line.
    void clickOn(const QString &screen, ControlId name, int index = 0) {
        QWidget *w = widget(screen, name, index);
        ASSERT_NE(w, nullptr) << screen.toStdString() << " " << name.toString().toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toString().toStdString() << " is not on screen";
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
    bool shown(const QString &screen) {
        ScreenView *v = navigator.view(screen);
        return v && v->isVisible();
    }
    // The screen must be open and the control must be a button, as the cast result is used
    // directly.
    QString text(const QString &screen, ControlId name, int index = 0) {
        return qobject_cast<QAbstractButton *>(widget(screen, name, index))->text();
    }
    void snapshot(const QString &screen, const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        navigator.screen(screen)->tick(true);
        navigator.view(screen)->sync(false);
        navigator.view(screen)->grab().save(QDir(dir).filePath(file));
    }

    // Members are built in this order and destroyed in reverse: the navigator works on the
    // season's store and the services, so it comes last and goes first.
    TempSeason season;
    FakeServices services;
    Navigator navigator;
};

TEST_F(Navigation, ConsoleToRankingsToArchivesAndBackKeepsTheConsoleAsItWas) {
    // A launched match day with a goal: the console must come back with its score board.
    clickOn(u"DEMARRE"_s, ids::console::LANCEMENT);
    // The index is the team's place on the console: a click on team 3 is read back below as goal
    // count 3.
    clickOn(u"DEMARRE"_s, ids::console::EQUIPE, 3);
    if (widget(u"DEMARRE"_s, ids::console::annulbuteur)->isVisible())
        clickOn(u"DEMARRE"_s, ids::console::annulbuteur);
    clickOn(u"DEMARRE"_s, ids::console::RETOURMENU);
    const QString goals = text(u"DEMARRE"_s, ids::console::BUT, 3);
    EXPECT_EQ(goals, u"1"_s);
    // Kept to compare identities later: the same address means the console was hidden and shown
    // again, not rebuilt.
    auto *console = navigator.screenAs<ConsoleModel>(u"DEMARRE"_s);

    clickOn(u"DEMARRE"_s, ids::console::Statistiques);
    clickOn(u"DEMARRE"_s, ids::console::class_);
    EXPECT_TRUE(shown(u"GENERAL"_s));
    EXPECT_FALSE(shown(u"DEMARRE"_s)) << "hidden, not closed";
    EXPECT_EQ(navigator.screenAs<ConsoleModel>(u"DEMARRE"_s), console);
    // Day 5 is launched and in progress: GENERAL shows it.
    EXPECT_EQ(text(u"GENERAL"_s, ids::rankings::journees), u"Journée n ° 5"_s);
    EXPECT_EQ(season.season().readNumber(u"SUITE"_s), 1);
    snapshot(u"GENERAL"_s, u"general.png"_s);
    clickOn(u"GENERAL"_s, ids::rankings::CLASSDOMEXT);
    snapshot(u"GENERAL"_s, u"general-home-away.png"_s);

    clickOn(u"GENERAL"_s, ids::rankings::Precedentes);
    EXPECT_TRUE(shown(u"CLASSE"_s));
    // A closed screen has no model left in the navigator, whereas the hidden console still has
    // one.
    EXPECT_EQ(navigator.screen(u"GENERAL"_s), nullptr) << "GENERAL closes itself";
    snapshot(u"CLASSE"_s, u"classe.png"_s);
    clickOn(u"CLASSE"_s, ids::archivedtables::MENU);
    EXPECT_TRUE(shown(u"GENERAL"_s));
    EXPECT_EQ(navigator.screen(u"CLASSE"_s), nullptr);
    clickOn(u"GENERAL"_s, ids::rankings::MENU);

    EXPECT_TRUE(shown(u"DEMARRE"_s));
    EXPECT_EQ(navigator.screen(u"GENERAL"_s), nullptr);
    EXPECT_EQ(navigator.screenAs<ConsoleModel>(u"DEMARRE"_s), console) << "the same console, state kept";
    EXPECT_EQ(text(u"DEMARRE"_s, ids::console::BUT, 3), goals);
    EXPECT_TRUE(console->context().state.launched);
    // Compared as raw bytes because the spaces around the number and the CR LF ending are part of
    // what is checked.
    EXPECT_EQ(season.bytes(u"RETOUR"_s), QByteArray(" 0 \r\n"));
}

TEST_F(Navigation, ScreensOtherThanTheConsoleHaveNoCloseBox) {
    clickOn(u"DEMARRE"_s, ids::console::CONSULTERCLASSEMENTS);
    ASSERT_TRUE(shown(u"GENERAL"_s));
    EXPECT_FALSE(navigator.view(u"GENERAL"_s)->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(navigator.view(u"DEMARRE"_s)->windowFlags() & Qt::WindowCloseButtonHint);
    // A close request from outside is refused.
    navigator.view(u"GENERAL"_s)->close();
    // Lets the close request and anything it posted run out before the screen is looked at again.
    settle();
    EXPECT_TRUE(shown(u"GENERAL"_s));
}

} // namespace
} // namespace golazium
