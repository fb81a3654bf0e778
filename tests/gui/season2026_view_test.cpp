// The console's real widgets on the shipped 2026-27 season: a club directory at "?", real dates.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/seasonchecks.h"
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"
#include "ui/screenview.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

namespace id = ids::console;

// A copy of seasons/2026-27, so that the shipped folder stays as it is.
void copy2026(const test::TempSeason &season) {
    // Only the files directly in the folder are copied, byte for byte.
    const QDir source(QDir(test::shippedSeasonsDir()).filePath(u"2026-27"_s));
    for (const QString &name : source.entryList(QDir::Files))
        season.write(name, test::fileBytes(source.path(), name));
}

class Console2026 : public ::testing::Test {
protected:
    // The comma expression fills the folder before the console is built on its store. It relies on
    // season and services being declared before console, and console before view.
    Console2026() : console((copy2026(season), season.store()), services), view(console, services) {
        // A fixed clock, so that the run does not depend on the day it takes place.
        services.clock = QDateTime(QDate(2026, 8, 22), QTime(17, 4, 12));
        view.show();
        console.start();
        view.sync();
        services.clear();
    }
    QString shown(ControlId name, int index = 0) {
        return qobject_cast<QAbstractButton *>(view.control(name.toString(), index))->text();
    }
    void clickOn(ControlId name, int index = 0) {
        QWidget *w = view.control(name.toString(), index);
        ASSERT_NE(w, nullptr) << name.toString().toStdString();
        ASSERT_TRUE(w->isVisible()) << name.toString().toStdString() << " is not on screen";
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // One goal without a scorer. Where the click opens the scorer entry, its cancel button closes
    // it, and the goal stays counted.
    void goal(int place) {
        clickOn(id::EQUIPE, place);
        if (view.control(id::annulbuteur.toString())->isVisible())
            clickOn(id::annulbuteur);
    }
    // Written only when GOLAZIUM_SCREENSHOTS names a folder.
    void snapshot(const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        console.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(file));
    }

    test::TempSeason season;
    test::FakeServices services;
    ConsoleModel console;
    ScreenView view;
};

TEST_F(Console2026, OpensOnMatchDayOneOfTheRealCalendar) {
    EXPECT_EQ(shown(id::NUMJOUR), u"1"_s);
    EXPECT_TRUE(view.windowTitle().contains(u"SAISON 2026-27"_s)) << view.windowTitle().toStdString();
    EXPECT_EQ(shown(id::dates), u"22 AOUT 2026"_s);
    // Places 5 and 6 are the two clubs of the third fixture, the home club first.
    EXPECT_EQ(shown(id::EQUIPE, 5), u"PARIS SG"_s);
    EXPECT_EQ(shown(id::EQUIPE, 6), u"RENNES"_s);
    EXPECT_TRUE(services.messages.isEmpty());
    snapshot(u"console-2026-27.png"_s);
}

TEST_F(Console2026, AMatchDayWithAnEmptyClubDirectory) {
    clickOn(id::LANCEMENT);
    clickOn(id::EQUIPE, 5);
    // The squads are "?": the scorer entry offers nobody and is left by its cancel button.
    ASSERT_TRUE(view.control(id::ListeDesJoueurs.toString())->isVisible());
    snapshot(u"console-2026-27-scorer.png"_s);
    clickOn(id::annulbuteur);
    EXPECT_FALSE(view.control(id::ListeDesJoueurs.toString())->isVisible());
    // Place 5 scored once above, so this makes 2-0 in the third fixture. Elsewhere place 4 wins
    // 0-1, places 9 and 17 win 1-0, and 13 and 14 draw 1-1. The only win by two goals is that of
    // place 5, which therefore leads the table.
    for (int place : {5, 4, 9, 14, 13, 17})
        goal(place);
    EXPECT_EQ(shown(id::BUT, 5), u"2"_s);
    EXPECT_EQ(shown(id::CLUBS, 1), u"PARIS SG"_s);
    // Fixture index 2 holds places 5 and 6. The score is read back from the season's files, not
    // from the screen.
    EXPECT_EQ(season.season().readMatchDay(1).fixtures[2].homeGoals, 2);
    snapshot(u"console-2026-27-match-day.png"_s);
}

} // namespace
} // namespace golazium
