// The start-up's check of CLASSE against the files that imply it: what the program writes is
// never taken as damage, and a table is never rebuilt from one that counts fewer matches.
#include "console/consolemodel.h"
#include "standings/standings.h"
#include "support/fakeservices.h"
#include "support/lateentryroad.h"
#include "support/postponedroad.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

QMap<QString, StandingsRow> byClub(const QVector<StandingsRow> &rows) {
    QMap<QString, StandingsRow> out;
    for (const StandingsRow &r : rows)
        out.insert(r.club, r);
    return out;
}

struct Start {
    int day = 0;
    QStringList told;
    QVector<StandingsRow> table;
};

Start startConsole(TempSeason &season) {
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    Start out{console.context().state.dayNumber, services.messageTexts(),
              console.context().table.currentRows()};
    console.endWithoutQuit();
    return out;
}

QStringList keptCopies(const TempSeason &season) {
    return QDir(season.path()).entryList({u"CLASSE.endommage-*"_s}, QDir::Files);
}

// Match days 1 to 8 closed; the postponed matches entered while 8 is the last closed day.
TEST(StartUpCheck, PostponedMatchesEnteredSinceTheLastDayClosedAreNoDamage) {
    const struct {
        const char *name;
        QVector<std::pair<int, int>> marks;           // {match day, fixture} postponed before its launch
        QVector<QVector<std::pair<int, int>>> rounds; // the scores entered, one entry at a time
    } cases[] = {
        {"one match of an older day", {{5, 3}}, {{{2, 1}}}},
        {"two matches of older days", {{3, 1}, {6, 4}}, {{{0, 0}, {1, 3}}}},
        {"an older day, then another in a second entry", {{3, 1}, {6, 4}}, {{{2, 2}}, {{0, 1}}}},
        {"an older day, then the last closed day", {{4, 2}, {8, 6}}, {{{1, 0}}, {{3, 3}}}},
        {"older, last closed, older", {{2, 5}, {7, 8}, {8, 6}}, {{{1, 1}}, {{0, 2}}, {{4, 0}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempSeason season = TempSeason::shipped();
        test::playWithPostponed(season, c.marks, 8);
        for (const auto &round : c.rounds)
            ASSERT_EQ(test::enterPostponed(season, round), QString());
        const StoredTable entered = season.season().readStandings();
        ASSERT_EQ(entered.matchDay, 8);
        int late = 0;
        for (const StandingsRow &r : entered.rows)
            late += r.played;
        ASSERT_EQ(late, 2 * (8 * 9)) << "every match of days 1 to 8 counted";

        const Start first = startConsole(season);
        EXPECT_EQ(first.day, 9);
        EXPECT_EQ(first.told, QStringList{}) << first.told.join(u'|').toStdString();
        EXPECT_EQ(byClub(first.table), byClub(entered.rows));
        EXPECT_TRUE(keptCopies(season).isEmpty());
        const Start again = startConsole(season);
        EXPECT_EQ(again.told, QStringList{});
        EXPECT_EQ(byClub(again.table), byClub(entered.rows));
    }
}

// CLASSE counts a match that no other file counts: it is kept, told, and copied aside.
TEST(StartUpCheck, ATableCountingMoreMatchesThanTheFilesIsKept) {
    TempSeason season = TempSeason::shipped();
    test::playWithPostponed(season, {{5, 3}}, 8);
    ASSERT_EQ(test::enterPostponed(season, {{2, 1}}), QString());
    const QByteArray classe = season.bytes(u"CLASSE"_s);
    const StoredTable entered = season.season().readStandings();
    // Neither the match's status nor CLASREP tells of its entry any more.
    season.season().writePostponedTable(StoredTable{0, {}});
    MatchDay own = season.season().readMatchDay(5);
    own.fixtures[2].status = FixtureStatus::Ordinary;
    season.season().writeMatchDay(own);

    const Start first = startConsole(season);
    EXPECT_EQ(first.day, 9);
    EXPECT_EQ(byClub(first.table), byClub(entered.rows)) << "the result stays counted";
    const QString told = first.told.join(u'|');
    EXPECT_TRUE(told.contains(u"Le fichier CLASSE ne correspond pas aux fichiers des journées."_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"conservé tel quel"_s)) << told.toStdString();
    EXPECT_FALSE(told.contains(u"reconstruit"_s)) << told.toStdString();
    const QStringList copies = keptCopies(season);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(season.bytes(copies[0]), classe);
}

// A table that reads whole but disagrees with the match days is told as such: nothing in it was
// missing, so the notice of a damaged or absent file would be untrue.
TEST(StartUpCheck, ATableThatDisagreesIsToldInItsOwnWords) {
    TempSeason season = TempSeason::shipped();
    test::playWithPostponed(season, {{5, 3}}, 8);
    const StoredTable played = season.season().readStandings();
    StoredTable edited = played;
    edited.rows[0].points += 1;
    season.season().writeStandings(edited);
    const QByteArray classe = season.bytes(u"CLASSE"_s);

    const Start first = startConsole(season);
    EXPECT_EQ(byClub(first.table), byClub(played.rows));
    const QString told = first.told.join(u'|');
    EXPECT_TRUE(told.contains(u"Le fichier CLASSE ne correspond pas aux fichiers des journées."_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"Le fichier CLASSE a été reconstruit à partir du fichier JOUR8"_s))
        << told.toStdString();
    EXPECT_FALSE(told.contains(u"endommagé ou absent"_s)) << told.toStdString();
    const QStringList copies = keptCopies(season);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(season.bytes(copies[0]), classe);
}

// Damaged after a postponed match was entered: the table comes back with the match counted,
// and the user is told what it was rebuilt from.
TEST(StartUpCheck, ADamagedTableIsRebuiltWithTheMatchesEnteredSince) {
    const struct {
        const char *name;
        bool clasrep;   // CLASREP still holds the table
        QString source; // named in the notice
    } cases[] = {
        {"from CLASREP", true, u"à partir du fichier CLASREP"_s},
        {"from JOUR8 and the match entered since", false,
         u"à partir du fichier JOUR8 et des matchs reportés joués depuis"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempSeason season = TempSeason::shipped();
        test::playWithPostponed(season, {{5, 3}}, 8);
        ASSERT_EQ(test::enterPostponed(season, {{2, 1}}), QString());
        const StoredTable entered = season.season().readStandings();
        if (!c.clasrep)
            season.season().writePostponedTable(StoredTable{0, {}});
        QByteArray classe = season.bytes(u"CLASSE"_s);
        classe.chop(20);
        season.write(u"CLASSE"_s, classe);

        const Start first = startConsole(season);
        EXPECT_EQ(first.day, 9);
        EXPECT_EQ(byClub(first.table), byClub(entered.rows));
        const QString told = first.told.join(u'|');
        EXPECT_TRUE(told.contains(u"Le fichier CLASSE a été reconstruit "_s + c.source))
            << told.toStdString();
        ASSERT_EQ(keptCopies(season).size(), 1);
        EXPECT_EQ(season.bytes(keptCopies(season)[0]), classe);
    }
}

} // namespace
} // namespace golazium
