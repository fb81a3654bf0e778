// The road through the navigator: the console hides while the club and cup screens are open and
// comes back as it was; the club screens are closed when left, the cups screen only hidden.
#include "clubs/clubscreenids.h"
#include "clubs/infosids.h"
#include "clubs/infosmodel.h"
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "cups/europeids.h"
#include "cups/europemodel.h"
#include "support/seasonfixture.h"
#include "ui/navigator.h"
#include "ui/platform/qtservices.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

// A real navigator with real desktop services, started on the console. A test clicks a control on
// a named screen, waits with reaches until the wanted screen is current and visible, and compares
// model pointers to tell a screen that was kept from one that was built again. The season is
// declared first because the services take its path and the navigator its store.
class Road : public ::testing::Test {
protected:
    Road()
        : season(test::TempSeason::shipped()), services(season.path()), navigator(season.store(), services) {
        navigator.show(u"DEMARRE"_s);
    }
    void clickOn(const QString &screen, const QString &name, int index = 0) {
        ScreenView *view = navigator.view(screen);
        ASSERT_NE(view, nullptr) << screen.toStdString();
        QWidget *w = view->control(name, index);
        // Both lookups are made afresh at each click, as a closed screen takes its view with it.
        ASSERT_TRUE(w && w->isVisible()) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // The navigator shows the next screen from the event loop.
    bool reaches(const QString &screen) {
        // qWaitFor runs the event loop while it polls and gives up with false after its timeout,
        // so callers assert on the result before they click further.
        return QTest::qWaitFor([&] {
            return navigator.current() == screen && navigator.view(screen) &&
                   navigator.view(screen)->isVisible();
        });
    }

    test::TempSeason season;
    QtDesktopServices services;
    Navigator navigator;
};

TEST_F(Road, TheConsoleWaitsHiddenAndAsItWasWhileTheClubScreensAreOpen) {
    ConsoleModel *console = navigator.screenAs<ConsoleModel>(u"DEMARRE"_s);
    ASSERT_NE(console, nullptr);
    clickOn(u"DEMARRE"_s, u"Statistiques"_s); // a sub-menu shown: the state to find again
    // Visible STATS is the mark left on the console, looked for again after each return.
    ASSERT_TRUE(console->controls()(ids::console::STATS).visible);

    for (const QString &entry : {u"INFOSCLUBS"_s, u"SaisieDesJoueurs"_s}) {
        SCOPED_TRACE(entry.toStdString());
        clickOn(u"DEMARRE"_s, entry);
        // The entry on the console and the screen it opens have different names: INFOSCLUBS leads
        // to INFOS, SaisieDesJoueurs to JOUEURS.
        const QString screen = entry == u"INFOSCLUBS"_s ? u"INFOS"_s : u"JOUEURS"_s;
        ASSERT_TRUE(reaches(screen));
        EXPECT_FALSE(navigator.view(u"DEMARRE"_s)->isVisible());
        clickOn(screen, ids::clubscreen::club.toString(), 2);
        clickOn(screen, ids::infos::RETOURMENU.toString());
        ASSERT_TRUE(reaches(u"DEMARRE"_s));
        // The same pointer means that the console was hidden and not rebuilt.
        EXPECT_EQ(navigator.screenAs<ConsoleModel>(u"DEMARRE"_s), console);
        EXPECT_TRUE(console->controls()(ids::console::STATS).visible);
        // This is polled because the club screen may still exist for a moment after the console is
        // back.
        EXPECT_TRUE(QTest::qWaitFor([&] { return navigator.screen(screen) == nullptr; }))
            << "left, the club screen is closed";
    }
}

TEST_F(Road, TheCupsScreenIsOnlyHiddenAndComesBackAsItWasLeft) {
    clickOn(u"DEMARRE"_s, u"INCIDENCES"_s);
    ASSERT_TRUE(reaches(u"EUROPE"_s));
    EuropeModel *europe = navigator.screenAs<EuropeModel>(u"EUROPE"_s);
    clickOn(u"EUROPE"_s, u"COUPE_UEFA"_s);
    clickOn(u"EUROPE"_s, u"retouruefa"_s);
    clickOn(u"EUROPE"_s, u"RETOUR_MENU"_s);
    ASSERT_TRUE(reaches(u"DEMARRE"_s));
    // The view must still exist here, hidden, whereas a club screen is gone after its return.
    EXPECT_FALSE(navigator.view(u"EUROPE"_s)->isVisible());

    clickOn(u"DEMARRE"_s, u"INCIDENCES"_s);
    ASSERT_TRUE(reaches(u"EUROPE"_s));
    // The second visit has to find the same model, and with it the UEFA caption that the first
    // visit filled in.
    EXPECT_EQ(navigator.screenAs<EuropeModel>(u"EUROPE"_s), europe);
    EXPECT_EQ(europe->controls()(ids::europe::UEFA, 1).caption, u"STRASBOURG"_s);
    EXPECT_FALSE(navigator.view(u"DEMARRE"_s)->isVisible());
}

} // namespace
} // namespace golazium
