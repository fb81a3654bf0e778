// What the estimates read of a season: which results count, what is left, the prior's archive and
// the match-day files that could not be read.
#include "estimates/seasondata.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium::estimates {

namespace {

// Days 1..closed get scores (fixture k: k % 4 - k % 3), CLASSE names the last one.
void closeDays(test::TempSeason &t, int closed) {
    const Season s = t.season();
    for (int d = 1; d <= closed; ++d) {
        MatchDay day = s.readMatchDay(d);
        for (Fixture &f : day.fixtures) {
            f.homeGoals = f.number % 4;
            f.awayGoals = f.number % 3;
        }
        ASSERT_TRUE(s.writeMatchDay(day));
    }
    StoredTable table = s.readStandings();
    table.matchDay = closed;
    ASSERT_TRUE(s.writeStandings(table));
}

} // namespace

TEST(EstimatesSeason, ClosedDaysCountTheRestWaits) {
    test::TempSeason t = test::TempSeason::shipped();
    closeDays(t, 3);
    // A postponed match of day 2 waits; one of day 3 was entered later and counts.
    const Season s = t.season();
    MatchDay two = s.readMatchDay(2);
    two.fixtures[4].status = FixtureStatus::Postponed;
    ASSERT_TRUE(s.writeMatchDay(two));
    MatchDay three = s.readMatchDay(3);
    three.fixtures[0].status = stored::fixtureStatus(20312);
    ASSERT_TRUE(s.writeMatchDay(three));

    const SeasonData data = readSeasonData(s);
    EXPECT_EQ(data.clubs.size(), kClubs);
    EXPECT_EQ(data.lastClosed, 3);
    EXPECT_EQ(data.played.size(), 26);
    EXPECT_EQ(data.remaining.size(), 306 - 26);
    EXPECT_EQ(data.nextDay, 4);
    ASSERT_EQ(data.nextFixtures.size(), kFixtures);
    EXPECT_EQ(data.clubs[data.nextFixtures[0].home], s.readMatchDay(4).fixtures[0].homeClub);
    EXPECT_TRUE(data.damagedDays.isEmpty());
    // The shipped season has last season's table: the clubs found in it start from it.
    EXPECT_EQ(data.archive, u"CLA96-97"_s);
    int offsets = 0;
    for (int i = 0; i < kClubs; ++i)
        offsets += data.prior.attack[i] != 0 ? 1 : 0;
    EXPECT_GT(offsets, 10);
    // Every club has played its matches of the three days, less the postponed one.
    const SeasonState state = data.state();
    int matches = 0;
    for (const StandingsRow &r : state.table)
        matches += r.played;
    EXPECT_EQ(matches, 2 * 26);
}

TEST(EstimatesSeason, WhatTheConsoleHasOpenIsNotClosed) {
    struct Case {
        const char *what;
        int classe;
        QByteArray session;
        int advanced;
        int lastClosed;
    };
    const Case cases[] = {
        {"between two runs", 3, {}, 0, 3},
        {"console open on day 4", 4, "3\r\n1\r\n4\r\n", 0, 3},
        {"marker unreadable: CLASSE", 4, "x\r\n", 0, 4},
        {"advanced matches of day 4 under way", 4, {}, 4, 3},
        {"fresh season", 0, {}, 0, 0},
    };
    for (const Case &c : cases) {
        test::TempSeason t = test::TempSeason::shipped();
        closeDays(t, c.classe);
        if (!c.session.isEmpty())
            t.write(u"SESSION"_s, c.session);
        if (c.advanced > 0) {
            AdvancedMarks marks;
            marks.matchDay = c.advanced;
            marks.flags[0] = 1;
            ASSERT_TRUE(t.season().writeAdvancedMarks(marks));
        }
        EXPECT_EQ(lastClosedMatchDay(t.season()), c.lastClosed) << c.what;
        // The open day's goals are not counted.
        EXPECT_EQ(readSeasonData(t.season()).played.size(), 9 * c.lastClosed) << c.what;
    }
}

TEST(EstimatesSeason, DamagedDayIsLeftOutAndNamed) {
    test::TempSeason t = test::TempSeason::shipped();
    closeDays(t, 5);
    t.write(u"JOUR4"_s, QByteArray("12 AOUT\r\nLENS\r\n"));
    t.write(u"JOUR20"_s, QByteArray());
    const SeasonData data = readSeasonData(t.season());
    EXPECT_EQ(data.damagedDays, (QVector<int>{4, 20}));
    EXPECT_EQ(data.played.size(), 4 * 9);
    EXPECT_EQ(data.remaining.size(), 306 - 5 * 9 - 9);
    EXPECT_TRUE(t.store().damage().takeFiles().contains(u"JOUR4"_s));
}

TEST(EstimatesSeason, LastSeasonsTableIsFoundForASeasonOfAnyYear) {
    // The archive of the season before, named by the century rule: a two-digit label ending in 00
    // is 1999-2000, a four-digit start year keeps its century.
    struct Case {
        QByteArray label;
        QString archive;
    };
    const Case cases[] = {
        {"SAISON 1997-98", u"CLA96-97"_s}, {"SAISON 99-00", u"CLA98-99"_s},
        {"SAISON 2000-01", u"CLA99-00"_s}, {"SAISON 1999-00", u"CLA98-99"_s},
        {"SAISON 2009-10", u"CLA08-09"_s}, {"SAISON 2024-25", u"CLA23-24"_s},
    };
    for (const Case &c : cases) {
        test::TempSeason t = test::TempSeason::shipped();
        const QByteArray table = t.bytes(u"CLA96-97"_s);
        t.write(u"SAISON"_s, c.label + "\r\n");
        EXPECT_EQ(previousArchiveName(t.season()), c.archive) << c.label.constData();
        // The table under the right name gives the prior; under another year's name it is not used.
        if (c.archive != u"CLA96-97"_s) {
            EXPECT_TRUE(readSeasonData(t.season()).archive.isEmpty()) << c.label.constData();
            t.write(c.archive, table);
        }
        const SeasonData data = readSeasonData(t.season());
        EXPECT_EQ(data.archive, c.archive) << c.label.constData();
        int offsets = 0;
        for (int i = 0; i < kClubs; ++i)
            offsets += data.prior.attack[i] != 0 ? 1 : 0;
        EXPECT_GT(offsets, 10) << c.label.constData();
    }
}

TEST(EstimatesSeason, FingerprintFollowsTheResults) {
    test::TempSeason t = test::TempSeason::shipped();
    closeDays(t, 2);
    const QByteArray before = readSeasonData(t.season()).fingerprint();
    EXPECT_EQ(readSeasonData(t.season()).fingerprint(), before);
    MatchDay one = t.season().readMatchDay(1);
    one.fixtures[3].homeGoals = 7;
    ASSERT_TRUE(t.season().writeMatchDay(one));
    EXPECT_NE(readSeasonData(t.season()).fingerprint(), before);
}

} // namespace golazium::estimates
