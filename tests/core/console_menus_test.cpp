// The console's menus: the captions of every entry, the sub-menus and back buttons, the read-me,
// the entries that answer the notice, the notes and the close refusal.
#include "console/consoleids.h"
#include "console/consolelayout.h"
#include "console/consolemodel.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRect>

#include <gtest/gtest.h>

namespace id = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// Compared whole with the message text, so a changed space or full stop fails the placeholder
// cases.
const QString kNotice = u"Travaux en cours : Ce module serra disponible dans une prochaine version."_s;
// shownPanels() reports names in this order. A panel missing from the list could stay open over
// another without a test noticing; Resolution is not in it, so the tests check that control on its
// own.
constexpr ControlId kMenuPanels[] = {id::Menu,          id::STATS,  id::AIDES, id::LISEZMOI,
                                     id::CONFIGURATION, id::initge, id::DIV,   id::modifications};

// Each test gets its own shipped season and a console already started on it, which opens on match
// day 1 with the main menu showing. Tests then act through clicks and read three things: the
// controls, what the fake services recorded, and the season's files.
class ConsoleMenus : public ::testing::Test {
protected:
    // The console is built from the season's store and the services, so both must exist first. The
    // order of the member declarations ensures that, not the order of this list.
    ConsoleMenus() : season(TempSeason::shipped()), console(season.store(), services) {
        // The recorded calls are dropped after the start, so the sounds and messages a test counts
        // come from its own clicks.
        console.start();
        services.clear();
    }
    // Returns the live control, not a copy: tests use it to read a state and also to spoil one
    // before checking that a click restores it.
    Control &c(ControlId name, int index = 0) { return console.controls()(name, index); }
    // Clicks in list order, so a list reads as a path: the entry that opens a sub-menu comes
    // before the entry inside it.
    void clicks(const QStringList &names) {
        for (const QString &n : names)
            console.click(n, 0);
    }
    // Comparing the result with a one-name list checks two things at once: that panel is visible
    // and the other seven are hidden.
    QStringList shownPanels() {
        QStringList shown;
        for (const ControlId p : kMenuPanels)
            if (c(p).visible)
                shown.append(p.toString());
        return shown;
    }
    // Every control state of the screen, the window and every file: what "nothing changes" means.
    QStringList everything() {
        // The state is flattened to strings so that two snapshots compare with a plain ==. Take
        // the first one after the clicks that lead to the entry, otherwise the panel changes of
        // the way there count as differences.
        QStringList all;
        for (const LayoutEntry &e : consoleLayout()) {
            // The result of find is dereferenced unchecked, so a layout entry without a matching
            // control would break here and not in an expectation.
            const Control &k = *console.controls().find(e.name, e.index);
            // One string per control: key, caption, three flags as digits (visible, enabled and
            // unchecked gives 110), colours, position. An unset colour is written as 1 << 24,
            // which is 16777216, one more than the largest 24-bit value, so unset and black stay
            // different.
            all.append(controlKey(e.name, e.index) + u'|' + k.caption + u'|' + QString::number(k.visible) +
                       QString::number(k.enabled) + QString::number(k.checked) + u'|' +
                       QString::number(k.fore.value_or(1u << 24)) + u'|' +
                       QString::number(k.back.value_or(1u << 24)) + u'|' + QString::number(k.x) + u',' +
                       QString::number(k.y));
        }
        // The two request flags are part of the snapshot, so a click that asked the window to
        // close or minimise would count as a change even with the controls untouched.
        const WindowState &w = console.window();
        all.append(w.title + QString::number(w.minimiseRequested) + QString::number(w.closeRequested) +
                   QString::number(w.widthTwips) + u'x' + QString::number(w.heightTwips));
        // A digest stands for the content, which keeps the strings short; a file that is rewritten
        // with the same bytes gives the same line and does not count as a change.
        for (const QString &f : season.files())
            all.append(f + u'=' +
                       QString::fromLatin1(
                           QCryptographicHash::hash(season.bytes(f), QCryptographicHash::Sha1).toHex()));
        return all;
    }

    // Declaration order matters: members are built from top to bottom and destroyed in reverse, so
    // the console goes before the services and the season it was built with.
    TempSeason season;
    FakeServices services;
    ConsoleModel console;
};

// Checks the texts as they stand after the start, including those that carry the number of the
// match day, then the read-me's layout and the panels' common place.
TEST_F(ConsoleMenus, EveryEntryCarriesItsCaption) {
    // The captions are compared to the character, accents and spacing included: the cancel entry
    // has a space between n and ° where the three launch entries have none.
    const QList<std::pair<ControlId, QString>> captions = {
        {id::SSMenus, u"MENU"_s},
        {id::AVANCER, u"Matchs avancés de la journée n° 1"_s},
        {id::MATCH_REPORTES, u"Matchs reportés de la journée n° 1"_s},
        {id::LANCEMENT, u"Lancement de la journée n° 1"_s},
        {id::INCIDENCES, u"Coupes d'europe"_s},
        {id::Modif, u"Modifications"_s},
        {id::Statistiques, u"Statistiques"_s},
        {id::config, u"Configuration"_s},
        {id::class_, u"Les Classements"_s},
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
        {id::indices, u"Les indices"_s},
        {id::AIDESsurGOLAZIUM, u"GOLAZIUM / QUORVEL / TRIMANDE"_s},
        {id::Pourquoi, u"Pour qui et pourquoi GOLAZIUM ?"_s},
        {id::Utilisation, u"Utilisation en Temps réel"_s},
        {id::RadioTelevision, u"Radio / télévision"_s},
        {id::indexAides, u"Sommaire / Index / Aide sur ..."_s},
        {id::ChargeLisezMoi, u"Lisez-moi"_s},
        {id::Couleurs, u"Couleurs"_s},
        {id::Sauvegardes, u"Sauvegardes / Chargements"_s},
        {id::Demarrage, u"Démarrage / Mot de passe"_s},
        {id::BasesDeDonnees, u"Bases de données / Quorvel / Archives"_s},
        {id::INITIALISATION, u"Initialisation"_s},
        {id::ChoixDuChampionnat, u"Choix du championnat / Votre favori"_s},
        {id::Masque, u"Masque de recherche"_s},
        {id::AutresChampionnats, u"Création d'autres championnats"_s},
        {id::creagenda, u"Création du calendrier"_s},
        {id::initgeneral, u"Initialisation générale"_s},
        {id::initpartielle, u"Initialisation partielle"_s},
        {id::ANULJOURNEE, u"Annulation de la journée n ° 1"_s}, // completed by the start-up
        {id::BUTWAVSON, u"Son a chaque but"_s},
        {id::Corbeille, u"Corbeille"_s},
        {id::ResolAffichage, u"Résolution de l'affichage"_s},
        {id::RES800x600, u"800 X 600"_s},
        {id::RES1024x768, u"1024 X 768"_s},
        {id::Propositions, u"Propositions de modifications / Ajouts / Retraits"_s},
        {id::Decouvertes, u"Découvertes d'érreurs / Bugs / Plantages"_s},
        {id::Demande, u"Demande d'informations suplémentaires"_s},
        {id::SourcesDeDonnees, u"Sources de données / Lirandel / Pavorine"_s},
        {id::JournalDesSaisies, u"Journal des saisies"_s},
        {id::saisieserrones, u"Modifications des scores"_s},
        {id::ModifsButeurs, u"Modifications des buteurs"_s},
        {id::modifcal, u"Modifications du calendrier"_s},
        {id::REPLISTE, u"Mise à jour de matchs reportés"_s},
        {id::Litiges, u"Litiges / Sanctions / Tapis vert"_s},
        {id::TransfersJokersArrets, u"Transfers / Jokers / Arrêts"_s},
        {id::Creation, u"Création / Modification bases de données"_s},
        {id::Message, u"M E S S A G E S"_s},
    };
    // EXPECT lets the loop go on after a mismatch, and the control name added to the message tells
    // which entry differs.
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(c(name).caption, caption) << name.toString().toStdString();

    // The read-me: its lines in order, centred, each on its own line.
    const QStringList readMe = {u"GOLAZIUM est un gestionnaire"_s,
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
                                u"modifications ou mises à jour."_s};
    // The caption is one string with line feeds. Splitting it keeps empty parts, so a blank line
    // added at the end would give thirteen items against the twelve expected.
    EXPECT_EQ(c(id::LISEZMOI).caption.split(u'\n'), readMe);
    // The alignment belongs to the layout entry and not to the control, hence the search by name.
    // Begin and end come from two calls, so the search relies on both returning the same
    // container.
    const auto entry = std::find_if(consoleLayout().cbegin(), consoleLayout().cend(),
                                    [](const LayoutEntry &e) { return e.name == u"LISEZMOI"_s; });
    // Stops the test before the end iterator is dereferenced on the next line.
    ASSERT_NE(entry, consoleLayout().cend());
    EXPECT_EQ(entry->align, Align::Centre);

    // All the panels share the menu rectangle; the main menu is the one shown at start.
    for (const ControlId p : kMenuPanels) {
        const auto e = std::find_if(consoleLayout().cbegin(), consoleLayout().cend(),
                                    [&](const LayoutEntry &l) { return l.name == p; });
        ASSERT_NE(e, consoleLayout().cend()) << p.toString().toStdString();
        // As the rectangles coincide, panels are told apart on screen by their visible flag, which
        // is why the navigation tests look at nothing else.
        EXPECT_EQ(QRect(e->x, e->y, e->w, e->h), QRect(15, 1275, 4575, 6255)) << p.toString().toStdString();
    }
    EXPECT_EQ(shownPanels(), QStringList{u"Menu"_s});
    EXPECT_FALSE(c(id::Resolution).visible);
}

// Goes down and back up through the five sub-menus, then through the one panel that lies two
// levels deep.
TEST_F(ConsoleMenus, SubMenusOpenWithAClickAndTheirBackButtonsLeadHome) {
    // One round trip: clicking entry must leave panel as the single one shown, and clicking back
    // must bring the main menu again.
    struct Road {
        QString entry, panel, back;
    };
    const Road roads[] = {
        {u"Modif"_s, u"modifications"_s, u"RETMOD"_s},     {u"Statistiques"_s, u"STATS"_s, u"RETSTATS"_s},
        {u"config"_s, u"CONFIGURATION"_s, u"RETCONFIG"_s}, {u"AIDE"_s, u"AIDES"_s, u"RETOURAIDES"_s},
        {u"DIVERS"_s, u"DIV"_s, u"RETOURDIVERS"_s},
    };
    for (const Road &r : roads) {
        SCOPED_TRACE(r.entry.toStdString());
        // Cleared on each round, so the two CLICK sounds expected below are the one of the entry
        // and the one of its back button.
        services.clear();
        console.click(r.entry, 0);
        EXPECT_EQ(shownPanels(), QStringList{r.panel});
        console.click(r.back, 0);
        EXPECT_EQ(shownPanels(), QStringList{u"Menu"_s});
        EXPECT_EQ(services.sounds, QStringList(2, u"CLICK"_s));
        EXPECT_TRUE(services.messages.isEmpty());
    }

    // The initialisation panel sits under the configuration one, and its back button returns there,
    // putting the resolution choice away.
    clicks({u"config"_s, u"INITIALISATION"_s});
    // The configuration panel must be gone too: it gives way to its child and does not stay open
    // beneath it.
    EXPECT_EQ(shownPanels(), QStringList{u"initge"_s});
    console.click(id::ResolAffichage.toString(), 0);
    EXPECT_TRUE(c(id::Resolution).visible);
    // The entry that opens the resolution choice locks itself while the choice is open; the back
    // button has to undo both, as the last two expectations check.
    EXPECT_FALSE(c(id::ResolAffichage).enabled);
    console.click(id::retourinitge.toString(), 0);
    // One level up, not the main menu.
    EXPECT_EQ(shownPanels(), QStringList{u"CONFIGURATION"_s});
    EXPECT_FALSE(c(id::Resolution).visible);
    EXPECT_TRUE(c(id::ResolAffichage).enabled);
}

// The read-me can be left by its button or by a click on its text, and both must restore the same
// things. The second round starts from the main menu, which the last click of the first round
// brings back.
TEST_F(ConsoleMenus, LeavingTheReadMeReturnsToTheHelpSubMenu) {
    for (const QString &leave : {u"RetourLisezMoi"_s, u"LISEZMOI"_s}) {
        SCOPED_TRACE(leave.toStdString());
        clicks({u"AIDE"_s});
        // AIDE has already played its own click; without this the sound list below would hold two.
        services.clear();
        console.click(id::ChargeLisezMoi.toString(), 0);
        EXPECT_EQ(shownPanels(), QStringList{u"LISEZMOI"_s});
        EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});

        // What the read-me restores, whatever left it changed.
        console.window().title = u"autre titre"_s;
        // Emptied so that the "1" expected afterwards can only come from the way out of the
        // read-me writing the match day again.
        c(id::NUMJOUR).caption.clear();
        for (const ControlId n : {id::TableauClassement, id::EtatSaison, id::Message, id::GOLAZIUM,
                                  id::MenuControle, id::RETOURAIDES})
            c(n).visible = false;
        // Leaving must play exactly one click, apart from the one that opened the read-me.
        services.clear();
        console.click(leave, 0);
        EXPECT_EQ(shownPanels(), QStringList{u"AIDES"_s});
        EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
        // The title is compared with the one the start-up part gives, so this test does not repeat
        // its wording.
        EXPECT_EQ(console.window().title, console.parts().startUp.normalTitle());
        EXPECT_EQ(c(id::NUMJOUR).caption, u"1"_s);
        for (const ControlId n : {id::TableauClassement, id::EtatSaison, id::Message, id::GOLAZIUM,
                                  id::MenuControle, id::RETOURAIDES})
            EXPECT_TRUE(c(n).visible) << n.toString().toStdString();
        console.click(id::RETOURAIDES.toString(), 0);
        EXPECT_EQ(shownPanels(), QStringList{u"Menu"_s});
    }
}

// For each entry the order is the same: walk to it, take a snapshot, click, compare, walk home.
// The snapshot covers the files as well, so an entry that showed the notice but also wrote
// something would fail.
TEST_F(ConsoleMenus, EveryPlaceholderPlaysTheClickThenShowsTheNoticeAndChangesNothing) {
    // An empty road means the control is clicked straight from the opening screen. The index
    // matters for the table headings, which are given with one; the other rows leave it at 0.
    struct Case {
        QStringList road; // the clicks that bring the entry on screen
        QString entry;
        int index = 0;
    };
    // These lists are used twice: as the clicks that lead to an entry, and as the key that picks
    // the way home after it.
    const QStringList stats = {u"Statistiques"_s}, help = {u"AIDE"_s}, config = {u"config"_s},
                      init = {u"config"_s, u"INITIALISATION"_s}, misc = {u"DIVERS"_s}, modif = {u"Modif"_s},
                      readMe = {u"AIDE"_s, u"ChargeLisezMoi"_s}, board = {u"LANCEMENT"_s};
    // A new placeholder is added as one row, provided its road is one of those the end of the loop
    // knows how to leave.
    const Case cases[] = {
        {stats, u"AideStats"_s},
        {stats, u"InfoStats"_s},
        {help, u"AIDESsurGOLAZIUM"_s},
        {help, u"Pourquoi"_s},
        {help, u"Utilisation"_s},
        {help, u"RadioTélévision"_s},
        {help, u"indexAides"_s},
        {config, u"Couleurs"_s},
        {config, u"Sauvegardes"_s},
        {config, u"Démarrage"_s},
        {config, u"BasesDeDonnées"_s},
        {config, u"Masque"_s},
        {init, u"AutresChampionnats"_s},
        {init, u"Corbeille"_s},
        {init, u"AideInit"_s},
        {init, u"InfoInit"_s},
        {misc, u"Propositions"_s},
        {misc, u"Découvertes"_s},
        {misc, u"Demande"_s},
        {misc, u"SourcesDeDonnées"_s},
        {misc, u"JournalDesSaisies"_s},
        {modif, u"Litiges"_s},
        {modif, u"TransfersJokersArrets"_s},
        {modif, u"Création"_s},
        {readMe, u"InfosLisezMoi"_s},
        {{}, u"CLUBS"_s, 1},
        {{}, u"POINTS"_s, 2},
        {{}, u"JOUES"_s, 3},
        {{}, u"GAGNES"_s, 4},
        {{}, u"NULS"_s, 5},
        {{}, u"PERDUS"_s, 6},
        {{}, u"POURS"_s, 7},
        {{}, u"CONTRES"_s, 8},
        {{}, u"DIFFERENCE"_s, 18},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.entry.toStdString());
        clicks(k.road);
        // Done after the road and before the snapshot: the clicks on the way make sounds of their
        // own, and the expectations below want the single one of the entry.
        services.clear();
        const QStringList before = everything();
        console.click(k.entry, k.index);
        EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
        // Guards the index 0 used in the next lines; with no message the test stops here.
        ASSERT_EQ(services.messages.size(), 1);
        // The forty spaces in front belong to the title and are compared with it.
        EXPECT_EQ(services.messages[0].title, QString(40, u' ') + u"GOLAZIUM 98"_s);
        EXPECT_EQ(services.messages[0].text, kNotice);
        EXPECT_EQ(services.messages[0].icon, Icon::Information);
        EXPECT_EQ(services.messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(everything(), before);
        // Home again for the next entry, by the way the user would go.
        if (k.road == board)
            console.click(id::RETOURMENU.toString(), 0);
        else if (k.road == readMe)
            clicks({u"RetourLisezMoi"_s, u"RETOURAIDES"_s});
        else if (k.road == init)
            clicks({u"retourinitge"_s, u"RETCONFIG"_s});
        else if (!k.road.isEmpty())
            console.click(k.road == stats    ? u"RETSTATS"_s
                          : k.road == help   ? u"RETOURAIDES"_s
                          : k.road == config ? u"RETCONFIG"_s
                          : k.road == misc   ? u"RETOURDIVERS"_s
                                             : u"RETMOD"_s,
                          0);
        // The next case starts from the main menu, so a way home that fails ends the test here
        // instead of causing misleading failures in the cases that follow.
        ASSERT_EQ(shownPanels(), QStringList{u"Menu"_s});
    }

    // The score-help panel's info button answers the notice too.
    clicks({u"LANCEMENT"_s, u"InfosButs"_s});
    // Drops what the two clicks that open the panel recorded. The list compared below must then
    // hold the notice once and nothing else.
    services.clear();
    console.click(id::InfosIinfosButs.toString(), 0);
    EXPECT_EQ(services.messageTexts(), QStringList{kNotice});
}

// A click on a disabled control must be ignored completely: no click sound either, although the
// placeholders do play it.
TEST_F(ConsoleMenus, ADisabledEntryDoesNothing) {
    // Match day 1 has no closed match day to correct, and the shipped season no postponed match.
    ASSERT_FALSE(c(id::saisieserrones).enabled);
    // Both entries are asserted disabled first. Were one enabled, the silence expected below would
    // say nothing about disabled controls.
    ASSERT_FALSE(c(id::REPLISTE).enabled);
    // Opens the sub-menu of corrections before the snapshot, so its own sound and panel change are
    // not counted against the two entries.
    console.click(id::Modif.toString(), 0);
    services.clear();
    const QStringList before = everything();
    for (const QString &entry : {u"saisieserrones"_s, u"REPLISTE"_s})
        console.click(entry, 0);
    EXPECT_TRUE(services.sounds.isEmpty());
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_EQ(everything(), before);
}

// Two openings are compared: the first with no notes file and a working editor, the second with a
// written file and no editor.
TEST_F(ConsoleMenus, TheNotesOpenInTheEditorAndAFailureIsNotTold) {
    const QString notes = QDir(season.path()).filePath(u"NOTES.txt"_s);
    // Must hold before the click, otherwise finding the file afterwards would not prove that the
    // click created it.
    ASSERT_FALSE(QFile::exists(notes));
    console.click(id::BlocNotes.toString(), 0);
    EXPECT_EQ(services.sounds, QStringList{u"CLICK"_s});
    // The editor receives the full path inside the season's folder, not the bare file name.
    EXPECT_EQ(services.editorFiles, QStringList{notes});
    EXPECT_TRUE(QFile::exists(notes)) << "an editor is given a file it can open";
    EXPECT_TRUE(services.messages.isEmpty());

    // What was written in them stays; no editor at all is no news either.
    season.write(u"NOTES.txt"_s, "Penser au match en retard\r\n");
    services.clear();
    // The attempt is still recorded in editorFiles, which shows that the console did try to open
    // the file and then kept silent about the failure.
    services.editorAvailable = false;
    // Taken after the notes are written, so the snapshot already includes that file and the click
    // has to leave it alone.
    const QStringList before = everything();
    console.click(id::BlocNotes.toString(), 0);
    EXPECT_EQ(services.editorFiles, QStringList{notes});
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(season.bytes(u"NOTES.txt"_s), QByteArray("Penser au match en retard\r\n"));
}

// The refusal is a message with the Stop icon, one OK button and no click sound. The snapshot
// includes the window's close request, so its equality is what proves the window was not told to
// close.
TEST_F(ConsoleMenus, CloseIsRefusedWhileAdvancedMatchesAreSelected) {
    const QStringList before = everything();
    console.click(id::FERMER.toString(), 0);
    ASSERT_EQ(services.messages.size(), 1);
    // Fifty-six spaces here against forty in the notice: the two titles are not interchangeable.
    EXPECT_EQ(services.messages[0].title, QString(56, u' ') + u"GOLAZIUM 98"_s);
    EXPECT_EQ(services.messages[0].text,
              u"La sélection de matchs avancés non joués doit être annulée pour quitter."_s);
    EXPECT_EQ(services.messages[0].icon, Icon::Stop);
    EXPECT_EQ(services.messages[0].buttons, Buttons::Ok);
    EXPECT_TRUE(services.sounds.isEmpty());
    EXPECT_EQ(everything(), before);
}

} // namespace
} // namespace golazium
