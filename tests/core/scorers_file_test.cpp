// BUTEURS: the record file of the scorers, and what the console's scorer entry and score board
// write to it.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "shared/scorerbook.h"
#include "store/scorerfile.h"
#include "support/fakeservices.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

ScorerRecord rec(int day, int fixture, int side, const QString &club, int slot, bool own, int kind,
                 const QString &name) {
    return ScorerRecord{day, fixture, side, club, slot, own, kind, name};
}

TEST(ScorerFile, RecordsReadBackWholeInTheRecordEncoding) {
    const QVector<ScorerRecord> records = {
        rec(1, 6, 1, u"CHATEAUROUX"_s, 7, false, 2, u"Müller, fils"_s),
        rec(34, 9, 2, u"SAINT-ÉTIENNE"_s, 30, true, 10, u"\"Le Roc\""_s),
        rec(12, 1, 2, u"NANTES"_s, 0, false, 0, QString()),
    };
    const QByteArray bytes = layout::formatScorers(records);
    // Line 1 the count, then eight lines a record, numbers with their blanks, CR LF.
    EXPECT_TRUE(bytes.startsWith(
        " 3 \r\n 1 \r\n 6 \r\n 1 \r\nCHATEAUROUX\r\n 7 \r\n 0 \r\n 2 \r\n\"M\xfcller, fils\"\r\n"_ba));
    EXPECT_EQ(bytes.count("\r\n"), 1 + 3 * 8);
    DamageLog log;
    const ScorerFile back = layout::parseScorers(bytes, u"BUTEURS"_s, &log);
    EXPECT_EQ(back.records, records);
    EXPECT_EQ(back.skipped, 0);
    EXPECT_FALSE(back.damaged);
    EXPECT_TRUE(log.isEmpty());
}

TEST(ScorerFile, ADamagedFileIsReadAsFarAsItIsSound) {
    const QVector<ScorerRecord> good = {rec(1, 1, 1, u"A"_s, 1, false, 1, u"Un"_s),
                                        rec(1, 1, 2, u"B"_s, 2, false, 3, u"Deux"_s)};
    const QByteArray whole = layout::formatScorers(good);
    struct Case {
        const char *what;
        QByteArray bytes;
        qsizetype records;
        int skipped;
        bool damaged;
    };
    // A record naming a fixture 10, a side 3, a slot 31 or a kind 11 does not exist.
    QVector<ScorerRecord> odd = good;
    odd.insert(1, rec(1, 10, 1, u"A"_s, 1, false, 1, u"X"_s));
    odd.insert(2, rec(1, 1, 3, u"A"_s, 1, false, 1, u"X"_s));
    odd.insert(3, rec(1, 1, 1, u"A"_s, 31, false, 1, u"X"_s));
    odd.insert(4, rec(35, 1, 1, u"A"_s, 1, false, 11, u"X"_s));
    QByteArray word = whole;
    word.replace(word.indexOf(" 2 \r\nB"), 3, "xx ");
    const Case cases[] = {
        {"whole", whole, 2, 0, false},
        {"cut in the second record", whole.left(whole.size() - 12), 1, 0, true},
        {"a count larger than the records", " 5 \r\n"_ba + whole.mid(5), 2, 0, true},
        {"a word where a number is due", word, 1, 0, true},
        {"records that name nothing", layout::formatScorers(odd), 2, 4, false},
        {"empty", QByteArray(), 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DamageLog log;
        const ScorerFile f = layout::parseScorers(c.bytes, u"BUTEURS"_s, &log);
        EXPECT_EQ(f.records.size(), c.records);
        if (c.records > 0) {
            EXPECT_EQ(f.records[0], good[0]);
        }
        EXPECT_EQ(f.skipped, c.skipped);
        EXPECT_EQ(f.damaged, c.damaged);
        EXPECT_EQ(log.wasNoted(u"BUTEURS"_s), c.damaged);
    }
}

TEST(ScorerFile, ASeasonWithoutTheFileHasNoScorerAndNothingIsDamaged) {
    TempSeason season = TempSeason::shipped();
    ASSERT_FALSE(season.exists(u"BUTEURS"_s));
    const ScorerFile f = readScorers(season.store());
    EXPECT_TRUE(f.records.isEmpty());
    EXPECT_FALSE(f.damaged);
    EXPECT_TRUE(season.store().damage().isEmpty());
}

// The console on match day 1 of the shipped season, launched. Fixture 6 is CHATEAUROUX (home,
// place 11) - TOULOUSE (away, place 12).
class ScorerRecords : public ::testing::Test {
protected:
    ScorerRecords() : season(TempSeason::shipped()), console(season.store(), services) {}
    void SetUp() override {
        console.start();
        console.click(u"LANCEMENT"_s, 0);
        services.clear();
    }
    QVector<ScorerRecord> records() {
        DamageLog log;
        const ScorerFile f = layout::parseScorers(season.bytes(u"BUTEURS"_s), u"BUTEURS"_s, &log);
        EXPECT_FALSE(f.damaged);
        return f.records;
    }
    QString slotName(int slot) { return console.controls()(ids::console::NOMJOUEUR, slot).caption; }
    int firstPlayer(int firstSlot) {
        for (int s = firstSlot; s < firstSlot + kPlayersPerClub; ++s)
            if (console.controls()(ids::console::NOMJOUEUR, s).enabled)
                return s;
        ADD_FAILURE() << "no player";
        return firstSlot;
    }
    // A goal for place, its scorer the slot (1..60) and the kind; slot 0 cancels.
    void goal(int place, int slot, int kind) {
        console.click(u"EQUIPE"_s, place);
        if (slot == 0) {
            console.click(u"annulbuteur"_s, 0);
            return;
        }
        console.click(u"NOMJOUEUR"_s, slot);
        console.click(u"Options"_s, kind);
    }
    TempSeason season;
    FakeServices services;
    ConsoleModel console;
};

TEST_F(ScorerRecords, EachGoalKeepsItsScorerAsTheEntryCloses) {
    console.click(u"EQUIPE"_s, 11);
    // Nothing while the entry is open: the goal alone is on disk.
    EXPECT_FALSE(season.exists(u"BUTEURS"_s));
    const int home = firstPlayer(1);
    const QString homeName = slotName(home);
    console.click(u"NOMJOUEUR"_s, home);
    console.click(u"Options"_s, 4);
    // An own goal: a TOULOUSE goal scored by a CHATEAUROUX player, given as a header.
    goal(12, home, 2);
    // Cancelled: the scorer is not known.
    goal(12, 0, 0);
    const int away = firstPlayer(31);
    const QString awayName = slotName(away);
    goal(11, away, 9); // a home goal by an away player: own goal too

    const QVector<ScorerRecord> expected = {
        rec(1, 6, 1, u"CHATEAUROUX"_s, home, false, 4, homeName),
        rec(1, 6, 2, u"CHATEAUROUX"_s, home, true, 2, homeName),
        rec(1, 6, 2, u"TOULOUSE"_s, 0, false, 0, QString()),
        rec(1, 6, 1, u"TOULOUSE"_s, away - 30, true, 9, awayName),
    };
    EXPECT_EQ(records(), expected);

    // The goal-statistics panel shows the chosen player's goals kept so far; his own goal is not his.
    console.click(u"EQUIPE"_s, 11);
    console.click(u"NOMJOUEUR"_s, home);
    EXPECT_EQ(console.controls()(ids::console::STATSBUTEUR).caption,
              u"1 but cette saison : Action collective 1"_s);
}

TEST_F(ScorerRecords, TakingAGoalBackRemovesTheLastRecordOfItsFixtureAndSide) {
    const int home = firstPlayer(1);
    goal(11, home, 1);
    goal(12, 0, 0);
    goal(11, home, 3);
    goal(16, 0, 0); // another fixture
    const QVector<ScorerRecord> before = records();
    ASSERT_EQ(before.size(), 4);

    console.click(u"BUT"_s, 11);
    QVector<ScorerRecord> expected = before;
    expected.remove(2);
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(season.season().readMatchDay(1).fixtures[5].homeGoals, 1);

    console.click(u"BUT"_s, 12);
    expected.remove(1);
    EXPECT_EQ(records(), expected);
}

TEST_F(ScorerRecords, WithoutTheFileAGoalTakenBackWritesWhatItAlwaysDid) {
    console.click(u"EQUIPE"_s, 11);
    // The entry left open as a run would leave it, then closed past the console: no record.
    console.click(u"annulbuteur"_s, 0);
    season.store().remove(u"BUTEURS"_s);
    const QByteArray day = season.bytes(u"JOUR1"_s);
    console.click(u"BUT"_s, 11);
    EXPECT_FALSE(season.exists(u"BUTEURS"_s));
    EXPECT_NE(season.bytes(u"JOUR1"_s), day);
    EXPECT_EQ(season.season().readMatchDay(1).fixtures[5].homeGoals, 0);
}

TEST(ScorerRecordsFaults, AGoalTakenBackAndItsScorerGoTogetherWhicheverCallFails) {
    // Two home goals with their scorers, then one taken back with the N-th call of the store
    // failing: the goals in JOUR1 and the records of that fixture and side always agree.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        TempSeason season = TempSeason::shipped();
        FakeServices services;
        ConsoleModel console(season.store(), services);
        console.start();
        console.click(u"LANCEMENT"_s, 0);
        for (int i = 0; i < 2; ++i) {
            console.click(u"EQUIPE"_s, 11);
            console.click(u"annulbuteur"_s, 0);
        }
        test::ScriptedFileSystem fs(test::ScriptedFileSystem::Mode::FailOnce, n);
        season.store().setFileSystem(&fs);
        console.click(u"BUT"_s, 11);
        season.store().setFileSystem(nullptr);
        ASSERT_TRUE(season.store().recover());
        const int goals = season.season().readMatchDay(1).fixtures[5].homeGoals;
        const QVector<ScorerRecord> records = readScorers(season.store()).records;
        EXPECT_EQ(records.size(), goals);
        EXPECT_TRUE(goals == 1 || goals == 2) << goals;
        if (fs.failed.isEmpty())
            break; // past the last call: every call of the change has been cut once
    }
}

} // namespace
} // namespace golazium
