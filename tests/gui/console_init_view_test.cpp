// The Initialisation panel on the console's real widgets: the commands that make no sense look
// disabled and ignore clicks, the others answer.
#include "consolescreen.h"
#include "support/storedstates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using ConsoleInitView = test::ConsoleScreen;

TEST_F(ConsoleInitView, BeforeMatchDayOneOnlyTheCalendarEntryAnswers) {
    clickOn(u"config"_s);
    clickOn(u"INITIALISATION"_s);
    EXPECT_TRUE(onScreen(u"initge"_s));
    for (const QString &name : {u"initgeneral"_s, u"initpartielle"_s, u"ANULJOURNEE"_s})
        EXPECT_FALSE(view.control(name)->isEnabled()) << name.toStdString();
    EXPECT_EQ(shown(u"ANULJOURNEE"_s), u"Annulation de la journée n ° 1"_s);
    services.clear();
    clickOn(u"initgeneral"_s);
    clickOn(u"ANULJOURNEE"_s);
    EXPECT_TRUE(services.messages.isEmpty());
    clickOn(u"creagenda"_s);
    EXPECT_EQ(services.messageTexts(), QStringList{u"Le calendrier est déjà créé."_s});
}

TEST(ConsoleInitViewLater, ALaunchedDayOffersEveryCommand) {
    test::TempSeason season = test::TempSeason::shipped();
    test::buildPlayedSeason(season, {9, false, 8});
    StoredTable t = season.season().readStandings();
    t.matchDay = 8;
    season.season().writeStandings(t);
    test::FakeServices services;
    ConsoleModel console(season.store(), services);
    ScreenView view(console, services);
    view.show();
    console.start();
    for (const QString &name : {u"LANCEMENT"_s, u"RETOURMENU"_s, u"config"_s, u"INITIALISATION"_s})
        QTest::mouseClick(view.control(name), Qt::LeftButton);
    for (const QString &name : {u"initgeneral"_s, u"initpartielle"_s, u"ANULJOURNEE"_s})
        EXPECT_TRUE(view.control(name)->isEnabled()) << name.toStdString();
    if (const QString dir = qEnvironmentVariable("GOLAZIUM_SCREENSHOTS"); !dir.isEmpty()) {
        console.tick(true);
        view.sync(false);
        view.grab().save(QDir(dir).filePath(u"console-init.png"_s));
    }
}

} // namespace
} // namespace golazium
