// The Initialisation panel on the console's real widgets: the commands that make no sense look
// disabled and ignore clicks, the others answer.
#include "console/consoleids.h"
#include "consolescreen.h"
#include "support/storedstates.h"

#include <gtest/gtest.h>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using ConsoleInitView = test::ConsoleScreen;

// Both tests of the panel look at the same three controls, initgeneral, initpartielle and
// ANULJOURNEE: disabled here, enabled once a day has been played.
TEST_F(ConsoleInitView, BeforeMatchDayOneOnlyTheCalendarEntryAnswers) {
    clickOn(id::config);
    clickOn(id::INITIALISATION);
    EXPECT_TRUE(onScreen(id::initge));
    for (const QString &name : {u"initgeneral"_s, u"initpartielle"_s, u"ANULJOURNEE"_s})
        EXPECT_FALSE(view.control(name)->isEnabled()) << name.toStdString();
    EXPECT_EQ(shown(id::ANULJOURNEE), u"Annulation de la journée n ° 1"_s);
    // Forget whatever the clicks on the way here recorded, so that an empty message list can only
    // mean that the two disabled controls stayed silent.
    services.clear();
    clickOn(id::initgeneral);
    clickOn(id::ANULJOURNEE);
    EXPECT_TRUE(services.messages.isEmpty());
    clickOn(id::creagenda);
    EXPECT_EQ(services.messageTexts(), QStringList{u"Le calendrier est déjà créé."_s});
}

TEST(ConsoleInitViewLater, ALaunchedDayOffersEveryCommand) {
    test::TempSeason season = test::TempSeason::shipped();
    test::buildPlayedSeason(season, {9, false, 8});
    // The stored match day is set before the model is built on the same store, so the console
    // starts from day 8.
    StoredTable t = season.season().readStandings();
    t.matchDay = 8;
    season.season().writeStandings(t);
    test::FakeServices services;
    ConsoleModel console(season.store(), services);
    ScreenView view(console, services);
    view.show();
    console.start();
    // The road goes into the launch and back to the menu before the configuration opens; the panel
    // is judged after that round trip, not on a fresh start.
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
