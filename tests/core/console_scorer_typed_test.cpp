// A squad with "?" slots: the scorer's name typed under his club takes the first "?" slot of that
// club in JOUEURS and is chosen as a click on the slot would choose him, own goal included.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "store/scorerfile.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Match day 1 of the shipped season: fixture 6 is CHATEAUROUX (club 5, place 11) - TOULOUSE
// (club 18, place 12).
constexpr int kHomePlace = 11, kAwayPlace = 12;
constexpr int kHomeClub = 5, kAwayClub = 18;

class ConsoleTypedScorer : public ::testing::Test {
protected:
    ConsoleTypedScorer() : season(TempSeason::shipped()), console(season.store(), services) {}

    void SetUp() override {
        // CHATEAUROUX: DUPONT in slot 1, slot 2 and on empty; TOULOUSE: a full squad.
        QStringList lines = QString::fromLatin1(season.bytes(u"JOUEURS"_s)).split(u"\r\n"_s);
        for (int s = 1; s <= kPlayersPerClub; ++s) {
            lines[line(kHomeClub, s) - 1] = s == 1 ? u"DUPONT"_s : u"?"_s;
            lines[line(kAwayClub, s) - 1] = u"TOULOUSAIN "_s + QChar(u'A' + s - 1);
        }
        season.write(u"JOUEURS"_s, lines.join(u"\r\n"_s).toLatin1());
        console.start();
        console.click(id::LANCEMENT.toString(), 0);
        services.clear();
    }
    static int line(int club, int s) { return (club - 1) * kPlayersPerClub + s; }
    Control &c(ControlId name, int index = 0) { return console.controls()(name, index); }
    QString player(int club, int s) {
        return QString::fromLatin1(season.bytes(u"JOUEURS"_s)).split(u"\r\n"_s).value(line(club, s) - 1);
    }
    void type(int side, const QString &text) { console.edit(id::NomSaisi.toString(), side, text); }
    QVector<int> enabledOptions() {
        QVector<int> on;
        for (int i = 1; i <= 10; ++i)
            if (c(id::Options, i).enabled)
                on.append(i);
        return on;
    }
    QVector<ScorerRecord> records() { return readScorers(season.store()).records; }

    TempSeason season;
    FakeServices services;
    ConsoleModel console;
};

TEST_F(ConsoleTypedScorer, TheEntryShowsOnlyBesideASquadWithRoom) {
    console.click(id::EQUIPE.toString(), kHomePlace);
    EXPECT_TRUE(c(id::SaisieButeur).visible);
    EXPECT_TRUE(c(id::NomSaisi, 1).visible);
    EXPECT_EQ(c(id::ClubSaisie, 1).caption, u"CHATEAUROUX"_s);
    EXPECT_FALSE(c(id::NomSaisi, 2).visible) << "a full squad has no slot to take a name";
    EXPECT_FALSE(c(id::ClubSaisie, 2).visible);

    // Chosen by a click, the scorer hides the entry with the instruction; it is gone once closed.
    console.click(id::NOMJOUEUR.toString(), 1);
    EXPECT_FALSE(c(id::SaisieButeur).visible);
    console.click(id::Options.toString(), 1);
    EXPECT_FALSE(c(id::SaisieButeur).visible);

    // Both squads full: no entry at all.
    QStringList lines = QString::fromLatin1(season.bytes(u"JOUEURS"_s)).split(u"\r\n"_s);
    for (int s = 1; s <= kPlayersPerClub; ++s)
        lines[line(kHomeClub, s) - 1] = u"CASTELROUSSIN "_s + QChar(u'A' + s - 1);
    season.write(u"JOUEURS"_s, lines.join(u"\r\n"_s).toLatin1());
    console.click(id::EQUIPE.toString(), kHomePlace);
    EXPECT_FALSE(c(id::SaisieButeur).visible);
}

TEST_F(ConsoleTypedScorer, ATypedNameFillsTheFirstEmptySlotAndIsTheScorer) {
    struct Case {
        int place;    // the club that scores
        bool ownGoal; // typed under the other side's squad
        int csc;      // the own-goal mark shown: 1, 2 or none (0)
        QVector<int> kinds;
    };
    const Case cases[] = {
        {kHomePlace, false, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {kAwayPlace, true, 1, {2, 9, 10}}, // TOULOUSE's goal, a CHATEAUROUX player
    };
    const QString names[] = {u"martin"_s, u"D'ALMEIDA-SOW"_s};
    const QString stored[] = {u"MARTIN"_s, u"D'ALMEIDA-SOW"_s};
    for (int i = 0; i < 2; ++i) {
        const Case &k = cases[i];
        SCOPED_TRACE(i);
        const int slot = 2 + i; // slot 1 holds DUPONT; each name takes the next "?"
        console.click(id::EQUIPE.toString(), k.place);
        type(1, names[i]);
        EXPECT_EQ(player(kHomeClub, slot), stored[i]);
        EXPECT_EQ(player(kHomeClub, slot + 1), u"?"_s);
        EXPECT_EQ(c(id::NOMJOUEUR, slot).caption, stored[i]);
        EXPECT_TRUE(c(id::NOMJOUEUR, slot).enabled);
        EXPECT_EQ(console.context().state.chosenSlot, slot);
        EXPECT_TRUE(c(id::Framebuteur).visible);
        EXPECT_EQ(c(id::csc1).visible, k.csc == 1);
        EXPECT_FALSE(c(id::csc2).visible);
        EXPECT_EQ(enabledOptions(), k.kinds);
        EXPECT_TRUE(c(id::NomSaisi, 1).caption.isEmpty());
        console.click(id::Options.toString(), 2);
        EXPECT_FALSE(console.parts().scorer.isOpen());
        ASSERT_EQ(records().size(), i + 1);
        const ScorerRecord r = records().last();
        EXPECT_EQ(r.club, u"CHATEAUROUX"_s);
        EXPECT_EQ(r.slot, slot);
        EXPECT_EQ(r.ownGoal, k.ownGoal);
        EXPECT_EQ(r.side, k.place == kHomePlace ? 1 : 2);
        EXPECT_EQ(r.name, stored[i]);
        EXPECT_TRUE(services.messages.isEmpty());
    }
    // The other clubs' lines are as they were.
    EXPECT_EQ(player(kHomeClub, 1), u"DUPONT"_s);
    EXPECT_EQ(player(kAwayClub, 1), u"TOULOUSAIN A"_s);
}

TEST_F(ConsoleTypedScorer, ARefusedOrKnownNameWritesNothing) {
    const QByteArray squads = season.bytes(u"JOUEURS"_s);
    console.click(id::EQUIPE.toString(), kHomePlace);

    struct Case {
        QString text;
        QString told; // the box, or none
    };
    const Case refused[] = {
        {u"DUPONT 2"_s,
         u"Le nom du joueur ne peut contenir que les lettres A à Z, des blancs, des apostrophes et "
         u"un seul trait d'union."_s},
        {u"JEAN-PAUL-MARIE"_s, u"Le nom du joueur ne peut contenir qu'un seul trait d'union."_s},
        {u"?"_s, {}},
        {u""_s, {}},
    };
    for (const Case &k : refused) {
        SCOPED_TRACE(k.text.toStdString());
        services.clear();
        type(1, k.text);
        EXPECT_EQ(season.bytes(u"JOUEURS"_s), squads);
        EXPECT_TRUE(console.parts().scorer.isOpen());
        EXPECT_FALSE(c(id::Framebuteur).visible);
        EXPECT_EQ(services.messageTexts(), k.told.isEmpty() ? QStringList() : QStringList{k.told});
    }

    // A name the squad holds already is that player.
    type(1, u"dupont"_s);
    EXPECT_EQ(season.bytes(u"JOUEURS"_s), squads);
    EXPECT_EQ(console.context().state.chosenSlot, 1);
    EXPECT_TRUE(c(id::Framebuteur).visible);
}

} // namespace
} // namespace golazium
