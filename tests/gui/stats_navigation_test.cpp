// The roads to the statistics screens on the real navigator: each opens from its entry and its
// MENU goes back where it came from, the screen left there shown again.
#include "support/seasonfixture.h"
#include "ui/navigator.h"
#include "ui/platform/qtservices.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::TempSeason;

// Fixture that starts each test on DEMARRE and moves about by real mouse clicks. Members are
// initialised in declaration order: the season first, then the removal of its sounds, then the
// services on its folder, and last the navigator that uses them.
class StatsRoads : public ::testing::Test {
protected:
    StatsRoads()
        : season(TempSeason::shipped()), silenced(silence(season)), services(season.path()),
          navigator(season.store(), services) {
        navigator.show(u"DEMARRE"_s);
    }
    // Returns a value only so that it can run as a member initialiser, before the services are
    // built. A file that is already absent does no harm, since the result of remove is ignored.
    static bool silence(const TempSeason &s) {
        for (const QString &wav : {u"CLICK.wav"_s, u"BUT.wav"_s, u"APPLAUDI.wav"_s})
            QFile::remove(s.filePath(wav));
        return true;
    }
    // The name is looked up in the view that is current at the time of the call, so the same name,
    // such as MENU, acts on whichever screen is in front. A failed assertion leaves this helper
    // only; the calling test carries on.
    void clickOn(const QString &name, int index = 0) {
        ScreenView *view = navigator.view(navigator.current());
        ASSERT_NE(view, nullptr) << navigator.current().toStdString();
        QWidget *w = view->control(name, index);
        ASSERT_NE(w, nullptr) << name.toStdString();
        // A click sent by code does not need a user to see the target, so visibility is checked
        // first; this also proves that the right menu is open.
        ASSERT_TRUE(w->isVisible()) << name.toStdString() << " is not on screen";
        QTest::mouseClick(w, Qt::LeftButton);
        // Several rounds, because handling one event can post others that a single pass might
        // leave waiting.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void expectShown(const QString &name) {
        EXPECT_EQ(navigator.current(), name);
        ScreenView *v = navigator.view(name);
        ASSERT_NE(v, nullptr) << name.toStdString();
        EXPECT_TRUE(v->isVisible()) << name.toStdString();
    }

    TempSeason season;
    bool silenced;
    QtDesktopServices services;
    Navigator navigator;
};

TEST_F(StatsRoads, EachEntryOfTheStatisticsMenuAndBack) {
    const std::pair<QString, QString> roads[] = {{u"réussites"_s, u"REUSSITES"_s},
                                                 {u"indices"_s, u"INDICES"_s},
                                                 {u"bilans"_s, u"BILANS"_s},
                                                 {u"Séries"_s, u"SERIES"_s},
                                                 {u"Records"_s, u"RECORDS"_s},
                                                 {u"StatsFavori"_s, u"STATSFAVORI"_s},
                                                 {u"dernièresSaisons"_s, u"DIXSAISONS"_s},
                                                 {u"Palmarès"_s, u"PALMARES"_s}};
    for (const auto &[entry, screen] : roads) {
        SCOPED_TRACE(entry.toStdString());
        clickOn(u"Statistiques"_s);
        clickOn(entry);
        expectShown(screen);
        // DEMARRE is only hidden, so its view can still be fetched; the statistics screen, by
        // contrast, has no view left after MENU.
        EXPECT_FALSE(navigator.view(u"DEMARRE"_s)->isVisible());
        clickOn(u"MENU"_s);
        expectShown(u"DEMARRE"_s);
        EXPECT_EQ(navigator.view(screen), nullptr) << "closed on its way out";
        // Closes the statistics menu again, so that the next round finds the Statistiques entry on
        // screen.
        clickOn(u"RETSTATS"_s);
    }
}

TEST_F(StatsRoads, TheCurrentRunsAndTheRecordsOfTheRankingsGoBackToThem) {
    // Clicked once, outside the loop: each round comes back to DEMARRE with this menu still open,
    // ready for the next click on class.
    clickOn(u"Statistiques"_s);
    for (const auto &[label, screen] :
         {std::pair{u"Label2"_s, u"SERIESGEN"_s}, std::pair{u"Label3"_s, u"RECORDSGEN"_s},
          std::pair{u"Label4"_s, u"PALMARESGEN"_s}, std::pair{u"CLUBS"_s, u"COURBEGEN"_s}}) {
        SCOPED_TRACE(label.toStdString());
        clickOn(u"class"_s); // the statistics menu stays open behind GENERAL
        expectShown(u"GENERAL"_s);
        // CLUBS is a ranked control and needs an index, here 1 for the first row; the labels use
        // 0.
        clickOn(label, label == u"CLUBS"_s ? 1 : 0); // a club's name: its chart
        expectShown(screen);
        // Two steps back are needed: for Label2, the first MENU goes from SERIESGEN to GENERAL and
        // the second from GENERAL to DEMARRE.
        clickOn(u"MENU"_s);
        expectShown(u"GENERAL"_s);
        clickOn(u"MENU"_s);
        expectShown(u"DEMARRE"_s);
    }
}

TEST_F(StatsRoads, TheFavouriteIsChosenFromTheConfigurationMenu) {
    clickOn(u"config"_s);
    clickOn(u"ChoixDuChampionnat"_s);
    expectShown(u"FAVORI"_s);
    clickOn(u"CLUB"_s, 8);
    // Checked before MENU is clicked, so the choice must be saved by the click on the club and not
    // on leaving the screen.
    EXPECT_EQ(season.bytes(u"FAVORI"_s), QByteArray("LENS\r\n"));
    clickOn(u"MENU"_s);
    expectShown(u"DEMARRE"_s);
    EXPECT_EQ(navigator.view(u"FAVORI"_s), nullptr) << "closed on its way out";
    // clickOn insists on a visible control, so this also shows that the configuration menu was
    // still open on return.
    clickOn(u"RETCONFIG"_s);
}

} // namespace
} // namespace golazium
