// The real navigator: the console's calendar entry closes the console and opens SAISON, whose
// return opens a fresh console; the Initialisation commands open the console afresh.
#include "calendar/calendarids.h"
#include "calendar/calendarmodel.h"
#include "console/consolemodel.h"
#include "support/seasonfixture.h"
#include "ui/navigator.h"
#include "ui/platform/qtservices.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::calendar;
namespace {

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

TEST(CalendarNavigation, ConsoleToCalendarAndBackAfresh) {
    test::TempSeason season = test::TempSeason::shipped();
    // No sounds: the waves are left out of the copy.
    for (const QString &wav : {u"CLICK.wav"_s, u"BUT.wav"_s, u"APPLAUDI.wav"_s})
        QFile::remove(season.filePath(wav));
    QtDesktopServices services(season.path());
    Navigator navigator(season.store(), services);
    navigator.show(u"DEMARRE"_s);
    settle();
    ConsoleModel *console = navigator.screenAs<ConsoleModel>(u"DEMARRE"_s);
    ASSERT_NE(console, nullptr);
    console->click(u"Modif"_s, 0);
    QTest::mouseClick(navigator.view(u"DEMARRE"_s)->control(u"modifcal"_s), Qt::LeftButton);
    settle();
    EXPECT_EQ(navigator.current(), u"SAISON"_s);
    EXPECT_EQ(navigator.screen(u"DEMARRE"_s), nullptr);
    ASSERT_NE(navigator.view(u"SAISON"_s), nullptr);
    EXPECT_TRUE(navigator.view(u"SAISON"_s)->isVisible());
    EXPECT_EQ(navigator.screenAs<CalendarModel>(u"SAISON"_s)->shownDay(), 1);

    QTest::mouseClick(navigator.view(u"SAISON"_s)->control(id::RETOURMENU.toString()), Qt::LeftButton);
    settle();
    EXPECT_EQ(navigator.current(), u"DEMARRE"_s);
    EXPECT_EQ(navigator.screen(u"SAISON"_s), nullptr);
    ASSERT_NE(navigator.screenAs<ConsoleModel>(u"DEMARRE"_s), nullptr);
    EXPECT_TRUE(navigator.view(u"DEMARRE"_s)->isVisible());
}

} // namespace
} // namespace golazium
