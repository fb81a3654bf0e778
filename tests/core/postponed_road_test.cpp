#include "console/consolemodel.h"
#include "postponed/lateentry.h"
#include "postponed/selection.h"
#include "support/fakeservices.h"
#include "support/postponedroad.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

std::optional<Navigation> finishEntry(LateEntryModel &entry) {
    entry.click(u"QUITTER"_s, 0);
    // Each match's day is shown on one tick, its box comes on the next.
    for (int i = 0; i < 40; ++i) {
        entry.tick(true);
        if (std::optional<Navigation> nav = entry.takeNavigation())
            return nav;
    }
    return std::nullopt;
}

QVector<StandingsRow> withResult(QVector<StandingsRow> rows, const QString &home, const QString &away, int h,
                                 int a) {
    for (StandingsRow &r : rows) {
        if (r.club == home)
            standings::addResult(r, h, a);
        else if (r.club == away)
            standings::addResult(r, a, h);
    }
    standings::sortRows(rows);
    return rows;
}

struct Road {
    const char *name;
    int day;         // match day of the postponed fixture; match days up to 8 are closed
    bool again;      // postponed again during the entry
    int status;      // what its match-day file holds at the end
    bool tableNew;   // the table block of its match day becomes the general table
    const char *box; // start of the message of the finish
};

// The whole road on the real models: mark, play, select, enter, finish, console.
TEST(PostponedRoad, FromTheMarkToTheConsoleFilesAtEachStage) {
    const Road roads[] = {
        {"older match day", 5, false, 20800, false, "MATCH REPORTE DE LA JOURNEE N ° 5"},
        {"last closed match day", 8, false, 3, true, "MATCH EN RETARD DE LA JOURNEE N ° 8"},
        {"postponed again", 5, true, 1, false, "MATCH ARRETE : NOUVEAU REPORT"},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        TempSeason season = TempSeason::shipped();
        const test::PostponedMatch m = test::playWithPostponed(season, road.day, 3, 8);
        const Season s = season.season();
        const QString dayFile = layout::matchDayFileName(road.day);
        const QByteArray dayBefore = season.bytes(dayFile);
        const QVector<StandingsRow> tableBefore = s.readStandings().rows;
        // The postponed match is in no table yet: its clubs have played one match less.
        const auto played = [&](const QString &club) {
            for (const StandingsRow &r : tableBefore)
                if (r.club == club)
                    return r.played;
            return -1;
        };
        ASSERT_EQ(played(m.homeClub), 7);
        ASSERT_EQ(played(m.awayClub), 7);

        // On match day 9, not launched, the console's update stores the table of 8 and hands over.
        {
            FakeServices consoleServices;
            ConsoleModel console(season.store(), consoleServices);
            console.start();
            ASSERT_EQ(console.context().s.dayNumber, 9);
            console.click(u"Modif"_s, 0);
            console.click(u"REPLISTE"_s, 0);
            const std::optional<Navigation> toSelection = console.takeNavigation();
            ASSERT_TRUE(toSelection) << consoleServices.messageTexts().join(u'|').toStdString();
            EXPECT_EQ(toSelection->target, u"REPORTER"_s);
            EXPECT_EQ(toSelection->leave, Leave::Close);
            EXPECT_EQ(s.readStandingsDay(), 8);
            EXPECT_FALSE(season.exists(u"SESSION"_s));
        }

        // Selection: the match is playable, ticked and validated.
        FakeServices services;
        auto stage = test::snapshot(season);
        SelectionModel selection(season.store(), services);
        selection.open();
        ASSERT_EQ(selection.entries().size(), 1);
        EXPECT_TRUE(selection.controls()(u"REPORT", 1).enabled);
        selection.click(u"MATCH"_s, 1);
        EXPECT_EQ(selection.controls()(u"NOMBRE").caption, u"1"_s);
        services.answers = {Answer::Yes};
        selection.click(u"QUITTER"_s, 0);
        std::optional<Navigation> nav = selection.takeNavigation();
        ASSERT_TRUE(nav);
        EXPECT_EQ(nav->target, u"REPJOUR"_s);
        EXPECT_EQ(nav->leave, Leave::Close);
        EXPECT_EQ(test::changedFiles(stage, test::snapshot(season)),
                  (QStringList{u"REPORT"_s, u"REPORTE"_s}));
        EXPECT_EQ(season.bytes(u"REPORTE"_s),
                  layout::formatPostponedSelection({{{road.day, m.homeClub, 0, m.awayClub, 0}}}));
        EXPECT_EQ(season.bytes(u"REPORT"_s), layout::formatPostponedList({}));

        // Entry: nothing is written until the finish, the hand-over stays until then.
        stage = test::snapshot(season);
        services.clear();
        LateEntryModel entry(season.store(), services);
        entry.open();
        EXPECT_FALSE(entry.takeNavigation());
        EXPECT_EQ(test::changedFiles(stage, test::snapshot(season)), QStringList{});
        const int h = road.again ? 1 : 2, a = 1;
        for (int g = 0; g < h; ++g)
            entry.click(u"EQUIPE"_s, 1);
        entry.click(u"EQUIPE"_s, 2);
        EXPECT_EQ(entry.controls()(u"BUTS").caption, QString::number(h + a));
        stage = test::snapshot(season);
        if (road.again) {
            entry.click(u"NOUVEAUREPORT"_s, 0);
            entry.click(u"REPORT"_s, 1);
            EXPECT_EQ(entry.controls()(u"LISTENMR").caption, u"1 NOUVEAU REPORT"_s);
            entry.click(u"MODIFIERREPORT"_s, 0);
            EXPECT_EQ(test::changedFiles(stage, test::snapshot(season)), QStringList{u"REPORT"_s});
            EXPECT_EQ(s.readPostponedList().entries,
                      (QVector<PostponedEntry>{{road.day, 0, m.homeClub, h, m.awayClub, a}}));
            stage = test::snapshot(season);
        } else {
            EXPECT_TRUE(test::changedFiles(stage, test::snapshot(season)).isEmpty());
        }

        services.clear();
        services.answers = {Answer::Yes};
        nav = finishEntry(entry);
        ASSERT_TRUE(nav);
        EXPECT_EQ(nav->target, u"DEMARRE"_s);
        EXPECT_EQ(nav->leave, Leave::Close);
        // Postponed again, the match counts nowhere: CLASSE is written back as it was.
        const QStringList written = road.again ? QStringList{u"CLASREP"_s, dayFile, u"REPORTE"_s}
                                               : QStringList{u"CLASREP"_s, u"CLASSE"_s, dayFile, u"REPORTE"_s};
        EXPECT_EQ(test::changedFiles(stage, test::snapshot(season)), written);
        const QStringList boxes = services.messageTexts();
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes[0], u"Fin de la mise à jour ?"_s);
        EXPECT_TRUE(boxes[1].trimmed().startsWith(QString::fromUtf8(road.box))) << boxes[1].toStdString();

        const MatchDay after = s.readMatchDay(road.day);
        const Fixture &f = after.fixtures[2];
        EXPECT_EQ(f.status, road.status);
        EXPECT_EQ(f.homeGoals, h);
        EXPECT_EQ(f.awayGoals, a);
        const MatchDay before = layout::parseMatchDay(dayBefore, road.day, dayFile, nullptr);
        for (int k = 0; k < kFixtures; ++k)
            if (k != 2)
                EXPECT_EQ(after.fixtures[k], before.fixtures[k]);

        const StoredTable general = s.readStandings();
        EXPECT_EQ(general.matchDay, 8);
        EXPECT_EQ(season.bytes(u"CLASREP"_s), season.bytes(u"CLASSE"_s));
        const QVector<StandingsRow> expected =
            road.again ? tableBefore : withResult(tableBefore, m.homeClub, m.awayClub, h, a);
        EXPECT_EQ(general.rows, expected);
        if (road.tableNew)
            EXPECT_EQ(after.table, std::optional(general.rows));
        else
            EXPECT_EQ(postponed::tailFromLine(season.bytes(dayFile), 47),
                      postponed::tailFromLine(dayBefore, 47));

        // The console runs its whole start-up on the match day after the last closed one.
        services.clear();
        ConsoleModel console(season.store(), services);
        console.start();
        EXPECT_EQ(console.context().s.dayNumber, 9);
        console.endWithoutQuit();
    }
}

} // namespace
} // namespace golazium
