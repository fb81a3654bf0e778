// The console's help line: what the Message panel reads with the pointer over each control, in
// each state of the console that changes the text.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Where the console stands when the pointer arrives. Match day 1 of the shipped season: fixture 6
// is CHATEAUROUX - TOULOUSE (places 11 and 12), fixture 1 MONACO - LENS, fixture 3 MARSEILLE - MONTPELLIER.
enum class At {
    Idle,          // after the start-up
    Launched,      // the score board shown
    Goals,         // CHATEAUROUX 2 - 0 TOULOUSE, the entries cancelled
    ScorerOpen,    // CHATEAUROUX 1 - 0 TOULOUSE, the scorer entry open
    ScorerChosen,  // the same, EMMANUEL FONTANIER of TOULOUSE chosen: an own goal
    // With nine goals EQUIPE 1 no longer reads "Cliquez si but pour MONACO" but a joke line, while
    // EQUIPE 2 still offers a goal for LENS: the limit is counted for each side on its own.
    NineGoals,     // MONACO 9 - 0 LENS
    // Tells which rule wins when two apply: EQUIPE 1 has its nine goals and the entry is open, and
    // the line reads the unfinished-entry text, not the nine-goal one.
    NineGoalsOpen, // the same, then a goal for LENS: the entry open
    Figures,       // table figures shown as 2 (CANNES) and 12 (NANTES)
    MarksPanels,   // the controls of the postponed list and the marks panels, with captions
};

// One console on its own temporary season, brought by the constructor into the state asked for.
// The rows of the table test share a World per state, so a test may hover freely on it but must
// not click or change captions other than Message, or later rows would start from another state.
struct World {
    TempSeason season = TempSeason::shipped();
    FakeServices services;
    // Declared last because it is built from the season's store and the services: members are
    // initialised in declaration order and destroyed in reverse, so both exist before the console
    // and outlive it.
    ConsoleModel console{season.store(), services};

    Control &c(ControlId name, int index = 0) { return console.controls()(name, index); }
    // Finds the row a club stands on now by comparing the CLUBS captions from rank 1 to kClubs.
    // Ranks move as goals are entered, so the tests name clubs and not rows.
    int rankOf(const QString &club) {
        for (int r = 1; r <= kClubs; ++r)
            if (c(id::CLUBS, r).caption == club)
                return r;
        // A fatal assertion cannot be used in a function that returns a value. The failure is
        // recorded and rank 1 returned, a valid row, so that the remaining rows still run; the
        // text check that follows will usually fail as well.
        ADD_FAILURE() << club.toStdString() << " is not in the table";
        return 1;
    }
    // Scores by clicking the team's name, which also opens the scorer entry. Unless keepOpen is
    // set the entry is cancelled at once; the goal itself stays counted, which is how goal(11)
    // twice gives 2 - 0.
    void goal(int place, bool keepOpen = false) {
        console.click(id::EQUIPE.toString(), place);
        if (!keepOpen)
            console.click(id::annulbuteur.toString(), 0);
    }
    // Writes the same value straight into the eight figure cells of the club's row, with no match
    // behind it. The expected texts then show that hovering reads the caption on display: CANNES
    // with "2" everywhere reads "2 Matchs" although no day was launched. The CLUBS caption is left
    // alone, so rankOf still finds the club afterwards.
    void setFigures(const QString &club, const QString &value) {
        const int r = rankOf(club);
        for (const ControlId col : {id::POINTS, id::JOUES, id::GAGNES, id::NULS, id::PERDUS, id::POURS,
                                    id::CONTRES, id::DIFFERENCE})
            c(col, r).caption = value;
    }
    // Adds a control through the same layout entries the console takes, with the caption and
    // visibility the help text may depend on. It must run after start(), as the constructor does,
    // and leaves the other fields of the entry at their defaults.
    void declare(const QString &name, int index, const QString &caption, bool visible = true) {
        LayoutEntry e;
        e.name = name;
        e.index = index;
        e.caption = caption;
        e.visible = visible;
        console.controls().declare({e});
    }

    // Starts the console in all cases, then either returns early (Idle, Figures, MarksPanels stay
    // on a day that is not launched) or launches match day 1 and adds the goals the state needs. A
    // new state that needs the score board belongs in the switch after the launch; one that does
    // not must return before it.
    explicit World(At at) {
        console.start();
        if (at == At::Idle)
            return;
        // Two values are enough for the plural forms the Goals state cannot reach: after one match
        // day JOUES, GAGNES, NULS and PERDUS are 0 or 1 and read in the singular, so 2 is the
        // first plural. The 12 checks a figure of two digits.
        if (at == At::Figures) {
            setFigures(u"CANNES"_s, u"2"_s);
            setFigures(u"NANTES"_s, u"12"_s);
            return;
        }
        if (at == At::MarksPanels) {
            // With these controls declared, listedesmatchsreportes reads "La liste des matchs
            // reportés est affichée"; in the Idle state the same control reads "Liste des matchs
            // reportés".
            declare(u"LISTE"_s, 0, {});
            declare(u"raisreport"_s, 0, {});
            declare(u"raisavance"_s, 0, {});
            // Row 1 of the list. The help line is put together from the captions of MATCH and
            // JOUR: "NANTES - LENS" and "5" give "NANTES - LENS reporté journée n° 5". The other
            // controls of the row read the same sentence, whatever their own caption.
            declare(u"MATCH"_s, 1, u"NANTES - LENS"_s);
            declare(u"JOUR"_s, 1, u"5"_s);
            declare(u"joupas"_s, 1, u"/"_s, true);
            declare(u"ETOILES"_s, 1, u"*"_s);
            // Row 2 differs from row 1 in its hidden joupas and in having no ETOILES, and its
            // sentence says "arreté" where row 1 says "reporté". Keep those differences, or the
            // table no longer covers both wordings.
            declare(u"MATCH"_s, 2, u"PARIS - LYON"_s);
            declare(u"JOUR"_s, 2, u"7"_s);
            declare(u"joupas"_s, 2, u"/"_s, false);
            // Two marks belong to one row of the list, so the row is (m + 1) / 2 in whole numbers:
            // marks 1 and 2 speak for row 1, mark 3 gives (3 + 1) / 2 = 2 and reads "PARIS - LYON
            // arreté journée n° 7".
            for (int m = 1; m <= 4; ++m)
                declare(u"MARQUE"_s, m, u"0"_s);
            // The list's title and count are read from the caption with a full stop added: "2
            // matchs reportés" becomes "2 matchs reportés.".
            declare(u"LISTEREPORT"_s, 0, u"LISTE DES MATCHS REPORTES"_s);
            declare(u"NOMBREREP"_s, 0, u"2 matchs reportés"_s);
            // For these four the caption is the club, and the name of the control decides between
            // "avancés" and "reportés" in the sentence built around it.
            declare(u"AVADOM"_s, 0, u"NANTES"_s);
            declare(u"AVAEXT2"_s, 0, u"LENS"_s);
            declare(u"REPDOM2"_s, 0, u"PARIS"_s);
            declare(u"REPEXT"_s, 0, u"LYON"_s);
            // A reason reads back as its bare caption, with no words added, so these captions have
            // to be the expected texts themselves.
            declare(u"resrep"_s, 3, u"Intempéries"_s);
            declare(u"resava"_s, 1, u"Coupe d'Europe"_s);
            // Controls whose help text is fixed need no caption. They are declared so that they
            // exist in this state.
            for (const QString &n :
                 {u"JOURNEE"_s, u"SCORE"_s, u"totbut"_s, u"InfosListeReporté"_s, u"infosmatchsavancés"_s,
                  u"infosReportés"_s, u"retsairep"_s, u"RETSAIAVA"_s, u"OK2"_s, u"MODIFIERREPORT"_s})
                declare(n, 0, {});
            return;
        }
        // Launching shows the score board, where EQUIPE and the other controls clicked below are.
        // It has to come before any goal.
        console.click(id::LANCEMENT.toString(), 0);
        // Launched needs nothing beyond the click above and ends in the default branch; the three
        // states that returned earlier do not get here.
        switch (at) {
        // Two goals for the home side give both clubs of fixture 6 their own figures: CHATEAUROUX
        // 3 points and a difference of 2, TOULOUSE 0 points and -2. The clubs still level at 0 -
        // 0, such as MONACO and LENS, show 1 point and 1 draw.
        case At::Goals:
            goal(11);
            goal(11);
            break;
        case At::ScorerOpen:
            goal(11, true);
            break;
        case At::ScorerChosen:
            goal(11, true);
            // Slot 33 of the players on offer. The goal was clicked for place 11, CHATEAUROUX, and
            // this player belongs to TOULOUSE, which is what makes it an own goal and gives csc1
            // and csc2 a name to show.
            console.click(id::NOMJOUEUR.toString(), 33);
            break;
        case At::NineGoals:
        // Both states share the nine goals, each with its entry cancelled. The second then adds a
        // goal for place 2 and leaves that entry open, so the score reads 9 - 1 with MONACO at its
        // limit and an entry pending.
        case At::NineGoalsOpen:
            for (int i = 0; i < 9; ++i)
                goal(1);
            if (at == At::NineGoalsOpen)
                goal(2, true);
            break;
        default:
            break;
        }
    }
};

// Shared by the controls that refuse while the scorer entry is open: the figure cells and CLUBS,
// EQUIPE, BUT on a side that has goals, and RETOURMENU. It holds until the entry is ended:
// choosing the scorer is not enough, as the ScorerChosen rows show.
const QString kUnfinished = u"La saisie du buteur n'est pas terminée."_s;
// One text for the entry's message and both of its cancel controls.
const QString kCancelHelp = u"Cliquez pour ne pas saisir le nom du buteur"_s;
// Not the text of RETOURMENU, the score board's own way back, which reads "Retour au menu".
const QString kBackToMenu = u"Retour Menu"_s;
// What the panel holds before the pointer arrives: a control outside the table leaves it there.
const QString kBefore = u"(ligne précédente)"_s;

// One expectation: in state `at`, hovering over `control` leaves `expected` in the Message panel.
// The control is written as plain text and not as an id constant, so the exact spelling the
// console has to recognise, accents and capitals included, is part of the check.
struct Row {
    At at;
    QString control;
    int index = 0;
    QString expected;
    QString rankOf = {}; // when set, the index is the rank of that club in the table
};

TEST(ConsoleHover, EveryControlOfTheTableShowsItsText) {
    // Three outcomes are told apart: a text, an empty line, and kBefore for a control the table
    // does not list. Values sit at the edges where the wording changes: PLACE at 1, 2, 5, 6, 15
    // and 16, and figures at 0, 1 and 2, since 0 and 1 take the singular ("0 But", "1 But") and 2
    // the plural ("2 Buts"). BUT on a side with no goal is empty even while the entry is open: at
    // 1 - 0, BUT 11 refuses and BUT 12 says nothing.
    const Row rows[] = {
        // Containers and the window background empty the line.
        {At::Idle, u""_s, 0, u""_s},
        {At::Idle, u"Menu"_s, 0, u""_s},
        {At::Idle, u"SSMenu"_s, 0, u""_s},
        {At::Idle, u"SSMenus"_s, 0, u""_s},
        {At::Idle, u"SSQuitteVeille"_s, 0, u""_s},
        {At::Idle, u"EtatSaison"_s, 0, u""_s},
        {At::Idle, u"MenuContrôle"_s, 0, u""_s},
        {At::Idle, u"TableauClassement"_s, 0, u""_s},
        {At::Launched, u"TableauScores"_s, 0, u""_s},
        {At::ScorerOpen, u"ListeDesJoueurs"_s, 0, u""_s},
        {At::MarksPanels, u"LISTE"_s, 0, u""_s},
        {At::MarksPanels, u"raisreport"_s, 0, u""_s},
        {At::MarksPanels, u"raisavance"_s, 0, u""_s},
        // Controls the table does not list leave it as it was.
        {At::Idle, u"STATS"_s, 0, kBefore},
        {At::Idle, u"STATS_TITRE"_s, 0, kBefore},
        {At::Idle, u"NUMJOUR"_s, 0, kBefore},
        {At::Idle, u"Résolution"_s, 0, kBefore},
        {At::Idle, u"RES800x600"_s, 0, kBefore},
        {At::Idle, u"RésolAffichage"_s, 0, kBefore},
        {At::Launched, u"PASJOUER"_s, 2, kBefore},
        {At::ScorerChosen, u"Framebuteur"_s, 0, kBefore},
        {At::Idle, u"AVAMATCH"_s, 1, kBefore},
        {At::Idle, u"AVANCE"_s, 2, kBefore},
        {At::Idle, u"REPMATCH"_s, 3, kBefore},
        {At::Idle, u"REPORT"_s, 4, kBefore},
        // The main menu.
        {At::Idle, u"config"_s, 0, u"Pour configurer les paramètres de Golazium"_s},
        {At::Idle, u"Statistiques"_s, 0, u"Les stats"_s},
        {At::Idle, u"Modif"_s, 0, u"Pour les modifications"_s},
        {At::Idle, u"INCIDENCES"_s, 0, u"Infos coupes"_s},
        {At::Idle, u"LANCEMENT"_s, 0, u"Pour lancer la journée n° 1"_s},
        {At::Idle, u"MATCH_REPORTES"_s, 0, u"Uniquement si matchs Reportés de la journée n° 1"_s},
        {At::Idle, u"AVANCER"_s, 0, u"Uniquement si matchs Avancés de la journée n° 1"_s},
        {At::Idle, u"ClassementDesButeurs"_s, 0, u"Consulter le classement des buteurs"_s},
        {At::ScorerChosen, u"Classbuteurs"_s, 0, u"Consulter le classement des buteurs"_s},
        {At::Idle, u"AIDE"_s, 0, u"Aides "_s},
        {At::Idle, u"DIVERS"_s, 0, u"Infos Diverses"_s},
        {At::Idle, u"BlocNotes"_s, 0, u"Bloc-Notes"_s},
        {At::Idle, u"FERMER"_s, 0, u"Verifiez la sélection de matchs avancés non joués."_s},
        {At::Idle, u"QUIT"_s, 0, u"Golazium relancera la journée n ° 1"_s},
        {At::Goals, u"QUIT"_s, 0, u"Golazium lancera la journée n ° 2"_s},
        // Sub-menus.
        {At::Idle, u"class"_s, 0, u"Voir les classements"_s},
        {At::Idle, u"InfoStats"_s, 0, u"Infos Stats"_s},
        {At::Idle, u"AideStats"_s, 0, u"Aides Stats"_s},
        {At::Idle, u"RETSTATS"_s, 0, kBackToMenu},
        {At::Idle, u"RETOURAIDES"_s, 0, kBackToMenu},
        {At::Idle, u"RETCONFIG"_s, 0, kBackToMenu},
        {At::Idle, u"RETOURDIVERS"_s, 0, kBackToMenu},
        {At::Idle, u"RETMOD"_s, 0, kBackToMenu},
        {At::MarksPanels, u"OK2"_s, 0, kBackToMenu},
        {At::MarksPanels, u"MODIFIERREPORT"_s, 0, kBackToMenu},
        {At::Idle, u"ChargeLisezMoi"_s, 0, u"Lisez-moi"_s},
        {At::Idle, u"LISEZMOI"_s, 0, u"Lisez-moi"_s},
        {At::Idle, u"InfosLisezMoi"_s, 0, u"Infos Lisez-moi"_s},
        {At::Idle, u"RetourLisezMoi"_s, 0, u"Retour Aides"_s},
        {At::Idle, u"INITIALISATION"_s, 0, u"Initialisation"_s},
        {At::Idle, u"creagenda"_s, 0, u"Création du calendrier"_s},
        {At::Idle, u"initgeneral"_s, 0, u"Initialisation générale"_s},
        {At::Idle, u"initpartielle"_s, 0, u"Initialisation partielle"_s},
        {At::Idle, u"ANULJOURNEE"_s, 0, u"Annulation de la journée n ° 1"_s},
        {At::Idle, u"saisieserrones"_s, 0, u"Modifications des scores"_s},
        {At::Idle, u"modifcal"_s, 0, u"Modifications du calendrier"_s},
        {At::Idle, u"REPLISTE"_s, 0, u"Mise à jour de matchs reportés"_s},
        {At::Idle, u"BUTWAVSON"_s, 0, u"Son a chaque but"_s},
        {At::Idle, u"BUTWAV"_s, 0, u"Son a chaque but"_s},
        {At::Idle, u"AideInit"_s, 0, u" Aide Init"_s},
        {At::Idle, u"InfoInit"_s, 0, u" Info Init "_s},
        {At::Idle, u"retourinitge"_s, 0, u"Retour Configuration"_s},
        // The control bar and the season state.
        {At::Idle, u"listedesmatchsreportes"_s, 0, u"Liste des matchs reportés"_s},
        {At::MarksPanels, u"listedesmatchsreportes"_s, 0, u"La liste des matchs reportés est affichée"_s},
        {At::Idle, u"INFOSCLUBS"_s, 0, u"Consulter ou modifier les Infos clubs"_s},
        {At::Idle, u"SaisieDesJoueurs"_s, 0, u"Consulter ou modifier la liste des joueurs"_s},
        {At::ScorerOpen, u"SaisieDesJoueurs"_s, 0, u"Cliquez sur le nom du buteur."_s},
        {At::ScorerChosen, u"SaisieDesJoueurs"_s, 0, u"Infos EMMANUEL FONTANIER"_s},
        {At::Idle, u"CONSULTERCLASSEMENTS"_s, 0, u"Consulter les classements"_s},
        {At::Idle, u"IMP"_s, 0, u"Imprimer l'écran actuel"_s},
        {At::Idle, u"Tableau"_s, 0, u"Consulter le tableau des scores"_s},
        {At::Launched, u"SCORES"_s, 0, u"Consulter le tableau des scores"_s},
        {At::Idle, u"Calendrier"_s, 0, u"Consulter le calendrier"_s},
        {At::Idle, u"MINIMISER"_s, 0, u" Icônifier "_s},
        {At::Idle, u"HORLOGE"_s, 0, u"Horloge"_s},
        {At::Idle, u"dates"_s, 0, u"Date"_s},
        {At::Idle, u"JOURNEES"_s, 0, u"Journée actuelle"_s},
        {At::Idle, u"GOLAZIUM"_s, 0, u"Version actuelle"_s},
        {At::Idle, u"Message"_s, 0, u"Zone de messages"_s},
        // The league table: headers, ranks, and the cells that read their value now.
        {At::Idle, u"PT"_s, 0, u"Points"_s},
        {At::Idle, u"JO"_s, 0, u"Joués"_s},
        {At::Idle, u"GA"_s, 0, u"Gagnés"_s},
        {At::Idle, u"NU"_s, 0, u"Nuls"_s},
        {At::Idle, u"PE"_s, 0, u"Perdus"_s},
        {At::Idle, u"PO"_s, 0, u"Buts Pour"_s},
        {At::Idle, u"CO"_s, 0, u"Buts Contre"_s},
        {At::Idle, u"DI"_s, 0, u"Différence de Buts"_s},
        {At::Idle, u"CLASSEMENT"_s, 0, u"Classement Actuel"_s},
        {At::Idle, u"PLACE"_s, 1, u"Place Champion qualifiable Ligue des Champions"_s},
        {At::Idle, u"PLACE"_s, 2, u"Place qualifiable Ligue des Champion ou U.E.F.A"_s},
        {At::Idle, u"PLACE"_s, 5, u"Place qualifiable Coupe U.E.F.A"_s},
        {At::Idle, u"PLACE"_s, 6, u"Place qualifiable Coupe InterToto"_s},
        {At::Idle, u"PLACE"_s, 15, u"Place de maintien en division I"_s},
        {At::ScorerOpen, u"PLACE"_s, 16, u"Place de descente en division II"_s}, // not refused
        {At::Idle, u"CLUBS"_s, 0, u"Infos MONACO"_s, u"MONACO"_s},
        {At::Goals, u"POINTS"_s, 0, u"3 Points pour CHATEAUROUX"_s, u"CHATEAUROUX"_s},
        {At::Goals, u"POINTS"_s, 0, u"1 Point pour LENS"_s, u"LENS"_s},
        {At::Goals, u"POINTS"_s, 0, u"0 Point pour TOULOUSE"_s, u"TOULOUSE"_s},
        {At::Goals, u"JOUES"_s, 0, u"1 Match pour LENS"_s, u"LENS"_s},
        {At::Goals, u"GAGNES"_s, 0, u"1 Victoire pour CHATEAUROUX"_s, u"CHATEAUROUX"_s},
        {At::Goals, u"GAGNES"_s, 0, u"0 Victoire pour TOULOUSE"_s, u"TOULOUSE"_s},
        {At::Goals, u"NULS"_s, 0, u"1 Nul pour MONACO"_s, u"MONACO"_s},
        {At::Goals, u"NULS"_s, 0, u"0 Nul pour CHATEAUROUX"_s, u"CHATEAUROUX"_s},
        {At::Goals, u"PERDUS"_s, 0, u"1 Défaite pour TOULOUSE"_s, u"TOULOUSE"_s},
        {At::Goals, u"POURS"_s, 0, u"2 Buts pour CHATEAUROUX"_s, u"CHATEAUROUX"_s},
        {At::Goals, u"POURS"_s, 0, u"0 But pour TOULOUSE"_s, u"TOULOUSE"_s},
        {At::Goals, u"CONTRES"_s, 0, u"2 Buts contre TOULOUSE"_s, u"TOULOUSE"_s},
        {At::Goals, u"CONTRES"_s, 0, u"0 But contre CHATEAUROUX"_s, u"CHATEAUROUX"_s},
        {At::Goals, u"DIFFERENCE"_s, 0, u"2 = Différence de buts de CHATEAUROUX"_s, u"CHATEAUROUX"_s},
        {At::Goals, u"DIFFERENCE"_s, 0, u"-2 = Différence de buts de TOULOUSE"_s, u"TOULOUSE"_s},
        {At::Figures, u"POINTS"_s, 0, u"2 Points pour CANNES"_s, u"CANNES"_s},
        {At::Figures, u"JOUES"_s, 0, u"2 Matchs pour CANNES"_s, u"CANNES"_s},
        {At::Figures, u"GAGNES"_s, 0, u"2 Victoires pour CANNES"_s, u"CANNES"_s},
        {At::Figures, u"NULS"_s, 0, u"2 Nuls pour CANNES"_s, u"CANNES"_s},
        {At::Figures, u"PERDUS"_s, 0, u"2 Défaites pour CANNES"_s, u"CANNES"_s},
        {At::Figures, u"POURS"_s, 0, u"2 Buts pour CANNES"_s, u"CANNES"_s},
        {At::Figures, u"CONTRES"_s, 0, u"2 Buts contre CANNES"_s, u"CANNES"_s},
        {At::Figures, u"DIFFERENCE"_s, 0, u"2 = Différence de buts de CANNES"_s, u"CANNES"_s},
        {At::Figures, u"POINTS"_s, 0, u"12 Points pour NANTES"_s, u"NANTES"_s},
        {At::Figures, u"JOUES"_s, 0, u"12 Matchs pour NANTES"_s, u"NANTES"_s},
        // While the scorer entry is open the table cells refuse.
        {At::ScorerOpen, u"CLUBS"_s, 1, kUnfinished},
        {At::ScorerOpen, u"POINTS"_s, 1, kUnfinished},
        {At::ScorerOpen, u"JOUES"_s, 2, kUnfinished},
        {At::ScorerOpen, u"GAGNES"_s, 3, kUnfinished},
        {At::ScorerChosen, u"NULS"_s, 4, kUnfinished},
        {At::ScorerChosen, u"PERDUS"_s, 5, kUnfinished},
        {At::ScorerChosen, u"POURS"_s, 6, kUnfinished},
        {At::ScorerChosen, u"CONTRES"_s, 17, kUnfinished},
        {At::ScorerChosen, u"DIFFERENCE"_s, 18, kUnfinished},
        // The score board.
        {At::Launched, u"FRAMEINFOSBUTS"_s, 0, u"Infos Scores"_s},
        {At::Launched, u"InfosIinfosButs"_s, 0, u"Infos Buts"_s},
        {At::Launched, u"RetourInfosbut"_s, 0, u"Retour scores"_s},
        {At::Launched, u"BUTS"_s, 0, u"Nombre de buts"_s},
        {At::Launched, u"InfosButs"_s, 0, u"Aides Saisies Scores"_s},
        {At::Launched, u"EQUIPE"_s, 1, u"Cliquez si but pour MONACO"_s},
        {At::Goals, u"EQUIPE"_s, 12, u"Cliquez si but pour TOULOUSE"_s},
        {At::NineGoals, u"EQUIPE"_s, 1, u"Pour certains c'est la fête, mais les autres ? ? ?"_s},
        {At::NineGoals, u"EQUIPE"_s, 2, u"Cliquez si but pour LENS"_s},
        {At::ScorerOpen, u"EQUIPE"_s, 3, kUnfinished},
        {At::NineGoalsOpen, u"EQUIPE"_s, 1, kUnfinished},
        {At::Launched, u"BUT"_s, 11, u""_s},
        {At::Goals, u"BUT"_s, 11, u"Soustraire 1 but à CHATEAUROUX"_s},
        {At::Goals, u"BUT"_s, 12, u""_s},
        {At::ScorerOpen, u"BUT"_s, 11, kUnfinished},
        {At::ScorerOpen, u"BUT"_s, 12, u""_s},
        {At::Launched, u"REMIS"_s, 2, u"Le match GUINGAMP - CANNES est reporté."_s},
        {At::Launched, u"ETOILE"_s, 3, u"MONTPELLIER mène à l'extérieur "_s},
        {At::Launched, u"RETOURMENU"_s, 0, u"Retour au menu"_s},
        {At::ScorerOpen, u"RETOURMENU"_s, 0, kUnfinished},
        // The scorer entry.
        {At::ScorerOpen, u"messagebuteur"_s, 0, kCancelHelp},
        {At::ScorerOpen, u"annulbuteur"_s, 0, kCancelHelp},
        {At::ScorerChosen, u"annulbuteur2"_s, 0, kCancelHelp},
        {At::ScorerChosen, u"STATSBUTEUR"_s, 0, u"Stats Gomerill non disponible pour l'instant."_s},
        {At::ScorerChosen, u"Options"_s, 1, u"But sur penalty"_s},
        {At::ScorerChosen, u"Options"_s, 2, u"But de la Tête"_s},
        {At::ScorerChosen, u"Options"_s, 3, u"But sur action individuelle"_s},
        {At::ScorerChosen, u"Options"_s, 4, u"But sur action collective"_s},
        {At::ScorerChosen, u"Options"_s, 5, u"But d'une distance superieur à 30 metres"_s},
        {At::ScorerChosen, u"Options"_s, 6, u"But sur coups franc direct"_s},
        {At::ScorerChosen, u"Options"_s, 7, u"But sur corner direct"_s},
        {At::ScorerChosen, u"Options"_s, 8, u"But accrobatique"_s},
        {At::ScorerChosen, u"Options"_s, 9, u"But aidé par les poteaux ou d'autres joueurs"_s},
        {At::ScorerChosen, u"Options"_s, 10, u"But original ou litigieux"_s},
        {At::ScorerOpen, u"NOMJOUEUR"_s, 31, u"PIERRE-YVES QUEROUQUIN"_s},
        {At::ScorerOpen, u"joueurnum"_s, 31, u"PIERRE-YVES QUEROUQUIN"_s},
        {At::ScorerOpen, u"NOMJOUEUR"_s, 60, u"?"_s},
        {At::ScorerOpen, u"NOMENTRAINEUR"_s, 1, u"Infos ANTOINE GUERATHIER"_s},
        {At::ScorerOpen, u"NOMENTRAINEUR"_s, 2, u"Infos JEROME BRANEVELLE"_s},
        {At::ScorerOpen, u"ENTRAINEUR"_s, 1, u"Entraineur de CHATEAUROUX : ANTOINE GUERATHIER"_s},
        {At::ScorerOpen, u"ENTRAINEUR"_s, 2, u"Entraineur de TOULOUSE : JEROME BRANEVELLE"_s},
        {At::ScorerChosen, u"csc1"_s, 0, u"But contre son camp de EMMANUEL FONTANIER"_s},
        {At::ScorerChosen, u"csc2"_s, 0, u"But contre son camp de EMMANUEL FONTANIER"_s},
        {At::ScorerOpen, u"equipe1"_s, 0, u"1 But pour CHATEAUROUX"_s},
        {At::ScorerOpen, u"SCORE1"_s, 0, u"1 But pour CHATEAUROUX"_s},
        {At::ScorerOpen, u"equipe2"_s, 0, u"0 But pour TOULOUSE"_s},
        {At::ScorerOpen, u"SCORE2"_s, 0, u"0 But pour TOULOUSE"_s},
        {At::Goals, u"SCORE1"_s, 0, u"2 Buts pour CHATEAUROUX"_s},
        {At::NineGoalsOpen, u"equipe1"_s, 0, u"9 Buts pour MONACO"_s},
        {At::NineGoalsOpen, u"equipe2"_s, 0, u"1 But pour LENS"_s},
        // The postponed list and the marks panels.
        {At::MarksPanels, u"LISTEREPORT"_s, 0, u"LISTE DES MATCHS REPORTES."_s},
        {At::MarksPanels, u"NOMBREREP"_s, 0, u"2 matchs reportés."_s},
        {At::MarksPanels, u"JOURNEE"_s, 0, u"n° de journée des matchs reportés."_s},
        {At::MarksPanels, u"SCORE"_s, 0, u"Scores des matchs arretés."_s},
        {At::MarksPanels, u"totbut"_s, 0, u"Nombre de buts des matchs arretés."_s},
        {At::MarksPanels, u"MATCH"_s, 1, u"NANTES - LENS reporté journée n° 5"_s},
        {At::MarksPanels, u"JOUR"_s, 1, u"NANTES - LENS reporté journée n° 5"_s},
        {At::MarksPanels, u"joupas"_s, 1, u"NANTES - LENS reporté journée n° 5"_s},
        {At::MarksPanels, u"ETOILES"_s, 1, u"NANTES - LENS reporté journée n° 5"_s},
        {At::MarksPanels, u"MARQUE"_s, 1, u"NANTES - LENS reporté journée n° 5"_s},
        {At::MarksPanels, u"MARQUE"_s, 2, u"NANTES - LENS reporté journée n° 5"_s},
        {At::MarksPanels, u"MARQUE"_s, 3, u"PARIS - LYON arreté journée n° 7"_s},
        {At::MarksPanels, u"MATCH"_s, 2, u"PARIS - LYON arreté journée n° 7"_s},
        {At::MarksPanels, u"InfosListeReporté"_s, 0, u"Info Reports"_s},
        {At::MarksPanels, u"AVADOM"_s, 0, u"Consulter les matchs avancés de NANTES"_s},
        {At::MarksPanels, u"AVAEXT2"_s, 0, u"Consulter les matchs avancés de LENS"_s},
        {At::MarksPanels, u"REPDOM2"_s, 0, u"Consulter les matchs reportés de PARIS"_s},
        {At::MarksPanels, u"REPEXT"_s, 0, u"Consulter les matchs reportés de LYON"_s},
        {At::MarksPanels, u"infosmatchsavancés"_s, 0, u"Infos Matchs Avancés"_s},
        {At::MarksPanels, u"infosReportés"_s, 0, u"Infos Matchs Reportés"_s},
        {At::MarksPanels, u"resrep"_s, 3, u"Intempéries"_s},
        {At::MarksPanels, u"resava"_s, 1, u"Coupe d'Europe"_s},
        {At::MarksPanels, u"retsairep"_s, 0, u"Pour ne pas saisir la raison du match reporté"_s},
        {At::MarksPanels, u"RETSAIAVA"_s, 0, u"Pour ne pas saisir la raison du match avancé"_s},
    };

    // Worlds are built when a row first asks for their state and kept for later rows, because a
    // start-up for each row would be slow. The pointer is needed since World has no default
    // constructor, and a null one marks a state not built yet.
    std::map<At, std::unique_ptr<World>> worlds;
    for (const Row &row : rows) {
        // A reference into the map: operator[] inserts a null pointer for a new state, and the
        // assignment below fills that same slot.
        std::unique_ptr<World> &w = worlds[row.at];
        if (!w)
            w = std::make_unique<World>(row.at);
        // Resolved in the row's own World, because the rank of a club depends on the goals scored
        // there. When rankOf is set, the row's index is ignored.
        const int index = row.rankOf.isEmpty() ? row.index : w->rankOf(row.rankOf);
        // The state appears as its number in At, counted from 0: "state 2" is Goals. The control's
        // key carries the index after the rank was looked up.
        SCOPED_TRACE(testing::Message()
                     << "state " << int(row.at) << ", " << controlKey(row.control, index).toStdString());
        // Puts the marker text back before each hover. Without it the text of the row before would
        // remain, and a control that leaves the line alone could not be told from one that empties
        // it or writes the same words.
        w->c(id::Message).caption = kBefore;
        w->console.hover(row.control, index);
        // Not fatal, so one run lists all wrong texts of the table.
        EXPECT_EQ(w->c(id::Message).caption, row.expected);
    }
}

// Here the line is not reset between hovers, unlike in the table test, so the sequence on a single
// console is what counts: each step starts from the text the one before it left.
TEST(ConsoleHover, TheLineStaysUntilTheNextListedControlAndTheDayNumberSpeaksOnAClick) {
    World w(At::Idle);
    w.console.hover(id::config.toString(), 0);
    w.console.hover(id::STATS.toString(), 0);
    w.console.hover(id::NUMJOUR.toString(), 0);
    // One check after three hovers: the text of config must have survived both STATS and NUMJOUR.
    EXPECT_EQ(w.c(id::Message).caption, u"Pour configurer les paramètres de Golazium"_s);
    w.console.hover(id::Menu.toString(), 0);
    // Menu is listed with an empty text, so it clears the line where STATS left it. Qt compares a
    // null and an empty string as equal, so QString() matches either.
    EXPECT_EQ(w.c(id::Message).caption, QString());
    // NUMJOUR leaves the line alone under the pointer and writes to it only here, on the click.
    w.console.click(id::NUMJOUR.toString(), 0);
    EXPECT_EQ(w.c(id::Message).caption, u"Journée actuelle"_s);
}

} // namespace
} // namespace golazium
