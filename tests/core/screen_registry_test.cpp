// The registration table of the screens: each line makes the screen it names, and each console
// entry it lists is a control of the console that opens that screen, as the line says.
#include "console/consolemodel.h"
#include "screens/registry.h"
#include "support/fakeservices.h"
#include "support/playedseason.h"
#include "support/seasonfixture.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Walks the table of screens in two passes. The first checks the lookups by name and by console
// control against each line and makes the screen; the second clicks each listed control in a real
// console and compares the navigation it asks for with the line.
TEST(ScreenRegistry, EveryLineMakesTheScreenItNamesAndNamesAreUnique) {
    TempSeason season = TempSeason::shipped();
    FakeServices services;
    // Both sets live across the whole loop, so a name or a control repeated on another line is
    // caught, not just one repeated within a line.
    QSet<QString> names, entries;
    for (const screens::Entry &e : screens::all()) {
        const QString name = e.name;
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(names.contains(name));
        names.insert(name);
        // Compares addresses: the lookup must return the table's own line, not an equal copy.
        EXPECT_EQ(screens::find(name), &e);
        const std::unique_ptr<Screen> screen = screens::make(name, season.store(), services);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->screenName(), name);
        for (const QString &control : e.openedBy) {
            EXPECT_FALSE(entries.contains(control)) << control.toStdString();
            entries.insert(control);
            EXPECT_EQ(screens::openedBy(control), &e);
        }
    }
    EXPECT_EQ(screens::make(u"NULLEPART"_s, season.store(), services), nullptr);
    EXPECT_EQ(screens::openedBy(u"NULLEPART"), nullptr);
}

TEST(ScreenRegistry, EachConsoleEntryOfALineOpensItsScreen) {
    int checked = 0;
    for (const screens::Entry &e : screens::all())
        for (const QString &control : e.openedBy) {
            SCOPED_TRACE(control.toStdString());
            // A new season and console for each control, so no screen state or pending navigation
            // carries over from the previous click.
            TempSeason season = TempSeason::shipped();
            // One match day closed: the corrections' entry is off before the first.
            test::playMatchDays(season, 1);
            FakeServices services;
            ConsoleModel console(season.store(), services);
            console.start();
            services.clear();
            bool inLayout = false;
            for (const LayoutEntry &l : console.layout())
                inLayout = inLayout || l.name == control;
            // A control listed in the table must also be found in the console's layout.
            EXPECT_TRUE(inLayout);
            console.click(control, 0);
            const std::optional<Navigation> nav = console.takeNavigation();
            ASSERT_TRUE(nav);
            EXPECT_EQ(nav->target, e.name);
            // These three hand-overs close the console; with any other it stays hidden behind the
            // new screen.
            const bool closes = e.handOver == screens::HandOver::Calendar ||
                                e.handOver == screens::HandOver::Corrections ||
                                e.handOver == screens::HandOver::Backups;
            EXPECT_EQ(nav->leave, closes ? Leave::Close : Leave::Hide);
            ++checked;
        }
    // Without this, a table whose lines list no control would pass with nothing clicked.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace golazium
