// The scorer entry after a goal: the squads read from the club files, the scorer and own goals,
// the goal kinds, the ways out, and what a return asked meanwhile does to the next goal-kind click.
#include "console/consoleids.h"
#include "console/consolelayout.h"
#include "console/consolemodel.h"
#include "shell/contrast.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Match day 1 of the shipped season: fixture 6 is CHATEAUROUX (club 5) - TOULOUSE (club 18),
// fixture 8 AUXERRE (club 1) - STRASBOURG (club 17).
constexpr int kChateaurouxPlace = 11;
constexpr int kToulousePlace = 12;
const QString kUnfinished = u"La saisie du buteur n'est pas terminée."_s;
const QString kNotice = u"Travaux en cours : Ce module serra disponible dans une prochaine version."_s;

class ConsoleScorer : public ::testing::Test {
protected:
    ConsoleScorer() : season(TempSeason::shipped()), console(season.store(), services) {}

    void SetUp() override {
        console.start();
        console.click(id::LANCEMENT.toString(), 0);
        // Drops what the start and the launch recorded, so that the tests count their own sounds
        // and messages.
        services.clear();
    }
    Control &c(ControlId name, int index = 0) { return console.controls()(name, index); }
    bool isOpen() { return console.parts().scorer.isOpen(); }
    // Leaves the scorer entry open for the test. A failed ASSERT returns from this helper and not
    // from the test calling it.
    void goal(int place) {
        console.click(id::EQUIPE.toString(), place);
        ASSERT_TRUE(isOpen());
    }
    // Line n (from 1) of a file as it lies in the data directory, read past the store.
    QString line(const QString &file, int n) {
        // value() gives an empty string for a line past the end, where indexing would be out of
        // bounds. The files are read as Latin-1 with CRLF line ends.
        return QString::fromLatin1(season.bytes(file)).split(u"\r\n"_s).value(n - 1);
    }
    QString player(int club, int s) { return line(u"JOUEURS"_s, (club - 1) * kPlayersPerClub + s); }
    QVector<int> enabledOptions() {
        QVector<int> on;
        for (int i = 1; i <= 10; ++i)
            if (c(id::Options, i).enabled)
                on.append(i);
        return on;
    }
    QVector<int> checkedOptions() {
        QVector<int> on;
        for (int i = 1; i <= 10; ++i)
            if (c(id::Options, i).checked)
                on.append(i);
        return on;
    }
    // The two squads share the same rows, so slot 33 gives (33 - 1) % 30 = 2 and has the top of
    // slot 3.
    static int slotTop(int slot) { return kScorerSquadTop + (slot - 1) % kPlayersPerClub * kScorerSlotH; }
    // The five controls of the entry are hidden, and the table and GOLAZIUM, hidden while it was
    // open, are back.
    void expectClosed() {
        EXPECT_FALSE(isOpen());
        for (const ControlId n :
             {id::ListeDesJoueurs, id::Framebuteur, id::messagebuteur, id::annulbuteur, id::annulbuteur2})
            EXPECT_FALSE(c(n).visible) << n.toString().toStdString();
        EXPECT_TRUE(c(id::TableauClassement).visible);
        EXPECT_TRUE(c(id::GOLAZIUM).visible);
    }

    // Order matters: the console is built from the season's store and the services, so it comes
    // last and is destroyed first.
    TempSeason season;
    FakeServices services;
    ConsoleModel console;
};

const QVector<int> kAllKinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The kinds left enabled when the scorer belongs to the squad that did not get the goal. The rest
// are disabled.
const QVector<int> kOwnGoalKinds = {2, 9, 10};

TEST_F(ConsoleScorer, TheSquadsAndCoachesComeFromTheClubFiles) {
    struct Match {
        int place; // the club that scores
        int homeClub, awayClub;
    };
    // Club 18's players are lines 511 to 540, club 1's lines 1 to 30.
    for (const Match &m : {Match{kChateaurouxPlace, 5, 18}, Match{16, 1, 17}}) {
        SCOPED_TRACE(m.place);
        // Place 16 is an away club, yet club 1 is still expected in slots 1 to 30: the squads
        // stand by home and away, not by who scored.
        goal(m.place);
        EXPECT_TRUE(c(id::ListeDesJoueurs).visible);
        EXPECT_TRUE(c(id::messagebuteur).visible);
        EXPECT_TRUE(c(id::annulbuteur).visible);
        EXPECT_FALSE(c(id::annulbuteur2).visible);
        EXPECT_FALSE(c(id::Framebuteur).visible);
        EXPECT_FALSE(c(id::TableauClassement).visible);
        EXPECT_FALSE(c(id::GOLAZIUM).visible);
        EXPECT_FALSE(c(id::csc1).visible);
        EXPECT_FALSE(c(id::csc2).visible);
        // No kind can be picked before a scorer is chosen.
        EXPECT_TRUE(enabledOptions().isEmpty());
        EXPECT_TRUE(checkedOptions().isEmpty());
        EXPECT_EQ(c(id::Message).caption, QString());

        int questionMarks = 0;
        for (int side = 1; side <= 2; ++side) {
            const int club = side == 1 ? m.homeClub : m.awayClub;
            for (int s = 1; s <= kPlayersPerClub; ++s) {
                // Slots 1 to 30 are the home squad, 31 to 60 the away squad: away player 3 is slot
                // 30 + 3 = 33.
                const int slot = (side - 1) * kPlayersPerClub + s;
                const QString name = player(club, s);
                ASSERT_FALSE(name.isEmpty());
                EXPECT_EQ(c(id::NOMJOUEUR, slot).caption, name) << slot;
                EXPECT_EQ(c(id::joueurnum, slot).caption, QString::number(s)) << slot;
                EXPECT_EQ(c(id::NOMJOUEUR, slot).enabled, name != u"?"_s) << slot;
                EXPECT_EQ(c(id::joueurnum, slot).enabled, name != u"?"_s) << slot;
                questionMarks += name == u"?"_s;
            }
            EXPECT_EQ(c(id::NOMENTRAINEUR, side).caption, line(u"ENTRAINE"_s, club));
        }
        // Makes sure the disabled case was met at least once; otherwise the enabled checks above
        // would prove less than they seem.
        EXPECT_GT(questionMarks, 0) << "the shipped squads have empty slots";
        console.click(id::annulbuteur.toString(), 0);
    }
}

TEST_F(ConsoleScorer, APlayerOfTheOtherSquadMakesAnOwnGoal) {
    struct Case {
        int place;                     // the club that scores
        int slot;                      // the scorer chosen
        std::optional<ControlId> mark; // the own-goal mark shown, or none
    };
    // An own goal is a scorer from the squad that did not get the goal. The mark goes by the
    // player's squad: csc2 for slots 31 to 60, csc1 for 1 to 30.
    const Case cases[] = {
        {kChateaurouxPlace, 33, id::csc2}, // home goal, away player
        {kToulousePlace, 3, id::csc1},     // away goal, home player
        {kChateaurouxPlace, 3, std::nullopt},
        {kToulousePlace, 33, std::nullopt},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "place " << k.place << " slot " << k.slot);
        goal(k.place);
        console.click(id::NOMJOUEUR.toString(), k.slot);
        EXPECT_TRUE(isOpen());
        EXPECT_TRUE(c(id::Framebuteur).visible);
        EXPECT_FALSE(c(id::messagebuteur).visible);
        EXPECT_EQ(c(id::NOMJOUEUR, k.slot).back, OptRgb(colour::Teal));
        EXPECT_EQ(c(id::joueurnum, k.slot).back, OptRgb(colour::Teal));
        EXPECT_TRUE(c(id::annulbuteur2).visible);
        // The second cancel button follows the chosen row, so slots 3 and 33 give it the same y.
        EXPECT_EQ(c(id::annulbuteur2).y, slotTop(k.slot) - 210);
        // The goal kinds carry the scoring side's colour, under text that reads on it (4.5:1).
        const OptRgb side = c(k.place % 2 ? id::equipe1 : id::equipe2).back;
        // The side's colour comes from the parity of the place: odd places are home clubs and take
        // equipe1, even ones equipe2.
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(c(id::Options, i).back, side) << i;
            ASSERT_TRUE(c(id::Options, i).fore.has_value()) << i;
            EXPECT_GE(contrast::ratio(*c(id::Options, i).fore, *side), contrast::kSmallText) << i;
        }
        // An empty k.mark equals neither id, so both marks must then be hidden.
        for (const ControlId mark : {id::csc1, id::csc2})
            EXPECT_EQ(c(mark).visible, k.mark == mark);
        if (k.mark) {
            EXPECT_EQ(c(*k.mark).y, slotTop(k.slot));
        }
        EXPECT_EQ(enabledOptions(), k.mark ? kOwnGoalKinds : kAllKinds);
        // A kind an own goal cannot have is not taken.
        if (k.mark) {
            // Kind 1 is not among 2, 9 and 10, so the click must neither tick it nor end the
            // entry.
            console.click(id::Options.toString(), 1);
            EXPECT_TRUE(isOpen());
            EXPECT_TRUE(checkedOptions().isEmpty());
        }
        console.click(id::annulbuteur2.toString(), 0);
        expectClosed();
        EXPECT_EQ(c(id::NOMJOUEUR, k.slot).back, OptRgb(colour::Salmon));
        EXPECT_EQ(c(id::joueurnum, k.slot).back, OptRgb(colour::Green));
    }
}

// A change within the squad keeps the ticked kind; a change that crosses to the other squad, in
// either direction, clears it, because the allowed kinds change with it.
TEST_F(ConsoleScorer, ChangingTheScorerToTheOtherSquadClearsTheKindsAndRestrictsThem) {
    goal(kChateaurouxPlace);
    console.click(id::NOMJOUEUR.toString(), 2);
    // The pointer on a club makes the help line refuse, so that a kind is ticked without ending the entry.
    console.hover(id::EQUIPE.toString(), 1);
    ASSERT_EQ(c(id::Message).caption, kUnfinished);
    console.click(id::Options.toString(), 1);
    ASSERT_TRUE(isOpen());
    ASSERT_EQ(checkedOptions(), QVector<int>{1});

    console.click(id::joueurnum.toString(), 4); // same squad: the kind stays
    EXPECT_EQ(checkedOptions(), QVector<int>{1});
    EXPECT_EQ(c(id::NOMJOUEUR, 2).back, OptRgb(colour::Salmon));
    EXPECT_EQ(c(id::NOMJOUEUR, 4).back, OptRgb(colour::Teal));
    EXPECT_EQ(enabledOptions(), kAllKinds);

    console.click(id::NOMJOUEUR.toString(), 33); // the away squad for a home goal
    EXPECT_TRUE(checkedOptions().isEmpty());
    EXPECT_EQ(enabledOptions(), kOwnGoalKinds);
    EXPECT_TRUE(c(id::csc2).visible);
    EXPECT_FALSE(c(id::messagebuteur).visible);
    EXPECT_EQ(c(id::NOMJOUEUR, 4).back, OptRgb(colour::Salmon));

    // The refusal from the hover still holds, so kind 9, allowed for an own goal, is ticked and
    // the entry stays open.
    console.click(id::Options.toString(), 9);
    ASSERT_EQ(checkedOptions(), QVector<int>{9});
    console.click(id::NOMJOUEUR.toString(), 5); // and back home: no own goal any more
    EXPECT_TRUE(checkedOptions().isEmpty());
    EXPECT_EQ(enabledOptions(), kAllKinds);
    EXPECT_FALSE(c(id::csc2).visible);
}

TEST_F(ConsoleScorer, AnEmptySlotCannotBeChosen) {
    int empty = 0;
    // Takes the first "?" of TOULOUSE's squad and shifts it by 30 to its away slot; 0 means none
    // was found.
    for (int s = 1; s <= kPlayersPerClub && !empty; ++s)
        if (player(18, s) == u"?"_s)
            empty = kPlayersPerClub + s;
    ASSERT_GT(empty, 0);
    goal(kChateaurouxPlace);
    for (const QString &name : {u"NOMJOUEUR"_s, u"joueurnum"_s}) {
        console.click(name, empty);
        EXPECT_FALSE(c(id::Framebuteur).visible);
        EXPECT_TRUE(c(id::messagebuteur).visible);
        EXPECT_EQ(c(id::NOMJOUEUR, empty).back, OptRgb(colour::Salmon));
        EXPECT_EQ(console.context().state.previousSlot, 0);
    }
    console.click(id::annulbuteur.toString(), 0);

    // A club whose 30 slots all hold "?" has nobody to choose.
    QStringList players = QString::fromLatin1(season.bytes(u"JOUEURS"_s)).split(u"\r\n"_s);
    for (int n = 511; n <= 540; ++n)
        players[n - 1] = u"?"_s;
    // The console is already running: the change shows because the squad file is read again when
    // the entry opens.
    season.write(u"JOUEURS"_s, players.join(u"\r\n"_s).toLatin1());
    goal(kChateaurouxPlace);
    for (int slot = 31; slot <= 60; ++slot) {
        EXPECT_FALSE(c(id::NOMJOUEUR, slot).enabled) << slot;
        EXPECT_FALSE(c(id::joueurnum, slot).enabled) << slot;
    }
    EXPECT_TRUE(c(id::NOMJOUEUR, 1).enabled);
}

TEST_F(ConsoleScorer, AGoalKindEndsTheEntryAndOnlyItsScorerIsStored) {
    goal(kToulousePlace);
    // Taken after the goal, so that the comparison covers just the choice of scorer and kind, not
    // the goal itself.
    const QByteArray day = season.bytes(u"JOUR1"_s), table = season.bytes(u"CLASSE"_s);
    QStringList files = season.files();
    files.append(u"BUTEURS"_s); // the scorer's record (scorers_file_test.cpp)
    files.sort();
    // Slot 40 is away player 10 and the goal is an away one: no own goal, so kind 6 is allowed and
    // ends the entry at the first click.
    console.click(id::NOMJOUEUR.toString(), 40);
    console.click(id::Options.toString(), 6);
    expectClosed();
    EXPECT_EQ(c(id::NOMJOUEUR, 40).back, OptRgb(colour::Salmon));
    EXPECT_EQ(console.context().state.previousSlot, 0);
    EXPECT_EQ(season.bytes(u"JOUR1"_s), day);
    EXPECT_EQ(season.bytes(u"CLASSE"_s), table);
    EXPECT_EQ(season.files(), files);
    EXPECT_TRUE(services.messages.isEmpty());

    // The next goal opens a fresh entry.
    goal(kToulousePlace);
    EXPECT_FALSE(c(id::Framebuteur).visible);
    EXPECT_TRUE(checkedOptions().isEmpty());
    EXPECT_EQ(c(id::BUT, kToulousePlace).caption, u"2"_s);
}

TEST_F(ConsoleScorer, CancelLeavesTheGoalAndTheTableAsTheGoalMadeThem) {
    // Three controls that cancel. Each turn adds one goal that stays, which is why the count is 3
    // after the loop.
    for (const QString &cancel : {u"annulbuteur"_s, u"annulbuteur2"_s, u"messagebuteur"_s}) {
        SCOPED_TRACE(cancel.toStdString());
        goal(kChateaurouxPlace);
        const QString goals = c(id::BUT, kChateaurouxPlace).caption;
        const QByteArray day = season.bytes(u"JOUR1"_s), table = season.bytes(u"CLASSE"_s);
        const QString leader = c(id::CLUBS, 1).caption;
        if (cancel == u"annulbuteur2"_s)
            console.click(id::NOMJOUEUR.toString(), 7); // the second button comes with a chosen name
        // Leaves one sound to compare: the click of the cancel itself, not those of the goal or
        // the name.
        services.clear();
        console.click(cancel, 0);
        expectClosed();
        EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
        EXPECT_EQ(c(id::NOMJOUEUR, 7).back, OptRgb(colour::Salmon));
        EXPECT_EQ(c(id::BUT, kChateaurouxPlace).caption, goals);
        EXPECT_EQ(c(id::CLUBS, 1).caption, leader);
        EXPECT_EQ(season.bytes(u"JOUR1"_s), day);
        EXPECT_EQ(season.bytes(u"CLASSE"_s), table);
    }
    EXPECT_EQ(c(id::BUT, kChateaurouxPlace).caption, u"3"_s);
    // A click on the goal count takes a goal off; the scorer entry must not open for it.
    console.click(id::BUT.toString(), kChateaurouxPlace);
    EXPECT_FALSE(isOpen()) << "taking a goal back asks for no scorer";
}

TEST_F(ConsoleScorer, AClubMissingFromTheClubListShowsAnEmptySquadThatCanBeCancelled) {
    QStringList clubs = QString::fromLatin1(season.bytes(u"EQUIPES"_s)).split(u"\r\n"_s);
    clubs[4] = u"LORIENT"_s; // CHATEAUROUX is no longer in the list
    season.write(u"EQUIPES"_s, clubs.join(u"\r\n"_s).toLatin1());

    goal(kChateaurouxPlace);
    EXPECT_EQ(c(id::Message).caption, u"Effectif inconnu : CHATEAUROUX"_s);
    // Slot 1 carries the notice in place of a name. It is disabled like the others, so the click
    // further down chooses nobody.
    EXPECT_EQ(c(id::NOMJOUEUR, 1).caption, u"Effectif inconnu"_s);
    for (int slot = 1; slot <= 30; ++slot) {
        EXPECT_FALSE(c(id::NOMJOUEUR, slot).enabled) << slot;
        EXPECT_FALSE(c(id::joueurnum, slot).enabled) << slot;
        if (slot > 1) {
            EXPECT_EQ(c(id::NOMJOUEUR, slot).caption, QString()) << slot;
        }
    }
    EXPECT_EQ(c(id::NOMENTRAINEUR, 1).caption, QString());
    EXPECT_EQ(c(id::NOMJOUEUR, 31).caption, u"PIERRE-YVES QUEROUQUIN"_s) << "the other squad as usual";
    EXPECT_EQ(c(id::NOMENTRAINEUR, 2).caption, line(u"ENTRAINE"_s, 18));
    EXPECT_TRUE(services.messages.isEmpty());
    console.click(id::NOMJOUEUR.toString(), 1);
    EXPECT_FALSE(c(id::Framebuteur).visible);
    console.click(id::annulbuteur.toString(), 0);
    expectClosed();

    clubs[17] = u"NIORT"_s; // TOULOUSE neither
    season.write(u"EQUIPES"_s, clubs.join(u"\r\n"_s).toLatin1());
    goal(kToulousePlace);
    EXPECT_EQ(c(id::Message).caption, u"Effectifs inconnus : CHATEAUROUX, TOULOUSE"_s);
    for (int slot = 1; slot <= 60; ++slot)
        EXPECT_FALSE(c(id::NOMJOUEUR, slot).enabled) << slot;
    console.click(id::messagebuteur.toString(), 0);
    expectClosed();
}

// A control clicked while the entry is open leaves a request behind. The next kind click spends it
// by clearing the kinds and keeps the entry open; the one after ends the entry. Asked before the
// goal, the request has no such effect, and one click is enough.
TEST_F(ConsoleScorer, AReturnAskedWhileOpenMakesTheNextKindClickOnlyClear) {
    struct Case {
        QString control;
        bool whileOpen; // asked while the entry is open, or before the goal
    };
    const Case cases[] = {
        {u"RETOURMENU"_s, true},
        {u"IMP"_s, true},
        {u"MINIMISER"_s, true},
        {u"Calendrier"_s, true},
        {u"Tableau"_s, true},
        {u"SCORES"_s, true},
        {u"CONSULTERCLASSEMENTS"_s, true},
        {u"INFOSCLUBS"_s, true},
        {u"SaisieDesJoueurs"_s, true},
        {u"IMP"_s, false},
        {u"MINIMISER"_s, false},
    };
    // Gives 1, 3, 5 up to 17, then (17 + 2) % 18 = 1 again: home places throughout, so slot 2 is a
    // player of the scoring club and no own goal.
    int place = -1;
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.control.toStdString() << (k.whileOpen ? " while open" : " before"));
        place = (place + 2) % 18; // a home club, never the same one nine times
        if (!k.whileOpen)
            console.click(k.control, 0);
        goal(place);
        console.click(id::NOMJOUEUR.toString(), 2);
        if (k.whileOpen)
            console.click(k.control, 0);
        ASSERT_TRUE(isOpen());
        if (k.control == u"RETOURMENU"_s) {
            EXPECT_TRUE(c(id::TableauScores).visible) << "the return itself is refused";
        }
        console.click(id::Options.toString(), 3);
        if (k.whileOpen) {
            EXPECT_TRUE(isOpen());
            EXPECT_TRUE(checkedOptions().isEmpty());
            EXPECT_EQ(enabledOptions(), kAllKinds);
            console.click(id::Options.toString(), 3); // the request is spent
        }
        expectClosed();
        // The console's own screen stays in front for the next case.
        console.window().minimiseRequested = false;
    }
}

TEST_F(ConsoleScorer, ACoachAnswersTheNoticeAndClearsTheChosenKind) {
    goal(kChateaurouxPlace);
    // No scorer is chosen yet: the coach click shows the notice and must not count as a choice of
    // scorer.
    console.click(id::NOMENTRAINEUR.toString(), 1);
    ASSERT_EQ(services.messageTexts(), QStringList{kNotice});
    EXPECT_EQ(services.messages[0].title, QString(40, u' ') + u"GOLAZIUM 98"_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Information);
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(c(id::Framebuteur).visible);

    for (const QString &coach : {u"NOMENTRAINEUR"_s, u"ENTRAINEUR"_s}) {
        SCOPED_TRACE(coach.toStdString());
        console.click(id::NOMJOUEUR.toString(), 2);
        // As in the test on changing the scorer, the hover makes the help line refuse, so the kind
        // stays ticked for the coach to clear.
        console.hover(id::EQUIPE.toString(), 1);
        console.click(id::Options.toString(), 4);
        ASSERT_EQ(checkedOptions(), QVector<int>{4});
        services.clear();
        console.click(coach, 2);
        EXPECT_EQ(services.messageTexts(), QStringList{kNotice});
        EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
        EXPECT_TRUE(checkedOptions().isEmpty());
        EXPECT_TRUE(isOpen());
        EXPECT_TRUE(c(id::Framebuteur).visible);
    }
}

TEST_F(ConsoleScorer, ADamagedSquadFileIsToldOnceARun) {
    // Removed after the start, so the loss first shows when a goal opens the entry.
    ASSERT_TRUE(QFile::remove(season.filePath(u"JOUEURS"_s)));
    goal(kChateaurouxPlace);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].icon, Icon::Exclamation);
    EXPECT_TRUE(services.messages[0].text.contains(u"JOUEURS"_s));
    for (int slot = 1; slot <= 60; ++slot)
        EXPECT_FALSE(c(id::NOMJOUEUR, slot).enabled) << slot;
    // The coaches come from ENTRAINE, so they are shown even without the squads.
    EXPECT_EQ(c(id::NOMENTRAINEUR, 2).caption, line(u"ENTRAINE"_s, 18));
    console.click(id::annulbuteur.toString(), 0);

    services.clear();
    // Another fixture needs the same absent file; the entry opens, but the message is not repeated
    // in this run.
    goal(1);
    EXPECT_TRUE(services.messages.isEmpty());
}

} // namespace
} // namespace golazium
