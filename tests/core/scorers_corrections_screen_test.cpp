// The scorer corrections MODIFBUTEURS (from the console's "ModifsButeurs"), and a whole evening of
// scorers named, cancelled, taken back and corrected, against a ranking worked out by hand.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "corrections/correctionsmodel.h"
#include "scorers/correctionscreen.h"
#include "scorers/rankingscreen.h"
#include "store/scorerfile.h"
#include "support/correctedseason.h"
#include "support/fakeservices.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QCollator>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

namespace ids = modifsbuteurs;
using test::FakeServices;
using test::TempSeason;

ScorerRecord record(int day, int fixture, int side, const QString &club, int slot, int kind, bool own = false,
                    const QString &name = {}) {
    return ScorerRecord{day, fixture, side, club, slot, own, kind, name};
}

// Sixteen match days with results and CLASSE on 16, the next one to play as the console leaves it
// between two match days: 1 to 15 are closed. k is the first fixture of day 15 with two home goals.
class ScorerCorrectionsScreen : public ::testing::Test {
protected:
    ScorerCorrectionsScreen() : season(TempSeason::shipped()) {
        test::buildClosedSeason(season, 16);
        const MatchDay day = season.season().readMatchDay(15, false);
        for (k = 1; k < kFixtures; ++k)
            if (day.fixtures[k - 1].homeGoals >= 2 && day.fixtures[k - 1].kind() != FixtureKind::Postponed)
                break;
        fixture = day.fixtures[k - 1];
        clubs = season.season().readClubFile(u"EQUIPES"_s, kClubs);
        squads = season.season().readClubFile(u"JOUEURS"_s, kClubs * kPlayersPerClub);
    }
    void open() {
        screen = std::make_unique<ScorerCorrectionsModel>(season.store(), services);
        screen->open();
    }
    void click(ControlId name, int index = 0) { screen->click(name.toString(), index); }
    Control &c(ControlId name, int index = 0) { return screen->controls()(name, index); }
    // The first player of a club's squad (slot 1..30), and that slot's name.
    int firstPlayer(const QString &club, int from = 1) {
        const qsizetype at = clubs.indexOf(club);
        for (int s = from; s <= kPlayersPerClub; ++s)
            if (const QString n = squads.value(at * kPlayersPerClub + s - 1); !n.isEmpty() && n != u"?"_s)
                return s;
        ADD_FAILURE() << "no player";
        return 1;
    }
    QString nameOf(const QString &club, int slot) {
        return squads.value(clubs.indexOf(club) * kPlayersPerClub + slot - 1);
    }
    QVector<ScorerRecord> records() { return readScorers(season.store()).records; }
    QVector<int> enabledKinds() {
        QVector<int> on;
        for (int i = 1; i <= kGoalKinds; ++i)
            if (c(ids::GENRE, i).enabled)
                on.append(i);
        return on;
    }

    TempSeason season;
    FakeServices services;
    std::unique_ptr<ScorerCorrectionsModel> screen;
    Fixture fixture;
    int k = 1;
    QStringList clubs, squads;
};

TEST_F(ScorerCorrectionsScreen, AFixtureThenAGoalThenItsScorerAndKindEachWrittenAtOnce) {
    ASSERT_GE(fixture.homeGoals, 2) << "the sample scores give a fixture of day 15 two home goals";
    const int p = firstPlayer(fixture.homeClub);
    QVector<ScorerRecord> stored = {
        record(15, k, 1, fixture.homeClub, p, 1, false, nameOf(fixture.homeClub, p))};
    season.write(u"BUTEURS"_s, layout::formatScorers(stored));
    open();
    EXPECT_EQ(screen->lastClosedDay(), 15);
    EXPECT_EQ(screen->day(), 15);
    EXPECT_FALSE(c(ids::JOUR, 16).enabled) << "day 16 is the next one to play";
    EXPECT_FALSE(c(ids::EFFECTIFS).visible);

    click(ids::MATCH, k);
    const int rows = fixture.homeGoals + fixture.awayGoals;
    for (int r = 1; r <= ids::kGoalRows; ++r)
        EXPECT_EQ(c(ids::BUT, r).visible, r <= rows) << r;
    EXPECT_EQ(c(ids::BUT, 1).caption, u"Dom. 1 : "_s + nameOf(fixture.homeClub, p) + u" (Penalty)"_s);
    EXPECT_EQ(screen->accessibleName(ids::BUT.toString(), 1),
              fixture.homeClub + u", but 1 : "_s + nameOf(fixture.homeClub, p) + u" (Penalty)"_s);
    EXPECT_EQ(c(ids::BUT, 2).caption, u"Dom. 2 : inconnu"_s) << "a goal without record";
    if (fixture.awayGoals > 0) {
        EXPECT_EQ(c(ids::BUT, fixture.homeGoals + 1).caption.left(8), u"Ext. 1 :"_s);
    }

    // Goal 2 has no record: the correction gives it one, after goal 1's.
    click(ids::BUT, 2);
    EXPECT_TRUE(c(ids::EFFECTIFS).visible);
    EXPECT_TRUE(enabledKinds().isEmpty()) << "the scorer comes first";
    const int q = firstPlayer(fixture.homeClub, p + 1);
    click(ids::NOMJOUEUR, q);
    EXPECT_EQ(enabledKinds(), (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(c(ids::CSC, 1).visible);
    EXPECT_FALSE(c(ids::CSC, 2).visible);
    click(ids::GENRE, 5);
    stored.append(record(15, k, 1, fixture.homeClub, q, 5, false, nameOf(fixture.homeClub, q)));
    EXPECT_EQ(records(), stored);

    // Goal 1 becomes an own goal of an away player: the other squad, the own-goal kinds only.
    click(ids::BUT, 1);
    const int t = firstPlayer(fixture.awayClub);
    click(ids::NOMJOUEUR, kPlayersPerClub + t);
    EXPECT_TRUE(c(ids::CSC, 2).visible);
    EXPECT_EQ(enabledKinds(), (QVector<int>{2, 9, 10}));
    click(ids::GENRE, 1); // refused: not an own-goal kind
    EXPECT_EQ(records(), stored);
    click(ids::GENRE, 9);
    stored[0] = record(15, k, 1, fixture.awayClub, t, 9, true, nameOf(fixture.awayClub, t));
    EXPECT_EQ(records(), stored);
    EXPECT_EQ(c(ids::BUT, 1).caption, u"Dom. 1 : "_s + nameOf(fixture.awayClub, t) + u" (billard), csc"_s);

    // And back to a scorer not known.
    click(ids::BUT, 1);
    click(ids::INCONNU);
    stored[0] = record(15, k, 1, fixture.homeClub, 0, 0);
    EXPECT_EQ(records(), stored);
    EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
}

TEST_F(ScorerCorrectionsScreen, OnlyClosedMatchDaysAndPlayedMatchesAreOffered) {
    open();
    for (int d = 1; d <= kMatchDays; ++d)
        EXPECT_EQ(c(ids::JOUR, d).enabled, d <= 15) << d;
    for (int d : {3, 15}) {
        click(ids::JOUR, d);
        const MatchDay day = season.season().readMatchDay(d, false);
        for (int m = 1; m <= kFixtures; ++m) {
            const Fixture &f = day.fixtures[m - 1];
            const bool played = f.kind() != FixtureKind::Postponed && f.homeGoals + f.awayGoals > 0;
            EXPECT_EQ(c(ids::MATCH, m).enabled, played) << d << " " << m;
        }
    }
    // A click on a goalless or postponed match, or a goal kind before any scorer, writes nothing.
    click(ids::GENRE, 3);
    click(ids::INCONNU);
    EXPECT_FALSE(season.exists(u"BUTEURS"_s));

    // Before any match day is closed there is nothing to correct.
    TempSeason fresh = TempSeason::shipped();
    FakeServices freshServices;
    ScorerCorrectionsModel first(fresh.store(), freshServices);
    first.open();
    if (fresh.season().readStandingsDay() <= 1) {
        EXPECT_FALSE(first.controls()(ids::JOUR, 1).enabled);
        EXPECT_TRUE(first.controls()(ids::CHOIX).caption.startsWith(u"Aucune journée"_s));
    }
}

TEST_F(ScorerCorrectionsScreen, AWriteThatFailsIsToldAndTheFileStaysAsItWas) {
    const QByteArray before = layout::formatScorers({record(15, k, 1, fixture.homeClub, 0, 0)});
    season.write(u"BUTEURS"_s, before);
    open();
    click(ids::MATCH, k);
    click(ids::BUT, 1);
    click(ids::NOMJOUEUR, firstPlayer(fixture.homeClub));
    test::ScriptedFileSystem fs(test::ScriptedFileSystem::Mode::FailOnce, 1);
    season.store().setFileSystem(&fs);
    click(ids::GENRE, 3);
    season.store().setFileSystem(nullptr);
    EXPECT_EQ(season.bytes(u"BUTEURS"_s), before);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.contains(u"Aucun fichier n'a été modifié"_s))
        << services.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(c(ids::BUT, 1).caption, u"Dom. 1 : inconnu"_s);
}

TEST(ScorerCorrectionsEntry, TheConsoleEntryOpensTheScreenAndItGoesBack) {
    TempSeason season = TempSeason::shipped();
    FakeServices services;
    ConsoleModel console(season.store(), services);
    console.start();
    services.clear();
    console.click(u"Modif"_s, 0);
    console.click(u"ModifsButeurs"_s, 0);
    const std::optional<Navigation> nav = console.takeNavigation();
    ASSERT_TRUE(nav) << services.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(nav->target, u"MODIFBUTEURS"_s);

    ScorerCorrectionsModel screen(season.store(), services);
    screen.open();
    screen.click(u"MENU"_s, 0);
    const std::optional<Navigation> back = screen.takeNavigation();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->target, u"DEMARRE"_s);
    EXPECT_EQ(back->leave, Leave::Close);
}

// A whole evening and what follows it, through the screens' own models. Match day 1 of the shipped
// season, fixture 6: CHATEAUROUX (places 11, home) - TOULOUSE (12). h1, h2 are the first two players
// of CHATEAUROUX's squad, a1 the first of TOULOUSE's.
TEST(ScorerRankingByHand, TheRankingShowsExactlyTheGoalsThatStand) {
    TempSeason season = TempSeason::shipped();
    FakeServices services;
    auto console = std::make_unique<ConsoleModel>(season.store(), services);
    console->start();
    console->click(u"LANCEMENT"_s, 0);
    const ControlTable &t = console->controls();
    QVector<int> home, away;
    for (int s = 1; s <= 2 * kPlayersPerClub; ++s) {
        console->click(u"EQUIPE"_s, 11); // opens the entry to read the squads, cancelled below
        if (t(::golazium::ids::console::NOMJOUEUR, s).enabled)
            (s <= kPlayersPerClub ? home : away).append(s);
        console->click(u"annulbuteur"_s, 0);
        console->click(u"BUT"_s, 11);
    }
    ASSERT_GE(home.size(), 2);
    ASSERT_GE(away.size(), 1);
    const QString h1 = t(::golazium::ids::console::NOMJOUEUR, home[0]).caption,
                  h2 = t(::golazium::ids::console::NOMJOUEUR, home[1]).caption;
    const QString a1 = t(::golazium::ids::console::NOMJOUEUR, away[0]).caption;
    const auto scorer = [&](int place, int slot, int kind) {
        console->click(u"EQUIPE"_s, place);
        if (slot == 0) {
            console->click(u"annulbuteur"_s, 0);
            return;
        }
        console->click(u"NOMJOUEUR"_s, slot);
        console->click(u"Options"_s, kind);
    };
    scorer(11, home[0], 1);       // 1-0 h1, penalty
    scorer(11, 0, 0);             // 2-0 cancelled: not known
    scorer(12, away[0], 2);       // 2-1 a1, header
    scorer(11, home[1], 3);       // 3-1 h2
    console->click(u"BUT"_s, 11); // 2-1: h2's goal taken back, his record with it
    scorer(12, home[0], 2);       // 2-2 h1 heads into his own goal: for TOULOUSE
    services.answers = {Answer::Ok};
    console->click(u"QUIT"_s, 0);
    ASSERT_TRUE(console->programEnds()) << services.messageTexts().join(u'|').toStdString();
    console.reset();

    // Each screen from the console, back to it after: as the user goes.
    const auto fromConsole = [&](const QString &entry, const QString &target) {
        FakeServices s;
        ConsoleModel c(season.store(), s);
        c.start();
        c.click(u"Modif"_s, 0);
        c.click(entry, 0);
        const std::optional<Navigation> nav = c.takeNavigation();
        ASSERT_TRUE(nav) << s.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(nav->target, target);
    };
    // The correction of day 1: a home goal more (3-2, not known), an away goal less (3-1: the last
    // away record goes, h1's own goal).
    fromConsole(u"saisieserrones"_s, u"MODIFIER"_s);
    {
        FakeServices s;
        CorrectionsModel m(season.store(), s);
        m.open();
        m.click(u"jour"_s, 1);
        m.click(u"EQUIPE"_s, 11);
        m.click(u"BUT"_s, 12);
        s.answers = {Answer::Yes};
        m.click(u"RETOURMENU"_s, 0);
    }
    fromConsole(u"ModifsButeurs"_s, u"MODIFBUTEURS"_s);
    const Fixture f = season.season().readMatchDay(1, false).fixtures[5];
    ASSERT_EQ(f.homeGoals, 3);
    ASSERT_EQ(f.awayGoals, 1);

    // The scorer correction: home goal 2, cancelled that evening, is h2's, kind 4.
    {
        FakeServices s;
        ScorerCorrectionsModel m(season.store(), s);
        m.open();
        ASSERT_EQ(m.lastClosedDay(), 1);
        m.click(ids::MATCH.toString(), 6);
        m.click(ids::BUT.toString(), 2);
        m.click(ids::NOMJOUEUR.toString(), home[1]);
        m.click(ids::GENRE.toString(), 4);
        EXPECT_TRUE(s.messages.isEmpty()) << s.messageTexts().join(u'|').toStdString();
    }

    // By hand: CHATEAUROUX 3 = h1 (penalty), h2 (kind 4), one not known; TOULOUSE 1 = a1 (header).
    // h1, h2 and a1 have one goal each: rank 1 for all three; h2 and a1 (no penalty) before h1,
    // h2 and a1 by name. No own goal stands.
    FakeServices s;
    ScorerRankingModel ranking(season.store(), s);
    ranking.open();
    const scorers::Ranking &r = ranking.ranking();
    QStringList noPenalty = {h2, a1};
    const QCollator byName;
    std::sort(noPenalty.begin(), noPenalty.end(),
              [&byName](const QString &a, const QString &b) { return byName.compare(a, b) < 0; });
    const QStringList order = noPenalty + QStringList{h1};
    ASSERT_EQ(r.scorers.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const scorers::ScorerLine &l = r.scorers[i];
        EXPECT_EQ(l.player, order[i]);
        EXPECT_EQ(l.rank, 1);
        EXPECT_EQ(l.goals, 1);
        EXPECT_EQ(l.days, QVector<int>{1});
        EXPECT_EQ(l.club, l.player == a1 ? u"TOULOUSE"_s : u"CHATEAUROUX"_s);
        EXPECT_EQ(l.penalties, l.player == h1 ? 1 : 0);
        EXPECT_EQ(l.headers, l.player == a1 ? 1 : 0);
        EXPECT_EQ(l.others, l.player == h2 ? 1 : 0);
    }
    EXPECT_TRUE(r.ownGoals.isEmpty());
    for (const scorers::ClubTotals &c : r.clubs) {
        if (c.club == u"CHATEAUROUX"_s) {
            EXPECT_EQ(c.goals, 3);
            EXPECT_EQ(c.unknown, 1);
            EXPECT_EQ(c.byKind[1], 1);
            EXPECT_EQ(c.byKind[4], 1);
        } else if (c.club == u"TOULOUSE"_s) {
            EXPECT_EQ(c.goals, 1);
            EXPECT_EQ(c.byKind[2], 1);
        }
    }
}

} // namespace
} // namespace golazium
