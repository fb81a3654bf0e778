#include "console/consoleparts.h"

#include <QHash>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

const QString kUnfinished = u"La saisie du buteur n'est pas terminée."_s;

const QSet<QString> kContainers = {u"Menu"_s,
                                   u"SSMenu"_s,
                                   u"SSMenus"_s,
                                   u"SSQuitteVeille"_s,
                                   u"EtatSaison"_s,
                                   u"MenuContrôle"_s,
                                   u"TableauClassement"_s,
                                   u"TableauScores"_s,
                                   u"ListeDesJoueurs"_s,
                                   u"LISTE"_s,
                                   u"raisreport"_s,
                                   u"raisavance"_s};

// Controls whose help line never changes.
const QHash<QString, QString> kFixed = {
    {u"config"_s, u"Pour configurer les paramètres de Golazium"_s},
    {u"Statistiques"_s, u"Les stats"_s},
    {u"Modif"_s, u"Pour les modifications"_s},
    {u"INCIDENCES"_s, u"Infos coupes"_s},
    {u"ClassementDesButeurs"_s, u"Consulter le classement des buteurs"_s},
    {u"Classbuteurs"_s, u"Consulter le classement des buteurs"_s},
    {u"AIDE"_s, u"Aides "_s},
    {u"DIVERS"_s, u"Infos Diverses"_s},
    {u"BlocNotes"_s, u"Bloc-Notes"_s},
    {u"FERMER"_s, u"Verifiez la sélection de matchs avancés non joués."_s},
    {u"class"_s, u"Voir les classements"_s},
    {u"InfoStats"_s, u"Infos Stats"_s},
    {u"AideStats"_s, u"Aides Stats"_s},
    {u"RETSTATS"_s, u"Retour Menu"_s},
    {u"RETOURAIDES"_s, u"Retour Menu"_s},
    {u"RETCONFIG"_s, u"Retour Menu"_s},
    {u"RETOURDIVERS"_s, u"Retour Menu"_s},
    {u"RETMOD"_s, u"Retour Menu"_s},
    {u"OK2"_s, u"Retour Menu"_s},
    {u"MODIFIERREPORT"_s, u"Retour Menu"_s},
    {u"ChargeLisezMoi"_s, u"Lisez-moi"_s},
    {u"LISEZMOI"_s, u"Lisez-moi"_s},
    {u"InfosLisezMoi"_s, u"Infos Lisez-moi"_s},
    {u"RetourLisezMoi"_s, u"Retour Aides"_s},
    {u"INITIALISATION"_s, u"Initialisation"_s},
    {u"AideInit"_s, u" Aide Init"_s},
    {u"InfoInit"_s, u" Info Init "_s},
    {u"retourinitge"_s, u"Retour Configuration"_s},
    {u"INFOSCLUBS"_s, u"Consulter ou modifier les Infos clubs"_s},
    {u"CONSULTERCLASSEMENTS"_s, u"Consulter les classements"_s},
    {u"IMP"_s, u"Imprimer l'écran actuel"_s},
    {u"Tableau"_s, u"Consulter le tableau des scores"_s},
    {u"SCORES"_s, u"Consulter le tableau des scores"_s},
    {u"Calendrier"_s, u"Consulter le calendrier"_s},
    {u"MINIMISER"_s, u" Icônifier "_s},
    {u"HORLOGE"_s, u"Horloge"_s},
    {u"dates"_s, u"Date"_s},
    {u"JOURNEES"_s, u"Journée actuelle"_s},
    {u"NUMJOUR"_s, u"Journée actuelle"_s},
    {u"GOLAZIUM"_s, u"Version actuelle"_s},
    {u"Message"_s, u"Zone de messages"_s},
    {u"PT"_s, u"Points"_s},
    {u"JO"_s, u"Joués"_s},
    {u"GA"_s, u"Gagnés"_s},
    {u"NU"_s, u"Nuls"_s},
    {u"PE"_s, u"Perdus"_s},
    {u"PO"_s, u"Buts Pour"_s},
    {u"CO"_s, u"Buts Contre"_s},
    {u"DI"_s, u"Différence de Buts"_s},
    {u"CLASSEMENT"_s, u"Classement Actuel"_s},
    {u"FRAMEINFOSBUTS"_s, u"Infos Scores"_s},
    {u"InfosIinfosButs"_s, u"Infos Buts"_s},
    {u"RetourInfosbut"_s, u"Retour scores"_s},
    {u"BUTS"_s, u"Nombre de buts"_s},
    {u"InfosButs"_s, u"Aides Saisies Scores"_s},
    {u"messagebuteur"_s, u"Cliquez pour ne pas saisir le nom du buteur"_s},
    {u"annulbuteur"_s, u"Cliquez pour ne pas saisir le nom du buteur"_s},
    {u"annulbuteur2"_s, u"Cliquez pour ne pas saisir le nom du buteur"_s},
    {u"STATSBUTEUR"_s, u"Stats Gomerill non disponible pour l'instant."_s},
    {u"JOURNEE"_s, u"n° de journée des matchs reportés."_s},
    {u"SCORE"_s, u"Scores des matchs arretés."_s},
    {u"totbut"_s, u"Nombre de buts des matchs arretés."_s},
    {u"InfosListeReporté"_s, u"Info Reports"_s},
    {u"infosmatchsavancés"_s, u"Infos Matchs Avancés"_s},
    {u"infosReportés"_s, u"Infos Matchs Reportés"_s},
    {u"retsairep"_s, u"Pour ne pas saisir la raison du match reporté"_s},
    {u"RETSAIAVA"_s, u"Pour ne pas saisir la raison du match avancé"_s},
};

// Controls whose help line is their own caption.
const QSet<QString> kOwnCaption = {u"creagenda"_s,   u"initgeneral"_s,    u"initpartielle"_s,
                                   u"ANULJOURNEE"_s, u"saisieserrones"_s, u"modifcal"_s,
                                   u"REPLISTE"_s,    u"resrep"_s,         u"resava"_s};

// Value, then the singular word for 0 and 1 and the plural from 2.
struct FigureWords {
    const char16_t *singular;
    const char16_t *plural;
};
const QHash<QString, FigureWords> kFigureWords = {
    {u"POINTS"_s, {u" Point pour ", u" Points pour "}},
    {u"JOUES"_s, {u" Match pour ", u" Matchs pour "}},
    {u"GAGNES"_s, {u" Victoire pour ", u" Victoires pour "}},
    {u"NULS"_s, {u" Nul pour ", u" Nuls pour "}},
    {u"PERDUS"_s, {u" Défaite pour ", u" Défaites pour "}},
    {u"POURS"_s, {u" But pour ", u" Buts pour "}},
    {u"CONTRES"_s, {u" But contre ", u" Buts contre "}},
    {u"DIFFERENCE"_s, {u" = Différence de buts de ", u" = Différence de buts de "}},
};

const QStringList kGoalKindHelp = {u"But sur penalty"_s,
                                   u"But de la Tête"_s,
                                   u"But sur action individuelle"_s,
                                   u"But sur action collective"_s,
                                   u"But d'une distance superieur à 30 metres"_s,
                                   u"But sur coups franc direct"_s,
                                   u"But sur corner direct"_s,
                                   u"But accrobatique"_s,
                                   u"But aidé par les poteaux ou d'autres joueurs"_s,
                                   u"But original ou litigieux"_s};

QString goalsFor(int goals, const QString &club) {
    return QString::number(goals) + u' ' + (goals < 2 ? u"But"_s : u"Buts"_s) + u" pour "_s + club;
}

} // namespace

bool HoverHelp::isContainer(const QString &name) const {
    return name.isEmpty() || kContainers.contains(name);
}

QString HoverHelp::figureText(const QString &column, int rank) const {
    const FigureWords words = kFigureWords.value(column);
    const QString value = context.controls(column, rank).caption;
    const int v = value.toInt();
    return value + QStringView(v < 2 ? words.singular : words.plural).toString() +
           context.controls(u"CLUBS", rank).caption;
}

namespace {

// The help line of a control of the table, or nothing for a control the table does not list.
std::optional<QString> listed(const ConsoleContext &context, bool scorerOpen, const QString &name,
                              int index) {
    const ControlTable &controls = context.controls;
    // Asked for every control after every click: the number is written only where it is said.
    const auto n = [&] { return QString::number(context.state.dayNumber); };

    if (auto it = kFixed.constFind(name); it != kFixed.cend())
        return it.value();
    if (kOwnCaption.contains(name))
        return controls(name, index).caption;
    if (name == u"LISTEREPORT"_s || name == u"NOMBREREP"_s)
        return controls(name, index).caption + u'.';
    if (name == u"LANCEMENT"_s)
        return u"Pour lancer la journée n° "_s + n();
    if (name == u"MATCH_REPORTES"_s)
        return u"Uniquement si matchs Reportés de la journée n° "_s + n();
    if (name == u"AVANCER"_s)
        return u"Uniquement si matchs Avancés de la journée n° "_s + n();
    if (name == u"QUIT"_s)
        return controls(u"Message").caption; // the preview of the quit writes it
    if (name == u"BUTWAVSON"_s || name == u"BUTWAV"_s)
        return controls(u"BUTWAVSON").caption;
    if (name == u"listedesmatchsreportes"_s)
        return controls.contains(u"LISTE") && controls(u"LISTE").visible
                   ? u"La liste des matchs reportés est affichée"_s
                   : u"Liste des matchs reportés"_s;
    if (name == u"SaisieDesJoueurs"_s) {
        if (!controls(u"ListeDesJoueurs").visible)
            return u"Consulter ou modifier la liste des joueurs"_s;
        if (controls(u"annulbuteur2").visible && context.state.previousSlot > 0)
            return u"Infos "_s + controls(u"NOMJOUEUR", context.state.chosenSlot).caption;
        return u"Cliquez sur le nom du buteur."_s;
    }
    if (name == u"PLACE"_s)
        return standings::placeZoneText(index);
    if (name == u"CLUBS"_s)
        return scorerOpen ? kUnfinished : u"Infos "_s + controls(u"CLUBS", index).caption;
    if (name == u"EQUIPE"_s) {
        if (scorerOpen)
            return kUnfinished;
        if (controls(u"BUT", index).caption == u"9"_s)
            return u"Pour certains c'est la fête, mais les autres ? ? ?"_s;
        return u"Cliquez si but pour "_s + controls(u"EQUIPE", index).caption;
    }
    if (name == u"BUT"_s) {
        if (controls(u"BUT", index).caption.toInt() < 1)
            return QString();
        return scorerOpen ? kUnfinished : u"Soustraire 1 but à "_s + controls(u"EQUIPE", index).caption;
    }
    if (name == u"REMIS"_s)
        return u"Le match "_s + controls(u"EQUIPE", 2 * index - 1).caption + u" - "_s +
               controls(u"EQUIPE", 2 * index).caption + u" est reporté."_s;
    if (name == u"ETOILE"_s)
        return controls(u"EQUIPE", 2 * index).caption + u" mène à l'extérieur "_s;
    if (name == u"RETOURMENU"_s)
        return controls(u"ListeDesJoueurs").visible ? kUnfinished : u"Retour au menu"_s;
    if (name == u"Options"_s && index >= 1 && index <= kGoalKindHelp.size())
        return kGoalKindHelp.value(index - 1);
    if (name == u"joueurnum"_s || name == u"NOMJOUEUR"_s)
        return controls(u"NOMJOUEUR", index).caption;
    if (name == u"NOMENTRAINEUR"_s)
        return u"Infos "_s + controls(u"NOMENTRAINEUR", index).caption;
    if (name == u"ENTRAINEUR"_s)
        return u"Entraineur de "_s + controls(index == 1 ? u"equipe1" : u"equipe2").caption + u" : "_s +
               controls(u"NOMENTRAINEUR", index).caption;
    if (name == u"csc1"_s || name == u"csc2"_s)
        return u"But contre son camp de "_s + controls(u"NOMJOUEUR", context.state.chosenSlot).caption;
    if (name == u"equipe1"_s || name == u"SCORE1"_s)
        return goalsFor(controls(u"SCORE1").caption.toInt(), controls(u"equipe1").caption);
    if (name == u"equipe2"_s || name == u"SCORE2"_s)
        return goalsFor(controls(u"SCORE2").caption.toInt(), controls(u"equipe2").caption);
    // The rows of the postponed list: one text for every cell of row i.
    if (name == u"JOUR"_s || name == u"MATCH"_s || name == u"joupas"_s || name == u"ETOILES"_s ||
        name == u"MARQUE"_s) {
        const int row = name == u"MARQUE"_s ? (index + 1) / 2 : index;
        if (!controls.contains(u"MATCH", row) || !controls.contains(u"JOUR", row) ||
            !controls.contains(u"joupas", row))
            return std::nullopt;
        return controls(u"MATCH", row).caption +
               (controls(u"joupas", row).visible ? u" reporté"_s : u" arreté"_s) + u" journée n° "_s +
               controls(u"JOUR", row).caption;
    }
    if (name == u"RETLISTE"_s) {
        const QString label = controls(name).caption;
        return label == u"MENU"_s     ? u"Retour au menu"_s
               : label == u"RETOUR"_s ? u"Retour saisies reports"_s
                                      : label;
    }
    if (name == u"AVADOM"_s || name == u"AVAEXT"_s || name == u"AVADOM2"_s || name == u"AVAEXT2"_s)
        return u"Consulter les matchs avancés de "_s + controls(name, index).caption;
    if (name == u"REPDOM"_s || name == u"REPEXT"_s || name == u"REPDOM2"_s || name == u"REPEXT2"_s)
        return u"Consulter les matchs reportés de "_s + controls(name, index).caption;
    return std::nullopt;
}

} // namespace

QString HoverHelp::text(const QString &name, int index) const {
    if (isContainer(name))
        return {};
    if (name == u"QUIT"_s)
        return parts.launchQuit.quitPreview().text;
    if (kFigureWords.contains(name))
        return parts.scorer.isOpen() ? kUnfinished : figureText(name, index);
    return listed(context, parts.scorer.isOpen(), name, index).value_or(QString());
}

void HoverHelp::hover(const QString &name, int index) {
    if (name == u"QUIT"_s) {
        parts.launchQuit.previewQuit();
        return;
    }
    // The rows of the marks panels name their clubs elsewhere and leave the help line alone;
    // the match-day number tells what it is on a click only.
    if (name == u"AVAMATCH"_s || name == u"AVANCE"_s || name == u"REPMATCH"_s || name == u"REPORT"_s) {
        parts.marks.showRowClubs(name, index);
        return;
    }
    if (name == u"NUMJOUR"_s)
        return;
    Control &message = context.controls(u"Message");
    if (isContainer(name)) {
        message.caption.clear();
        return;
    }
    if (kFigureWords.contains(name)) {
        message.caption = text(name, index);
        return;
    }
    // A control outside the help table leaves the line as it is.
    if (const std::optional<QString> t = listed(context, parts.scorer.isOpen(), name, index))
        message.caption = *t;
}

} // namespace golazium
