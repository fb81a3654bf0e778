/*
 * Checks the rules for postponed matches on small hand-made lists: which entries can be played,
 * how the list is sorted, which status a late result gets, and how match lines, dates and table
 * colours come out. Most of these functions work on plain values and need no season on disk. One
 * test writes several files through a SeasonChange and makes one write fail, to show that the
 * change is applied whole or not at all.
 */
#include "shared/postponedrules.h"
#include "shell/datelabel.h"
#include "store/seasonchange.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::TempSeason;

// The kind is fixed and both scores are zero, so the cases below differ only in match day and
// clubs.
PostponedEntry entry(int day, const char *home, const char *away) {
    return PostponedEntry{day, PostponementKind::BeforeLaunch, QString::fromLatin1(home),
                          0,   QString::fromLatin1(away),      0};
}

// playable returns one flag per entry, at the entry's own index. A flag is true when the match day
// is at most lastDone and no earlier match day in the list still holds a match of either club.
TEST(PostponedRules, PlayableInTheOrderOfTheMatchDaysClubByClub) {
    struct Case {
        const char *name;
        QVector<PostponedEntry> entries;
        int lastDone;
        QVector<bool> playable;
    };
    const Case cases[] = {
        {"a match day not completed waits",
         {entry(9, "A", "B"), entry(11, "C", "D"), entry(12, "E", "F")},
         11,
         {true, true, false}},
        {"a later match of a club waits for its earlier one",
         {entry(5, "A", "B"), entry(8, "C", "A")},
         8,
         {true, false}},
        {"the away club blocks too", {entry(5, "A", "B"), entry(8, "B", "C")}, 8, {true, false}},
        // A club's matches are played in the order of their match days: a match that waits
        // makes every later match of its two clubs wait too.
        {"a waiting entry blocks the later matches of its clubs",
         {entry(3, "B", "D"), entry(5, "A", "B"), entry(8, "C", "A")},
         8,
         {true, false, false}},
        {"a waiting entry blocks through either of its clubs",
         {entry(1, "E", "F"), entry(2, "BASTIA", "E"), entry(3, "BASTIA", "G"), entry(3, "H", "I")},
         8,
         {true, false, false, true}},
        {"an entry of a day to come blocks nobody",
         {entry(9, "A", "B"), entry(4, "A", "C")},
         8,
         {false, true}},
        {"the same match day never blocks", {entry(5, "A", "B"), entry(5, "A", "C")}, 8, {true, true}},
        {"an empty list", {}, 8, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(postponed::playable(c.entries, c.lastDone), c.playable);
    }
}

TEST(PostponedRules, ListSortedByMatchDayForEveryCount) {
    for (const QVector<int> &days :
         {QVector<int>{}, QVector<int>{7}, QVector<int>{9, 3, 5}, QVector<int>{12, 4, 4, 9, 1},
          QVector<int>{20, 3, 17, 3, 9, 1, 33, 2, 8, 5, 5, 11, 30, 14, 6, 2, 19, 7, 4, 10}}) {
        QVector<PostponedEntry> entries;
        // The index serves as the home club's name, so no two entries are equal even on the same
        // day. With the size unchanged, finding each one again proves that none was lost, doubled
        // or mixed with another.
        for (int i = 0; i < days.size(); ++i)
            entries.append(PostponedEntry{days[i], stored::postponementKind(i % 3), QString::number(i),
                                          i % 10, u"X"_s, 0});
        QVector<PostponedEntry> sorted = entries;
        postponed::sortByMatchDay(sorted);
        ASSERT_EQ(sorted.size(), entries.size());
        for (int i = 1; i < sorted.size(); ++i)
            EXPECT_LE(sorted[i - 1].matchDay, sorted[i].matchDay);
        // Entries move whole: every one is still there with its six values.
        for (const PostponedEntry &e : entries)
            EXPECT_TRUE(sorted.contains(e));
    }
}

// A result of the last completed match day gets 3, at 0 - 0 and 1 - 0 alike. The other expected
// numbers are 20000 + 100 x lastDone + 10 x home + away: 1 - 0 with 7 days completed gives 20000 +
// 700 + 10 = 20710.
TEST(PostponedRules, StatusOfALateResult) {
    struct Case {
        int day, lastDone, home, away, status;
    };
    for (const Case &c :
         {Case{12, 12, 0, 0, 3}, Case{12, 12, 1, 0, 3}, Case{9, 12, 0, 0, 21200}, Case{9, 7, 1, 0, 20710},
          Case{5, 8, 0, 0, 20800}, Case{3, 12, 1, 0, 21210}, Case{1, 34, 9, 9, 23499}}) {
        EXPECT_EQ(stored::number(postponed::lateStatus(c.day, c.lastDone, c.home, c.away)), c.status)
            << c.day << " " << c.lastDone;
    }
}

// The line ends in a star for the 0 - 3 away win and has none for the 2 - 1 home win. Date labels
// pad the day to two digits and drop the month's accents.
TEST(PostponedRules, MatchLineDateLabelAndSmallTableColours) {
    EXPECT_EQ(postponed::matchLine(u"NANTES"_s, 2, u"LENS"_s, 1), u"NANTES     2  -  1     LENS"_s);
    EXPECT_EQ(postponed::matchLine(u"NANTES"_s, 0, u"LENS"_s, 3), u"NANTES     0  -  3     LENS  *"_s);

    EXPECT_EQ(dateLabel(QDate(1997, 9, 7)), u"07 SEPTEMBRE 1997"_s);
    EXPECT_EQ(dateLabel(QDate(2001, 8, 15)), u"15 AOUT 2001"_s);
    EXPECT_EQ(dateLabel(QDate(1998, 2, 1)), u"01 FEVRIER 1998"_s);

    // Leaders level on points are white, the last and those level with it red; played:
    // the most white, the fewest red.
    const auto row = [](int points, int played) {
        StandingsRow r;
        r.points = points;
        r.played = played;
        return r;
    };
    // Each column is coloured on its own figures: the last row is level with the fewest points, so
    // red, but has the most matches played, so white.
    const QVector<StandingsRow> rows = {row(10, 5), row(10, 4), row(7, 5), row(3, 3), row(3, 5)};
    const QVector<postponed::SmallTableColours> colours = postponed::smallTableColours(rows);
    const QVector<Rgb> points = {colour::White, colour::White, colour::Orange, colour::Red, colour::Red};
    const QVector<Rgb> played = {colour::White, colour::Orange, colour::White, colour::Red, colour::White};
    ASSERT_EQ(colours.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(colours[i].points, points[i]) << i;
        EXPECT_EQ(colours[i].played, played[i]) << i;
    }
}

// A change refused at any of its writes leaves every file of it as it was.
TEST(PostponedRules, ARefusedWriteLeavesEveryFileOfTheChangeAsItWas) {
    const QStringList names = {u"CLASSE"_s, u"CLASREP"_s, u"JOUR9"_s, u"JOUR12"_s};
    for (int refused = 0; refused < names.size(); ++refused) {
        SCOPED_TRACE(refused);
        TempSeason season;
        for (const QString &n : names)
            if (n != u"JOUR12"_s) // one file of the change does not exist yet
                season.write(n, "old " + n.toLatin1() + "\r\n");
        const auto old = [&](const QString &n) { return season.bytes(n); };
        const QByteArray c1 = old(u"CLASSE"_s), c2 = old(u"CLASREP"_s), j9 = old(u"JOUR9"_s);
        // The temporary of that file cannot be made: its write fails.
        test::RefusedFile refuse(names[refused]);
        season.store().setFileSystem(&refuse);
        SeasonChange change(season.store());
        for (const QString &n : names)
            change.replace(n, "new " + n.toLatin1() + "\r\n");
        const WriteResult r = change.commit();
        // Takes the scripted file system off the store before the files are read back, and before
        // refuse, declared after season, is destroyed.
        season.store().setFileSystem(nullptr);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.file, names[refused]);
        EXPECT_EQ(season.bytes(u"CLASSE"_s), c1);
        EXPECT_EQ(season.bytes(u"CLASREP"_s), c2);
        EXPECT_EQ(season.bytes(u"JOUR9"_s), j9);
        EXPECT_FALSE(season.exists(u"JOUR12"_s));
    }
    TempSeason season;
    SeasonChange change(season.store());
    change.replace(u"CLASSE"_s, "1\r\n");
    change.replace(u"CLASREP"_s, "1\r\n");
    EXPECT_TRUE(change.commit().ok);
    EXPECT_EQ(season.bytes(u"CLASREP"_s), "1\r\n");
}

// Lines count from 1 and the tail keeps its line endings. A start past the last line gives an
// empty result, however far past it is.
TEST(PostponedRules, TailFromALine) {
    EXPECT_EQ(postponed::tailFromLine("a\r\nb\r\nc\r\n", 2), "b\r\nc\r\n");
    EXPECT_EQ(postponed::tailFromLine("a\r\nb\r\n", 3), "");
    EXPECT_EQ(postponed::tailFromLine("a\r\nb\r\n", 4), "");
    EXPECT_EQ(postponed::tailFromLine("a\r\n", 1), "a\r\n");
}

} // namespace
} // namespace golazium
