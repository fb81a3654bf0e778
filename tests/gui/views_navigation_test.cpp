// The roads between the console and the views on the real navigator and widgets: each view
// opens from the console, leads where it should, and the console comes back as it was.
#include "console/consolelayout.h"
#include "console/consolemodel.h"
#include "support/seasonfixture.h"
#include "ui/navigator.h"
#include "ui/platform/qtservices.h"
#include "views/matchdaybrowser.h"
#include "views/scoresgridmodel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::TempSeason;

class ViewRoads : public ::testing::Test {
protected:
    ViewRoads()
        : season(TempSeason::shipped()), silenced(silence(season)), services(season.path()),
          navigator(season.store(), services) {
        navigator.show(u"DEMARRE"_s);
    }

    // The shipped season without its sounds: the roads are walked without waiting for them.
    static bool silence(const TempSeason &s) {
        for (const QString &wav : {u"CLICK.wav"_s, u"BUT.wav"_s, u"APPLAUDI.wav"_s})
            QFile::remove(s.filePath(wav));
        return true;
    }

    // Clicks a control of the screen shown, then lets the navigator carry out what it asked.
    void clickOn(const QString &name, int index = 0) {
        ScreenView *view = navigator.view(navigator.current());
        ASSERT_NE(view, nullptr) << navigator.current().toStdString();
        QWidget *w = view->control(name, index);
        ASSERT_NE(w, nullptr) << name.toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toStdString() << " is not on screen";
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
    void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The screen on show: its window visible, every other one hidden or gone.
    void expectOnShow(const QString &name) {
        EXPECT_EQ(navigator.current(), name);
        for (const QString &s : {u"DEMARRE"_s, u"TABSCORES"_s, u"SCORES"_s, u"VOIR"_s, u"GENERAL"_s})
            if (ScreenView *v = navigator.view(s)) {
                EXPECT_EQ(v->isVisible(), s == name)
                    << s.toStdString() << " with " << name.toStdString() << " on show";
            }
    }
    // What differs between two console states, readable in a failure.
    static std::string changes(const QStringList &before, const QStringList &after) {
        std::string out;
        for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
            if (before[i] != after[i])
                out += before[i].toStdString() + "  ->  " + after[i].toStdString() + "\n";
        return out;
    }
    ConsoleModel &console() { return *navigator.screenAs<ConsoleModel>(u"DEMARRE"_s); }
    // Every control state of the console: what "as it was" means.
    QStringList consoleState() {
        QStringList all;
        for (const LayoutEntry &e : consoleLayout()) {
            const Control &k = *console().controls().find(e.name, e.index);
            all.append(controlKey(e.name, e.index) + u'|' + k.caption + u'|' + QString::number(k.visible) +
                       QString::number(k.enabled) + u'|' + QString::number(k.fore.value_or(1u << 24)) + u'|' +
                       QString::number(k.back.value_or(1u << 24)));
        }
        // The clock runs and the help line follows the pointer.
        all.removeIf(
            [](const QString &s) { return s.startsWith(u"HORLOGE|"_s) || s.startsWith(u"Message|"_s); });
        return all;
    }

    TempSeason season;
    bool silenced;
    QtDesktopServices services;
    Navigator navigator;
};

TEST_F(ViewRoads, TheScoresGridAndTheArchivesLeadBackToTheConsole) {
    ASSERT_EQ(navigator.current(), u"DEMARRE"_s);
    clickOn(u"LANCEMENT"_s);
    clickOn(u"EQUIPE"_s, 1); // a goal for MONACO against LENS
    clickOn(u"annulbuteur"_s);
    const QStringList before = consoleState();

    clickOn(u"Tableau"_s);
    expectOnShow(u"TABSCORES"_s);
    EXPECT_EQ(navigator.screenAs<ScoresGridModel>(u"TABSCORES"_s)->goalTotal(), 1);
    ScreenView *grid = navigator.view(u"TABSCORES"_s);
    // MONACO (12) at home to LENS (8): the console lets the score through.
    EXPECT_EQ(qobject_cast<QAbstractButton *>(grid->control(u"SCORE"_s, 20 * 11 + 8))->text(), u"1 - 0"_s);
    EXPECT_EQ(qobject_cast<QAbstractButton *>(grid->control(u"JOUR"_s))->text(), u"1 Journée"_s);

    clickOn(u"Précédentes"_s);
    expectOnShow(u"SCORES"_s);
    EXPECT_EQ(navigator.screen(u"TABSCORES"_s), nullptr) << "closed, not hidden";
    clickOn(u"MENU"_s);
    expectOnShow(u"TABSCORES"_s);
    EXPECT_EQ(navigator.screen(u"SCORES"_s), nullptr);
    clickOn(u"MENU"_s);
    expectOnShow(u"DEMARRE"_s);
    EXPECT_EQ(navigator.screen(u"TABSCORES"_s), nullptr);
    EXPECT_EQ(changes(before, consoleState()), std::string());

    // The score board, still on show, has its own way to the grid.
    clickOn(u"SCORES"_s);
    expectOnShow(u"TABSCORES"_s);
    clickOn(u"MENU"_s);
    expectOnShow(u"DEMARRE"_s);
    EXPECT_TRUE(navigator.view(u"DEMARRE"_s)->control(u"TableauScores"_s)->isVisible());
}

TEST_F(ViewRoads, TheBrowserHidesForTheRankingsAndComesBackUnchanged) {
    const QStringList before = consoleState();
    clickOn(u"Calendrier"_s);
    expectOnShow(u"VOIR"_s);
    clickOn(u"jour"_s, 1);
    auto *browser = navigator.screenAs<MatchDayBrowserModel>(u"VOIR"_s);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->shownDay(), 1);

    clickOn(u"CLASSEMENT"_s);
    expectOnShow(u"GENERAL"_s);
    EXPECT_EQ(season.season().readNumbers(u"RETOUR"_s, 2), (QVector<int>{2, 1}));
    ASSERT_EQ(navigator.screenAs<MatchDayBrowserModel>(u"VOIR"_s), browser) << "hidden, not closed";

    // GENERAL's MENU reads code 2 and shows the hidden browser again.
    EXPECT_EQ(qobject_cast<QAbstractButton *>(navigator.view(u"GENERAL"_s)->control(u"journees"_s))->text(),
              u"Journée n ° 1"_s);
    clickOn(u"MENU"_s);
    expectOnShow(u"VOIR"_s);
    ASSERT_EQ(navigator.screenAs<MatchDayBrowserModel>(u"VOIR"_s), browser);
    EXPECT_EQ(navigator.current(), u"VOIR"_s);
    EXPECT_TRUE(navigator.view(u"VOIR"_s)->isVisible());
    EXPECT_EQ(browser->shownDay(), 1);
    EXPECT_EQ(qobject_cast<QAbstractButton *>(navigator.view(u"VOIR"_s)->control(u"NUMJOUR"_s))->text(),
              u"1"_s);

    clickOn(u"MENU"_s);
    EXPECT_EQ(navigator.current(), u"DEMARRE"_s);
    EXPECT_TRUE(navigator.view(u"DEMARRE"_s)->isVisible());
    EXPECT_FALSE(navigator.view(u"VOIR"_s));
    EXPECT_EQ(changes(before, consoleState()), std::string());
}

} // namespace
} // namespace golazium
