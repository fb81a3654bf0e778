/*
 * Routes a click in the console's menu area by the name of the control. The name is tried against
 * fixed sets, then against the screens and the Initialisation commands, then against a few single
 * entries; the first test that matches acts and returns, so the order of the tests decides who
 * answers. Moves between menu panels go through one helper that shows a single panel and hides its
 * siblings. The same sets also answer, without acting, whether a name belongs here, so the
 * question and the action have to be kept in step.
 */
#include "console/consoleids.h"
#include "console/consoleparts.h"
#include "shell/screens.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

namespace {

// These panels share one place and exclude each other. showPanel touches no panel outside this
// array, so a new sub-menu has to be added here or it will stay hidden, or stay visible over the
// next one.
constexpr ControlId kMenuPanels[] = {id::Menu,          id::STATS,  id::AIDES, id::LISEZMOI,
                                     id::CONFIGURATION, id::initge, id::DIV,   id::modifications};

// Entries that open a sub-menu from the main menu, and the back buttons that return to it.
const QHash<QString, ControlId> kOpens = console::byName<ControlId>({{id::Modif, id::modifications},
                                                                     {id::Statistiques, id::STATS},
                                                                     {id::config, id::CONFIGURATION},
                                                                     {id::AIDE, id::AIDES},
                                                                     {id::DIVERS, id::DIV}});
// These lead straight to the main menu whichever panel they sit on. The back buttons one level
// deeper, retourinitge and RetourLisezMoi, return to CONFIGURATION and AIDES instead and have
// their own branches in click.
const QSet<QString> kBacks =
    console::nameSet({id::RETSTATS, id::RETOURAIDES, id::RETCONFIG, id::RETOURDIVERS, id::RETMOD});

// Modules that do not exist yet: one notice for all.
const QSet<QString> kPlaceholders = console::nameSet({id::AideStats,
                                                      id::InfoStats,
                                                      id::AIDESsurGOLAZIUM,
                                                      id::Pourquoi,
                                                      id::Utilisation,
                                                      id::RadioTelevision,
                                                      id::indexAides,
                                                      id::Couleurs,
                                                      id::Sauvegardes,
                                                      id::Demarrage,
                                                      id::BasesDeDonnees,
                                                      id::Masque,
                                                      id::AutresChampionnats,
                                                      id::Corbeille,
                                                      id::AideInit,
                                                      id::InfoInit,
                                                      id::Propositions,
                                                      id::Decouvertes,
                                                      id::Demande,
                                                      id::SourcesDeDonnees,
                                                      id::JournalDesSaisies,
                                                      id::ModifsButeurs,
                                                      id::Litiges,
                                                      id::TransfersJokersArrets,
                                                      id::Creation,
                                                      id::InfosLisezMoi,
                                                      id::STATSBUTEUR,
                                                      id::VEILLE,
                                                      id::InfosIinfosButs,
                                                      id::InfosListeReporte,
                                                      id::infosmatchsavances,
                                                      id::infosReportes,
                                                      id::CLUBS,
                                                      id::POINTS,
                                                      id::JOUES,
                                                      id::GAGNES,
                                                      id::NULS,
                                                      id::PERDUS,
                                                      id::POURS,
                                                      id::CONTRES,
                                                      id::DIFFERENCE});

} // namespace

// The scorer entry calls this too, for a click on a coach, so it must not depend on which menu
// panel is showing.
void Menus::placeholder() {
    context.click();
    context.services.messageBox(context.boxTitle(40), Screen::noticeText(), Icon::Information, Buttons::Ok);
}

// Hides and shows in the same pass, so no caller has to know which panel was open. Given a panel
// outside kMenuPanels, it hides all eight and shows none.
void Menus::showPanel(ControlId panel) {
    for (const ControlId p : kMenuPanels)
        context.controls(p).visible = p == panel;
}

// Answers without side effects and ignores whether the control is enabled. A name given its own
// branch in click needs an entry here as well, or the two will disagree about it.
bool Menus::handles(const QString &name) {
    static const QSet<QString> others =
        console::nameSet({id::INITIALISATION, id::retourinitge, id::ChargeLisezMoi, id::RetourLisezMoi,
                          id::LISEZMOI, id::FERMER, id::BlocNotes});
    // The commands of the Initialisation panel and the entries that open other screens answer too.
    static const QSet<QString> init =
        console::nameSet({id::initgeneral, id::initpartielle, id::ANULJOURNEE, id::creagenda});
    return kOpens.contains(name) || kBacks.contains(name) || kPlaceholders.contains(name) ||
           others.contains(name) || init.contains(name) || HandOver::opensScreen(name);
}

// Returns true once the click is dealt with, even when that means ignoring it, and false when the
// name is unknown here. The index serves only to find the right member of a control array for the
// enabled test.
bool Menus::click(const QString &name, int index) {
    // The view never forwards a click on a disabled entry; neither does the model act on one.
    if (const Control *c = context.controls.find(name, index); c && !c->enabled)
        return true;
    // This step does not end the click: it leaves a note for the scorer entry and the chain below
    // goes on to open the screen. It comes first because the branches below return. With no player
    // list on show the request does nothing.
    if (const screens::Entry *opened = screens::openedBy(name); opened && opened->backToScorerList)
        parts.scorer.requestReturn();
    // Clicking Modif, for example, finds modifications, so that panel appears and Menu is hidden
    // with the rest.
    if (auto it = kOpens.constFind(name); it != kOpens.cend()) {
        context.click();
        showPanel(it.value());
        return true;
    }
    if (kBacks.contains(name)) {
        context.click();
        showPanel(id::Menu);
        return true;
    }
    // Screens are asked before the placeholders, so a name known to both opens its screen rather
    // than showing the notice.
    if (parts.handOver.click(name))
        return true;
    // An entry a registered screen has taken is no longer one.
    if (kPlaceholders.contains(name) && !screens::openedBy(name)) {
        placeholder();
        return true;
    }
    // Opening the Initialisation panel is kept apart from its commands, which init.click below
    // recognises for itself.
    if (name == id::INITIALISATION) {
        parts.init.open();
        return true;
    }
    if (parts.init.click(name))
        return true;
    // Goes up one level and also undoes the display choice: Resolution is hidden and
    // ResolAffichage enabled again, since a disabled entry is ignored by the test at the top of
    // this method.
    if (name == id::retourinitge) {
        context.click();
        showPanel(id::CONFIGURATION);
        context.controls(id::Resolution).visible = false;
        context.controls(id::ResolAffichage).enabled = true;
        return true;
    }
    if (name == id::ChargeLisezMoi) {
        context.click();
        showPanel(id::LISEZMOI);
        return true;
    }
    // A click on the read-me panel itself closes it just as its return button does.
    if (name == id::RetourLisezMoi || name == id::LISEZMOI) {
        context.click();
        parts.startUp.refreshTitle();
        showPanel(id::AIDES);
        // showPanel handles only the menu panels, so the controls around them are made visible one
        // by one. RETOURAIDES matters most: it is the way from AIDES back to the main menu.
        for (const ControlId n : {id::TableauClassement, id::EtatSaison, id::Message, id::GOLAZIUM,
                                  id::MenuControle, id::RETOURAIDES})
            context.controls(n).visible = true;
        return true;
    }
    // Nothing is closed here: the box says that the advanced selection has to be cancelled first,
    // and the console stays as it is.
    if (name == id::FERMER) {
        context.services.messageBox(
            context.boxTitle(56),
            u"La sélection de matchs avancés non joués doit être annulée pour quitter."_s, Icon::Stop,
            Buttons::Ok);
        return true;
    }
    if (name == id::BlocNotes) {
        context.click();
        // An editor handed a file that does not exist may refuse it: the notes file is created empty
        // the first time, never truncated. Nothing to tell when no editor starts: notes are a convenience.
        const QString notes = QDir(context.store.directory()).filePath(u"NOTES.txt"_s);
        // NewOnly makes the open fail if the file has appeared since the test, so existing notes
        // keep their text. The file object ends with this statement and is therefore closed before
        // the editor starts.
        if (QFile file(notes); !file.exists())
            file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        context.services.startTextEditor(notes);
        return true;
    }
    return false;
}

} // namespace golazium
