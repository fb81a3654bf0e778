// The entry log's screen on its real widgets, after an evening entered on the console and a
// correction; screenshots when GOLAZIUM_SCREENSHOTS names a folder.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "corrections/correctionsmodel.h"
#include "journal/journalscreen.h"
#include "shared/matchdayids.h"
#include "support/correctedseason.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "ui/screenview.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Fills a season's journal by working the real models in turn: five closed match days, match day 6
// entered on the console, then a correction the next morning. Only then is the journal's own model
// made on the same season and shown in a ScreenView. The clock moves forward at each stage, and
// the test expects the newest entry first. It clicks on the widgets and reads the captions from
// the model.
class JournalView : public ::testing::Test {
protected:
    JournalView() : season(TempSeason::shipped()) {
        test::buildClosedSeason(season, 5);
        {
            // Match day 6 entered on the console: goals, one taken back, a scorer not known.
            FakeServices evening;
            evening.clock = QDateTime(QDate(2026, 10, 3), QTime(20, 5));
            ConsoleModel console(season.store(), evening);
            console.start();
            console.click(ids::console::LANCEMENT.toString(), 0);
            // Odd places are home sides and even ones away sides, so 12 is the away side of the
            // sixth match. The clock moves four minutes before each goal: the first falls at
            // 20:09, the ninth at 20:41.
            for (const int place : {1, 4, 1, 7, 12, 15, 3, 1, 18}) {
                evening.clock = evening.clock.addSecs(240);
                console.click(ids::console::EQUIPE.toString(), place);
                console.click(ids::console::annulbuteur.toString(), 0);
            }
            console.click(ids::console::BUT.toString(), 7);
            evening.answers = {Answer::Ok};
            console.click(ids::console::QUIT.toString(), 0);
        }
        {
            FakeServices correcting;
            correcting.clock = QDateTime(QDate(2026, 10, 4), QTime(9, 30));
            CorrectionsModel m(season.store(), correcting);
            m.open();
            m.click(ids::matchday::jour.toString(), 2);
            m.click(ids::matchday::EQUIPE.toString(), 3);
        }
        services.clock = QDateTime(QDate(2026, 10, 4), QTime(9, 45));
        model = std::make_unique<JournalScreenModel>(season.store(), services);
        view = std::make_unique<ScreenView>(*model, services);
        view->show();
        model->open();
        view->sync();
    }
    // What the widget shows, as the model gave it to the view.
    QString text(ControlId id, int index = 0) {
        // A missing or hidden control gives an empty string, so matching an expected text also
        // proves that the control is on screen.
        const QWidget *w = view->control(id.toString(), index);
        return w && w->isVisible() ? model->controls()(id, index).caption : QString();
    }
    void clickOn(ControlId id, int index = 0) {
        QWidget *w = view->control(id.toString(), index);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton);
        view->sync();
    }
    void snapshot(const QString &file) {
        const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        model->tick(true);
        view->sync(false);
        view->grab().save(QDir(dir).filePath(file));
    }
    // Members are destroyed in reverse order: the view goes before its model, and the model before
    // the services and the season.
    TempSeason season;
    FakeServices services;
    std::unique_ptr<JournalScreenModel> model;
    std::unique_ptr<ScreenView> view;
};

TEST_F(JournalView, TheListTheReplayAndACorrectionOnTheWidgets) {
    using namespace journalids;
    EXPECT_EQ(text(ACTION, 1), u"Correction"_s); // the newest first
    EXPECT_EQ(text(ACTION, 2), u"Fin de soirée"_s);
    snapshot(u"journal.png"_s);

    clickOn(JOURNEE, 6);
    EXPECT_EQ(model->dayFilter(), 6);
    clickOn(REJOUER);
    EXPECT_TRUE(view->control(SOIREE.toString(), 0)->isVisible());
    clickOn(BUTSUIV);
    clickOn(BUTSUIV);
    EXPECT_EQ(model->step(), 3);
    // Ten steps: the nine goals and the one taken back at place 7. The replay opens on step 1, so
    // two clicks lead to step 3.
    EXPECT_EQ(text(BUTNUM), u"3 / 10"_s);
    snapshot(u"journal-replay.png"_s);
    clickOn(FERMERSOIREE);

    // The day filter still stands at 6 and the correction was made on match day 2, so this click
    // comes before the choice by kind.
    clickOn(TOUSJOURS);
    clickOn(GENRE, int(JournalKind::Correction));
    ASSERT_EQ(model->shown().size(), 1);
    clickOn(ACTION, 1);
    EXPECT_TRUE(view->control(ECARTS.toString(), 0)->isVisible());
    // A change to day 2 can move the table after each later day as well, hence 6 - 2 + 1 = 5 days.
    EXPECT_EQ(model->compared().size(), 5); // match days 2 to 6
    clickOn(JOURSUIV);
    EXPECT_EQ(text(JOURNUM), u"Après la journée 3"_s);
    snapshot(u"journal-correction.png"_s);
}

} // namespace
} // namespace golazium
