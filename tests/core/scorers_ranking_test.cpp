// The scorers' ranking: built from BUTEURS and the match-day files, and the screen BUTEURS that
// shows it, opened from the console and from the general rankings.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "scorers/rankingscreen.h"
#include "shared/scorerbook.h"
#include "store/seasonchange.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "views/rankings.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Two clubs, A (home) and B (away), meeting on day 1 (fixture 1) and day 2 (fixture 1, B at home).
struct Small {
    QStringList clubs = {u"A"_s, u"B"_s};
    QStringList squads;
    QVector<MatchDay> days;
    Small() {
        for (int c = 0; c < 2; ++c)
            for (int s = 1; s <= kPlayersPerClub; ++s)
                squads.append(s <= 5 ? QString(QChar(u'a' + c * 5 + s - 1)).repeated(3) : u"?"_s);
        days.resize(kMatchDays);
        for (int d = 1; d <= kMatchDays; ++d) {
            days[d - 1].number = d;
            days[d - 1].fixtures[0] =
                Fixture{1, d == 2 ? u"B"_s : u"A"_s, d == 2 ? u"A"_s : u"B"_s, 0, 0, FixtureStatus::Ordinary};
        }
    }
    void score(int day, int home, int away) {
        days[day - 1].fixtures[0].homeGoals = home;
        days[day - 1].fixtures[0].awayGoals = away;
    }
};

ScorerRecord goal(int day, int side, const QString &club, int slot, int kind, bool own = false) {
    return ScorerRecord{day, 1, side, club, slot, own, kind, u"stored"_s};
}

TEST(ScorerRanking, GoalsThatStandRankedByGoalsThenFewerPenaltiesThenName) {
    Small s;
    // Squad A: aaa bbb ccc ddd eee; squad B: fff ggg hhh iii jjj.
    s.score(1, 4, 2); // A 4 - 2 B
    s.score(2, 1, 2); // B 1 - 2 A
    const QVector<ScorerRecord> records = {
        goal(1, 1, u"A"_s, 1, 1),       // aaa, penalty
        goal(1, 1, u"A"_s, 2, 3),       // bbb
        goal(1, 1, u"B"_s, 1, 2, true), // fff scores against his side: own goal for A
        goal(1, 1, u"A"_s, 0, 0),       // not known
        goal(1, 1, u"A"_s, 3, 4),       // a fifth home goal day 1: the file counts four, it does not stand
        goal(1, 2, u"B"_s, 2, 2),       // ggg, header
        goal(1, 2, u"B"_s, 2, 5),       // ggg
        goal(2, 1, u"B"_s, 2, 1),       // ggg, penalty
        goal(2, 2, u"A"_s, 2, 2),       // bbb, header
        goal(2, 2, u"A"_s, 1, 9),       // aaa
    };
    // By hand, up to day 2: ggg 3 (1 pen, 1 head, 1 other) days 1 2; aaa 2 (1 pen, 0, 1) days 1 2;
    // bbb 2 (0 pen, 1 head, 1 other) days 1 2 - bbb before aaa, fewer penalties, both rank 2.
    // The fifth record of day 1 is passed over; fff's own goal is listed apart, for A.
    const scorers::Ranking all = scorers::buildRanking(records, s.days, s.clubs, s.squads, {});
    ASSERT_EQ(all.scorers.size(), 3);
    struct Row {
        int rank;
        const char16_t *player;
        const char16_t *club;
        int goals, pens, heads, others;
        QVector<int> days;
    };
    const Row expected[] = {{1, u"ggg", u"B", 3, 1, 1, 1, {1, 2}},
                            {2, u"bbb", u"A", 2, 0, 1, 1, {1, 2}},
                            {2, u"aaa", u"A", 2, 1, 0, 1, {1, 2}}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const scorers::ScorerLine &l = all.scorers[i];
        EXPECT_EQ(l.rank, expected[i].rank);
        EXPECT_EQ(l.player, QString::fromUtf16(expected[i].player));
        EXPECT_EQ(l.club, QString::fromUtf16(expected[i].club));
        EXPECT_EQ(l.goals, expected[i].goals);
        EXPECT_EQ(l.penalties, expected[i].pens);
        EXPECT_EQ(l.headers, expected[i].heads);
        EXPECT_EQ(l.others, expected[i].others);
        EXPECT_EQ(l.days, expected[i].days);
    }
    ASSERT_EQ(all.ownGoals.size(), 1);
    EXPECT_EQ(all.ownGoals[0].forClub, u"A"_s);
    EXPECT_EQ(all.ownGoals[0].player, u"fff"_s);
    EXPECT_EQ(all.ownGoals[0].playerClub, u"B"_s);
    // Club totals: A 6 goals (4 + 2), among them one not known and one own goal; B 3.
    EXPECT_EQ(all.clubs[0].goals, 6);
    EXPECT_EQ(all.clubs[0].unknown, 1);
    EXPECT_EQ(all.clubs[0].ownGoalsFor, 1);
    EXPECT_EQ(all.clubs[0].byKind[2], 2); // fff's own goal and bbb's header
    EXPECT_EQ(all.clubs[1].goals, 3);

    // Up to day 1, club A only: aaa 1, bbb 1 (bbb first: no penalty), the own goal for A.
    const scorers::Ranking dayOne = scorers::buildRanking(records, s.days, s.clubs, s.squads, {u"A"_s, 1});
    ASSERT_EQ(dayOne.scorers.size(), 2);
    EXPECT_EQ(dayOne.scorers[0].player, u"bbb"_s);
    EXPECT_EQ(dayOne.scorers[1].player, u"aaa"_s);
    EXPECT_EQ(dayOne.scorers[1].rank, 1);
    EXPECT_EQ(dayOne.ownGoals.size(), 1);
    EXPECT_EQ(dayOne.clubs[0].goals, 4);
    EXPECT_EQ(dayOne.clubs[1].goals, 0) << "B's goals are not A's";
}

TEST(ScorerRanking, ARenamedPlayerKeepsHisGoalsAnEmptiedSlotKeepsTheStoredName) {
    Small s;
    s.score(1, 3, 0);
    QVector<ScorerRecord> records = {goal(1, 1, u"A"_s, 1, 3), goal(1, 1, u"A"_s, 1, 3),
                                     goal(1, 1, u"A"_s, 2, 3)};
    records[2].name = u"Ancien"_s;
    s.squads[0] = u"Nouveau nom"_s; // slot 1 renamed
    s.squads[1] = u"?"_s;           // slot 2 emptied
    const scorers::Ranking r = scorers::buildRanking(records, s.days, s.clubs, s.squads, {});
    ASSERT_EQ(r.scorers.size(), 2);
    EXPECT_EQ(r.scorers[0].player, u"Nouveau nom"_s);
    EXPECT_EQ(r.scorers[0].goals, 2);
    EXPECT_EQ(r.scorers[1].player, u"Ancien"_s);
}

// The shipped season, match day 1: fixture 6 CHATEAUROUX (place 11) - TOULOUSE (place 12).
class ScorerScreen : public ::testing::Test {
protected:
    ScorerScreen() : season(TempSeason::shipped()), console(season.store(), services) {
        console.start();
        console.click(u"LANCEMENT"_s, 0);
        services.clear();
    }
    Control &c(ControlId name, int index = 0) { return console.controls()(name, index); }
    int player(int firstSlot, int nth) {
        for (int s = firstSlot; s < firstSlot + kPlayersPerClub; ++s)
            if (c(ids::console::NOMJOUEUR, s).enabled && nth-- == 0)
                return s;
        ADD_FAILURE() << "no player";
        return firstSlot;
    }
    // One goal; slot 0 cancels the entry.
    QString goal(int place, int slot, int kind) {
        console.click(u"EQUIPE"_s, place);
        if (slot == 0) {
            console.click(u"annulbuteur"_s, 0);
            return {};
        }
        const QString name = c(ids::console::NOMJOUEUR, slot).caption;
        console.click(u"NOMJOUEUR"_s, slot);
        console.click(u"Options"_s, kind);
        return name;
    }
    // The console opens the ranking from an entry, hidden meanwhile.
    void openFrom(const QString &entry) {
        console.click(entry, 0);
        const auto nav = console.takeNavigation();
        ASSERT_TRUE(nav) << entry.toStdString();
        EXPECT_EQ(nav->target, u"BUTEURS"_s);
        EXPECT_EQ(nav->leave, Leave::Hide);
    }
    TempSeason season;
    FakeServices services;
    ConsoleModel console;
};

TEST_F(ScorerScreen, EveryEntryOfTheConsoleOpensItAndItGoesBackToTheConsole) {
    console.click(u"Statistiques"_s, 0);
    openFrom(u"LesButeurs"_s);
    console.click(u"RETSTATS"_s, 0);
    openFrom(u"ClassementDesButeurs"_s);
    EXPECT_EQ(season.season().readNumbers(u"RETOUR"_s, 2), (QVector<int>{1, 1}));
    EXPECT_EQ(season.season().readNumber(u"SUITE"_s), 1);
    // From the goal-kind panel of the scorer entry: the console comes back with its entry open.
    const int s = player(1, 0);
    console.click(u"EQUIPE"_s, 11);
    console.click(u"NOMJOUEUR"_s, s);
    openFrom(u"Classbuteurs"_s);
    EXPECT_TRUE(console.parts().scorer.isOpen());

    ScorerRankingModel ranking(season.store(), services);
    ranking.open();
    ranking.click(u"MENU"_s, 0);
    const auto back = ranking.takeNavigation();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->target, u"DEMARRE"_s);
    EXPECT_EQ(season.season().readNumbers(u"RETOUR"_s, 2), (QVector<int>{0, 0}));
}

TEST_F(ScorerScreen, TheEveningsGoalsCountAsTheyAreEnteredAndTakenBack) {
    const int a = player(1, 0), b = player(1, 1);
    const QString na = goal(11, a, 1); // CHATEAUROUX penalty
    const QString nb = goal(11, b, 2); // CHATEAUROUX header
    goal(11, 0, 0);                    // not known
    goal(11, a, 3);                    // a's second goal...
    console.click(u"BUT"_s, 11);       // ...taken back
    const int t = player(31, 0);
    const QString nt = goal(11, t, 9); // a TOULOUSE player against his side
    goal(12, 0, 0);                    // TOULOUSE, not known
    // By hand: CHATEAUROUX 4 goals (a pen, b head, not known, own goal of nt); TOULOUSE 1.
    // Ranking: b 1 goal no penalty before a 1 goal 1 penalty, both rank 1; nt listed apart.
    ScorerRankingModel ranking(season.store(), services);
    ranking.open();
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_EQ(ranking.lastAvailableDay(), 1);
    const scorers::Ranking &r = ranking.ranking();
    ASSERT_EQ(r.scorers.size(), 2);
    EXPECT_EQ(r.scorers[0].player, nb);
    EXPECT_EQ(r.scorers[1].player, na);
    EXPECT_EQ(r.scorers[1].rank, 1);
    EXPECT_EQ(r.scorers[1].penalties, 1);
    ASSERT_EQ(r.ownGoals.size(), 1);
    EXPECT_EQ(r.ownGoals[0].player, nt);
    EXPECT_EQ(r.ownGoals[0].forClub, u"CHATEAUROUX"_s);

    const auto &cell = [&](ControlId id, int row) { return ranking.controls()(id, row); };
    EXPECT_EQ(cell(buteurs::JOUEUR, 1).caption, nb);
    EXPECT_EQ(cell(buteurs::CLUB, 1).caption, u"CHATEAUROUX"_s);
    EXPECT_EQ(cell(buteurs::JOURS, 1).caption, u"1"_s);
    EXPECT_FALSE(cell(buteurs::JOUEUR, 3).visible);
    EXPECT_EQ(ranking.controls()(buteurs::TOTAL).caption, u"Total : 5 buts"_s);
    EXPECT_EQ(ranking.controls()(buteurs::NOMBRE, 11).caption, u"2"_s); // not known
    EXPECT_EQ(ranking.controls()(buteurs::NOMBRE, 12).caption, u"1"_s); // own goal

    // One club: TOULOUSE has no scorer of its own, one goal not known.
    const int toulouse = int(season.season().readClubFile(u"EQUIPES"_s, kClubs).indexOf(u"TOULOUSE"_s)) + 1;
    ranking.click(buteurs::EQUIPE.toString(), toulouse);
    EXPECT_TRUE(ranking.ranking().scorers.isEmpty());
    EXPECT_EQ(ranking.controls()(buteurs::TOTAL).caption, u"Total : 1 but"_s);
    ranking.click(buteurs::VUECSC.toString(), 0);
    EXPECT_TRUE(ranking.ranking().ownGoals.isEmpty()) << "the own goal counted for CHATEAUROUX";
}

TEST_F(ScorerScreen, FromTheGeneralRankingsItGoesBackThereOnTheirMatchDay) {
    console.click(u"class"_s, 0);
    (void)console.takeNavigation();
    RankingsModel general(season.store(), services);
    general.open();
    general.click(u"ClassementsDesButeurs"_s, 0);
    const auto nav = general.takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"BUTEURS"_s);
    EXPECT_EQ(nav->leave, Leave::Close);

    ScorerRankingModel ranking(season.store(), services);
    ranking.open();
    EXPECT_EQ(ranking.selectedDay(), general.selectedDay());
    ranking.click(u"MENU"_s, 0);
    const auto back = ranking.takeNavigation();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->target, u"GENERAL"_s);
    // GENERAL finds its return code as it left it: its MENU goes back to the console.
    EXPECT_EQ(season.season().readNumbers(u"RETOUR"_s, 3), (QVector<int>{1, general.selectedDay(), 0}));
}

TEST_F(ScorerScreen, ADamagedFileIsToldOnceNamingItAndReadAsFarAsItIsSound) {
    const QVector<ScorerRecord> records = {ScorerRecord{1, 6, 1, u"CHATEAUROUX"_s, 0, false, 0, {}},
                                           ScorerRecord{1, 6, 1, u"CHATEAUROUX"_s, 31, false, 1, {}}};
    // One record that names slot 31, then one cut short.
    season.write(u"BUTEURS"_s,
                 layout::formatScorers(records).replace(" 2 \r\n", " 3 \r\n") + " 1 \r\n 6 \r\n");
    ScorerRankingModel ranking(season.store(), services);
    ranking.open();
    ASSERT_EQ(services.messages.size(), 1);
    const QString text = services.messages[0].text;
    EXPECT_TRUE(text.contains(u"BUTEURS"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"1 but du fichier BUTEURS"_s)) << text.toStdString();
    EXPECT_TRUE(season.store().damage().wasNoted(u"BUTEURS"_s));
}

} // namespace
} // namespace golazium
