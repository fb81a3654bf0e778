// The club directory screens INFOS and JOUEURS: the input boxes, every edit written to its whole
// file with the other lines byte for byte, refusals, damaged files, and the road of a player set
// to "?" into the console's scorer entry.
#include "clubs/clubscreenids.h"
#include "clubs/infosids.h"
#include "clubs/infosmodel.h"
#include "clubs/playersids.h"
#include "clubs/playersmodel.h"
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "screens/registry.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// The input box test puts these 220 spaces in front of the prompt it expects, so its table lists
// just the readable part.
const QString kPrompt(220, u' ');

// The bytes with line n (from 1) replaced; every other byte stays.
QByteArray withLine(const QByteArray &bytes, int n, const QByteArray &line) {
    // Splitting on '\n' leaves the '\r' on each piece and an empty last piece after a final
    // "\r\n", so the join gives back the same bytes. Only the replaced line needs its '\r' put on
    // again. n must name a line that exists, since lines[n - 1] is not a checked access.
    QList<QByteArray> lines = bytes.split('\n');
    lines[n - 1] = line + '\r';
    return lines.join('\n');
}

// Returns line n, counted from 1, without its '\r'. The line must exist: value() gives an empty
// array past the end, and chopped(1) needs at least one byte to take off.
QByteArray lineOf(const QByteArray &bytes, int n) {
    return bytes.split('\n').value(n - 1).chopped(1);
}

// One fixture serves both screens because they share the ids of ids::clubscreen and the same calls
// on the model. GoogleTest builds a new fixture for each test, so a test starts from its own
// season and not from the edits of the one before.
template <class Model> class ClubScreenTest : public ::testing::Test {
protected:
    ClubScreenTest() : season(TempSeason::shipped()) {}

    // The screen opened afresh, as the navigator opens it; the files as they are now.
    Model &open() {
        // Clearing first means that messages and sounds found after open() come from this opening
        // or later. The previous model is destroyed by the assignment below, so a reference
        // returned by an earlier open() must not be used again.
        services.clear();
        model = std::make_unique<Model>(season.store(), services);
        model->open();
        return *model;
    }
    // The model is null until open() has run, so a test opens the screen before it uses c() or
    // click().
    Control &c(ControlId name, int index = 0) { return model->controls()(name, index); }
    void click(ControlId name, int index = 0) { model->click(name.toString(), index); }
    // Answers the next input box with the text.
    void answer(const QString &text) { services.inputAnswers = {text}; }
    void expectNamesOfTheEditedLabels();
    // Takes the nine files as hex, one entry a file, so that two snapshots compare byte for byte
    // and a failure prints readable text whatever the bytes are. EQUIPES is included although no
    // edit in these tests targets it: a stray write there would show.
    QStringList allFiles() {
        QStringList all;
        for (const QString &f : {u"EQUIPES"_s, u"JOUEURS"_s, u"ENTRAINE"_s, u"SYMBOLES"_s, u"STADES"_s,
                                 u"SIEGES"_s, u"TELEPHON"_s, u"FAXS"_s, u"DATES"_s})
            all.append(QString::fromLatin1(season.bytes(f).toHex()));
        return all;
    }

    // The model is built from the store and the services, so it is declared last and thus
    // destroyed before them.
    TempSeason season;
    FakeServices services;
    std::unique_ptr<Model> model;
};

using Infos = ClubScreenTest<InfosModel>;
using Players = ClubScreenTest<PlayersModel>;

// One click on a label, the answer given to its box, and the place where the answer must land.
// club and line count from 1, and index is the player's number or 0 for a label that stands alone.
struct Edit {
    ControlId control;
    int index;
    int club;
    QString file;
    int line;
    QString answer;
    QByteArray stored; // the line as the file holds it afterwards
};

TEST_F(Infos, EveryEditWritesItsLineAndLeavesTheOthersByteForByte) {
    // The line is the club's number except in JOUEURS, which has 30 lines a club: (club - 1) * 30
    // + index, so player 30 of club 18 is 17 * 30 + 30 = 540 and player 1 is 511. The rows also
    // fix how answers are stored: an address with a comma goes in quotes, a lone "," becomes "?",
    // names turn to capitals, while the stadium keeps its case, loses its trailing spaces and has
    // its é as the single byte E9.
    const Edit edits[] = {
        {ids::infos::INFOSIEGE, 0, 14, u"SIEGES"_s, 14, u"1 quai malakoff, nantes"_s,
         "\"1 QUAI MALAKOFF, NANTES\""},
        {ids::infos::DATEFONDATION, 0, 3, u"DATES"_s, 3, u"1882"_s, "1882"},
        {ids::infos::Stade, 0, 1, u"STADES"_s, 1, u"Stade Abbé-Deschamps  "_s, "Stade Abb\xe9-Deschamps"},
        {ids::infos::Telephone, 0, 18, u"TELEPHON"_s, 18, u"05 61 00 00 00"_s, "05 61 00 00 00"},
        {ids::infos::FAXEQUIPE, 0, 2, u"FAXS"_s, 2, u","_s, "?"},
        {ids::clubscreen::equipe, 0, 9, u"SYMBOLES"_s, 9, u"les gones"_s, "LES GONES"},
        {ids::infos::ENTRAINEUREQUIPE, 0, 5, u"ENTRAINE"_s, 5, u"guy roux"_s, "GUY ROUX"},
        {ids::clubscreen::NomEntraineur, 0, 12, u"ENTRAINE"_s, 12, u"Jean Tigana"_s, "JEAN TIGANA"},
        {ids::clubscreen::NOMJOUEUR, 1, 1, u"JOUEURS"_s, 1, u"lionel charbonnier"_s, "LIONEL CHARBONNIER"},
        {ids::clubscreen::NOMJOUEUR, 17, 1, u"JOUEURS"_s, 17, u"jean-marc o'neil"_s, "JEAN-MARC O'NEIL"},
        {ids::clubscreen::joueurnum, 30, 18, u"JOUEURS"_s, 540, u"?"_s, "?"},
        {ids::clubscreen::joueurnum, 1, 18, u"JOUEURS"_s, 511, u"ERIC LE BRAS"_s, "ERIC LE BRAS"},
    };
    // The screen is opened once for the whole table, so later rows also prove that an edit does
    // not bring back older content of a file already edited.
    open();
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.control.toString().toStdString() + " club " + std::to_string(e.club));
        click(ids::clubscreen::club, e.club);
        const QByteArray before = season.bytes(e.file);
        answer(e.answer);
        click(e.control, e.index);
        // A single comparison of the whole file covers both halves of the rule, the new line and
        // the untouched rest.
        EXPECT_EQ(season.bytes(e.file), withLine(before, e.line, e.stored));
        EXPECT_TRUE(services.messages.isEmpty());
    }
    // Club 18 is still chosen after the last row. That row clicked the number label, and the name
    // label beside it must show the new name as well.
    EXPECT_EQ(c(ids::clubscreen::NOMJOUEUR, 1).caption, u"ERIC LE BRAS"_s);

    // What a new screen reads is what the last one wrote.
    open();
    click(ids::clubscreen::club, 14);
    // The quotes belong to the file's format: they are gone on the label, and the comma inside
    // them has not cut the address.
    EXPECT_EQ(c(ids::infos::INFOSIEGE).caption, u"1 QUAI MALAKOFF, NANTES"_s);
    click(ids::clubscreen::club, 3);
    EXPECT_EQ(c(ids::infos::DATEFONDATION).caption, u"Date fondation  1882"_s);
    click(ids::clubscreen::club, 1);
    // The word in front is added for display. The file holds the bare name, as the table above
    // expects.
    EXPECT_EQ(c(ids::infos::Stade).caption, u"Stade   Stade Abbé-Deschamps"_s);
    EXPECT_EQ(c(ids::clubscreen::NOMJOUEUR, 17).caption, u"JEAN-MARC O'NEIL"_s);
    click(ids::clubscreen::club, 2);
    EXPECT_EQ(c(ids::infos::FAXEQUIPE).caption, u"Fax ?"_s);
}

TEST_F(Players, EveryEditWritesItsLineAndLeavesTheOthersByteForByte) {
    const Edit edits[] = {
        {ids::clubscreen::equipe, 0, 15, u"SYMBOLES"_s, 15, u"\"le psg\""_s, "\"\"\"LE PSG\"\"\""},
        {ids::players::ENTRAINEUR, 0, 10, u"ENTRAINE"_s, 10, u"rolland courbis"_s, "ROLLAND COURBIS"},
        {ids::clubscreen::NomEntraineur, 0, 1, u"ENTRAINE"_s, 1, u","_s, "?"},
        {ids::clubscreen::NOMJOUEUR, 30, 18, u"JOUEURS"_s, 540, u"fabien barthez"_s, "FABIEN BARTHEZ"},
        {ids::clubscreen::joueurnum, 16, 7, u"JOUEURS"_s, 196, u"vikash d'hor"_s, "VIKASH D'HOR"},
    };
    open();
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.control.toString().toStdString() + " club " + std::to_string(e.club));
        click(ids::clubscreen::club, e.club);
        const QByteArray before = season.bytes(e.file);
        answer(e.answer);
        click(e.control, e.index);
        EXPECT_EQ(season.bytes(e.file), withLine(before, e.line, e.stored));
    }
    EXPECT_EQ(c(ids::clubscreen::NOMJOUEUR, 16).caption, u"VIKASH D'HOR"_s);
    // Club 7 is still chosen, and its symbol is entry 6 of the list counted from 0. The edit of
    // club 15's symbol must not show here.
    EXPECT_EQ(c(ids::clubscreen::equipe).caption, season.season().readClubFile(u"SYMBOLES"_s, 7).value(6));
    open();
    click(ids::clubscreen::club, 15);
    EXPECT_EQ(c(ids::clubscreen::equipe).caption, u"\"LE PSG\""_s) << "the quoted form reads back whole";
}

TEST_F(Infos, TheInputBoxesAskWithTheirTitlePromptAndProposedAnswer) {
    struct Box {
        ControlId control;
        int index;
        QString title, prompt, proposed;
    };
    // For the facts about the club the title carries its symbol and the prompt its name; the
    // symbol's own box has them the other way round. The coach and player boxes show the current
    // value both as prompt and as proposed answer. The proposed stadium and year come without the
    // words their labels put in front.
    const Box boxes[] = {
        {ids::infos::INFOSIEGE, 0, u"SAISIE DU SIEGE DU CLUB DE LES CANARIS"_s, u"NANTES"_s, u"?"_s},
        {ids::infos::Stade, 0, u"SAISIE DU STADE DU CLUB DE LES CANARIS"_s, u"NANTES"_s,
         u"STADE DE LA BEAUJOIRE"_s},
        {ids::infos::Telephone, 0, u"SAISIE DU TELEPHONE DU CLUB DE LES CANARIS"_s, u"NANTES"_s, u"?"_s},
        {ids::infos::FAXEQUIPE, 0, u"SAISIE DU FAX DU CLUB DE LES CANARIS"_s, u"NANTES"_s, u"?"_s},
        {ids::infos::DATEFONDATION, 0,
         QString(20, u' ') + u"SAISIE DE LA DATE DE FONDATION DU CLUB DE LES CANARIS"_s, u"NANTES"_s,
         u"1943"_s},
        {ids::clubscreen::equipe, 0, u"Saisie du symbole de NANTES"_s, u"LES CANARIS"_s, u"LES CANARIS"_s},
        {ids::infos::ENTRAINEUREQUIPE, 0, u"Saisie de l'entraineur de NANTES"_s, u"GERARD BRESSETASSE"_s,
         u"GERARD BRESSETASSE"_s},
        {ids::clubscreen::NOMJOUEUR, 3, u"Saisie du joueur n° 3 de NANTES"_s, u"SYLVAIN LANAZOT"_s,
         u"SYLVAIN LANAZOT"_s},
        {ids::clubscreen::joueurnum, 30, u"Saisie du joueur n° 30 de NANTES"_s, u"?"_s, u"?"_s},
    };
    open();
    click(ids::clubscreen::club, 14);
    for (const Box &b : boxes) {
        SCOPED_TRACE(b.control.toString().toStdString());
        // Drops the box and the sounds of the previous round, and the click that chose the club,
        // so that the counts below concern this one box.
        services.clear();
        // An empty answer changes nothing, so the later rows still find the shipped values in
        // their titles and proposals.
        answer(QString());
        click(b.control, b.index);
        // Stops the test here if no box was opened, since the lines below read inputs[0].
        ASSERT_EQ(services.inputs.size(), 1);
        EXPECT_EQ(services.inputs[0].title, b.title);
        EXPECT_EQ(services.inputs[0].prompt, kPrompt + b.prompt);
        EXPECT_EQ(services.inputs[0].proposed, b.proposed);
        EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    }
}

// The labels a click edits are named by what they hold and whose it is, on both screens.
template <class Model> void ClubScreenTest<Model>::expectNamesOfTheEditedLabels() {
    Model &m = open();
    // The conversion to std::string lets the names be compared with plain literals and printed
    // readably on failure.
    const auto name = [&m](ControlId control, int index = 0) {
        return m.accessibleName(control.toString(), index).toStdString();
    };
    // Before a club is chosen a click edits nothing.
    EXPECT_EQ(name(ids::clubscreen::NOMJOUEUR, 3), "Joueur 3");
    EXPECT_EQ(name(ids::clubscreen::joueurnum, 3), "Joueur 3");
    EXPECT_EQ(name(ids::clubscreen::NomEntraineur), "Entraineur");
    EXPECT_EQ(name(ids::clubscreen::equipe), "Symbole");
    click(ids::clubscreen::club, 3);
    EXPECT_EQ(name(ids::clubscreen::NomEntraineur), "JACQUES TREVAVELLE, entraineur de BORDEAUX");
    EXPECT_EQ(name(ids::clubscreen::equipe), "LES GIRONDINS, symbole de BORDEAUX");
    // Copied before the edit below replaces it. The expected name is built from the caption, so
    // the test does not depend on who holds slot 3; an empty caption would make that expectation
    // meaningless.
    const QString player = c(ids::clubscreen::NOMJOUEUR, 3).caption;
    ASSERT_FALSE(player.isEmpty());
    EXPECT_EQ(name(ids::clubscreen::NOMJOUEUR, 3), (player + u", joueur 3 de BORDEAUX"_s).toStdString());
    // The number and the name are two labels for one player, so they must carry the same
    // accessible name.
    EXPECT_EQ(name(ids::clubscreen::joueurnum, 3), name(ids::clubscreen::NOMJOUEUR, 3));
    // A player set to unknown ("," stores "?").
    answer(u","_s);
    click(ids::clubscreen::NOMJOUEUR, 3);
    ASSERT_EQ(c(ids::clubscreen::NOMJOUEUR, 3).caption, u"?"_s);
    EXPECT_EQ(name(ids::clubscreen::NOMJOUEUR, 3), "Joueur 3 de BORDEAUX, inconnu");
    EXPECT_EQ(m.accessibleName(ids::clubscreen::club.toString(), 3), QString()); // its caption names it
}

TEST_F(Infos, TheEditedLabelsAreNamedForAssistiveTechnology) {
    expectNamesOfTheEditedLabels();
}
TEST_F(Players, TheEditedLabelsAreNamedForAssistiveTechnology) {
    expectNamesOfTheEditedLabels();
}

TEST_F(Infos, AChoiceShowsTheClubWithItsPrefixesAndColours) {
    open();
    EXPECT_EQ(c(ids::infos::jourdate).caption, u"07 SEPTEMBRE 1997"_s);
    EXPECT_EQ(model->window().title, u"  SAISIES DES INFOS CLUBS"_s);
    EXPECT_EQ(c(ids::clubscreen::club, 1).caption, u"AUXERRE"_s);
    EXPECT_EQ(c(ids::clubscreen::club, 18).caption, u"TOULOUSE"_s);
    click(ids::clubscreen::club, 3);
    // open() cleared the record, so the choice of the club accounts for this one sound.
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    EXPECT_EQ(c(ids::clubscreen::equipe).caption, u"LES GIRONDINS"_s);
    EXPECT_EQ(c(ids::infos::INFOSIEGE).caption, u"?"_s);
    EXPECT_EQ(c(ids::infos::DATEFONDATION).caption, u"Date fondation  1881"_s);
    EXPECT_EQ(c(ids::infos::Stade).caption, u"Stade   PARC LESCURE"_s);
    EXPECT_EQ(c(ids::infos::Telephone).caption, u"Téléphone   ?"_s);
    EXPECT_EQ(c(ids::infos::FAXEQUIPE).caption, u"Fax ?"_s);
    EXPECT_EQ(c(ids::clubscreen::NomEntraineur).caption, u"JACQUES TREVAVELLE"_s);
    EXPECT_EQ(c(ids::clubscreen::club, 3).fore, OptRgb(colour::White));
    EXPECT_EQ(c(ids::clubscreen::club, 3).back, OptRgb(0x000080));
    click(ids::clubscreen::club, 5);
    // The model must undo the highlight of the club chosen before: club 3 goes back to yellow on
    // teal while club 5 takes over 0x000080.
    EXPECT_EQ(c(ids::clubscreen::club, 3).fore, OptRgb(colour::Yellow));
    EXPECT_EQ(c(ids::clubscreen::club, 3).back, OptRgb(colour::Teal));
    EXPECT_EQ(c(ids::clubscreen::club, 5).back, OptRgb(0x000080));
    // The labels without function are there, disabled, and a click on them does nothing.
    for (const ControlId l : {ids::infos::Palmares, ids::infos::Calendrier, ids::infos::Records_a_battre,
                              ids::infos::les_dix_dernieres_saisons, ids::infos::La_saison_derniere,
                              ids::infos::Bilan_general, ids::infos::HISTORIQUE}) {
        EXPECT_FALSE(c(l).enabled) << l.toString().toStdString();
        // The two club choices left sounds on record; without this the check below would fail on
        // them and say nothing about the disabled label.
        services.clear();
        click(l);
        EXPECT_TRUE(services.sounds.isEmpty());
    }
}

TEST_F(Players, TheTitleAndTheFirstChoice) {
    open();
    EXPECT_EQ(model->window().title, u"  GOLAZIUM 98  SAISIES DES JOUEURS DE LA SAISON 1997-98"_s);
    // No club is chosen yet, so the symbol label is empty and does not show the "?" of an unknown
    // value.
    EXPECT_EQ(c(ids::clubscreen::equipe).caption, QString());
    click(ids::clubscreen::club, 4);
    EXPECT_EQ(c(ids::clubscreen::club, 4).back, OptRgb(0x000080));
    EXPECT_EQ(c(ids::clubscreen::equipe).caption, u"LES DRAGONS"_s);
    EXPECT_EQ(c(ids::clubscreen::NomEntraineur).caption, u"PATRICK RAVIMOUX"_s);
    click(ids::clubscreen::club, 1);
    EXPECT_EQ(c(ids::clubscreen::club, 4).back, OptRgb(colour::Teal));
}

// Both screens: nothing happens to an edit before a club is chosen.
TEST_F(Infos, AnEditBeforeAnyClubIsChosenDoesNothing) {
    open();
    const QStringList files = allFiles();
    for (const ControlId control :
         {ids::infos::INFOSIEGE, ids::infos::DATEFONDATION, ids::infos::Stade, ids::infos::Telephone,
          ids::infos::FAXEQUIPE, ids::clubscreen::equipe, ids::infos::ENTRAINEUREQUIPE,
          ids::clubscreen::NomEntraineur, ids::clubscreen::NOMJOUEUR, ids::clubscreen::joueurnum}) {
        // The condition gives index 4 to NOMJOUEUR, whose labels are numbered, and 0 to the
        // others. NomEntraineur also begins with a capital N but stands alone, so it is excluded
        // by name. The number labels get a proper index from the click on the next line.
        click(control, control.view().startsWith(u'N') && control != ids::clubscreen::NomEntraineur ? 4 : 0);
        click(ids::clubscreen::joueurnum, 30);
    }
    // The click sound belongs to an edit that goes ahead, so without a club there is neither a box
    // nor a sound.
    EXPECT_TRUE(services.inputs.isEmpty());
    EXPECT_TRUE(services.sounds.isEmpty());
    EXPECT_EQ(allFiles(), files);
}

TEST_F(Players, AnEditBeforeAnyClubIsChosenDoesNothing) {
    open();
    const QStringList files = allFiles();
    for (const ControlId control :
         {ids::clubscreen::equipe, ids::players::ENTRAINEUR, ids::clubscreen::NomEntraineur})
        click(control);
    // These two are clicked outside the loop because players are numbered from 1 and the loop
    // clicks index 0.
    click(ids::clubscreen::NOMJOUEUR, 1);
    click(ids::clubscreen::joueurnum, 30);
    EXPECT_TRUE(services.inputs.isEmpty());
    EXPECT_EQ(allFiles(), files);
}

TEST_F(Infos, CancelChangesNothingAndARefusalSaysWhy) {
    open();
    click(ids::clubscreen::club, 8);
    // Taken once, before the first refusal, and compared after the last one, so a write in any
    // round would show at the end.
    const QStringList files = allFiles();
    struct Refused {
        ControlId control;
        int index;
        QString answer;
        QString caption; // what the label still shows
    };
    // An empty answer stands for Cancel. The years 1799 and 1998 are refused while 1882 and 1903
    // pass in other tests. The snowman has no single-byte form, digits are refused in the symbol
    // and the coach's name, and a player's name refuses the É that a stadium accepts. JEAN-LUC
    // DUPONT-MOREAU has 22 characters, of kinds that JEAN-MARC O'NEIL also uses. The expected
    // player captions are read here, before the first click.
    const Refused cases[] = {
        {ids::infos::DATEFONDATION, 0, u""_s, u"Date fondation  1906"_s},
        {ids::infos::DATEFONDATION, 0, u"1799"_s, u"Date fondation  1906"_s},
        {ids::infos::DATEFONDATION, 0, u"1998"_s, u"Date fondation  1906"_s},
        {ids::infos::Stade, 0, u""_s, u"Stade   STADE FELIX-BOLLAERT"_s},
        {ids::infos::Stade, 0, u"STADE ☃"_s, u"Stade   STADE FELIX-BOLLAERT"_s},
        {ids::clubscreen::equipe, 0, u"1ER DE LA CLASSE"_s, u"LES SANG ET OR"_s},
        {ids::clubscreen::NomEntraineur, 0, u"DANIEL 2"_s, u"NICOLAS MALAUGERON"_s},
        {ids::clubscreen::NOMJOUEUR, 1, u"JEAN-LUC DUPONT-MOREAU"_s,
         c(ids::clubscreen::NOMJOUEUR, 1).caption},
        {ids::clubscreen::NOMJOUEUR, 1, u"JÉRÔME"_s, c(ids::clubscreen::NOMJOUEUR, 1).caption},
    };
    for (const Refused &k : cases) {
        SCOPED_TRACE(k.control.toString().toStdString() + " \"" + k.answer.toStdString() + '"');
        services.clear();
        answer(k.answer);
        click(k.control, k.index);
        EXPECT_EQ(c(k.control, k.index).caption, k.caption);
        // Cancel stays silent, whereas a refused answer gets exactly one message.
        if (k.answer.isEmpty()) {
            EXPECT_TRUE(services.messages.isEmpty());
        } else {
            ASSERT_EQ(services.messages.size(), 1);
            EXPECT_EQ(services.messages[0].icon, Icon::Exclamation);
            EXPECT_EQ(services.messages[0].title, QString(40, u' ') + u"GOLAZIUM 98"_s);
            EXPECT_FALSE(services.messages[0].text.contains(u'\n'));
        }
    }
    EXPECT_EQ(allFiles(), files);
}

TEST_F(Infos, DamagedFilesOpenWithQuestionMarksAndAnEditWritesThemWhole) {
    season.store().remove(u"STADES"_s);
    QByteArray dates = season.bytes(u"DATES"_s);
    dates.truncate(10 * 6); // "1905\r\n" ten times: clubs 11 to 18 are missing
    season.write(u"DATES"_s, dates);
    const QByteArray players = season.bytes(u"JOUEURS"_s);
    season.write(u"JOUEURS"_s, players + "UN DE TROP\r\n");
    season.write(u"SYMBOLES"_s, withLine(season.bytes(u"SYMBOLES"_s), 4, ""));

    open();
    // One message names the four files together; a box for each file would fail here.
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].text,
              u"Les fichiers DATES, STADES, JOUEURS, SYMBOLES sont endommagés ou absents.   "
              u"Les valeurs manquantes sont affichées « ? »."_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Exclamation);

    // The opening message is dropped so that the check for silence after the edits counts only
    // what the edits say.
    services.clear();
    click(ids::clubscreen::club, 12);
    EXPECT_EQ(c(ids::infos::DATEFONDATION).caption, u"Date fondation  ?"_s);
    EXPECT_EQ(c(ids::infos::Stade).caption, u"Stade   ?"_s);
    click(ids::clubscreen::club, 4);
    EXPECT_EQ(c(ids::clubscreen::equipe).caption, u"?"_s);

    // Each edit writes the whole file: the lines as read, the missing ones as "?".
    answer(u"STADE PIERRE-DE-COUBERTIN"_s);
    click(ids::infos::Stade);
    QByteArray stades;
    for (int i = 1; i <= 18; ++i)
        stades += i == 4 ? "STADE PIERRE-DE-COUBERTIN\r\n" : "?\r\n";
    EXPECT_EQ(season.bytes(u"STADES"_s), stades);

    answer(u"1903"_s);
    click(ids::infos::DATEFONDATION);
    EXPECT_EQ(season.bytes(u"DATES"_s), withLine(dates, 4, "1903") + QByteArray("?\r\n").repeated(8));

    answer(u"PATRICE LOKO"_s);
    click(ids::clubscreen::NOMJOUEUR, 30);
    EXPECT_EQ(season.bytes(u"JOUEURS"_s), withLine(players, 120, "PATRICE LOKO"));

    answer(u"les dragons"_s);
    click(ids::clubscreen::equipe);
    EXPECT_EQ(lineOf(season.bytes(u"SYMBOLES"_s), 4), "LES DRAGONS");
    EXPECT_EQ(season.bytes(u"SYMBOLES"_s).count('\n'), 18);

    // Told once: the edits said nothing, and the screen opened again finds the files whole.
    EXPECT_TRUE(services.messages.isEmpty());
    // open() clears the record itself, so silence now means that the new screen found nothing
    // wrong. This depends on the four edits above, one for each damaged file.
    open();
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(Infos, LeavingAndMinimising) {
    open();
    click(ids::infos::MINIMISER);
    EXPECT_EQ(model->window().title, u"  S A I S I E S     I  N  F  O  S  "_s);
    EXPECT_TRUE(model->window().minimiseRequested);
    // tick(false) must leave the short title in place; only tick(true) brings the full one back.
    model->tick(false);
    EXPECT_EQ(model->window().title, u"  S A I S I E S     I  N  F  O  S  "_s);
    model->tick(true);
    EXPECT_EQ(model->window().title, u"  SAISIES DES INFOS CLUBS"_s);
    EXPECT_EQ(c(ids::infos::HORLOGE).caption, u"20:30:00"_s);
    services.clear();
    click(ids::infos::RETOURMENU);
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    // Leaving is a request that the model keeps until it is taken; the test takes it here and
    // checks its target and the way of leaving.
    const std::optional<Navigation> nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
}

TEST_F(Players, LeavingAndMinimising) {
    open();
    // The squads screen answers to the same MINIMISER and RETOURMENU ids as the club screen, with
    // a short title of its own.
    click(ids::infos::MINIMISER);
    EXPECT_EQ(model->window().title, u"  S A I S I E S     J O U E U R S  "_s);
    model->tick(true);
    EXPECT_EQ(model->window().title, u"  GOLAZIUM 98  SAISIES DES JOUEURS DE LA SAISON 1997-98"_s);
    click(ids::infos::RETOURMENU);
    const std::optional<Navigation> nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
}

// A player set to "?" on the squads screen shows "?" there and is a slot nobody can pick in the
// console's scorer entry afterwards.
TEST_F(Players, APlayerSetToAQuestionMarkIsADisabledSlotInTheScorerEntry) {
    // Places count two to a fixture with the home side first, so the home side of fixture 6 is
    // place 2 * 6 - 1 = 11.
    constexpr int kChateauroux = 5, kChateaurouxPlace = 11; // fixture 6 of match day 1, at home
    open();
    click(ids::clubscreen::club, kChateauroux);
    // The slot must hold a real name at the start, or the "?" seen later would prove nothing.
    ASSERT_NE(c(ids::clubscreen::NOMJOUEUR, 2).caption, u"?"_s);
    answer(u","_s);
    click(ids::clubscreen::NOMJOUEUR, 2);
    EXPECT_EQ(c(ids::clubscreen::NOMJOUEUR, 2).caption, u"?"_s);
    answer(u"?"_s);
    // The second player is set through the number label and with "?" typed directly, where the
    // first used the name label and ",". Both ways must end in the same disabled slot.
    click(ids::clubscreen::joueurnum, 3);
    EXPECT_EQ(c(ids::clubscreen::NOMJOUEUR, 3).caption, u"?"_s);
    click(ids::infos::RETOURMENU);

    // The console is built on the same store, so what it shows of the two players has come through
    // the files.
    ConsoleModel console(season.store(), services);
    console.start();
    console.click(u"LANCEMENT"_s, 0);
    console.click(u"EQUIPE"_s, kChateaurouxPlace);
    ASSERT_TRUE(console.parts().scorer.isOpen());
    const ControlTable &k = console.controls();
    for (int slot : {2, 3}) {
        EXPECT_EQ(k(ids::console::NOMJOUEUR, slot).caption, u"?"_s) << slot;
        EXPECT_FALSE(k(ids::console::NOMJOUEUR, slot).enabled) << slot;
        EXPECT_FALSE(k(ids::console::joueurnum, slot).enabled) << slot;
    }
    // The neighbouring slot stays open to a click, which shows that the "?" disables single slots
    // and not the whole list.
    EXPECT_TRUE(k(ids::console::NOMJOUEUR, 1).enabled);
    console.click(u"NOMJOUEUR"_s, 2);
    EXPECT_FALSE(k(ids::console::Framebuteur).visible) << "a disabled slot is no scorer";
}

class ConsoleEntries : public ::testing::Test {
protected:
    // The console takes the store and the services, so it is declared after both; members are
    // built in order of declaration. Whatever start() puts on record is cleared before the test
    // begins.
    ConsoleEntries() : season(TempSeason::shipped()), console(season.store(), services) {
        console.start();
        services.clear();
    }
    TempSeason season;
    FakeServices services;
    ConsoleModel console;
};

TEST_F(ConsoleEntries, TheClubAndCupEntriesHideTheConsoleAndOpenTheirScreen) {
    for (const auto &[entry, screen] :
         {std::pair{u"INFOSCLUBS"_s, u"INFOS"_s}, std::pair{u"SaisieDesJoueurs"_s, u"JOUEURS"_s},
          std::pair{u"INCIDENCES"_s, u"EUROPE"_s}}) {
        SCOPED_TRACE(entry.toStdString());
        // The target must also be a name the registry can build, otherwise the navigation checked
        // below would lead nowhere.
        ASSERT_NE(screens::make(screen, season.store(), services), nullptr);
        const QStringList before = season.files();
        services.clear();
        console.click(entry, 0);
        EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
        EXPECT_TRUE(services.messages.isEmpty());
        const std::optional<Navigation> nav = console.takeNavigation();
        ASSERT_TRUE(nav);
        EXPECT_EQ(nav->target, screen);
        // The console is only hidden for these screens, while the club screens close themselves on
        // the way back.
        EXPECT_EQ(nav->leave, Leave::Hide);
        EXPECT_EQ(season.files(), before) << "nothing is written for these screens";
    }
}

TEST_F(ConsoleEntries, TheSquadsEntryAnswersInsteadOfOpeningWhileTheScorerEntryIsOpen) {
    console.click(u"LANCEMENT"_s, 0);
    console.click(u"EQUIPE"_s, 11);
    ASSERT_TRUE(console.parts().scorer.isOpen());
    Control &message = console.controls()(ids::console::Message);
    // The text is set by hand so that the test knows what the box must repeat: its text comes from
    // this label.
    message.caption = u"Cliquez sur le nom du buteur."_s;
    services.clear();
    console.click(u"SaisieDesJoueurs"_s, 0);
    EXPECT_FALSE(console.takeNavigation());
    ASSERT_EQ(services.messages.size(), 1);
    // This title is indented by 19 spaces, the notice further down by 40, which tells the two
    // answers apart.
    EXPECT_EQ(services.messages[0].title, QString(19, u' ') + u"GOLAZIUM 98"_s);
    EXPECT_EQ(services.messages[0].text, u"Cliquez sur le nom du buteur."_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Information);

    // Once a scorer is chosen: the notice, and the chosen goal kind is cleared.
    console.click(u"NOMJOUEUR"_s, 1);
    // Ticked directly on the control, so that its clearing by the refused entry can be seen below.
    console.controls()(ids::console::Options, 1).checked = true;
    services.clear();
    console.click(u"SaisieDesJoueurs"_s, 0);
    EXPECT_FALSE(console.takeNavigation());
    EXPECT_EQ(services.messageTexts(), QStringList{Screen::noticeText()});
    EXPECT_EQ(services.messages[0].title, QString(40, u' ') + u"GOLAZIUM 98"_s);
    EXPECT_FALSE(console.controls()(ids::console::Options, 1).checked);
    // The refusal clears the goal kind but leaves the scorer entry open.
    EXPECT_TRUE(console.parts().scorer.isOpen());
}

} // namespace
} // namespace golazium
