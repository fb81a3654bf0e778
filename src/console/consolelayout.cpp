#include "console/consolelayout.h"

#include "console/markslayout.h"

#include "shell/layoutbuilder.h"
#include "standings/standingsgrid.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

using Builder = LayoutBuilder;

// Menu area and help line of the left column.
constexpr int kAreaX = 15, kAreaY = 1275, kAreaW = 4575, kAreaH = 6255;
constexpr int kEntryW = 4335, kEntryH = 420;
// Sub-menus: a title, then entries stacked tightly enough for the twelve of STATS above the buttons.
constexpr int kTitleY = 45, kTitleH = 330, kFirstEntryY = 405, kEntryPitch = 435;
constexpr int kRightX = 4620, kRightW = 6045;

const Rgb kMenuBack = colour::MenuBlue;
const Rgb kEntryBack = colour::Silver;

void subMenu(Builder &b, const QString &panel, const QVector<QPair<QString, QString>> &entries,
             const QVector<QPair<QString, QString>> &buttons, const QString &title) {
    b.add(panel, 0, ControlKind::Container, {}, kAreaX, kAreaY, kAreaW, kAreaH).visible = false;
    b.table.last().back = kMenuBack;
    b.table.last().bevel = Bevel::Inset;
    auto &t = b.add(panel + u"_TITRE"_s, 0, ControlKind::Label, panel, 120, kTitleY, kEntryW, kTitleH, title);
    t.fore = colour::Yellow;
    t.fontPt = 10;
    int y = kFirstEntryY;
    for (const auto &[name, caption] : entries) {
        auto &e = b.add(name, 0, ControlKind::Panel, panel, 120, y, kEntryW, kEntryH, caption);
        e.back = kEntryBack;
        y += kEntryPitch;
    }
    const int bw = kEntryW / int(buttons.size());
    int x = 120;
    for (const auto &[name, action] : buttons) {
        b.add(name, 0, ControlKind::Picture, panel, x, kAreaH - 600, bw - 30, 480).action = action;
        x += bw;
    }
}

LayoutTable build() {
    Builder b;
    using K = ControlKind;

    // ---- season state and title ----
    b.add(u"EtatSaison"_s, 0, K::Container, {}, 15, 15, 4575, 1230).bevel = Bevel::Inset;
    b.table.last().back = colour::Midnight;
    {
        auto &j = b.add(u"JOURNEES"_s, 0, K::Label, u"EtatSaison"_s, 60, 60, 2250, 540, u"JOURNEE N °"_s);
        j.fore = colour::Yellow;
        j.fontPt = 14;
        auto &n = b.add(u"NUMJOUR"_s, 0, K::Label, u"EtatSaison"_s, 2310, 30, 900, 600);
        n.fore = colour::LightCyan;
        n.fontPt = 22;
        auto &h = b.add(u"HORLOGE"_s, 0, K::Label, u"EtatSaison"_s, 3270, 90, 1230, 480);
        h.fore = colour::LightGreen;
        h.fontPt = 11;
        auto &d = b.add(u"dates"_s, 0, K::Label, u"EtatSaison"_s, 60, 690, 4440, 450);
        d.fore = colour::White;
        d.fontPt = 12;
    }
    {
        auto &g = b.add(u"GOLAZIUM"_s, 0, K::Panel, {}, kRightX, 15, kRightW, 600);
        g.fore = colour::Yellow;
        g.back = colour::Navy;
        g.fontPt = 16;
    }

    // ---- main menu ----
    b.add(u"Menu"_s, 0, K::Container, {}, kAreaX, kAreaY, kAreaW, kAreaH).back = kMenuBack;
    b.table.last().bevel = Bevel::Inset;
    {
        auto &t = b.add(u"SSMenus"_s, 0, K::Panel, u"Menu"_s, 120, 60, kEntryW, 480, u"MENU"_s);
        t.fontPt = 14;
        t.fore = colour::Yellow;
        t.back = colour::Navy;
        b.add(u"SSMenu"_s, 0, K::Container, u"Menu"_s, 120, 600, kEntryW, 7 * 450);
        const QVector<QPair<QString, QString>> entries = {
            {u"AVANCER"_s, u"Matchs avancés de la journée n° "_s},
            {u"MATCH_REPORTES"_s, u"Matchs reportés de la journée n° "_s},
            {u"LANCEMENT"_s, u"Lancement de la journée n° "_s},
            {u"INCIDENCES"_s, u"Coupes d'europe"_s},
            {u"Modif"_s, u"Modifications"_s},
            {u"Statistiques"_s, u"Statistiques"_s},
            {u"config"_s, u"Configuration"_s},
        };
        int y = 0;
        for (const auto &[name, caption] : entries) {
            auto &e = b.add(name, 0, K::Panel, u"SSMenu"_s, 0, y, kEntryW, kEntryH, caption);
            e.back = kEntryBack;
            y += 450;
        }
        b.add(u"BlocNotes"_s, 0, K::Picture, u"Menu"_s, 120, 3870, 1350, 900).action = u"Bloc-notes"_s;
        b.add(u"SSQuitteVeille"_s, 0, K::Container, u"Menu"_s, 1575, 3870, 1425, 900);
        {
            auto &q = b.add(u"QUIT"_s, 0, K::Picture, u"SSQuitteVeille"_s, 0, 0, 1425, 615);
            q.action = u"Quitter"_s;
            q.back = colour::DarkRed;
            q.fore = colour::White;
            auto &f = b.add(u"FERMER"_s, 0, K::Picture, u"SSQuitteVeille"_s, 0, 0, 1425, 615);
            f.action = u"Fermer"_s;
            f.visible = false;
            // The stand-by command: usable once the match day is launched.
            auto &v = b.add(u"VEILLE"_s, 0, K::Picture, u"SSQuitteVeille"_s, 0, 645, 1425, 255);
            v.action = u"Veille"_s;
            v.fontPt = 7;
            v.enabled = false;
        }
        b.add(u"ClassementDesButeurs"_s, 0, K::Picture, u"Menu"_s, 3105, 3870, 1350, 900).action =
            u"Buteurs"_s;
        b.add(u"AIDE"_s, 0, K::Picture, u"Menu"_s, 120, 4920, 2115, 900).action = u"Aides"_s;
        b.add(u"DIVERS"_s, 0, K::Picture, u"Menu"_s, 2340, 4920, 2115, 900).action = u"Divers"_s;
    }

    // ---- sub-menus ----
    subMenu(b, u"STATS"_s,
            {{u"class"_s, u"Les Classements"_s},
             {u"LesButeurs"_s, u"Les buteurs"_s},
             {u"Séries"_s, u"Les Séries"_s},
             {u"Records"_s, u"Les Records"_s},
             {u"Palmarès"_s, u"Les Palmarès"_s},
             {u"dernièresSaisons"_s, u"Les 10 dernières saisons"_s},
             {u"StatsFavori"_s, u"Stats sur votre Favori"_s},
             {u"EstimationLotoSportif"_s, u"Estimation Loto Foot"_s},
             {u"EstimationChampionnat"_s, u"Estimation du championnat"_s},
             {u"réussites"_s, u"Les Pourcentages de réussites"_s},
             {u"bilans"_s, u"Les bilans provisoires"_s},
             {u"indices"_s, u"Les indices"_s}},
            {{u"RETSTATS"_s, u"Retour"_s}, {u"AideStats"_s, u"Aide"_s}, {u"InfoStats"_s, u"Infos"_s}},
            u"STATISTIQUES"_s);
    subMenu(b, u"AIDES"_s,
            {{u"AIDESsurGOLAZIUM"_s, u"GOLAZIUM / QUORVEL / TRIMANDE"_s},
             {u"Pourquoi"_s, u"Pour qui et pourquoi GOLAZIUM ?"_s},
             {u"Utilisation"_s, u"Utilisation en Temps réel"_s},
             {u"RadioTélévision"_s, u"Radio / télévision"_s},
             {u"indexAides"_s, u"Sommaire / Index / Aide sur ..."_s},
             {u"ChargeLisezMoi"_s, u"Lisez-moi"_s}},
            {{u"RETOURAIDES"_s, u"Retour"_s}}, u"AIDES"_s);
    subMenu(b, u"CONFIGURATION"_s,
            {{u"Couleurs"_s, u"Couleurs"_s},
             {u"Sauvegardes"_s, u"Sauvegardes / Chargements"_s},
             {u"Démarrage"_s, u"Démarrage / Mot de passe"_s},
             {u"BasesDeDonnées"_s, u"Bases de données / Quorvel / Archives"_s},
             {u"INITIALISATION"_s, u"Initialisation"_s},
             {u"ChoixDuChampionnat"_s, u"Choix du championnat / Votre favori"_s},
             {u"Masque"_s, u"Masque de recherche"_s}},
            {{u"RETCONFIG"_s, u"Retour"_s}}, u"CONFIGURATION"_s);
    subMenu(b, u"initge"_s,
            {{u"AutresChampionnats"_s, u"Création d'autres championnats"_s},
             {u"creagenda"_s, u"Création du calendrier"_s},
             {u"initgeneral"_s, u"Initialisation générale"_s},
             {u"initpartielle"_s, u"Initialisation partielle"_s},
             {u"ANULJOURNEE"_s, u"Annulation de la journée n°"_s},
             {u"BUTWAVSON"_s, u"Son a chaque but"_s},
             {u"Corbeille"_s, u"Corbeille"_s},
             {u"RésolAffichage"_s, u"Résolution de l'affichage"_s}},
            {{u"AideInit"_s, u"Aide"_s}, {u"retourinitge"_s, u"Retour"_s}, {u"InfoInit"_s, u"Infos"_s}},
            u"INITIALISATION"_s);
    {
        auto &cb = b.add(u"BUTWAV"_s, 0, K::Check, u"BUTWAVSON"_s, 3900, 90, 300, 240);
        cb.back = kEntryBack;
        b.add(u"Résolution"_s, 0, K::Container, u"initge"_s, 120, kFirstEntryY + 8 * kEntryPitch, kEntryW,
              480)
            .visible = false;
        b.table.last().back = kMenuBack;
        b.add(u"RES800x600"_s, 0, K::Panel, u"Résolution"_s, 0, 30, 2130, kEntryH, u"800 X 600"_s).back =
            colour::LightCyan;
        b.add(u"RES1024x768"_s, 0, K::Panel, u"Résolution"_s, 2205, 30, 2130, kEntryH, u"1024 X 768"_s).back =
            colour::LightCyan;
    }
    subMenu(b, u"DIV"_s,
            {{u"Propositions"_s, u"Propositions de modifications / Ajouts / Retraits"_s},
             {u"Découvertes"_s, u"Découvertes d'érreurs / Bugs / Plantages"_s},
             {u"Demande"_s, u"Demande d'informations suplémentaires"_s},
             {u"SourcesDeDonnées"_s, u"Sources de données / Lirandel / Pavorine"_s},
             {u"JournalDesSaisies"_s, u"Journal des saisies"_s}},
            {{u"RETOURDIVERS"_s, u"Retour"_s}}, u"DIVERS"_s);
    for (LayoutEntry &e : b.table)
        if (e.name == u"Propositions"_s)
            e.fontPt = 7.5; // the longest caption of the menus
    subMenu(b, u"modifications"_s,
            {{u"saisieserrones"_s, u"Modifications des scores"_s},
             {u"ModifsButeurs"_s, u"Modifications des buteurs"_s},
             {u"modifcal"_s, u"Modifications du calendrier"_s},
             {u"REPLISTE"_s, u"Mise à jour de matchs reportés"_s},
             {u"Litiges"_s, u"Litiges / Sanctions / Tapis vert"_s},
             {u"TransfersJokersArrets"_s, u"Transfers / Jokers / Arrêts"_s},
             {u"Création"_s, u"Création / Modification bases de données"_s}},
            {{u"RETMOD"_s, u"Retour"_s}}, u"MODIFICATIONS"_s);

    // ---- read-me ----
    {
        b.add(u"LISEZMOI"_s, 0, K::Panel, {}, kAreaX, kAreaY, kAreaW, kAreaH, readMeText()).visible = false;
        auto &l = b.table.last();
        l.back = colour::Midnight;
        l.fore = colour::White;
        l.wrap = true;
        l.fontPt = 9; // each line of the text on one line of the panel
        l.bevel = Bevel::Inset;
        b.add(u"RetourLisezMoi"_s, 0, K::Picture, u"LISEZMOI"_s, 120, kAreaH - 600, 2100, 480).action =
            u"Retour"_s;
        b.add(u"InfosLisezMoi"_s, 0, K::Picture, u"LISEZMOI"_s, 2355, kAreaH - 600, 2100, 480).action =
            u"Infos"_s;
    }

    // ---- score board ----
    b.add(u"TableauScores"_s, 0, K::Container, {}, kAreaX, kAreaY, kAreaW, kAreaH).visible = false;
    b.table.last().back = colour::DeepGreen;
    b.table.last().bevel = Bevel::Inset;
    for (int k = 1; k <= kFixtures; ++k) {
        const int y = 75 + (k - 1) * 585;
        auto &home = b.add(u"EQUIPE"_s, 2 * k - 1, K::Panel, u"TableauScores"_s, 60, y, 1680, 510);
        home.back = colour::Teal;
        home.fore = colour::Yellow;
        auto &hg = b.add(u"BUT"_s, 2 * k - 1, K::Label, u"TableauScores"_s, 1785, y, 435, 510, u"0"_s);
        hg.back = colour::Orange;
        hg.fontPt = 14;
        hg.bevel = Bevel::Inset;
        auto &star = b.add(u"ETOILE"_s, k, K::Label, u"TableauScores"_s, 2220, y, 135, 510, u"*"_s);
        star.fore = colour::Magenta;
        star.fontPt = 12;
        star.visible = false;
        auto &ag = b.add(u"BUT"_s, 2 * k, K::Label, u"TableauScores"_s, 2355, y, 435, 510, u"0"_s);
        ag.back = colour::Orange;
        ag.fontPt = 14;
        ag.bevel = Bevel::Inset;
        auto &away = b.add(u"EQUIPE"_s, 2 * k, K::Panel, u"TableauScores"_s, 2835, y, 1680, 510);
        away.back = colour::Teal;
        away.fore = colour::Yellow;
        auto &remis = b.add(u"REMIS"_s, k, K::Panel, u"TableauScores"_s, 1785, y, 1005, 510, u"REMIS"_s);
        remis.back = colour::Red;
        remis.fore = colour::White;
        remis.visible = false;
        auto &pas = b.add(u"PASJOUER"_s, k, K::Panel, u"TableauScores"_s, 1785, y, 1005, 510, u"/"_s);
        pas.back = colour::Grey;
        pas.fore = colour::White;
        pas.fontPt = 14;
        pas.visible = false;
    }
    {
        const int y = 75 + 9 * 585 + 30;
        auto &total = b.add(u"BUTS"_s, 0, K::Label, u"TableauScores"_s, 60, y, 900, 600, u"0"_s);
        total.back = colour::Black;
        total.fore = colour::Orange;
        total.fontPt = 16;
        total.bevel = Bevel::Inset;
        auto &scores = b.add(u"SCORES"_s, 0, K::Panel, u"TableauScores"_s, 1020, y, 1290, 600, u"SCORES"_s);
        scores.fore = colour::Yellow;
        scores.back = colour::Navy;
        scores.fontPt = 11;
        b.add(u"InfosButs"_s, 0, K::Picture, u"TableauScores"_s, 2370, y, 945, 600).action = u"Aide"_s;
        b.add(u"RETOURMENU"_s, 0, K::Picture, u"TableauScores"_s, 3375, y, 1140, 600).action =
            u"Retour au menu"_s;
    }
    {
        b.add(u"FRAMEINFOSBUTS"_s, 0, K::Panel, u"TableauScores"_s, 0, 0, kAreaW, kAreaH, scoreHelpText())
            .visible = false;
        auto &f = b.table.last();
        f.back = colour::Midnight;
        f.fore = colour::White;
        f.wrap = true;
        f.fontPt = 9.75;
        f.bevel = Bevel::Inset;
        b.add(u"InfosIinfosButs"_s, 0, K::Picture, u"FRAMEINFOSBUTS"_s, 120, kAreaH - 600, 2100, 480).action =
            u"Infos"_s;
        b.add(u"RetourInfosbut"_s, 0, K::Picture, u"FRAMEINFOSBUTS"_s, 2355, kAreaH - 600, 2100, 480).action =
            u"Retour scores"_s;
    }

    // ---- marks of the fixtures and the postponed list (they open from the menu) ----
    declareMarksPanels(b, kAreaX, kAreaY, kAreaW, kAreaH);
    declarePostponedList(b, kAreaX, kAreaY, kAreaW, kAreaH);

    // ---- league table ----
    b.add(u"TableauClassement"_s, 0, K::Container, {}, kRightX, 645, kRightW, 7290).back = colour::Black;
    {
        auto &h =
            b.add(u"CLASSEMENT"_s, 0, K::Label, u"TableauClassement"_s, 0, 0, 2205, 360, u"CLASSEMENT"_s);
        h.back = colour::Green;
        GridGeometry g;
        g.x = 0;
        g.y = 0;
        StandingsGrid::declare(b, u"TableauClassement"_s, GridNames{}, kClubs, g, GridNames::headerNames());
        for (LayoutEntry &e : b.table)
            if (e.name == u"PLACE"_s)
                e.back = placeColour(e.index);
    }

    // ---- scorer entry ----
    // Two squad columns, then a column on the right for the instruction, the goal kinds and the
    // second cancel button; the goal-kind frame sits in the half away from the chosen name.
    b.add(u"ListeDesJoueurs"_s, 0, K::Container, {}, kRightX, 15, kRightW, kScorerListH).visible = false;
    b.table.last().back = colour::Charcoal;
    {
        const QString P = u"ListeDesJoueurs"_s;
        const QString narrow = u"DejaVu Sans Condensed"_s;
        auto club = [&](const QString &name, int x) {
            auto &e = b.add(name, 0, K::Label, P, x, 30, 1830, 360);
            e.back = colour::Teal;
            e.fore = colour::Yellow;
            e.fontPt = 9.75;
        };
        auto score = [&](const QString &name, int x) {
            auto &e = b.add(name, 0, K::Label, P, x, 30, 315, 360, u"0"_s);
            e.back = colour::Orange;
            e.fontPt = 11;
        };
        club(u"equipe1"_s, kScorerSquadX[0]);
        score(u"SCORE1"_s, 1860);
        score(u"SCORE2"_s, kScorerSquadX[1]);
        club(u"equipe2"_s, kScorerSquadX[1] + 345);
        for (int side = 1; side <= 2; ++side) {
            const int x = kScorerSquadX[side - 1];
            auto &head =
                b.add(u"ENTRAINEUR"_s, side, K::Label, P, x, 420, kScorerSquadW, 240, u"ENTRAINEUR"_s);
            head.fore = colour::Yellow;
            head.fontPt = 7;
            auto &coach = b.add(u"NOMENTRAINEUR"_s, side, K::Label, P, x, 660, kScorerSquadW, 255);
            coach.fore = colour::White;
            coach.fontPt = 7.5;
            for (int s = 1; s <= kPlayersPerClub; ++s) {
                const int slot = (side - 1) * kPlayersPerClub + s;
                const int y = kScorerSquadTop + (s - 1) * kScorerSlotH;
                auto &num =
                    b.add(u"joueurnum"_s, slot, K::Label, P, x, y, kScorerNumberW, 215, QString::number(s));
                num.back = colour::Green;
                num.fore = colour::White;
                num.fontPt = 8;
                auto &name = b.add(u"NOMJOUEUR"_s, slot, K::Label, P, x + kScorerNumberW + 15, y,
                                   kScorerSquadW - kScorerNumberW - 15, 215);
                name.back = colour::Salmon;
                // The smallest size that reads at 1x: a long name is set narrower, never smaller.
                name.fontPt = 8;
                name.minFontPt = 8;
                name.fontFamily = narrow;
                name.bold = false;
                name.align = Align::Left;
            }
        }
        // The own-goal mark covers the shirt number of the chosen name and leaves the name readable.
        for (int side = 1; side <= 2; ++side) {
            auto &csc = b.add(side == 1 ? u"csc1"_s : u"csc2"_s, 0, K::Label, P, kScorerSquadX[side - 1],
                              kScorerSquadTop, kScorerNumberW, 215, u"csc"_s);
            csc.back = colour::Red;
            csc.fore = colour::White;
            csc.fontPt = 8;
            csc.minFontPt = 8;
            csc.fontFamily = narrow;
            csc.visible = false;
        }
        auto &annul2 =
            b.add(u"annulbuteur2"_s, 0, K::Picture, P, kScorerSideX, kScorerSquadTop, kScorerSideW, 210);
        annul2.action = u"Annuler"_s;
        annul2.visible = false;
        annul2.fontPt = 7;

        // Never shown with the goal-kind frame: it may take the column's height for its wrapped lines.
        auto &m = b.add(u"messagebuteur"_s, 0, K::Panel, P, kScorerSideX, 420, kScorerSideW, 4500,
                        scorerInstruction());
        m.wrap = true;
        m.fontPt = 8.25;
        m.visible = false;
        b.add(u"annulbuteur"_s, 0, K::Picture, u"messagebuteur"_s, (kScorerSideW - 1200) / 2, 3780, 1200, 480)
            .action = u"Annuler"_s;
        b.table.last().visible = false;
        b.add(u"Framebuteur"_s, 0, K::Container, P, kScorerSideX, kScorerFrameLowY, kScorerSideW,
              kScorerFrameH)
            .visible = false;
        b.table.last().back = colour::PaleGrey;
        auto &stats = b.add(u"STATSBUTEUR"_s, 0, K::Panel, u"Framebuteur"_s, 0, 0, kScorerSideW, 420,
                            u"STATS Gomerill "_s);
        stats.fontPt = 7;
        stats.wrap = true;
        const QStringList kinds = goalKindCaptions();
        for (int i = 1; i <= 10; ++i) {
            auto &o = b.add(u"Options"_s, i, K::Option, u"Framebuteur"_s, 60, 450 + (i - 1) * 300,
                            kScorerSideW - 90, 285, kinds[i - 1]);
            o.fontPt = 7;
            o.fontFamily = narrow;
            o.bold = false;
            o.align = Align::Left;
        }
        b.add(u"Classbuteurs"_s, 0, K::Picture, u"Framebuteur"_s, 60, 3480, kScorerSideW - 120, 225).action =
            u"Buteurs"_s;
        b.table.last().fontPt = 7;
    }

    // ---- control bar and help line ----
    b.add(u"MenuContrôle"_s, 0, K::Container, {}, kRightX, 7965, kRightW, 435).back = colour::DarkGrey;
    {
        // Widths follow the words, so that the longest one is not cut.
        struct BarButton {
            QString name, action;
            int w;
        };
        const QVector<BarButton> bar = {
            {u"IMP"_s, u"Imprimer"_s, 735},
            {u"MINIMISER"_s, u"Icônifier"_s, 735},
            {u"Calendrier"_s, u"Calendrier"_s, 780},
            {u"Tableau"_s, u"Scores"_s, 675},
            {u"CONSULTERCLASSEMENTS"_s, u"Classements"_s, 900},
            {u"INFOSCLUBS"_s, u"Clubs"_s, 660},
            {u"SaisieDesJoueurs"_s, u"Joueurs"_s, 780},
            {u"listedesmatchsreportes"_s, u"Reports"_s, 780},
        };
        int x = 0;
        for (const auto &[name, action, w] : bar) {
            auto &e = b.add(name, 0, K::Picture, u"MenuContrôle"_s, x + 15, 15, w - 30, 405);
            e.action = action;
            e.fontPt = 6;
            e.bold = false;
            x += w;
        }
    }
    {
        auto &m = b.add(u"Message"_s, 0, K::Panel, {}, kAreaX, 7980, kAreaW, 420, u"M E S S A G E S"_s);
        m.back = colour::Midnight;
        m.fore = colour::LightCyan;
        m.bevel = Bevel::Inset;
        m.fontPt = 8.25;
    }
    return b.table;
}

} // namespace

Rgb placeColour(int rank) {
    return StandingsGrid::zoneColour(rank, 16);
}

QStringList goalKindCaptions() {
    return {u"Penalty"_s,           u"Tête"_s,         u"Action individuelle"_s,
            u"Action collective"_s, u"> 30 mètres"_s,  u"Coups franc direct"_s,
            u"Corner direct"_s,     u"Accrobatique"_s, u"billard"_s,
            u"Autrement"_s};
}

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

const LayoutTable &consoleLayout() {
    static const LayoutTable table = build();
    return table;
}

} // namespace golazium
