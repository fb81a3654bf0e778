/*
 * Builds one flat table of rows describing the console window, from its menus and score board to
 * the league table, scorer panel and control bar. consoleLayout() is the way in: its first call
 * runs build(), which passes the same table through one helper after another, and later calls
 * return the stored result. Rows form a tree through their parent id, and a child's position
 * counts from its parent's corner. The sub-menus, the read-me and the score board occupy the main
 * menu's rectangle and start hidden, so switching between them is a matter of visibility, not of
 * moving controls.
 */
#include "console/consolelayout.h"

#include "console/consoleids.h"
#include "console/markslayout.h"
#include "shell/layoutrows.h"

#include "shell/layoutbuilder.h"
#include "standings/standingsgrid.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

namespace id = ids::console;
using K = ControlKind;

// Menu area and help line of the left column.
constexpr int kAreaX = 15, kAreaY = 1275, kAreaW = 4575, kAreaH = 6255;
// Shared by the main menu, the sub-menus, the read-me and the score board, which lie on top of one
// another. It spans x 15 to 4590 and y 1275 to 7530, leaving 30 units before the right column at
// 4620. Panels placed here have to be hidden while another is in use.
constexpr Box kArea{kAreaX, kAreaY, kAreaW, kAreaH};
// Entries start at x 120 inside the area, so 120 + 4335 = 4455 leaves the same 120 margin on the
// right of the 4575 wide panel. A change to this width or to kAreaW breaks that symmetry unless
// the other follows.
constexpr int kEntryW = 4335, kEntryH = 420;
// Sub-menus: a title, then entries stacked tightly enough for the twelve of STATS above the buttons.
constexpr int kTitleY = 45, kTitleH = 330, kFirstEntryY = 405, kEntryPitch = 435;
// The title, the league table, the scorer panel and the control bar share this left edge and
// width, so they line up as one column from x 4620 to 10665.
constexpr int kRightX = 4620, kRightW = 6045;

// Also given to the Resolution container, so that it blends into the sub-menu it lies on.
constexpr Rgb kMenuBack = colour::MenuBlue;
// The BUTWAV check box takes this colour too, because it sits on top of an entry and would
// otherwise show as a patch.
constexpr Rgb kEntryBack = colour::Silver;

// Fills the top strip. The season block ends at y 15 + 1230 = 1245, 30 units above the menu area.
// NUMJOUR, HORLOGE, dates and GOLAZIUM get no caption here, so they start without text of their
// own.
void seasonState(LayoutTable &t) {
    // Fields left out keep the defaults of LayoutRow. The designated initialisers must follow the
    // order in which that type declares its members, or the code does not compile. A row without a
    // parent, such as GOLAZIUM, is placed directly in window coordinates.
    addRows(t, {
                   {.name = id::EtatSaison,
                    .kind = K::Container,
                    .at = {15, 15, 4575, 1230},
                    .back = colour::Midnight,
                    .bevel = Bevel::Inset},
                   {.name = id::JOURNEES,
                    .parent = id::EtatSaison,
                    .at = {60, 60, 2250, 540},
                    .caption = u"JOURNEE N °"_s,
                    .fore = colour::Yellow,
                    .fontPt = 14},
                   {.name = id::NUMJOUR,
                    .parent = id::EtatSaison,
                    .at = {2310, 30, 900, 600},
                    .fore = colour::LightCyan,
                    .fontPt = 22},
                   {.name = id::HORLOGE,
                    .parent = id::EtatSaison,
                    .at = {3270, 90, 1230, 480},
                    .fore = colour::LightGreen,
                    .fontPt = 11},
                   {.name = id::dates,
                    .parent = id::EtatSaison,
                    .at = {60, 690, 4440, 450},
                    .fore = colour::White,
                    .fontPt = 12},
                   {.name = id::GOLAZIUM,
                    .kind = K::Panel,
                    .at = {kRightX, 15, kRightW, 600},
                    .fore = colour::Yellow,
                    .back = colour::Navy,
                    .fontPt = 16},
               });
}

// Declares the panel that is visible at start: a title, seven stacked entries and two rows of
// picture buttons beneath. The entries have their own container, SSMenu, so their positions count
// from its top and not from the menu's.
void mainMenu(LayoutTable &t) {
    // SSMenu is 7 * 450 = 3150 high, one pitch for each of the seven entries, and so ends at 600 +
    // 3150 = 3750, above the buttons at 3870. Another entry needs a larger factor here and lower
    // buttons, since 3150 + 450 would run to 4200.
    addRows(
        t,
        {
            {.name = id::Menu, .kind = K::Container, .at = kArea, .back = kMenuBack, .bevel = Bevel::Inset},
            {.name = id::SSMenus,
             .kind = K::Panel,
             .parent = id::Menu,
             .at = {120, 60, kEntryW, 480},
             .caption = u"MENU"_s,
             .fore = colour::Yellow,
             .back = colour::Navy,
             .fontPt = 14},
            {.name = id::SSMenu,
             .kind = K::Container,
             .parent = id::Menu,
             .at = {120, 600, kEntryW, 7 * 450}},
        });
    // A local aggregate that gives the braced list in the loop an element type, so the loop can
    // unpack each item into a name and a caption.
    struct Entry {
        ControlId name;
        QString caption;
    };
    // Starts at zero because the entries are children of SSMenu, which already carries the 600
    // offset below the title.
    int y = 0;
    for (const auto &[name, caption] : {
             Entry{id::AVANCER, u"Matchs avancés de la journée n° "_s},
             Entry{id::MATCH_REPORTES, u"Matchs reportés de la journée n° "_s},
             Entry{id::LANCEMENT, u"Lancement de la journée n° "_s},
             Entry{id::INCIDENCES, u"Coupes d'europe"_s},
             Entry{id::Modif, u"Modifications"_s},
             Entry{id::Statistiques, u"Statistiques"_s},
             Entry{id::config, u"Configuration"_s},
         }) {
        addRows(t, {{.name = name,
                     .kind = K::Panel,
                     .parent = id::SSMenu,
                     .at = {0, y, kEntryW, kEntryH},
                     .caption = caption,
                     .back = kEntryBack}});
        // The pitch of 450 leaves 30 units between entries 420 high. The seventh entry lies at 6 *
        // 450 = 2700 and ends at 3120, inside the container's 3150. This pitch is written as a
        // literal here and in the container's height, so change both together.
        y += 450;
    }
    // The upper row runs 120 to 1470, 1575 to 3000 and 3105 to 4455, ending flush with the entries
    // above. QUIT and FERMER have the same rectangle within SSQuitteVeille, and FERMER starts
    // hidden: whoever shows one must hide the other. VEILLE begins at 645, just under their bottom
    // edge at 615, and ends at the container's height of 900.
    addRows(t, {
                   {.name = id::BlocNotes,
                    .kind = K::Picture,
                    .parent = id::Menu,
                    .at = {120, 3870, 1350, 900},
                    .action = u"Bloc-notes"_s},
                   {.name = id::SSQuitteVeille,
                    .kind = K::Container,
                    .parent = id::Menu,
                    .at = {1575, 3870, 1425, 900}},
                   {.name = id::QUIT,
                    .kind = K::Picture,
                    .parent = id::SSQuitteVeille,
                    .at = {0, 0, 1425, 615},
                    .fore = colour::White,
                    .back = colour::DarkRed,
                    .action = u"Quitter"_s},
                   {.name = id::FERMER,
                    .kind = K::Picture,
                    .parent = id::SSQuitteVeille,
                    .at = {0, 0, 1425, 615},
                    .visible = false,
                    .action = u"Fermer"_s},
                   // The stand-by command: usable once the match day is launched.
                   {.name = id::VEILLE,
                    .kind = K::Picture,
                    .parent = id::SSQuitteVeille,
                    .at = {0, 645, 1425, 255},
                    .fontPt = 7,
                    .enabled = false,
                    .action = u"Veille"_s},
                   {.name = id::ClassementDesButeurs,
                    .kind = K::Picture,
                    .parent = id::Menu,
                    .at = {3105, 3870, 1350, 900},
                    .action = u"Buteurs"_s},
                   {.name = id::AIDE,
                    .kind = K::Picture,
                    .parent = id::Menu,
                    .at = {120, 4920, 2115, 900},
                    .action = u"Aides"_s},
                   {.name = id::DIVERS,
                    .kind = K::Picture,
                    .parent = id::Menu,
                    .at = {2340, 4920, 2115, 900},
                    .action = u"Divers"_s},
               });
}

// One line of a sub-menu, as passed to subMenu(). The order of the members matters, since the
// lists in subMenus() fill them by position.
struct MenuEntry {
    ControlId name;
    QString caption;
    // The default lets an entry leave the size out. Only a caption too long for the entry's width
    // needs its own value, as the first entry of DIV does with 7.5.
    double fontPt = 8.25;
};
// A button at the foot of a sub-menu. Its text is an action and not a caption, as for the other
// Picture rows of this layout.
struct MenuButton {
    ControlId name;
    QString action;
};

// A sub-menu in the menu area: its title, its entries, a row of buttons at the foot.
void subMenu(LayoutTable &t, ControlId panel, ControlId title, const QString &titleCaption,
             std::initializer_list<MenuEntry> entries, std::initializer_list<MenuButton> buttons) {
    // The container starts hidden, and its title, entries and buttons are its children, so one
    // change of visibility on the panel covers the whole sub-menu. The title occupies y 45 to 375,
    // which leaves 30 units before the first entry at 405.
    addRows(t, {
                   {.name = panel,
                    .kind = K::Container,
                    .at = kArea,
                    .back = kMenuBack,
                    .bevel = Bevel::Inset,
                    .visible = false},
                   {.name = title,
                    .parent = panel,
                    .at = {120, kTitleY, kEntryW, kTitleH},
                    .caption = titleCaption,
                    .fore = colour::Yellow,
                    .fontPt = 10},
               });
    // Counted from the top of the panel, unlike in mainMenu(), because these entries hang directly
    // on the panel without a container of their own.
    int y = kFirstEntryY;
    for (const MenuEntry &e : entries) {
        addRows(t, {{.name = e.name,
                     .kind = K::Panel,
                     .parent = panel,
                     .at = {120, y, kEntryW, kEntryH},
                     .caption = e.caption,
                     .back = kEntryBack,
                     .fontPt = e.fontPt}});
        // Entry n, counted from zero, lies at 405 + 435 * n. Nothing here checks the count against
        // the button row at kAreaH - 600 = 5655, so the caller's list has to be short enough.
        y += kEntryPitch;
    }
    // Shares the entry width equally among the buttons: three get 4335 / 3 = 1445 each, a single
    // one gets all 4335. The list must not be empty, since that would divide by zero. The cast
    // keeps the division in signed int, and a remainder is simply left unused at the right.
    const int bw = kEntryW / int(buttons.size());
    int x = 120;
    for (const MenuButton &b : buttons) {
        // Each button is drawn 30 units narrower than its share, which forms the gap to the next
        // one. With three buttons they start at 120, 1565 and 3010 and are 1415 wide.
        addRows(t, {{.name = b.name,
                     .kind = K::Picture,
                     .parent = panel,
                     .at = {x, kAreaH - 600, bw - 30, 480},
                     .action = b.action}});
        x += bw;
    }
}

// Declares the six sub-menus, one subMenu() call each, from top entry to bottom entry and from
// left button to right button. The order of a list is therefore the order on screen. Controls that
// do not fit the plain list pattern are added separately after the INITIALISATION menu.
void subMenus(LayoutTable &t) {
    // The longest list, and the one that sets the limit: its twelfth entry starts at 405 + 11 *
    // 435 = 5190 and ends at 5610, 45 units above the buttons. A thirteenth would reach from 5625
    // to 6045 and overlap them.
    subMenu(t, id::STATS, id::STATS_TITRE, u"STATISTIQUES"_s,
            {{id::class_, u"Les Classements"_s},
             {id::LesButeurs, u"Les buteurs"_s},
             {id::Series, u"Les Séries"_s},
             {id::Records, u"Les Records"_s},
             {id::Palmares, u"Les Palmarès"_s},
             {id::dernieresSaisons, u"Les 10 dernières saisons"_s},
             {id::StatsFavori, u"Stats sur votre Favori"_s},
             {id::EstimationLotoSportif, u"Estimation Loto Foot"_s},
             {id::EstimationChampionnat, u"Estimation du championnat"_s},
             {id::reussites, u"Les Pourcentages de réussites"_s},
             {id::bilans, u"Les bilans provisoires"_s},
             {id::indices, u"Les indices"_s}},
            {{id::RETSTATS, u"Retour"_s}, {id::AideStats, u"Aide"_s}, {id::InfoStats, u"Infos"_s}});
    subMenu(t, id::AIDES, id::AIDES_TITRE, u"AIDES"_s,
            {{id::AIDESsurGOLAZIUM, u"GOLAZIUM / QUORVEL / TRIMANDE"_s},
             {id::Pourquoi, u"Pour qui et pourquoi GOLAZIUM ?"_s},
             {id::Utilisation, u"Utilisation en Temps réel"_s},
             {id::RadioTelevision, u"Radio / télévision"_s},
             {id::indexAides, u"Sommaire / Index / Aide sur ..."_s},
             {id::ChargeLisezMoi, u"Lisez-moi"_s}},
            {{id::RETOURAIDES, u"Retour"_s}});
    subMenu(t, id::CONFIGURATION, id::CONFIGURATION_TITRE, u"CONFIGURATION"_s,
            {{id::Couleurs, u"Couleurs"_s},
             {id::Sauvegardes, u"Sauvegardes / Chargements"_s},
             {id::Demarrage, u"Démarrage / Mot de passe"_s},
             {id::BasesDeDonnees, u"Bases de données / Quorvel / Archives"_s},
             {id::INITIALISATION, u"Initialisation"_s},
             {id::ChoixDuChampionnat, u"Choix du championnat / Votre favori"_s},
             {id::Masque, u"Masque de recherche"_s}},
            {{id::RETCONFIG, u"Retour"_s}});
    // The number of entries here is tied to the Resolution container below, which is placed right
    // after the eighth one. Adding or removing an entry means changing the 8 in that position too.
    subMenu(t, id::initge, id::initge_TITRE, u"INITIALISATION"_s,
            {{id::AutresChampionnats, u"Création d'autres championnats"_s},
             {id::creagenda, u"Création du calendrier"_s},
             {id::initgeneral, u"Initialisation générale"_s},
             {id::initpartielle, u"Initialisation partielle"_s},
             {id::ANULJOURNEE, u"Annulation de la journée n°"_s},
             {id::BUTWAVSON, u"Son a chaque but"_s},
             {id::Corbeille, u"Corbeille"_s},
             {id::ResolAffichage, u"Résolution de l'affichage"_s}},
            {{id::AideInit, u"Aide"_s}, {id::retourinitge, u"Retour"_s}, {id::InfoInit, u"Infos"_s}});
    // Extra controls for the INITIALISATION menu. The check box is a child of the BUTWAVSON entry,
    // so it moves with that entry. Resolution takes the place a ninth entry would have, at 405 + 8
    // * 435 = 3885, and starts hidden. Its two choices fill the entry width exactly: 2130 + 75 +
    // 2130 = 4335.
    addRows(t, {
                   {.name = id::BUTWAV,
                    .kind = K::Check,
                    .parent = id::BUTWAVSON,
                    .at = {3900, 90, 300, 240},
                    .back = kEntryBack},
                   {.name = id::Resolution,
                    .kind = K::Container,
                    .parent = id::initge,
                    .at = {120, kFirstEntryY + 8 * kEntryPitch, kEntryW, 480},
                    .back = kMenuBack,
                    .visible = false},
                   {.name = id::RES800x600,
                    .kind = K::Panel,
                    .parent = id::Resolution,
                    .at = {0, 30, 2130, kEntryH},
                    .caption = u"800 X 600"_s,
                    .back = colour::LightCyan},
                   {.name = id::RES1024x768,
                    .kind = K::Panel,
                    .parent = id::Resolution,
                    .at = {2205, 30, 2130, kEntryH},
                    .caption = u"1024 X 768"_s,
                    .back = colour::LightCyan},
               });
    // Only the first entry passes a font size; the others fall back on the default of MenuEntry.
    subMenu(t, id::DIV, id::DIV_TITRE, u"DIVERS"_s,
            {// The longest caption of the menus.
             {id::Propositions, u"Propositions de modifications / Ajouts / Retraits"_s, 7.5},
             {id::Decouvertes, u"Découvertes d'érreurs / Bugs / Plantages"_s},
             {id::Demande, u"Demande d'informations suplémentaires"_s},
             {id::SourcesDeDonnees, u"Sources de données / Lirandel / Pavorine"_s},
             {id::JournalDesSaisies, u"Journal des saisies"_s}},
            {{id::RETOURDIVERS, u"Retour"_s}});
    subMenu(t, id::modifications, id::modifications_TITRE, u"MODIFICATIONS"_s,
            {{id::saisieserrones, u"Modifications des scores"_s},
             {id::ModifsButeurs, u"Modifications des buteurs"_s},
             {id::modifcal, u"Modifications du calendrier"_s},
             {id::REPLISTE, u"Mise à jour de matchs reportés"_s},
             {id::Litiges, u"Litiges / Sanctions / Tapis vert"_s},
             {id::TransfersJokersArrets, u"Transfers / Jokers / Arrêts"_s},
             {id::Creation, u"Création / Modification bases de données"_s}},
            {{id::RETMOD, u"Retour"_s}});
}

// Declares the read-me as a single panel whose caption is the whole text, with two buttons as
// children. The text is fetched while the table is being built, so it is fixed from then on.
void readMe(LayoutTable &t) {
    // The buttons sit on the same panel as the text, starting at y 6255 - 600 = 5655. A longer
    // text or a larger font has to stay above that height, because nothing reserves the space for
    // the buttons.
    addRows(t, {
                   // Each line of the text on one line of the panel.
                   {.name = id::LISEZMOI,
                    .kind = K::Panel,
                    .at = kArea,
                    .caption = readMeText(),
                    .fore = colour::White,
                    .back = colour::Midnight,
                    .fontPt = 9,
                    .bevel = Bevel::Inset,
                    .visible = false,
                    .wrap = true},
                   {.name = id::RetourLisezMoi,
                    .kind = K::Picture,
                    .parent = id::LISEZMOI,
                    .at = {120, kAreaH - 600, 2100, 480},
                    .action = u"Retour"_s},
                   {.name = id::InfosLisezMoi,
                    .kind = K::Picture,
                    .parent = id::LISEZMOI,
                    .at = {2355, kAreaH - 600, 2100, 480},
                    .action = u"Infos"_s},
               });
}

// Declares the score board: one line of controls per fixture, a row of totals and buttons below,
// and a help panel that covers the whole board when shown. The controls of a line are told apart
// by index, so code that looks them up depends on the numbering used here.
void scoreBoard(LayoutTable &t) {
    addRows(t, {{.name = id::TableauScores,
                 .kind = K::Container,
                 .at = kArea,
                 .back = colour::DeepGreen,
                 .bevel = Bevel::Inset,
                 .visible = false}});
    // Fixtures count from 1. Controls that exist once per fixture take index k, while EQUIPE and
    // BUT exist once per club and take 2k - 1 on the left and 2k on the right. Fixture 3 thus has
    // clubs 5 and 6 and star 3.
    for (int k = 1; k <= kFixtures; ++k) {
        // Lines are 585 apart and 510 high, leaving a gap of 75. Fixture 1 is at 75 and fixture 3
        // at 75 + 2 * 585 = 1245.
        const int y = 75 + (k - 1) * 585;
        const ControlId P = id::TableauScores;
        // From left to right the line runs club 60 to 1740, goals 1785 to 2220, star 2220 to 2355,
        // goals 2355 to 2790, club 2835 to 4515. REMIS and PASJOUER are 1005 wide, that is 435 +
        // 135 + 435, so either one covers both goal counts and the star. Both start hidden, and
        // they share one rectangle, so at most one should be shown for a fixture.
        addRows(t, {
                       {.name = id::EQUIPE,
                        .index = 2 * k - 1,
                        .kind = K::Panel,
                        .parent = P,
                        .at = {60, y, 1680, 510},
                        .fore = colour::Yellow,
                        .back = colour::Teal},
                       {.name = id::BUT,
                        .index = 2 * k - 1,
                        .parent = P,
                        .at = {1785, y, 435, 510},
                        .caption = u"0"_s,
                        .back = colour::Orange,
                        .fontPt = 14,
                        .bevel = Bevel::Inset},
                       {.name = id::ETOILE,
                        .index = k,
                        .parent = P,
                        .at = {2220, y, 135, 510},
                        .caption = u"*"_s,
                        .fore = colour::Magenta,
                        .fontPt = 12,
                        .visible = false},
                       {.name = id::BUT,
                        .index = 2 * k,
                        .parent = P,
                        .at = {2355, y, 435, 510},
                        .caption = u"0"_s,
                        .back = colour::Orange,
                        .fontPt = 14,
                        .bevel = Bevel::Inset},
                       {.name = id::EQUIPE,
                        .index = 2 * k,
                        .kind = K::Panel,
                        .parent = P,
                        .at = {2835, y, 1680, 510},
                        .fore = colour::Yellow,
                        .back = colour::Teal},
                       {.name = id::REMIS,
                        .index = k,
                        .kind = K::Panel,
                        .parent = P,
                        .at = {1785, y, 1005, 510},
                        .caption = u"REMIS"_s,
                        .fore = colour::White,
                        .back = colour::Red,
                        .visible = false},
                       {.name = id::PASJOUER,
                        .index = k,
                        .kind = K::Panel,
                        .parent = P,
                        .at = {1785, y, 1005, 510},
                        .caption = u"/"_s,
                        .fore = colour::White,
                        .back = colour::Grey,
                        .fontPt = 14,
                        .visible = false},
                   });
    }
    // Leaves room for nine lines and 30 units more: 75 + 5265 + 30 = 5370. The 9 is a literal and
    // does not follow kFixtures, so a different number of fixtures requires changing it here as
    // well.
    const int y = 75 + 9 * 585 + 30;
    // The row fills the same span as the fixture lines, 60 to 4515, with gaps of 60.
    // FRAMEINFOSBUTS is a child of the board with the board's full size, so it hides along with
    // the board, and its own two buttons hide along with it.
    addRows(t, {
                   {.name = id::BUTS,
                    .parent = id::TableauScores,
                    .at = {60, y, 900, 600},
                    .caption = u"0"_s,
                    .fore = colour::Orange,
                    .back = colour::Black,
                    .fontPt = 16,
                    .bevel = Bevel::Inset},
                   {.name = id::SCORES,
                    .kind = K::Panel,
                    .parent = id::TableauScores,
                    .at = {1020, y, 1290, 600},
                    .caption = u"SCORES"_s,
                    .fore = colour::Yellow,
                    .back = colour::Navy,
                    .fontPt = 11},
                   {.name = id::InfosButs,
                    .kind = K::Picture,
                    .parent = id::TableauScores,
                    .at = {2370, y, 945, 600},
                    .action = u"Aide"_s},
                   {.name = id::RETOURMENU,
                    .kind = K::Picture,
                    .parent = id::TableauScores,
                    .at = {3375, y, 1140, 600},
                    .action = u"Retour au menu"_s},
                   {.name = id::FRAMEINFOSBUTS,
                    .kind = K::Panel,
                    .parent = id::TableauScores,
                    .at = {0, 0, kAreaW, kAreaH},
                    .caption = scoreHelpText(),
                    .fore = colour::White,
                    .back = colour::Midnight,
                    .fontPt = 9.75,
                    .bevel = Bevel::Inset,
                    .visible = false,
                    .wrap = true},
                   {.name = id::InfosIinfosButs,
                    .kind = K::Picture,
                    .parent = id::FRAMEINFOSBUTS,
                    .at = {120, kAreaH - 600, 2100, 480},
                    .action = u"Infos"_s},
                   {.name = id::RetourInfosbut,
                    .kind = K::Picture,
                    .parent = id::FRAMEINFOSBUTS,
                    .at = {2355, kAreaH - 600, 2100, 480},
                    .action = u"Retour scores"_s},
               });
}

// Declares the frame and heading of the league table, then takes the grid's rows from
// StandingsGrid and adds this window's place colours. The frame starts at 645, 30 below the title,
// and ends at 7935, 30 above the control bar.
void leagueTable(LayoutTable &t) {
    addRows(t, {
                   {.name = id::TableauClassement,
                    .kind = K::Container,
                    .at = {kRightX, 645, kRightW, 7290},
                    .back = colour::Black},
                   {.name = id::CLASSEMENT,
                    .parent = id::TableauClassement,
                    .at = {0, 0, 2205, 360},
                    .caption = u"CLASSEMENT"_s,
                    .back = colour::Green},
               });
    // The grid is declared into a table of its own, so that the colouring loop goes through the
    // grid's rows alone and not through everything already in t.
    LayoutBuilder grid;
    // Uses the default names and geometry of the grid, with kClubs as the number of clubs and
    // TableauClassement as the parent, passed as text because the call does not take the id
    // itself.
    StandingsGrid::declare(grid, id::TableauClassement.toString(), GridNames{}, kClubs, GridGeometry{},
                           GridNames::headerNames());
    // Gives each PLACE cell the colour for its rank, using the cell's index as that rank. This is
    // done before the rows join t, and cells with other names keep the colours the grid gave them.
    for (LayoutEntry &e : grid.table)
        if (e.name == id::PLACE)
            e.back = placeColour(e.index);
    t.append(grid.table);
}

// Two squad columns, then a column on the right for the instruction, the goal kinds and the
// second cancel button; the goal-kind frame sits in the half away from the chosen name.
void scorerEntry(LayoutTable &t) {
    // The shared parent of nearly everything below. The two lambdas capture it by reference, which
    // is sound because they are used only within this function.
    const ControlId P = id::ListeDesJoueurs;
    const QString narrow = u"DejaVu Sans Condensed"_s;
    // Both helpers build a heading cell at a given x, so the two sides cannot differ in size or
    // style. The caption is left unset, as the club is not known when the layout is built.
    auto club = [&](ControlId name, int x) -> LayoutRow {
        return {.name = name,
                .parent = P,
                .at = {x, 30, 1830, 360},
                .fore = colour::Yellow,
                .back = colour::Teal,
                .fontPt = 9.75};
    };
    auto score = [&](ControlId name, int x) -> LayoutRow {
        return {.name = name,
                .parent = P,
                .at = {x, 30, 315, 360},
                .caption = u"0"_s,
                .back = colour::Orange,
                .fontPt = 11};
    };
    // The headings mirror each other: club then score on the left, score then club on the right,
    // which puts the two scores next to each other. The right club starts 345 after its score,
    // that is the score's width of 315 plus a gap of 30. The panel has the corner and width of the
    // window title, so it lies over that column when shown.
    addRows(t, {
                   {.name = P,
                    .kind = K::Container,
                    .at = {kRightX, 15, kRightW, kScorerListH},
                    .back = colour::Charcoal,
                    .visible = false},
                   club(id::equipe1, kScorerSquadX[0]),
                   score(id::SCORE1, 1860),
                   score(id::SCORE2, kScorerSquadX[1]),
                   club(id::equipe2, kScorerSquadX[1] + 345),
               });
    for (int side = 1; side <= 2; ++side) {
        // Sides count from 1 to match the control indexes, while the array of column positions
        // counts from 0.
        const int x = kScorerSquadX[side - 1];
        addRows(t, {
                       {.name = id::ENTRAINEUR,
                        .index = side,
                        .parent = P,
                        .at = {x, 420, kScorerSquadW, 240},
                        .caption = u"ENTRAINEUR"_s,
                        .fore = colour::Yellow,
                        .fontPt = 7},
                       {.name = id::NOMENTRAINEUR,
                        .index = side,
                        .parent = P,
                        .at = {x, 660, kScorerSquadW, 255},
                        .fore = colour::White,
                        .fontPt = 7.5},
                   });
        // Shirt numbers restart at 1 for each club, but control indexes run on through both
        // squads.
        for (int s = 1; s <= kPlayersPerClub; ++s) {
            // The left squad takes slots 1 to kPlayersPerClub and the right one continues from
            // kPlayersPerClub + 1. The number and the name of a player share the slot, so either
            // one leads to the other.
            const int slot = (side - 1) * kPlayersPerClub + s;
            // Slot 1 lies exactly at kScorerSquadTop, which is also where the own-goal marks start
            // out, on top of that slot's number cell.
            const int y = kScorerSquadTop + (s - 1) * kScorerSlotH;
            // The name begins 15 units after the number, and its width is reduced by the same
            // amounts, so it ends at x + kScorerSquadW whatever the number's width is.
            addRows(t, {
                           {.name = id::joueurnum,
                            .index = slot,
                            .parent = P,
                            .at = {x, y, kScorerNumberW, 215},
                            .caption = QString::number(s),
                            .fore = colour::White,
                            .back = colour::Green,
                            .fontPt = 8},
                           // The smallest size that reads at 1x: a long name is set narrower, never smaller.
                           {.name = id::NOMJOUEUR,
                            .index = slot,
                            .parent = P,
                            .at = {x + kScorerNumberW + 15, y, kScorerSquadW - kScorerNumberW - 15, 215},
                            .back = colour::Salmon,
                            .fontPt = 8,
                            .bold = false,
                            .align = Align::Left,
                            .fontFamily = narrow,
                            .minFontPt = 8},
                       });
        }
    }
    // The own-goal mark covers the shirt number of the chosen name and leaves the name readable.
    for (int side = 1; side <= 2; ++side)
        addRows(t, {{.name = side == 1 ? id::csc1 : id::csc2,
                     .parent = P,
                     .at = {kScorerSquadX[side - 1], kScorerSquadTop, kScorerNumberW, 215},
                     .caption = u"csc"_s,
                     .fore = colour::White,
                     .back = colour::Red,
                     .fontPt = 8,
                     .visible = false,
                     .fontFamily = narrow,
                     .minFontPt = 8}});
    // The controls of the side column, all hidden at start except those that depend on a hidden
    // parent. The instruction runs from 420 to 4920, and its cancel button is centred by halving
    // the width left beside its 1200 units. That button counts its y from the instruction panel,
    // so 3780 means 4200 in the scorer panel.
    addRows(
        t, {
               {.name = id::annulbuteur2,
                .kind = K::Picture,
                .parent = P,
                .at = {kScorerSideX, kScorerSquadTop, kScorerSideW, 210},
                .fontPt = 7,
                .visible = false,
                .action = u"Annuler"_s},
               // Never shown with the goal-kind frame: it may take the column's height for its wrapped lines.
               {.name = id::messagebuteur,
                .kind = K::Panel,
                .parent = P,
                .at = {kScorerSideX, 420, kScorerSideW, 4500},
                .caption = scorerInstruction(),
                .visible = false,
                .wrap = true},
               {.name = id::annulbuteur,
                .kind = K::Picture,
                .parent = id::messagebuteur,
                .at = {(kScorerSideW - 1200) / 2, 3780, 1200, 480},
                .visible = false,
                .action = u"Annuler"_s},
               {.name = id::Framebuteur,
                .kind = K::Container,
                .parent = P,
                .at = {kScorerSideX, kScorerFrameLowY, kScorerSideW, kScorerFrameH},
                .back = colour::PaleGrey,
                .visible = false},
               {.name = id::STATSBUTEUR,
                .kind = K::Panel,
                .parent = id::Framebuteur,
                .at = {0, 0, kScorerSideW, 420},
                .caption = u"STATS Gomerill "_s,
                .fontPt = 7,
                .wrap = true},
           });
    // Fetched once before the loop. The position of a caption in this list decides which Options
    // index it belongs to.
    const QStringList kinds = goalKindCaptions();
    // The bound must match the number of captions, as indexing past the end of the list is not
    // allowed. Option i takes caption i - 1: option 3 reads "Action individuelle" and lies at 450
    // + 2 * 300 = 1050. The tenth ends at 3150 + 285 = 3435, just above the Classbuteurs button at
    // 3480.
    for (int i = 1; i <= 10; ++i)
        addRows(t, {{.name = id::Options,
                     .index = i,
                     .kind = K::Option,
                     .parent = id::Framebuteur,
                     .at = {60, 450 + (i - 1) * 300, kScorerSideW - 90, 285},
                     .caption = kinds[i - 1],
                     .fontPt = 7,
                     .bold = false,
                     .align = Align::Left,
                     .fontFamily = narrow}});
    // The lowest control of the goal-kind frame, ending at 3480 + 225 = 3705; kScorerFrameH has to
    // be at least that for it to fit.
    addRows(t, {{.name = id::Classbuteurs,
                 .kind = K::Picture,
                 .parent = id::Framebuteur,
                 .at = {60, 3480, kScorerSideW - 120, 225},
                 .fontPt = 7,
                 .action = u"Buteurs"_s}});
    // Under the instruction, shown only beside a squad with "?" slots: the scorer typed in.
    addRows(t, {{.name = id::SaisieButeur,
                 .kind = K::Container,
                 .parent = P,
                 .at = {kScorerSideX, 5010, kScorerSideW, 2340},
                 .back = colour::Teal,
                 .visible = false},
                {.name = id::TitreSaisieButeur,
                 .parent = id::SaisieButeur,
                 .at = {30, 45, kScorerSideW - 60, 660},
                 .caption = u"Buteur absent de la liste : tapez son nom sous son club, puis Entrée."_s,
                 .fore = colour::Yellow,
                 .fontPt = 7,
                 .wrap = true}});
    // One club label with a text field under it for each side. The blocks begin at 750 and 1545,
    // and the second field ends at 1545 + 270 + 360 = 2175, within the container's height of 2340.
    for (int side = 1; side <= 2; ++side) {
        const int y = 750 + (side - 1) * 795;
        // The label and the field carry the same side index, which ties a typed name to its club.
        // The label starts without text.
        addRows(t, {{.name = id::ClubSaisie,
                     .index = side,
                     .parent = id::SaisieButeur,
                     .at = {60, y, kScorerSideW - 120, 255},
                     .fore = colour::White,
                     .fontPt = 7.5},
                    {.name = id::NomSaisi,
                     .index = side,
                     .kind = K::TextEntry,
                     .parent = id::SaisieButeur,
                     .at = {60, y + 270, kScorerSideW - 120, 360},
                     .fore = colour::Black,
                     .back = colour::White,
                     .fontPt = 8,
                     .bold = false,
                     .align = Align::Left,
                     .action = u"Nom du buteur"_s}});
    }
}

// Declares the strip along the bottom of the window: the button bar on the right and the message
// line on the left. Both end at y 8400, so a change to the height of one should be matched in the
// other.
void controlBar(LayoutTable &t) {
    addRows(t, {{.name = id::MenuControle,
                 .kind = K::Container,
                 .at = {kRightX, 7965, kRightW, 435},
                 .back = colour::DarkGrey}});
    // Widths follow the words, so that the longest one is not cut.
    struct BarButton {
        ControlId name;
        QString action;
        // The share of the bar that the button takes up, not its drawn width, which is 30 units
        // less.
        int w;
    };
    int x = 0;
    // The widths add up to 6045, exactly kRightW. Widening one button, or adding another, means
    // taking the same amount from the rest, or the last one runs past the bar.
    for (const auto &[name, action, w] : {
             BarButton{id::IMP, u"Imprimer"_s, 735},
             BarButton{id::MINIMISER, u"Icônifier"_s, 735},
             BarButton{id::Calendrier, u"Calendrier"_s, 780},
             BarButton{id::Tableau, u"Scores"_s, 675},
             BarButton{id::CONSULTERCLASSEMENTS, u"Classements"_s, 900},
             BarButton{id::INFOSCLUBS, u"Clubs"_s, 660},
             BarButton{id::SaisieDesJoueurs, u"Joueurs"_s, 780},
             BarButton{id::listedesmatchsreportes, u"Reports"_s, 780},
         }) {
        // An inset of 15 on each side leaves 30 units between neighbours. IMP, with a share of
        // 735, is drawn from 15 to 720, and MINIMISER starts at 750.
        addRows(t, {{.name = name,
                     .kind = K::Picture,
                     .parent = id::MenuControle,
                     .at = {x + 15, 15, w - 30, 405},
                     .fontPt = 6,
                     .bold = false,
                     .action = action}});
        x += w;
    }
    addRows(t, {{.name = id::Message,
                 .kind = K::Panel,
                 .at = {kAreaX, 7980, kAreaW, 420},
                 .caption = u"M E S S A G E S"_s,
                 .fore = colour::LightCyan,
                 .back = colour::Midnight,
                 .bevel = Bevel::Inset}});
}

// Gathers the rows of all helpers in one table. Within the functions here, a container's row is
// added before the rows that name it as their parent; keep to that order when adding controls.
LayoutTable build() {
    LayoutTable t;
    seasonState(t);
    mainMenu(t);
    subMenus(t);
    readMe(t);
    scoreBoard(t);
    // The marks of the fixtures and the postponed list open from the menu.
    declareMarksPanels(t, kArea);
    // Receives the menu rectangle, just as the marks panels do, so moving kArea moves these panels
    // along with the menus.
    declarePostponedList(t, kArea);
    leagueTable(t);
    scorerEntry(t);
    controlBar(t);
    return t;
}

} // namespace

// Leaves the choice of colour to the grid's own zone rule, so this window has no separate colour
// list to maintain. leagueTable() calls it for each PLACE cell.
Rgb placeColour(int rank) {
    return StandingsGrid::zoneColour(rank, 16);
}

// The order is part of the contract: scorerEntry() pairs these by position with options 1 to 10.
// Inserting or moving a text changes what an existing option number means, and the count has to
// stay at ten to match the loop there.
QStringList goalKindCaptions() {
    return {u"Penalty"_s,           u"Tête"_s,         u"Action individuelle"_s,
            u"Action collective"_s, u"> 30 mètres"_s,  u"Coups franc direct"_s,
            u"Corner direct"_s,     u"Accrobatique"_s, u"billard"_s,
            u"Autrement"_s};
}

// Joins the lines with a newline between them and none at the end, giving twelve lines. The text
// goes into a panel that also wraps, so a line too wide for it would break once more.
QString readMeText() {
    return QStringList{u"GOLAZIUM est un gestionnaire"_s,
                       u"de suivi de tous championnats"_s,
                       u"de football  a 18 clubs."_s,
                       u"Il fonctionne en direct"_s,
                       u"(but par but en temps réel) ou en différé."_s,
                       u"CONFIGURATION mini :"_s,
                       u"486 ou > ; 8 MB ram ; WINDOWS 95 ;"_s,
                       u"Res 800x600x65536."_s,
                       u"Une radio ou tv multifoot de votre choix."_s,
                       u"Les critiques et suggestions seront"_s,
                       u"prises en comptes pour les futures"_s,
                       u"modifications ou mises à jour."_s}
        .join(u'\n');
}

// The neighbouring literals are merged by the compiler into one string, and the suffix on the last
// one applies to the whole. Blank lines between the paragraphs come from the doubled newlines,
// while the paragraphs themselves are left to the panel's wrapping.
QString scoreHelpText() {
    return u"AIDE A LA SAISIE DES SCORES\n\n"
           u"Un clic sur le nom d'un club ajoute un but à ce club.\n\n"
           u"Un clic sur le nombre de buts d'un club lui retire un but.\n\n"
           u"Une étoile * signale un match mené par le club qui joue à l'extérieur.\n\n"
           u"Au lancement d'une journée, chaque club qui joue reçoit "
           u"le point provisoire du match nul, qui disparaît dès que le score de son match est ouvert."_s;
}

QString scorerInstruction() {
    // Line breaks where the sentences part: the panel wraps words but would keep runs of blanks inside a
    // line.
    return u"Cliquez sur le nom du buteur.\n\nS'il se trouve dans l'autre liste,\nil serra tenu compte que "
           u"ce but\n"
           u"à été marqué \"Contre son camp\""_s;
}

// Gives access to the finished table. The reference stays valid until the program ends, and
// callers get it as const because they all share one table.
const LayoutTable &consoleLayout() {
    // Built on the first call only, and the language guarantees that this happens once even if
    // several threads arrive together. The texts and colours are thus those of that first call.
    static const LayoutTable table = build();
    return table;
}

} // namespace golazium
