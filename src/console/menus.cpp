#include "console/consoleids.h"
#include "console/consoleparts.h"
#include "shell/screens.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace golazium {

namespace ids = console::ids;

namespace {

constexpr ControlId kMenuPanels[] = {ids::Menu,          ids::STATS,  ids::AIDES, ids::LISEZMOI,
                                     ids::CONFIGURATION, ids::initge, ids::DIV,   ids::modifications};

// Entries that open a sub-menu from the main menu, and the back buttons that return to it.
const QHash<QString, ControlId> kOpens = console::byName<ControlId>({{ids::Modif, ids::modifications},
                                                                     {ids::Statistiques, ids::STATS},
                                                                     {ids::config, ids::CONFIGURATION},
                                                                     {ids::AIDE, ids::AIDES},
                                                                     {ids::DIVERS, ids::DIV}});
const QSet<QString> kBacks =
    console::nameSet({ids::RETSTATS, ids::RETOURAIDES, ids::RETCONFIG, ids::RETOURDIVERS, ids::RETMOD});

// Modules that do not exist yet: one notice for all.
const QSet<QString> kPlaceholders = console::nameSet({ids::AideStats,
                                                      ids::InfoStats,
                                                      ids::AIDESsurGOLAZIUM,
                                                      ids::Pourquoi,
                                                      ids::Utilisation,
                                                      ids::RadioTelevision,
                                                      ids::indexAides,
                                                      ids::Couleurs,
                                                      ids::Sauvegardes,
                                                      ids::Demarrage,
                                                      ids::BasesDeDonnees,
                                                      ids::Masque,
                                                      ids::AutresChampionnats,
                                                      ids::Corbeille,
                                                      ids::AideInit,
                                                      ids::InfoInit,
                                                      ids::Propositions,
                                                      ids::Decouvertes,
                                                      ids::Demande,
                                                      ids::SourcesDeDonnees,
                                                      ids::JournalDesSaisies,
                                                      ids::ModifsButeurs,
                                                      ids::Litiges,
                                                      ids::TransfersJokersArrets,
                                                      ids::Creation,
                                                      ids::InfosLisezMoi,
                                                      ids::STATSBUTEUR,
                                                      ids::VEILLE,
                                                      ids::InfosIinfosButs,
                                                      ids::InfosListeReporte,
                                                      ids::infosmatchsavances,
                                                      ids::infosReportes,
                                                      ids::CLUBS,
                                                      ids::POINTS,
                                                      ids::JOUES,
                                                      ids::GAGNES,
                                                      ids::NULS,
                                                      ids::PERDUS,
                                                      ids::POURS,
                                                      ids::CONTRES,
                                                      ids::DIFFERENCE});

} // namespace

void Menus::placeholder() {
    context.click();
    context.services.messageBox(context.boxTitle(40), Screen::noticeText(), Icon::Information, Buttons::Ok);
}

void Menus::showPanel(ControlId panel) {
    for (const ControlId p : kMenuPanels)
        context.controls(p).visible = p == panel;
}

bool Menus::handles(const QString &name) {
    static const QSet<QString> others =
        console::nameSet({ids::INITIALISATION, ids::retourinitge, ids::ChargeLisezMoi, ids::RetourLisezMoi,
                          ids::LISEZMOI, ids::FERMER, ids::BlocNotes});
    // The commands of the Initialisation panel and the entries that open other screens answer too.
    static const QSet<QString> init =
        console::nameSet({ids::initgeneral, ids::initpartielle, ids::ANULJOURNEE, ids::creagenda});
    return kOpens.contains(name) || kBacks.contains(name) || kPlaceholders.contains(name) ||
           others.contains(name) || init.contains(name) || HandOver::opensScreen(name);
}

bool Menus::click(const QString &name, int index) {
    // The view never forwards a click on a disabled entry; neither does the model act on one.
    if (const Control *c = context.controls.find(name, index); c && !c->enabled)
        return true;
    if (const screens::Entry *opened = screens::openedBy(name); opened && opened->backToScorerList)
        parts.scorer.requestReturn();
    if (auto it = kOpens.constFind(name); it != kOpens.cend()) {
        context.click();
        showPanel(it.value());
        return true;
    }
    if (kBacks.contains(name)) {
        context.click();
        showPanel(ids::Menu);
        return true;
    }
    if (parts.handOver.click(name))
        return true;
    // An entry a registered screen has taken is no longer one.
    if (kPlaceholders.contains(name) && !screens::openedBy(name)) {
        placeholder();
        return true;
    }
    if (name == ids::INITIALISATION) {
        parts.init.open();
        return true;
    }
    if (parts.init.click(name))
        return true;
    if (name == ids::retourinitge) {
        context.click();
        showPanel(ids::CONFIGURATION);
        context.controls(ids::Resolution).visible = false;
        context.controls(ids::ResolAffichage).enabled = true;
        return true;
    }
    if (name == ids::ChargeLisezMoi) {
        context.click();
        showPanel(ids::LISEZMOI);
        return true;
    }
    if (name == ids::RetourLisezMoi || name == ids::LISEZMOI) {
        context.click();
        parts.startUp.refreshTitle();
        showPanel(ids::AIDES);
        for (const ControlId n : {ids::TableauClassement, ids::EtatSaison, ids::Message, ids::GOLAZIUM,
                                  ids::MenuControle, ids::RETOURAIDES})
            context.controls(n).visible = true;
        return true;
    }
    if (name == ids::FERMER) {
        context.services.messageBox(
            context.boxTitle(56),
            u"La sélection de matchs avancés non joués doit être annulée pour quitter."_s, Icon::Stop,
            Buttons::Ok);
        return true;
    }
    if (name == ids::BlocNotes) {
        context.click();
        // An editor handed a file that does not exist may refuse it: the notes file is created empty
        // the first time, never truncated. Nothing to tell when no editor starts: notes are a convenience.
        const QString notes = QDir(context.store.directory()).filePath(u"NOTES.txt"_s);
        if (QFile file(notes); !file.exists())
            file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        context.services.startTextEditor(notes);
        return true;
    }
    return false;
}

} // namespace golazium
