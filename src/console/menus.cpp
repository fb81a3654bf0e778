#include "console/consoleparts.h"
#include "shell/screens.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

const QStringList kMenuPanels = {u"Menu"_s,          u"STATS"_s,  u"AIDES"_s, u"LISEZMOI"_s,
                                 u"CONFIGURATION"_s, u"initge"_s, u"DIV"_s,   u"modifications"_s};

// Entries that open a sub-menu from the main menu, and the back buttons that return to it.
const QHash<QString, QString> kOpens = {{u"Modif"_s, u"modifications"_s},
                                        {u"Statistiques"_s, u"STATS"_s},
                                        {u"config"_s, u"CONFIGURATION"_s},
                                        {u"AIDE"_s, u"AIDES"_s},
                                        {u"DIVERS"_s, u"DIV"_s}};
const QSet<QString> kBacks = {u"RETSTATS"_s, u"RETOURAIDES"_s, u"RETCONFIG"_s, u"RETOURDIVERS"_s,
                              u"RETMOD"_s};

// Modules that do not exist yet: one notice for all.
const QSet<QString> kPlaceholders = {u"ClassementDesButeurs"_s,
                                     u"LesButeurs"_s,
                                     u"Palmarès"_s,
                                     u"dernièresSaisons"_s,
                                     u"StatsFavori"_s,
                                     u"AideStats"_s,
                                     u"InfoStats"_s,
                                     u"AIDESsurGOLAZIUM"_s,
                                     u"Pourquoi"_s,
                                     u"Utilisation"_s,
                                     u"RadioTélévision"_s,
                                     u"indexAides"_s,
                                     u"Couleurs"_s,
                                     u"Sauvegardes"_s,
                                     u"Démarrage"_s,
                                     u"BasesDeDonnées"_s,
                                     u"ChoixDuChampionnat"_s,
                                     u"Masque"_s,
                                     u"AutresChampionnats"_s,
                                     u"Corbeille"_s,
                                     u"AideInit"_s,
                                     u"InfoInit"_s,
                                     u"Propositions"_s,
                                     u"Découvertes"_s,
                                     u"Demande"_s,
                                     u"SourcesDeDonnées"_s,
                                     u"JournalDesSaisies"_s,
                                     u"ModifsButeurs"_s,
                                     u"Litiges"_s,
                                     u"TransfersJokersArrets"_s,
                                     u"Création"_s,
                                     u"InfosLisezMoi"_s,
                                     u"Classbuteurs"_s,
                                     u"STATSBUTEUR"_s,
                                     u"VEILLE"_s,
                                     u"InfosIinfosButs"_s,
                                     u"InfosListeReporté"_s,
                                     u"infosmatchsavancés"_s,
                                     u"infosReportés"_s,
                                     u"CLUBS"_s,
                                     u"POINTS"_s,
                                     u"JOUES"_s,
                                     u"GAGNES"_s,
                                     u"NULS"_s,
                                     u"PERDUS"_s,
                                     u"POURS"_s,
                                     u"CONTRES"_s,
                                     u"DIFFERENCE"_s};

} // namespace

void Menus::placeholder() {
    context.click();
    context.services.messageBox(context.boxTitle(40), Screen::noticeText(), Icon::Information, Buttons::Ok);
}

void Menus::showPanel(const QString &panel) {
    for (const QString &p : kMenuPanels)
        context.controls(p).visible = p == panel;
}

bool Menus::handles(const QString &name) {
    static const QSet<QString> others = {u"INITIALISATION"_s, u"retourinitge"_s, u"ChargeLisezMoi"_s,
                                         u"RetourLisezMoi"_s, u"LISEZMOI"_s,     u"FERMER"_s,
                                         u"BlocNotes"_s};
    // The commands of the Initialisation panel and the entries that open other screens answer too.
    static const QSet<QString> init = {u"initgeneral"_s, u"initpartielle"_s, u"ANULJOURNEE"_s,
                                       u"creagenda"_s};
    return kOpens.contains(name) || kBacks.contains(name) || kPlaceholders.contains(name) ||
           others.contains(name) || init.contains(name) || HandOver::opensScreen(name);
}

bool Menus::click(const QString &name, int index) {
    // The view never forwards a click on a disabled entry; neither does the model act on one.
    if (context.controls.contains(name, index) && !context.controls(name, index).enabled)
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
        showPanel(u"Menu"_s);
        return true;
    }
    if (parts.handOver.click(name))
        return true;
    // An entry a registered screen has taken is no longer one.
    if (kPlaceholders.contains(name) && !screens::openedBy(name)) {
        placeholder();
        return true;
    }
    if (name == u"INITIALISATION"_s) {
        parts.init.open();
        return true;
    }
    if (parts.init.click(name))
        return true;
    if (name == u"retourinitge"_s) {
        context.click();
        showPanel(u"CONFIGURATION"_s);
        context.controls(u"Résolution").visible = false;
        context.controls(u"RésolAffichage").enabled = true;
        return true;
    }
    if (name == u"ChargeLisezMoi"_s) {
        context.click();
        showPanel(u"LISEZMOI"_s);
        return true;
    }
    if (name == u"RetourLisezMoi"_s || name == u"LISEZMOI"_s) {
        context.click();
        parts.startUp.refreshTitle();
        showPanel(u"AIDES"_s);
        for (const auto *n :
             {u"TableauClassement", u"EtatSaison", u"Message", u"GOLAZIUM", u"MenuContrôle", u"RETOURAIDES"})
            context.controls(QStringView(n)).visible = true;
        return true;
    }
    if (name == u"FERMER"_s) {
        context.services.messageBox(
            context.boxTitle(56),
            u"La sélection de matchs avancés non joués doit être annulée pour quitter."_s, Icon::Stop,
            Buttons::Ok);
        return true;
    }
    if (name == u"BlocNotes"_s) {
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
