#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "console/consoleparts.h"
#include "postponed/lateentry.h"
#include "postponed/lateentryids.h"
#include "postponed/selection.h"
#include "postponed/selectionids.h"
#include "store/scorerfile.h"
#include "support/fakeservices.h"
#include "support/postponedroad.h"
#include "support/scriptedfilesystem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

std::optional<Navigation> finishEntry(LateEntryModel &entry) {
    entry.click(ids::lateentry::QUITTER.toString(), 0);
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

// The console's update on the day after the last closed one, then the playable matches ticked (the
// first `count` of them, all by default) and validated: the selection waits in REPORTE for its entry.
void updateAndSelectEveryPlayable(TempSeason &season, int count = kFixtures) {
    {
        FakeServices services;
        ConsoleModel console(season.store(), services);
        console.start();
        console.click(u"Modif"_s, 0);
        console.click(u"REPLISTE"_s, 0);
        const std::optional<Navigation> nav = console.takeNavigation();
        ASSERT_TRUE(nav && nav->target == u"REPORTER"_s) << services.messageTexts().join(u'|').toStdString();
    }
    FakeServices services;
    SelectionModel selection(season.store(), services);
    selection.open();
    for (int k = 1; k <= int(selection.entries().size()) && selection.ticked() < count; ++k)
        if (selection.controls()(ids::selection::REPORT, k).enabled)
            selection.click(ids::selection::MATCH.toString(), k);
    services.answers = {Answer::Yes};
    selection.click(ids::selection::QUITTER.toString(), 0);
    const std::optional<Navigation> nav = selection.takeNavigation();
    ASSERT_TRUE(nav && nav->target == u"REPJOUR"_s);
}

// The road to the finish without its checks: the first selected match entered 2-1 (or postponed
// again), then the finish up to the console.
void enterAndFinish(TempSeason &season, bool again) {
    FakeServices services;
    LateEntryModel entry(season.store(), services);
    entry.open();
    entry.click(ids::lateentry::EQUIPE.toString(), 1);
    entry.click(ids::lateentry::EQUIPE.toString(), 1);
    entry.click(ids::lateentry::EQUIPE.toString(), 2);
    if (again) {
        entry.click(ids::lateentry::NOUVEAUREPORT.toString(), 0);
        entry.click(ids::lateentry::REPORT.toString(), 1);
        entry.click(ids::lateentry::MODIFIERREPORT.toString(), 0);
    }
    services.answers = {Answer::Yes};
    const std::optional<Navigation> nav = finishEntry(entry);
    ASSERT_TRUE(nav && nav->target == u"DEMARRE"_s) << services.messageTexts().join(u'|').toStdString();
}

// Two starts in a row after a road: each opens on the match day after the last closed one,
// shows no box, shows and counts the table the road stored (each club's figures on screen), and
// leaves CLASSE as it found it.
void expectEveryLaterStartKeepsTheRoad(TempSeason &season, int day) {
    const QByteArray stored = season.bytes(u"CLASSE"_s);
    const StoredTable table = season.season().readStandings();
    ASSERT_EQ(table.rows.size(), kClubs);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("start " + std::to_string(run));
        FakeServices services;
        ConsoleModel console(season.store(), services);
        console.start();
        EXPECT_EQ(console.context().state.dayNumber, day);
        EXPECT_TRUE(services.messageTexts().isEmpty()) << services.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(console.context().table.currentRows(), table.rows);
        for (int r = 1; r <= kClubs; ++r) {
            const StandingsRow &row = table.rows[r - 1];
            EXPECT_EQ(console.controls()(ids::console::CLUBS, r).caption.trimmed(), row.club) << r;
            EXPECT_EQ(console.controls()(ids::console::POINTS, r).caption.trimmed(),
                      QString::number(row.points))
                << r;
            EXPECT_EQ(console.controls()(ids::console::JOUES, r).caption.trimmed(),
                      QString::number(row.played))
                << r;
        }
        console.endWithoutQuit();
        EXPECT_EQ(season.season().readStandings(), table);
        EXPECT_EQ(season.bytes(u"CLASSE"_s), stored);
    }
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
            ASSERT_EQ(console.context().state.dayNumber, 9);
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
        EXPECT_TRUE(selection.controls()(ids::selection::REPORT, 1).enabled);
        selection.click(ids::selection::MATCH.toString(), 1);
        EXPECT_EQ(selection.controls()(ids::selection::NOMBRE).caption, u"1"_s);
        services.answers = {Answer::Yes};
        selection.click(ids::selection::QUITTER.toString(), 0);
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
            entry.click(ids::lateentry::EQUIPE.toString(), 1);
        entry.click(ids::lateentry::EQUIPE.toString(), 2);
        EXPECT_EQ(entry.controls()(ids::lateentry::BUTS).caption, QString::number(h + a));
        stage = test::snapshot(season);
        if (road.again) {
            entry.click(ids::lateentry::NOUVEAUREPORT.toString(), 0);
            entry.click(ids::lateentry::REPORT.toString(), 1);
            EXPECT_EQ(entry.controls()(ids::lateentry::LISTENMR).caption, u"1 NOUVEAU REPORT"_s);
            entry.click(ids::lateentry::MODIFIERREPORT.toString(), 0);
            EXPECT_EQ(test::changedFiles(stage, test::snapshot(season)), QStringList{u"REPORT"_s});
            EXPECT_EQ(s.readPostponedList().entries,
                      (QVector<PostponedEntry>{
                          {road.day, PostponementKind::DuringPlay, m.homeClub, h, m.awayClub, a}}));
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
        // Played, its goals come with scorers not known; the records of the goals entered before it
        // was postponed stand for nothing and go.
        const QStringList written =
            road.again ? QStringList{u"CLASREP"_s, dayFile, u"REPORTE"_s}
                       : QStringList{u"BUTEURS"_s, u"CLASREP"_s, u"CLASSE"_s, dayFile, u"REPORTE"_s};
        EXPECT_EQ(test::changedFiles(stage, test::snapshot(season)), written);
        const QStringList boxes = services.messageTexts();
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes[0], u"Fin de la mise à jour ?"_s);
        EXPECT_TRUE(boxes[1].trimmed().startsWith(QString::fromUtf8(road.box))) << boxes[1].toStdString();

        const MatchDay after = s.readMatchDay(road.day);
        const Fixture &f = after.fixtures[2];
        EXPECT_EQ(stored::number(f.status), road.status);
        EXPECT_EQ(f.homeGoals, h);
        EXPECT_EQ(f.awayGoals, a);
        QVector<ScorerRecord> ofMatch;
        for (const ScorerRecord &r : readScorers(season.store()).records)
            if (r.day == road.day && r.fixture == 3)
                ofMatch.append(r);
        const QVector<ScorerRecord> unknown = {{road.day, 3, 1, m.homeClub, 0, false, 0, {}},
                                               {road.day, 3, 1, m.homeClub, 0, false, 0, {}},
                                               {road.day, 3, 2, m.awayClub, 0, false, 0, {}}};
        EXPECT_EQ(ofMatch, road.again ? ofMatch : unknown);
        const MatchDay before = layout::parseMatchDay(dayBefore, road.day, dayFile, nullptr);
        for (int k = 0; k < kFixtures; ++k)
            if (k != 2) {
                EXPECT_EQ(after.fixtures[k], before.fixtures[k]);
            }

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
        EXPECT_EQ(console.context().state.dayNumber, 9);
        console.endWithoutQuit();
    }
}

// A run that ends between the validation of a selection and the finish of its entry (a kill, a
// signal, a logout, a refused finish the user gives up on): the matches are still postponed in
// their match-day files, and the next start gives them back to the list, once.
TEST(PostponedRoad, ASelectionNeverFinishedComesBackToTheListAtTheNextStart) {
    struct Case {
        const char *name;
        bool entryOpened;
        bool secondAgain;   // the second match postponed again before the end
        bool finishRefused; // the finish tried and refused, then the program ended
    };
    const Case cases[] = {
        {"ended before the entry opened", false, false, false},
        {"ended during the entry", true, false, false},
        {"ended after postponing one again", true, true, false},
        {"ended after a refused finish", true, false, true},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        TempSeason season = TempSeason::shipped();
        const QVector<test::PostponedMatch> m = test::playWithPostponed(season, {{5, 3}, {6, 8}}, 8);
        updateAndSelectEveryPlayable(season);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const Season s = season.season();
        ASSERT_EQ(s.readPostponedSelection().matches.size(), 2);
        ASSERT_TRUE(s.readPostponedList().entries.isEmpty());
        const QByteArray table = season.bytes(u"CLASSE"_s);
        const QByteArray day5 = season.bytes(u"JOUR5"_s);
        if (tc.entryOpened) {
            FakeServices services;
            LateEntryModel entry(season.store(), services);
            entry.open();
            entry.click(ids::lateentry::EQUIPE.toString(), 1);
            if (tc.secondAgain) {
                entry.click(ids::lateentry::EQUIPE.toString(), 3);
                entry.click(ids::lateentry::NOUVEAUREPORT.toString(), 0);
                entry.click(ids::lateentry::REPORT.toString(), 2);
                entry.click(ids::lateentry::MODIFIERREPORT.toString(), 0);
            }
            if (tc.finishRefused) {
                test::RefusedFile refuse(u"JOUR6"_s);
                season.store().setFileSystem(&refuse);
                services.answers = {Answer::Yes};
                entry.click(ids::lateentry::QUITTER.toString(), 0);
                season.store().setFileSystem(nullptr);
                ASSERT_FALSE(entry.takeNavigation());
            }
        } // the program ends here, the entry never finished

        QVector<PostponedEntry> expected = {
            {5, PostponementKind::BeforeLaunch, m[0].homeClub, 0, m[0].awayClub, 0},
            {6, PostponementKind::BeforeLaunch, m[1].homeClub, 0, m[1].awayClub, 0}};
        if (tc.secondAgain)
            expected[1] = {6, PostponementKind::DuringPlay, m[1].homeClub, 1, m[1].awayClub,
                           0}; // as postponing it again left it
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run == 1 ? "first start" : "second start");
            FakeServices services;
            ConsoleModel console(season.store(), services);
            console.start();
            EXPECT_EQ(console.context().state.dayNumber, 9);
            EXPECT_FALSE(season.exists(u"REPORTE"_s));
            EXPECT_EQ(s.readPostponedList().entries, expected);
            EXPECT_TRUE(console.controls()(ids::console::REPLISTE).enabled);
            const QStringList boxes = services.messageTexts();
            if (run == 1) {
                ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
                EXPECT_TRUE(
                    boxes[0].contains(u"La dernière mise à jour des matchs reportés n'a pas été terminée."_s))
                    << boxes[0].toStdString();
                EXPECT_EQ(services.messages[0].icon, Icon::Information);
            } else {
                EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
            }
            console.endWithoutQuit();
            // Nothing was entered: the table and the match-day file are as the selection left them.
            EXPECT_EQ(season.bytes(u"CLASSE"_s), table);
            EXPECT_EQ(season.bytes(u"JOUR5"_s), day5);
            EXPECT_EQ(s.readMatchDay(5).fixtures[2].status, FixtureStatus::Postponed);
            EXPECT_EQ(s.readMatchDay(6).fixtures[7].status, FixtureStatus::Postponed);
        }

        // And they can be selected again.
        FakeServices services;
        SelectionModel selection(season.store(), services);
        selection.open();
        ASSERT_EQ(selection.entries().size(), 2);
        EXPECT_TRUE(selection.controls()(ids::selection::REPORT, 1).enabled);
        EXPECT_TRUE(selection.controls()(ids::selection::REPORT, 2).enabled);
    }
}

struct LaterRoad {
    const char *name;
    int day;    // of the postponed match; match days up to 8 are closed
    bool again; // postponed again during the entry
};

void expectLaterStartsAfter(const LaterRoad &road) {
    SCOPED_TRACE(road.name);
    TempSeason season = TempSeason::shipped();
    test::playWithPostponed(season, road.day, 3, 8);
    updateAndSelectEveryPlayable(season);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    enterAndFinish(season, road.again);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    expectEveryLaterStartKeepsTheRoad(season, 9);
}

TEST(PostponedRoad, EveryLaterStartShowsAndCountsWhatTheFinishStored) {
    for (const LaterRoad &road :
         {LaterRoad{"last closed match day", 8, false}, LaterRoad{"postponed again", 5, true}})
        expectLaterStartsAfter(road);
}

// Match days 5 and 6 each with a match postponed, the first entered late after match day 8
// closed, then match day 9 launched, a goal, and the update answered OK: the day is erased.
QVector<test::PostponedMatch> lateEntryThenErase(TempSeason &season, FakeServices &services) {
    const QVector<test::PostponedMatch> m = test::playWithPostponed(season, {{5, 3}, {6, 8}}, 8);
    updateAndSelectEveryPlayable(season, 1);
    if (::testing::Test::HasFatalFailure())
        return m;
    enterAndFinish(season, false);
    if (::testing::Test::HasFatalFailure())
        return m;
    ConsoleModel console(season.store(), services);
    console.start();
    EXPECT_EQ(console.context().state.dayNumber, 9);
    console.click(u"LANCEMENT"_s, 0);
    console.click(u"EQUIPE"_s, 1);
    if (console.parts().scorer.isOpen())
        console.click(u"annulbuteur"_s, 0);
    console.click(u"RETOURMENU"_s, 0);
    console.click(u"Modif"_s, 0);
    services.clear();
    services.answers = {Answer::Ok};
    console.click(u"REPLISTE"_s, 0);
    const std::optional<Navigation> nav = console.takeNavigation();
    EXPECT_TRUE(nav && nav->target == u"REPORTER"_s) << services.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(services.messages.size(), 1); // the question, no failure
    return m;
}

StandingsRow rowOf(const QVector<StandingsRow> &rows, const QString &club) {
    for (const StandingsRow &r : rows)
        if (r.club == club)
            return r;
    return StandingsRow{};
}

// The erase of a day begun after a late entry starts again from the table that counts the late
// match (CLASREP), not from the last closed day's own table, which does not.
TEST(PostponedRoad, ErasingABegunDayKeepsTheMatchesEnteredLateSinceTheLastClosedDay) {
    TempSeason season = TempSeason::shipped();
    FakeServices services;
    const QVector<test::PostponedMatch> m = lateEntryThenErase(season, services);
    ASSERT_FALSE(HasFatalFailure());
    const Season s = season.season();
    const StoredTable late = s.readPostponedTable();
    ASSERT_EQ(late.matchDay, 8);
    ASSERT_EQ(rowOf(late.rows, m[0].homeClub).played, 8);
    ASSERT_EQ(rowOf(s.readMatchDay(8).table.value_or(QVector<StandingsRow>()), m[0].homeClub).played, 7);

    const StoredTable classe = s.readStandings();
    EXPECT_EQ(classe, late);
    EXPECT_EQ(season.bytes(u"CLASSE"_s), season.bytes(u"CLASREP"_s));
    EXPECT_EQ(rowOf(classe.rows, m[0].awayClub).played, 8);
    EXPECT_EQ(rowOf(classe.rows, m[1].homeClub).played, 7); // still waiting
    for (const Fixture &f : s.readMatchDay(9, false).fixtures)
        EXPECT_EQ(f.homeGoals + f.awayGoals + stored::number(f.status), 0);
    EXPECT_FALSE(s.readMatchDay(9).table.has_value());
    EXPECT_EQ(s.readAdvancedMarks(), AdvancedMarks{});
    EXPECT_EQ(s.readPostponedList().entries, (QVector<PostponedEntry>{{6, PostponementKind::BeforeLaunch,
                                                                       m[1].homeClub, 0, m[1].awayClub, 0}}));
    EXPECT_FALSE(season.exists(LaunchQuit::runMarkerName()));
}

TEST(PostponedRoad, EveryLaterStartAfterALateMatchOfAnOlderDayKeepsIt) {
    expectLaterStartsAfter({"older match day", 5, false});
    SCOPED_TRACE("the day begun after it erased");
    TempSeason season = TempSeason::shipped();
    FakeServices services;
    lateEntryThenErase(season, services);
    ASSERT_FALSE(HasFatalFailure());
    expectEveryLaterStartKeepsTheRoad(season, 9);
}

} // namespace
} // namespace golazium
