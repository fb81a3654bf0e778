#include "console/consoleids.h"
#include "console/consoleparts.h"

#include <QHash>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace golazium {

namespace ids = console::ids;

namespace {

const QString kUnfinished = u"La saisie du buteur n'est pas terminée."_s;

const QSet<QString> kContainers =
    console::nameSet({ids::Menu, ids::SSMenu, ids::SSMenus, ids::SSQuitteVeille, ids::EtatSaison,
                      ids::MenuControle, ids::TableauClassement, ids::TableauScores, ids::ListeDesJoueurs,
                      ids::LISTE, ids::raisreport, ids::raisavance});

// Controls whose help line never changes.
const QHash<QString, QString> kFixed = console::byName<QString>({
    {ids::config, u"Pour configurer les paramètres de Golazium"_s},
    {ids::Statistiques, u"Les stats"_s},
    {ids::Modif, u"Pour les modifications"_s},
    {ids::INCIDENCES, u"Infos coupes"_s},
    {ids::ClassementDesButeurs, u"Consulter le classement des buteurs"_s},
    {ids::Classbuteurs, u"Consulter le classement des buteurs"_s},
    {ids::AIDE, u"Aides "_s},
    {ids::DIVERS, u"Infos Diverses"_s},
    {ids::BlocNotes, u"Bloc-Notes"_s},
    {ids::FERMER, u"Verifiez la sélection de matchs avancés non joués."_s},
    {ids::class_, u"Voir les classements"_s},
    {ids::InfoStats, u"Infos Stats"_s},
    {ids::AideStats, u"Aides Stats"_s},
    {ids::RETSTATS, u"Retour Menu"_s},
    {ids::RETOURAIDES, u"Retour Menu"_s},
    {ids::RETCONFIG, u"Retour Menu"_s},
    {ids::RETOURDIVERS, u"Retour Menu"_s},
    {ids::RETMOD, u"Retour Menu"_s},
    {ids::OK2, u"Retour Menu"_s},
    {ids::MODIFIERREPORT, u"Retour Menu"_s},
    {ids::ChargeLisezMoi, u"Lisez-moi"_s},
    {ids::LISEZMOI, u"Lisez-moi"_s},
    {ids::InfosLisezMoi, u"Infos Lisez-moi"_s},
    {ids::RetourLisezMoi, u"Retour Aides"_s},
    {ids::INITIALISATION, u"Initialisation"_s},
    {ids::AideInit, u" Aide Init"_s},
    {ids::InfoInit, u" Info Init "_s},
    {ids::retourinitge, u"Retour Configuration"_s},
    {ids::INFOSCLUBS, u"Consulter ou modifier les Infos clubs"_s},
    {ids::CONSULTERCLASSEMENTS, u"Consulter les classements"_s},
    {ids::IMP, u"Imprimer l'écran actuel"_s},
    {ids::Tableau, u"Consulter le tableau des scores"_s},
    {ids::SCORES, u"Consulter le tableau des scores"_s},
    {ids::Calendrier, u"Consulter le calendrier"_s},
    {ids::MINIMISER, u" Icônifier "_s},
    {ids::HORLOGE, u"Horloge"_s},
    {ids::dates, u"Date"_s},
    {ids::JOURNEES, u"Journée actuelle"_s},
    {ids::NUMJOUR, u"Journée actuelle"_s},
    {ids::GOLAZIUM, u"Version actuelle"_s},
    {ids::Message, u"Zone de messages"_s},
    {ids::PT, u"Points"_s},
    {ids::JO, u"Joués"_s},
    {ids::GA, u"Gagnés"_s},
    {ids::NU, u"Nuls"_s},
    {ids::PE, u"Perdus"_s},
    {ids::PO, u"Buts Pour"_s},
    {ids::CO, u"Buts Contre"_s},
    {ids::DI, u"Différence de Buts"_s},
    {ids::CLASSEMENT, u"Classement Actuel"_s},
    {ids::FRAMEINFOSBUTS, u"Infos Scores"_s},
    {ids::InfosIinfosButs, u"Infos Buts"_s},
    {ids::RetourInfosbut, u"Retour scores"_s},
    {ids::BUTS, u"Nombre de buts"_s},
    {ids::InfosButs, u"Aides Saisies Scores"_s},
    {ids::messagebuteur, u"Cliquez pour ne pas saisir le nom du buteur"_s},
    {ids::annulbuteur, u"Cliquez pour ne pas saisir le nom du buteur"_s},
    {ids::annulbuteur2, u"Cliquez pour ne pas saisir le nom du buteur"_s},
    {ids::NomSaisi, u"Tapez le nom du buteur absent de la liste, puis Entrée"_s},
    {ids::STATSBUTEUR, u"Stats Gomerill non disponible pour l'instant."_s},
    {ids::JOURNEE, u"n° de journée des matchs reportés."_s},
    {ids::SCORE, u"Scores des matchs arretés."_s},
    {ids::totbut, u"Nombre de buts des matchs arretés."_s},
    {ids::InfosListeReporte, u"Info Reports"_s},
    {ids::infosmatchsavances, u"Infos Matchs Avancés"_s},
    {ids::infosReportes, u"Infos Matchs Reportés"_s},
    {ids::retsairep, u"Pour ne pas saisir la raison du match reporté"_s},
    {ids::RETSAIAVA, u"Pour ne pas saisir la raison du match avancé"_s},
});

// Controls whose help line is their own caption.
constexpr ControlId kOwnCaption[] = {ids::creagenda,   ids::initgeneral,    ids::initpartielle,
                                     ids::ANULJOURNEE, ids::saisieserrones, ids::modifcal,
                                     ids::REPLISTE,    ids::resrep,         ids::resava};

// Value, then the singular word for 0 and 1 and the plural from 2.
struct FigureWords {
    ControlId column;
    const char16_t *singular;
    const char16_t *plural;
};
constexpr FigureWords kFigureWords[] = {
    {ids::POINTS, u" Point pour ", u" Points pour "},
    {ids::JOUES, u" Match pour ", u" Matchs pour "},
    {ids::GAGNES, u" Victoire pour ", u" Victoires pour "},
    {ids::NULS, u" Nul pour ", u" Nuls pour "},
    {ids::PERDUS, u" Défaite pour ", u" Défaites pour "},
    {ids::POURS, u" But pour ", u" Buts pour "},
    {ids::CONTRES, u" But contre ", u" Buts contre "},
    {ids::DIFFERENCE, u" = Différence de buts de ", u" = Différence de buts de "},
};

// The figure column a name is, if any.
std::optional<ControlId> figureColumn(QStringView name) {
    for (const FigureWords &w : kFigureWords)
        if (name == w.column)
            return w.column;
    return std::nullopt;
}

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

QString HoverHelp::figureText(ControlId column, int rank) const {
    FigureWords words{column, u"", u""};
    for (const FigureWords &w : kFigureWords)
        if (w.column == column)
            words = w;
    const QString value = context.controls(column, rank).caption;
    const int v = value.toInt();
    return value + QStringView(v < 2 ? words.singular : words.plural).toString() +
           context.controls(ids::CLUBS, rank).caption;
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
    if (const auto own = console::oneOf(name, kOwnCaption))
        return controls(*own, index).caption;
    if (const auto own = console::oneOf(name, {ids::LISTEREPORT, ids::NOMBREREP}))
        return controls(*own, index).caption + u'.';
    if (name == ids::LANCEMENT)
        return u"Pour lancer la journée n° "_s + n();
    if (name == ids::MATCH_REPORTES)
        return u"Uniquement si matchs Reportés de la journée n° "_s + n();
    if (name == ids::AVANCER)
        return u"Uniquement si matchs Avancés de la journée n° "_s + n();
    if (name == ids::QUIT)
        return controls(ids::Message).caption; // the preview of the quit writes it
    if (name == ids::BUTWAVSON || name == ids::BUTWAV)
        return controls(ids::BUTWAVSON).caption;
    if (name == ids::listedesmatchsreportes)
        return controls.contains(ids::LISTE) && controls(ids::LISTE).visible
                   ? u"La liste des matchs reportés est affichée"_s
                   : u"Liste des matchs reportés"_s;
    if (name == ids::SaisieDesJoueurs) {
        if (!controls(ids::ListeDesJoueurs).visible)
            return u"Consulter ou modifier la liste des joueurs"_s;
        if (controls(ids::annulbuteur2).visible && context.state.previousSlot > 0)
            return u"Infos "_s + controls(ids::NOMJOUEUR, context.state.chosenSlot).caption;
        return u"Cliquez sur le nom du buteur."_s;
    }
    if (name == ids::PLACE)
        return standings::placeZoneText(index);
    if (name == ids::CLUBS)
        return scorerOpen ? kUnfinished : u"Infos "_s + controls(ids::CLUBS, index).caption;
    if (name == ids::EQUIPE) {
        if (scorerOpen)
            return kUnfinished;
        if (controls(ids::BUT, index).caption == u"9"_s)
            return u"Pour certains c'est la fête, mais les autres ? ? ?"_s;
        return u"Cliquez si but pour "_s + controls(ids::EQUIPE, index).caption;
    }
    if (name == ids::BUT) {
        if (controls(ids::BUT, index).caption.toInt() < 1)
            return QString();
        return scorerOpen ? kUnfinished : u"Soustraire 1 but à "_s + controls(ids::EQUIPE, index).caption;
    }
    if (name == ids::REMIS)
        return u"Le match "_s + controls(ids::EQUIPE, 2 * index - 1).caption + u" - "_s +
               controls(ids::EQUIPE, 2 * index).caption + u" est reporté."_s;
    if (name == ids::ETOILE)
        return controls(ids::EQUIPE, 2 * index).caption + u" mène à l'extérieur "_s;
    if (name == ids::RETOURMENU)
        return controls(ids::ListeDesJoueurs).visible ? kUnfinished : u"Retour au menu"_s;
    if (name == ids::Options && index >= 1 && index <= kGoalKindHelp.size())
        return kGoalKindHelp.value(index - 1);
    if (name == ids::joueurnum || name == ids::NOMJOUEUR)
        return controls(ids::NOMJOUEUR, index).caption;
    if (name == ids::NOMENTRAINEUR)
        return u"Infos "_s + controls(ids::NOMENTRAINEUR, index).caption;
    if (name == ids::ENTRAINEUR)
        return u"Entraineur de "_s + controls(index == 1 ? ids::equipe1 : ids::equipe2).caption + u" : "_s +
               controls(ids::NOMENTRAINEUR, index).caption;
    if (name == ids::csc1 || name == ids::csc2)
        return u"But contre son camp de "_s + controls(ids::NOMJOUEUR, context.state.chosenSlot).caption;
    if (name == ids::equipe1 || name == ids::SCORE1)
        return goalsFor(controls(ids::SCORE1).caption.toInt(), controls(ids::equipe1).caption);
    if (name == ids::equipe2 || name == ids::SCORE2)
        return goalsFor(controls(ids::SCORE2).caption.toInt(), controls(ids::equipe2).caption);
    // The rows of the postponed list: one text for every cell of row i.
    if (name == ids::JOUR || name == ids::MATCH || name == ids::joupas || name == ids::ETOILES ||
        name == ids::MARQUE) {
        const int row = name == ids::MARQUE ? (index + 1) / 2 : index;
        if (!controls.contains(ids::MATCH, row) || !controls.contains(ids::JOUR, row) ||
            !controls.contains(ids::joupas, row))
            return std::nullopt;
        return controls(ids::MATCH, row).caption +
               (controls(ids::joupas, row).visible ? u" reporté"_s : u" arreté"_s) + u" journée n° "_s +
               controls(ids::JOUR, row).caption;
    }
    if (name == ids::RETLISTE) {
        const QString label = controls(ids::RETLISTE).caption;
        return label == u"MENU"_s     ? u"Retour au menu"_s
               : label == u"RETOUR"_s ? u"Retour saisies reports"_s
                                      : label;
    }
    if (const auto club = console::oneOf(name, {ids::AVADOM, ids::AVAEXT, ids::AVADOM2, ids::AVAEXT2}))
        return u"Consulter les matchs avancés de "_s + controls(*club, index).caption;
    if (const auto club = console::oneOf(name, {ids::REPDOM, ids::REPEXT, ids::REPDOM2, ids::REPEXT2}))
        return u"Consulter les matchs reportés de "_s + controls(*club, index).caption;
    return std::nullopt;
}

} // namespace

QString HoverHelp::text(const QString &name, int index) const {
    if (isContainer(name))
        return {};
    if (name == ids::QUIT)
        return parts.launchQuit.quitPreview().text;
    if (const auto column = figureColumn(name))
        return parts.scorer.isOpen() ? kUnfinished : figureText(*column, index);
    return listed(context, parts.scorer.isOpen(), name, index).value_or(QString());
}

void HoverHelp::hover(const QString &name, int index) {
    if (name == ids::QUIT) {
        parts.launchQuit.previewQuit();
        return;
    }
    // The rows of the marks panels name their clubs elsewhere and leave the help line alone;
    // the match-day number tells what it is on a click only.
    if (name == ids::AVAMATCH || name == ids::AVANCE || name == ids::REPMATCH || name == ids::REPORT) {
        parts.marks.showRowClubs(name, index);
        return;
    }
    if (name == ids::NUMJOUR)
        return;
    Control &message = context.controls(ids::Message);
    if (isContainer(name)) {
        message.caption.clear();
        return;
    }
    if (figureColumn(name)) {
        message.caption = text(name, index);
        return;
    }
    // A control outside the help table leaves the line as it is.
    if (const std::optional<QString> t = listed(context, parts.scorer.isOpen(), name, index))
        message.caption = *t;
}

} // namespace golazium
