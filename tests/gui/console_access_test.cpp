// What a screen-reader user meets on the console: the role, name, description and Tab stop of
// every control, as a table (the other screens keep tables of their own), and the house rules
// checked on every screen the program has.
#include "accesstable.h"
#include "console/consoleids.h"
#include "consolescreen.h"

#include "console/consolelayout.h"
#include "console/markslayout.h"
#include "screens/registry.h"
#include "standings/standings.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using A = QAccessible;

// The console fixture with lookups added for building a table of expectations. A row holds a
// control's key, role, Tab stop, a function for its name and one for its description, then the
// range of indexes it covers and, if needed, a function that decides the Tab stop index by index.
// The functions read captions from the console when they are called, so a row follows the state
// the test has set up and not a copy of it.
class ConsoleAccess : public test::ConsoleScreen {
protected:
    const Control &c(ControlId name, int index = 0) const { return console.controls()(name, index); }
    // The shared table of rows names its controls by their keys.
    const Control &c(const QString &name, int index = 0) const {
        // A wrong key gives a null pointer here. Throwing makes the test fail at once, where
        // following the pointer would crash it.
        const Control *found = console.controls().find(name, index);
        if (!found)
            throw std::out_of_range("unknown control");
        return *found;
    }
    std::function<QString(int)> caption(const QString &name) const {
        // The key is captured by value because the function is kept in a row and outlives the
        // argument. It suits controls whose spoken name should be just what they show.
        return [this, name](int i) { return c(name, i).caption; };
    }
};

// A match day under way: one goal for CHATEAUROUX, its scorer entry cancelled, so that the
// squads are filled and every text has its ordinary form.
TEST_F(ConsoleAccess, EveryControlAsAScreenReaderMeetsIt) {
    // The order matters: the match day is started, then a goal is given to club slot 11,
    // CHATEAUROUX, and then the scorer entry that this goal opens is cancelled.
    clickOn(id::LANCEMENT);
    clickOn(id::EQUIPE, 11);
    clickOn(id::annulbuteur);
    console.tick(true);
    // The widgets have to follow the model before the pointer moves and before their accessible
    // texts are read.
    view.sync();
    // The pointer on SCORES puts that button's help into the message bar, which is the text the
    // Message row below expects.
    QTest::mouseMove(view.control(id::SCORES.toString()));

    // An empty text as expectation: the control must have no name, or no description, where this
    // is used.
    const auto none = test::fixed(QString());
    const auto F = [](const QString &t) { return test::fixed(t); };
    using R = test::AccessRow;
    // The rows are only collected here and in the blocks below. They are checked together by the
    // single call at the end, so the screen must not be changed in between.
    QList<R> rows;
    // Panels are groupings without name or description and never take the focus. Their titles are
    // controls of their own, listed further down.
    for (const char16_t *panel :
         {u"EtatSaison", u"Menu", u"SSMenu", u"SSQuitteVeille", u"STATS", u"AIDES", u"CONFIGURATION",
          u"initge", u"Résolution", u"DIV", u"modifications", u"TableauScores", u"MATCHS_AVANCER", u"REPORTE",
          u"TableauClassement", u"ListeDesJoueurs", u"Framebuteur", u"MenuContrôle"})
        rows.append({QString::fromUtf16(panel), A::Grouping, false, none, none});
    for (const QString &panel : {u"raisavance"_s, u"raisreport"_s, u"LISTE"_s})
        rows.append({panel, A::Grouping, false, none, none});

    const auto ownGoal = [this](int) {
        // Both own-goal lines name the player in the chosen slot, so the text depends on the
        // scorer entry opened above.
        return u"But contre son camp de "_s +
               c(id::NOMJOUEUR.toString(), console.context().state.chosenSlot).caption;
    };
    // Text: read, never a Tab stop.
    rows += QList<R>{
        {u"JOURNEES"_s, A::StaticText, false, F(u"JOURNEE N °"_s), F(u"Journée actuelle"_s)},
        {u"NUMJOUR"_s, A::StaticText, false, F(u"Journée n° 1"_s), F(u"Journée actuelle"_s)},
        {u"HORLOGE"_s, A::StaticText, false, caption(id::HORLOGE.toString()), F(u"Horloge"_s)},
        {u"dates"_s, A::StaticText, false, caption(id::dates.toString()), F(u"Date"_s)},
        {u"GOLAZIUM"_s, A::StaticText, false, caption(id::GOLAZIUM.toString()), F(u"Version actuelle"_s)},
        {u"SSMenus"_s, A::StaticText, false, F(u"MENU"_s), none},
        {u"BUTS"_s, A::StaticText, false, F(u"1"_s), F(u"Nombre de buts"_s)},
        {u"CLASSEMENT"_s, A::StaticText, false, F(u"CLASSEMENT"_s), F(u"Classement Actuel"_s)},
        {u"equipe1"_s, A::StaticText, false, F(u"CHATEAUROUX"_s), F(u"1 But pour CHATEAUROUX"_s)},
        {u"SCORE1"_s, A::StaticText, false, F(u"1"_s), F(u"1 But pour CHATEAUROUX"_s)},
        {u"SCORE2"_s, A::StaticText, false, F(u"0"_s), F(u"0 But pour TOULOUSE"_s)},
        {u"equipe2"_s, A::StaticText, false, F(u"TOULOUSE"_s), F(u"0 But pour TOULOUSE"_s)},
        {u"csc1"_s, A::StaticText, false, F(u"But contre son camp"_s), ownGoal},
        {u"csc2"_s, A::StaticText, false, F(u"But contre son camp"_s), ownGoal},
        {u"Message"_s, A::StatusBar, false, F(u"Consulter le tableau des scores"_s),
         F(u"Zone de messages"_s)},
    };
    // A panel's title has the panel's key with "_TITRE" added: STATS gives STATS_TITRE. Its name
    // is whatever caption it shows.
    for (const QString &panel :
         {u"STATS"_s, u"AIDES"_s, u"CONFIGURATION"_s, u"initge"_s, u"DIV"_s, u"modifications"_s,
          u"MATCHS_AVANCER"_s, u"REPORTE"_s, u"raisavance"_s, u"raisreport"_s})
        rows.append({panel + u"_TITRE"_s, A::StaticText, false, caption(panel + u"_TITRE"_s), none});
    // Full words for the eight table headers, in the order of GridNames::headerNames(). The loop
    // below reads the three lists by the same index, so a changed order there must be followed
    // here.
    const QStringList headers = {u"Points"_s, u"Joués"_s,     u"Gagnés"_s,      u"Nuls"_s,
                                 u"Perdus"_s, u"Buts Pour"_s, u"Buts Contre"_s, u"Différence de Buts"_s};
    for (int col = 0; col < 8; ++col)
        rows.append({GridNames::headerNames()[col], A::StaticText, false, F(GridNames::headerCaptions()[col]),
                     F(headers[col])});
    // Match k joins the club slots 2k - 1 at home and 2k away. For k = 6 these are 11 and 12,
    // CHATEAUROUX and TOULOUSE, so the star speaks of TOULOUSE. Its description differs from its
    // name by a space at the end.
    rows += QList<R>{
        {u"ETOILE"_s, A::StaticText, false,
         [this](int k) { return c(id::EQUIPE.toString(), 2 * k).caption + u" mène à l'extérieur"_s; },
         [this](int k) { return c(id::EQUIPE.toString(), 2 * k).caption + u" mène à l'extérieur "_s; }, 1, 9},
        {u"REMIS"_s, A::StaticText, false, F(u"REMIS"_s),
         [this](int k) {
             // For k = 6 this gives "Le match CHATEAUROUX - TOULOUSE est reporté."
             return u"Le match "_s + c(id::EQUIPE.toString(), 2 * k - 1).caption + u" - "_s +
                    c(id::EQUIPE.toString(), 2 * k).caption + u" est reporté."_s;
         },
         1, 9},
        {u"PASJOUER"_s, A::StaticText, false, F(u"/"_s), none, 1, 9},
        {u"PLACE"_s, A::StaticText, false, [](int r) { return u"Place "_s + QString::number(r); },
         [](int r) { return standings::placeZoneText(r); }, 1, 18},
    };

    // Commands: Tab stops, named for what they do, with their help as description.
    const QList<std::pair<QString, QString>> helped = {
        {u"AVANCER"_s, u"Uniquement si matchs Avancés de la journée n° 1"_s},
        {u"MATCH_REPORTES"_s, u"Uniquement si matchs Reportés de la journée n° 1"_s},
        {u"LANCEMENT"_s, u"Pour lancer la journée n° 1"_s},
        {u"INCIDENCES"_s, u"Infos coupes"_s},
        {u"Modif"_s, u"Pour les modifications"_s},
        {u"Statistiques"_s, u"Les stats"_s},
        {u"config"_s, u"Pour configurer les paramètres de Golazium"_s},
        {u"class"_s, u"Voir les classements"_s},
        {u"ChargeLisezMoi"_s, u"Lisez-moi"_s},
        {u"INITIALISATION"_s, u"Initialisation"_s},
        {u"creagenda"_s, u"Création du calendrier"_s},
        {u"initgeneral"_s, u"Initialisation générale"_s},
        {u"initpartielle"_s, u"Initialisation partielle"_s},
        {u"ANULJOURNEE"_s, c(id::ANULJOURNEE.toString()).caption},
        {u"BUTWAVSON"_s, u"Son a chaque but"_s},
        {u"saisieserrones"_s, u"Modifications des scores"_s},
        {u"modifcal"_s, u"Modifications du calendrier"_s},
        {u"REPLISTE"_s, u"Mise à jour de matchs reportés"_s},
        {u"SCORES"_s, u"Consulter le tableau des scores"_s},
        {u"RES800x600"_s, QString()},
        {u"RES1024x768"_s, QString()},
    };
    // The visible caption is the name and the help is the description. The two resolution buttons
    // have an empty help, and ANULJOURNEE has its own caption as help, read while the list is
    // built.
    for (const auto &[name, help] : helped)
        rows.append({name, A::Button, true, caption(name), F(help)});
    // These buttons have a caption but are expected to carry no description. They remain Tab stops
    // all the same.
    for (const char16_t *placeholder : {u"LesButeurs",
                                        u"Séries",
                                        u"Records",
                                        u"Palmarès",
                                        u"dernièresSaisons",
                                        u"StatsFavori",
                                        u"EstimationLotoSportif",
                                        u"EstimationChampionnat",
                                        u"réussites",
                                        u"bilans",
                                        u"indices",
                                        u"AIDESsurGOLAZIUM",
                                        u"Pourquoi",
                                        u"Utilisation",
                                        u"RadioTélévision",
                                        u"indexAides",
                                        u"Couleurs",
                                        u"Sauvegardes",
                                        u"Démarrage",
                                        u"BasesDeDonnées",
                                        u"ChoixDuChampionnat",
                                        u"Masque",
                                        u"AutresChampionnats",
                                        u"Corbeille",
                                        u"RésolAffichage",
                                        u"Propositions",
                                        u"Découvertes",
                                        u"Demande",
                                        u"SourcesDeDonnées",
                                        u"JournalDesSaisies",
                                        u"ModifsButeurs",
                                        u"Litiges",
                                        u"TransfersJokersArrets",
                                        u"Création"})
        rows.append({QString::fromUtf16(placeholder), A::Button, true,
                     caption(QString::fromUtf16(placeholder)), none});
    // Picture buttons: an action word as name.
    const QList<std::tuple<QString, QString, QString>> pictures = {
        {u"BlocNotes"_s, u"Bloc-notes"_s, u"Bloc-Notes"_s},
        {u"QUIT"_s, u"Quitter"_s, u"Golazium lancera la journée n ° 2"_s},
        {u"FERMER"_s, u"Fermer"_s, u"Verifiez la sélection de matchs avancés non joués."_s},
        {u"VEILLE"_s, u"Veille"_s, QString()},
        {u"ClassementDesButeurs"_s, u"Buteurs"_s, u"Consulter le classement des buteurs"_s},
        {u"AIDE"_s, u"Aides"_s, u"Aides "_s},
        {u"DIVERS"_s, u"Divers"_s, u"Infos Diverses"_s},
        {u"RETSTATS"_s, u"Retour"_s, u"Retour Menu"_s},
        {u"AideStats"_s, u"Aide"_s, u"Aides Stats"_s},
        {u"InfoStats"_s, u"Infos"_s, u"Infos Stats"_s},
        {u"RETOURAIDES"_s, u"Retour"_s, u"Retour Menu"_s},
        {u"RETCONFIG"_s, u"Retour"_s, u"Retour Menu"_s},
        {u"AideInit"_s, u"Aide"_s, u" Aide Init"_s},
        {u"retourinitge"_s, u"Retour"_s, u"Retour Configuration"_s},
        {u"InfoInit"_s, u"Infos"_s, u" Info Init "_s},
        {u"RETOURDIVERS"_s, u"Retour"_s, u"Retour Menu"_s},
        {u"RETMOD"_s, u"Retour"_s, u"Retour Menu"_s},
        {u"RetourLisezMoi"_s, u"Retour"_s, u"Retour Aides"_s},
        {u"InfosLisezMoi"_s, u"Infos"_s, u"Infos Lisez-moi"_s},
        {u"InfosButs"_s, u"Aide"_s, u"Aides Saisies Scores"_s},
        {u"RETOURMENU"_s, u"Retour au menu"_s, u"Retour au menu"_s},
        {u"InfosIinfosButs"_s, u"Infos"_s, u"Infos Buts"_s},
        {u"RetourInfosbut"_s, u"Retour scores"_s, u"Retour scores"_s},
        {u"annulbuteur"_s, u"Annuler"_s, u"Cliquez pour ne pas saisir le nom du buteur"_s},
        {u"annulbuteur2"_s, u"Annuler"_s, u"Cliquez pour ne pas saisir le nom du buteur"_s},
        {u"Classbuteurs"_s, u"Buteurs"_s, u"Consulter le classement des buteurs"_s},
        {u"IMP"_s, u"Imprimer"_s, u"Imprimer l'écran actuel"_s},
        {u"MINIMISER"_s, u"Icônifier"_s, u" Icônifier "_s},
        {u"Calendrier"_s, u"Calendrier"_s, u"Consulter le calendrier"_s},
        {u"Tableau"_s, u"Scores"_s, u"Consulter le tableau des scores"_s},
        {u"CONSULTERCLASSEMENTS"_s, u"Classements"_s, u"Consulter les classements"_s},
        {u"INFOSCLUBS"_s, u"Clubs"_s, u"Consulter ou modifier les Infos clubs"_s},
        {u"SaisieDesJoueurs"_s, u"Joueurs"_s, u"Consulter ou modifier la liste des joueurs"_s},
        {u"listedesmatchsreportes"_s, u"Reports"_s, u"Liste des matchs reportés"_s},
        {u"OK2"_s, u"OK"_s, u"Retour Menu"_s},
        {u"infosmatchsavancés"_s, u"Infos"_s, u"Infos Matchs Avancés"_s},
        {u"MODIFIERREPORT"_s, u"Retour"_s, u"Retour Menu"_s},
        {u"infosReportés"_s, u"Infos"_s, u"Infos Matchs Reportés"_s},
        {u"RETSAIAVA"_s, u"Retour"_s, u"Pour ne pas saisir la raison du match avancé"_s},
        {u"retsairep"_s, u"Retour"_s, u"Pour ne pas saisir la raison du match reporté"_s},
        {u"InfosListeReporté"_s, u"Infos"_s, u"Info Reports"_s},
    };
    // Several buttons share a word, "Retour" above all, and then the description is what tells
    // them apart. The helps keep their own spaces, as in " Icônifier ".
    for (const auto &[name, word, help] : pictures)
        rows.append({name, A::Button, true, F(word), F(help)});
    // Long texts are taken from the functions that supply them, so a change of wording needs no
    // change here. Text panels that answer a click count as buttons and are Tab stops. The
    // STATSBUTEUR texts hold because the goal went to CHATEAUROUX.
    rows += QList<R>{
        {u"BUTWAV"_s, A::CheckBox, true, F(u"Son a chaque but"_s), F(u"Son a chaque but"_s)},
        {u"LISEZMOI"_s, A::Button, true, F(readMeText()), F(u"Lisez-moi"_s)},
        {u"FRAMEINFOSBUTS"_s, A::Button, true, F(scoreHelpText()), F(u"Infos Scores"_s)},
        {u"messagebuteur"_s, A::Button, true, F(scorerInstruction()),
         F(u"Cliquez pour ne pas saisir le nom du buteur"_s)},
        {u"STATSBUTEUR"_s, A::Button, true, F(u"STATS Gomerill CHATEAUROUX"_s),
         F(u"Stats Gomerill non disponible pour l'instant."_s)},
    };
    // The scorer typed in, beside a squad with "?" slots.
    rows += QList<R>{
        {u"SaisieButeur"_s, A::Grouping, false, none, none},
        {u"TitreSaisieButeur"_s, A::StaticText, false, caption(u"TitreSaisieButeur"_s), none},
        {u"ClubSaisie"_s, A::StaticText, false, [this](int i) { return c(u"ClubSaisie"_s, i).caption; }, none,
         1, 2},
        {u"NomSaisi"_s, A::EditableText, true, F(u"Nom du buteur"_s),
         F(u"Tapez le nom du buteur absent de la liste, puis Entrée"_s), 1, 2},
    };

    // The score board: a club adds a goal, its count takes one back.
    rows += QList<R>{
        {u"EQUIPE"_s, A::Button, true,
         [this](int p) {
             // The button tells the club, its count and what a click does. Slot 11 reads
             // "CHATEAUROUX, buts : 1, ajouter un but".
             return c(id::EQUIPE.toString(), p).caption + u", buts : "_s + c(id::BUT.toString(), p).caption +
                    u", ajouter un but"_s;
         },
         [this](int p) { return u"Cliquez si but pour "_s + c(id::EQUIPE.toString(), p).caption; }, 1, 18},
        {u"BUT"_s, A::Button, true,
         [this](int p) {
             const QString n = c(id::BUT.toString(), p).caption;
             // The action is named only when there is a goal to take back: slot 11 reads
             // "CHATEAUROUX, buts : 1, retirer un but", slot 12 just "TOULOUSE, buts : 0".
             return c(id::EQUIPE.toString(), p).caption + u", buts : "_s + n +
                    (n == u"0"_s ? QString() : u", retirer un but"_s);
         },
         [this](int p) {
             // The description follows the same rule as the name: empty at 0, otherwise
             // "Soustraire 1 but à " and the club.
             return c(id::BUT.toString(), p).caption == u"0"_s
                        ? QString()
                        : u"Soustraire 1 but à "_s + c(id::EQUIPE.toString(), p).caption;
         },
         1, 18,
         // A count at 0 has nothing to take back: read, not tabbed to.
         [this](int p) { return c(id::BUT.toString(), p).caption != u"0"_s; }},
    };

    // The league table: every cell answers a click with the notice only: a button, not a Tab stop.
    rows.append({u"CLUBS"_s, A::Button, false, caption(id::CLUBS.toString()),
                 [this](int r) { return u"Infos "_s + c(id::CLUBS.toString(), r).caption; }, 1, 18});
    // What differs from one column of the league table to the next: the control's key, the word
    // spoken in its name, and the two forms of its description.
    struct Column {
        QString name, word, singular, plural;
    };
    // The forms carry their own spaces, because the number goes directly before them and the club
    // directly after. The goal difference has the same text twice, so its value does not change
    // the wording.
    const QList<Column> columns = {
        {u"POINTS"_s, u"points"_s, u" Point pour "_s, u" Points pour "_s},
        {u"JOUES"_s, u"matchs joués"_s, u" Match pour "_s, u" Matchs pour "_s},
        {u"GAGNES"_s, u"victoires"_s, u" Victoire pour "_s, u" Victoires pour "_s},
        {u"NULS"_s, u"nuls"_s, u" Nul pour "_s, u" Nuls pour "_s},
        {u"PERDUS"_s, u"défaites"_s, u" Défaite pour "_s, u" Défaites pour "_s},
        {u"POURS"_s, u"buts pour"_s, u" But pour "_s, u" Buts pour "_s},
        {u"CONTRES"_s, u"buts contre"_s, u" But contre "_s, u" Buts contre "_s},
        {u"DIFFERENCE"_s, u"différence de buts"_s, u" = Différence de buts de "_s,
         u" = Différence de buts de "_s},
    };
    // Eight columns by eighteen rows, each cell named by its club so that it makes sense when read
    // alone. The functions keep their own copy of the column, as they are called after this loop
    // has moved on.
    for (const Column &col : columns)
        rows.append({col.name, A::Button, false,
                     [this, col](int r) {
                         // A cell of the points column reads as the club, then ", points : " and
                         // the number.
                         return c(id::CLUBS.toString(), r).caption + u", "_s + col.word + u" : "_s +
                                c(col.name, r).caption;
                     },
                     [this, col](int r) {
                         const QString v = c(col.name, r).caption;
                         // Values below 2 take the singular, as French does for 0 and 1: "0 Point
                         // pour", "1 Point pour", "2 Points pour". Negative numbers fall on the
                         // same side.
                         return v + (v.toInt() < 2 ? col.singular : col.plural) +
                                c(id::CLUBS.toString(), r).caption;
                     },
                     1, 18});

    // The scorer entry: a player by name, shirt and club; the coaches; the goal kinds as options.
    const auto player = [this](int s) {
        // The 60 slots hold two squads of 30, the home club first.
        const QString name = c(id::NOMJOUEUR.toString(), s).caption;
        // The shirt number starts again with the second squad: slot 30 gives 29 % 30 + 1 = 30 of
        // CHATEAUROUX, slot 31 gives 30 % 30 + 1 = 1 of TOULOUSE.
        const QString who = u"joueur "_s + QString::number((s - 1) % 30 + 1) + u" de "_s +
                            (s <= 30 ? u"CHATEAUROUX"_s : u"TOULOUSE"_s);
        // An empty slot shows "?", which says nothing when read aloud, so its shirt and club come
        // first, followed by ", inconnu". A known player starts with the name.
        return name == u"?"_s ? who + u", inconnu"_s : name + u", "_s + who;
    };
    // One name is written out in full, so the helper is itself checked against a fixed text before
    // sixty slots are compared with it.
    EXPECT_EQ(player(1), u"GILLES DUVAUGNAC, joueur 1 de CHATEAUROUX"_s);
    // The name and the number of a player are two controls for one choice. Both carry the same
    // text, but a single Tab stop for each player keeps the way through the squads at 60 steps and
    // not 120.
    rows += QList<R>{
        {u"NOMJOUEUR"_s, A::Button, true, player, caption(id::NOMJOUEUR.toString()), 1, 60},
        {u"joueurnum"_s, A::Button, false, player, caption(id::NOMJOUEUR.toString()), 1,
         60}, // the name is the stop
        {u"ENTRAINEUR"_s, A::Button, true,
         [this](int i) {
             // Index 1 is the coach of the home club, index 2 that of the visitors.
             return c(id::NOMENTRAINEUR.toString(), i).caption + u", entraineur de "_s +
                    (i == 1 ? u"CHATEAUROUX"_s : u"TOULOUSE"_s);
         },
         [this](int i) {
             return u"Entraineur de "_s + (i == 1 ? u"CHATEAUROUX"_s : u"TOULOUSE"_s) + u" : "_s +
                    c(id::NOMENTRAINEUR.toString(), i).caption;
         },
         1, 2},
    };
    // The coach's name is spoken like the button beside it, so the function is taken from the row
    // just added. This line must stay directly after the ENTRAINEUR row.
    rows.append({u"NOMENTRAINEUR"_s, A::Button, true, rows.last().accessibleName,
                 [this](int i) { return u"Infos "_s + c(id::NOMENTRAINEUR.toString(), i).caption; }, 1, 2});
    const QStringList kinds = goalKindCaptions();
    // Same order as goalKindCaptions(): both lists are read with one index and need ten entries.
    const QStringList kindHelp = {u"But sur penalty"_s,
                                  u"But de la Tête"_s,
                                  u"But sur action individuelle"_s,
                                  u"But sur action collective"_s,
                                  u"But d'une distance superieur à 30 metres"_s,
                                  u"But sur coups franc direct"_s,
                                  u"But sur corner direct"_s,
                                  u"But accrobatique"_s,
                                  u"But aidé par les poteaux ou d'autres joueurs"_s,
                                  u"But original ou litigieux"_s};
    // Options count from 1 and the lists from 0, so option 1 has the help "But sur penalty".
    rows.append({u"Options"_s, A::RadioButton, true, [kinds](int i) { return kinds[i - 1]; },
                 [kindHelp](int i) { return kindHelp[i - 1]; }, 1, 10});

    // The marks panels: a row names its match, its box says which mark it sets.
    for (const auto &[row, box, mark] : {std::tuple{u"AVAMATCH"_s, u"AVANCE"_s, u"Avancé : "_s},
                                         std::tuple{u"REPMATCH"_s, u"REPORT"_s, u"Reporté : "_s}}) {
        rows.append({row, A::Button, true, caption(row), none, 1, 9});
        // The box is named by its mark and by the caption of the row with the same index, as
        // "Reporté : MONACO - LENS" for box 1 of the postponed panel.
        rows.append({box, A::CheckBox, true, [this, row, mark](int k) { return mark + c(row, k).caption; },
                     none, 1, 9});
    }
    // The box has no caption of its own, which shows that its spoken name must come from the row
    // beside it.
    EXPECT_EQ(c(id::REPORT.toString(), 1).caption, QString());
    EXPECT_EQ(c(id::REPMATCH.toString(), 1).caption.toStdString(), "MONACO - LENS");
    // Eight plain texts, four for each panel, whose description is the panel's sentence with the
    // text's own caption at the end.
    for (const auto &[names, words] :
         {std::pair{QStringList{u"AVADOM2"_s, u"AVAEXT2"_s, u"AVADOM"_s, u"AVAEXT"_s},
                    u"Consulter les matchs avancés de "_s},
          std::pair{QStringList{u"REPDOM2"_s, u"REPEXT2"_s, u"REPDOM"_s, u"REPEXT"_s},
                    u"Consulter les matchs reportés de "_s}})
        for (const QString &name : names)
            rows.append({name, A::StaticText, false, caption(name),
                         [this, name, words](int) { return words + c(name).caption; }});
    rows += QList<R>{
        {u"LISTENMA"_s, A::StaticText, false, F(u"PAS DE MATCHS AVANCES"_s), none},
        {u"LISTENMR"_s, A::StaticText, false, F(u"PAS DE MATCHS REPORTES"_s), none},
        {u"CLIQUEZAVANCE"_s, A::StaticText, false, F(u"Cliquez sur les matchs avancés"_s), none},
        // Before the panel reads the list its caption is an instruction, not a state.
        {u"MATCHREPORT"_s, A::Button, true, F(u"Liste des matchs reportés"_s), none},
    };
    // The reasons: a reason button is named by its reason; a blank one only closes the panel as
    // the return button does, so the keyboard skips it.
    for (const auto &[name, reasons] :
         {std::pair{u"resava"_s, advancedReasons()}, std::pair{u"resrep"_s, postponedReasons()}})
        for (int i = 1; i <= reasons.size(); ++i) {
            // One row for each button, with the same first and last index, because role and text
            // change from one reason to the next.
            const QString reason = reasons[i - 1];
            // A blank reason is expected as nameless text, not as a button. The last clicks of the
            // next test show that it still answers the pointer.
            if (reason.isEmpty())
                rows.append({name, A::StaticText, false, none, none, i, i});
            else
                rows.append({name, A::Button, true, F(reason), F(reason), i, i});
        }

    // The postponed list: every cell of a row tells the row's match.
    const auto listRow = [this](int k) {
        // One sentence for a whole line of the list: the match, then "reporté" if its joupas mark
        // is visible or "arreté" if not, then the day, as in "reporté journée n° 3".
        return c(id::MATCH.toString(), k).caption +
               (c(id::joupas.toString(), k).visible ? u" reporté"_s : u" arreté"_s) + u" journée n° "_s +
               c(id::JOUR.toString(), k).caption;
    };
    rows += QList<R>{
        {u"LISTEREPORT"_s, A::StaticText, false, F(u"Liste des matchs reportés"_s),
         F(u"Liste des matchs reportés."_s)},
        {u"JOURNEE"_s, A::StaticText, false, F(u"Jour"_s), F(u"n° de journée des matchs reportés."_s)},
        {u"SCORE"_s, A::StaticText, false, F(u"Scores"_s), F(u"Scores des matchs arretés."_s)},
        {u"NOMBREREP"_s, A::StaticText, false, caption(id::NOMBREREP.toString()),
         [this](int) { return c(id::NOMBREREP.toString()).caption + u'.'; }},
        {u"totbut"_s, A::StaticText, false, caption(id::totbut.toString()),
         F(u"Nombre de buts des matchs arretés."_s)},
        {u"RETLISTE"_s, A::Button, true, F(u"MENU"_s), F(u"Retour au menu"_s)},
        {u"MARQUE"_s, A::StaticText, false, caption(id::MARQUE.toString()),
         [listRow](int m) { return listRow((m + 1) / 2); }, 1, 40},
    };
    // The four cells of a line keep their own captions as names and share the sentence as
    // description, so a reader who lands on one of them learns which match it belongs to.
    for (const QString &cell : {u"JOUR"_s, u"MATCH"_s, u"ETOILES"_s, u"joupas"_s})
        rows.append({cell, A::StaticText, false, caption(cell), listRow, 1, 20});

    // The functions stored in the rows are now called against the screen as it was left after the
    // setup.
    test::expectAccessTable(view, console, rows);
}

// The list-state control reads the state once the panel has read the list; the row boxes stay
// named by their match whatever the panel shows.
TEST_F(ConsoleAccess, MarksPanelsNameTheListStateAndTheirRows) {
    // Opening the postponed panel is what makes it read its list, and the names below depend on
    // that.
    clickOn(id::MATCH_REPORTES);
    view.sync();
    const auto nameOf = [this](ControlId name, int index = 0) {
        // The name is asked from Qt's accessibility interface of the widget, as a screen reader
        // gets it, not from the model's caption.
        return QAccessible::queryAccessibleInterface(view.control(name.toString(), index))
            ->text(QAccessible::Name);
    };
    // The first test expects the bare "Liste des matchs reportés" from this control. With the
    // panel opened, the state is added after it.
    EXPECT_EQ(nameOf(id::MATCHREPORT).toStdString(), "Liste des matchs reportés : LISTE VIDE");
    EXPECT_EQ(nameOf(id::REPORT, 1).toStdString(), "Reporté : MONACO - LENS");
    // The advanced panel has not been opened in this test, and its boxes are named by their
    // matches all the same.
    EXPECT_EQ(nameOf(id::AVANCE, 9), u"Avancé : "_s + console.controls()(id::AVAMATCH, 9).caption);

    // A blank reason is no Tab stop, yet the pointer on it still closes the reason panel.
    clickOn(id::REPORT, 1);
    // Ticking the box of match 1 asks for a reason, and the sync brings that panel to the widgets
    // before they are looked at.
    view.sync();
    // The test stops here if the panel is missing, since the click on a reason would then prove
    // nothing.
    ASSERT_TRUE(onScreen(id::raisreport));
    // Reason 9 is a blank one, so the keyboard must pass over it.
    EXPECT_EQ(view.control(id::resrep.toString(), 9)->focusPolicy(), Qt::NoFocus);
    clickOn(id::resrep, 9);
    view.sync();
    EXPECT_FALSE(onScreen(id::raisreport));
    // Closing the reason panel must leave the postponed panel under it open.
    EXPECT_TRUE(onScreen(id::REPORTE));
}

// Every screen the program has keeps the house rules, whatever state it opens in.
TEST(ScreenAccess, EveryBuiltScreenKeepsTheRules) {
    for (const QString &name : test::everyScreen()) {
        SCOPED_TRACE(name.toStdString());
        // A fresh copy of the season for each screen, so that nothing one screen writes while
        // opening can change how the next one opens.
        test::TempSeason season = test::TempSeason::shipped();
        test::FakeServices services;
        // The screen is created before the view that refers to it and so is destroyed after it.
        std::unique_ptr<Screen> screen = screens::make(name, season.store(), services);
        // The view below dereferences this pointer. A name without a screen therefore ends the
        // whole test, and the trace tells which name it was.
        ASSERT_NE(screen, nullptr);
        ScreenView view(*screen, services);
        view.show();
        screen->open();
        // Opening may change what the screen shows, so the widgets are synced before the rules are
        // checked on them.
        view.sync();
        test::expectAccessRules(view, *screen);
    }
}

} // namespace
} // namespace golazium
