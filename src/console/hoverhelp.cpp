/*
 * Works out the help line for the control under the pointer. text() returns the line, while
 * hover() puts it in the Message control; both sort out containers, the quit control and the
 * figure columns before turning to listed(), which covers the rest. Lines are built at each call
 * from the captions and state of the moment, so they follow the scores and the chosen player.
 * While a scorer entry is open, several controls answer with a reminder to finish it instead of
 * their usual line.
 */
#include "console/consoleids.h"
#include "console/consoleparts.h"

#include <QHash>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

namespace {

// Shared by the controls whose usual line would invite a click or show a figure while the scorer
// entry is still open.
const QString kUnfinished = u"La saisie du buteur n'est pas terminée."_s;

// Panels and frames that have no help of their own: hovering one clears the line, so the text of
// the control just left does not linger.
const QSet<QString> kContainers =
    console::nameSet({id::Menu, id::SSMenu, id::SSMenus, id::SSQuitteVeille, id::EtatSaison, id::MenuControle,
                      id::TableauClassement, id::TableauScores, id::ListeDesJoueurs, id::LISTE,
                      id::raisreport, id::raisavance});

// Controls whose help line never changes.
const QHash<QString, QString> kFixed = console::byName<QString>({
    {id::config, u"Pour configurer les paramètres de Golazium"_s},
    {id::Statistiques, u"Les stats"_s},
    {id::Modif, u"Pour les modifications"_s},
    {id::INCIDENCES, u"Infos coupes"_s},
    {id::ClassementDesButeurs, u"Consulter le classement des buteurs"_s},
    {id::Classbuteurs, u"Consulter le classement des buteurs"_s},
    {id::AIDE, u"Aides "_s},
    {id::DIVERS, u"Infos Diverses"_s},
    {id::BlocNotes, u"Bloc-Notes"_s},
    {id::FERMER, u"Verifiez la sélection de matchs avancés non joués."_s},
    {id::class_, u"Voir les classements"_s},
    {id::InfoStats, u"Infos Stats"_s},
    {id::AideStats, u"Aides Stats"_s},
    {id::RETSTATS, u"Retour Menu"_s},
    {id::RETOURAIDES, u"Retour Menu"_s},
    {id::RETCONFIG, u"Retour Menu"_s},
    {id::RETOURDIVERS, u"Retour Menu"_s},
    {id::RETMOD, u"Retour Menu"_s},
    {id::OK2, u"Retour Menu"_s},
    {id::MODIFIERREPORT, u"Retour Menu"_s},
    {id::ChargeLisezMoi, u"Lisez-moi"_s},
    {id::LISEZMOI, u"Lisez-moi"_s},
    {id::InfosLisezMoi, u"Infos Lisez-moi"_s},
    {id::RetourLisezMoi, u"Retour Aides"_s},
    {id::INITIALISATION, u"Initialisation"_s},
    {id::AideInit, u" Aide Init"_s},
    {id::InfoInit, u" Info Init "_s},
    {id::retourinitge, u"Retour Configuration"_s},
    {id::INFOSCLUBS, u"Consulter ou modifier les Infos clubs"_s},
    {id::CONSULTERCLASSEMENTS, u"Consulter les classements"_s},
    {id::IMP, u"Imprimer l'écran actuel"_s},
    {id::Tableau, u"Consulter le tableau des scores"_s},
    {id::SCORES, u"Consulter le tableau des scores"_s},
    {id::Calendrier, u"Consulter le calendrier"_s},
    {id::MINIMISER, u" Icônifier "_s},
    {id::HORLOGE, u"Horloge"_s},
    {id::dates, u"Date"_s},
    {id::JOURNEES, u"Journée actuelle"_s},
    {id::NUMJOUR, u"Journée actuelle"_s},
    {id::GOLAZIUM, u"Version actuelle"_s},
    {id::Message, u"Zone de messages"_s},
    {id::PT, u"Points"_s},
    {id::JO, u"Joués"_s},
    {id::GA, u"Gagnés"_s},
    {id::NU, u"Nuls"_s},
    {id::PE, u"Perdus"_s},
    {id::PO, u"Buts Pour"_s},
    {id::CO, u"Buts Contre"_s},
    {id::DI, u"Différence de Buts"_s},
    {id::CLASSEMENT, u"Classement Actuel"_s},
    {id::FRAMEINFOSBUTS, u"Infos Scores"_s},
    {id::InfosIinfosButs, u"Infos Buts"_s},
    {id::RetourInfosbut, u"Retour scores"_s},
    {id::BUTS, u"Nombre de buts"_s},
    {id::InfosButs, u"Aides Saisies Scores"_s},
    {id::messagebuteur, u"Cliquez pour ne pas saisir le nom du buteur"_s},
    {id::annulbuteur, u"Cliquez pour ne pas saisir le nom du buteur"_s},
    {id::annulbuteur2, u"Cliquez pour ne pas saisir le nom du buteur"_s},
    {id::NomSaisi, u"Tapez le nom du buteur absent de la liste, puis Entrée"_s},
    {id::STATSBUTEUR, u"Stats Gomerill non disponible pour l'instant."_s},
    {id::JOURNEE, u"n° de journée des matchs reportés."_s},
    {id::SCORE, u"Scores des matchs arretés."_s},
    {id::totbut, u"Nombre de buts des matchs arretés."_s},
    {id::InfosListeReporte, u"Info Reports"_s},
    {id::infosmatchsavances, u"Infos Matchs Avancés"_s},
    {id::infosReportes, u"Infos Matchs Reportés"_s},
    {id::retsairep, u"Pour ne pas saisir la raison du match reporté"_s},
    {id::RETSAIAVA, u"Pour ne pas saisir la raison du match avancé"_s},
});

// Controls whose help line is their own caption.
constexpr ControlId kOwnCaption[] = {id::creagenda,   id::initgeneral,    id::initpartielle,
                                     id::ANULJOURNEE, id::saisieserrones, id::modifcal,
                                     id::REPLISTE,    id::resrep,         id::resava};

// Value, then the singular word for 0 and 1 and the plural from 2.
struct FigureWords {
    // Serves both as the name to match and as the key under which the caption of a given rank is
    // read.
    ControlId column;
    // The words carry their own blanks, since they are set directly between the value and the
    // club: "1" and " Point pour " need nothing added.
    const char16_t *singular;
    const char16_t *plural;
};
// DIFFERENCE has the same words twice, because a negative difference is also below 2 and must read
// like a large one.
constexpr FigureWords kFigureWords[] = {
    {id::POINTS, u" Point pour ", u" Points pour "},
    {id::JOUES, u" Match pour ", u" Matchs pour "},
    {id::GAGNES, u" Victoire pour ", u" Victoires pour "},
    {id::NULS, u" Nul pour ", u" Nuls pour "},
    {id::PERDUS, u" Défaite pour ", u" Défaites pour "},
    {id::POURS, u" But pour ", u" Buts pour "},
    {id::CONTRES, u" But contre ", u" Buts contre "},
    {id::DIFFERENCE, u" = Différence de buts de ", u" = Différence de buts de "},
};

// The figure column a name is, if any.
std::optional<ControlId> figureColumn(QStringView name) {
    // Hands back the table's own ControlId, which figureText() needs to read the captions; no
    // match lets the caller go on to listed().
    for (const FigureWords &w : kFigureWords)
        if (name == w.column)
            return w.column;
    return std::nullopt;
}

// The order is the index of the Options controls: Options 1 reads the first entry and Options 10
// the last. Moving an entry would describe the wrong kind of goal.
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

// As in the figure columns, 0 and 1 take the singular: 1 gives "1 But pour" and 2 gives "2 Buts
// pour", followed by the club.
QString goalsFor(int goals, const QString &club) {
    return QString::number(goals) + u' ' + (goals < 2 ? u"But"_s : u"Buts"_s) + u" pour "_s + club;
}

} // namespace

// An empty name counts as a container, so hovering no named control clears the line too.
bool HoverHelp::isContainer(const QString &name) const {
    return name.isEmpty() || kContainers.contains(name);
}

// The rank picks the same row in the figure column and in CLUBS. With "3" in POINTS at rank 2, the
// line is "3 Points pour " and the club of rank 2.
QString HoverHelp::figureText(ControlId column, int rank) const {
    // The empty words hold until the column is found; text() passes columns that figureColumn()
    // has just matched, so one of the entries replaces them.
    FigureWords words{column, u"", u""};
    for (const FigureWords &w : kFigureWords)
        if (w.column == column)
            words = w;
    const QString value = context.controls(column, rank).caption;
    // A caption that is not a number converts to 0 and takes the singular; the line still shows
    // the caption as it stands.
    const int v = value.toInt();
    return value + QStringView(v < 2 ? words.singular : words.plural).toString() +
           context.controls(id::CLUBS, rank).caption;
}

namespace {

// The help line of a control of the table, or nothing for a control the table does not list.
std::optional<QString> listed(const ConsoleContext &context, bool scorerOpen, const QString &name,
                              int index) {
    const ControlTable &controls = context.controls;
    // Asked for every control after every click: the number is written only where it is said.
    const auto n = [&] { return QString::number(context.state.dayNumber); };

    // The fixed lines come first, so a name listed there never reaches the tests below.
    if (auto it = kFixed.constFind(name); it != kFixed.cend())
        return it.value();
    if (const auto own = console::oneOf(name, kOwnCaption))
        return controls(*own, index).caption;
    // The caption is completed with a full stop here, unlike the captions given unchanged above.
    if (const auto own = console::oneOf(name, {id::LISTEREPORT, id::NOMBREREP}))
        return controls(*own, index).caption + u'.';
    if (name == id::LANCEMENT)
        return u"Pour lancer la journée n° "_s + n();
    if (name == id::MATCH_REPORTES)
        return u"Uniquement si matchs Reportés de la journée n° "_s + n();
    if (name == id::AVANCER)
        return u"Uniquement si matchs Avancés de la journée n° "_s + n();
    if (name == id::QUIT)
        return controls(id::Message).caption; // the preview of the quit writes it
    // The box and the panel around it share one line, the panel's caption.
    if (name == id::BUTWAVSON || name == id::BUTWAV)
        return controls(id::BUTWAVSON).caption;
    // contains() must come before the lookup of LISTE, which the control table may not hold.
    if (name == id::listedesmatchsreportes)
        return controls.contains(id::LISTE) && controls(id::LISTE).visible
                   ? u"La liste des matchs reportés est affichée"_s
                   : u"Liste des matchs reportés"_s;
    // Three answers, by how far the scorer entry has gone: no player list shown, a player already
    // picked, or a player still to pick. The middle test is the one
    // HandOver::squadsWhileScorerOpen() makes, so a change to either should keep the two in step.
    if (name == id::SaisieDesJoueurs) {
        if (!controls(id::ListeDesJoueurs).visible)
            return u"Consulter ou modifier la liste des joueurs"_s;
        if (controls(id::annulbuteur2).visible && context.state.previousSlot > 0)
            return u"Infos "_s + controls(id::NOMJOUEUR, context.state.chosenSlot).caption;
        return u"Cliquez sur le nom du buteur."_s;
    }
    if (name == id::PLACE)
        return standings::placeZoneText(index);
    if (name == id::CLUBS)
        return scorerOpen ? kUnfinished : u"Infos "_s + controls(id::CLUBS, index).caption;
    if (name == id::EQUIPE) {
        // The open scorer entry goes before the score, so even a club with 9 goals then shows the
        // reminder.
        if (scorerOpen)
            return kUnfinished;
        // At 9 goals the line stops inviting another click.
        if (controls(id::BUT, index).caption == u"9"_s)
            return u"Pour certains c'est la fête, mais les autres ? ? ?"_s;
        return u"Cliquez si but pour "_s + controls(id::EQUIPE, index).caption;
    }
    if (name == id::BUT) {
        // An empty line, not an absent one: hovering a count of 0 clears the message, since there
        // is no goal to take off. This holds with the scorer entry open as well.
        if (controls(id::BUT, index).caption.toInt() < 1)
            return QString();
        return scorerOpen ? kUnfinished : u"Soustraire 1 but à "_s + controls(id::EQUIPE, index).caption;
    }
    // REMIS is numbered by fixture and EQUIPE by place, two to a fixture: fixture 3 names places 5
    // and 6, home then away.
    if (name == id::REMIS)
        return u"Le match "_s + controls(id::EQUIPE, 2 * index - 1).caption + u" - "_s +
               controls(id::EQUIPE, 2 * index).caption + u" est reporté."_s;
    // The star is numbered by fixture too, and the away club has the even place: star 3 names
    // place 6.
    if (name == id::ETOILE)
        return controls(id::EQUIPE, 2 * index).caption + u" mène à l'extérieur "_s;
    // Goes by the player list being visible, not by the scorerOpen argument used for the clubs and
    // scores.
    if (name == id::RETOURMENU)
        return controls(id::ListeDesJoueurs).visible ? kUnfinished : u"Retour au menu"_s;
    // The range is checked here, so an index outside the list falls through to the end and gives
    // no line.
    if (name == id::Options && index >= 1 && index <= kGoalKindHelp.size())
        return kGoalKindHelp.value(index - 1);
    // The number and the name of a slot share an index, so both show the player's name.
    if (name == id::joueurnum || name == id::NOMJOUEUR)
        return controls(id::NOMJOUEUR, index).caption;
    if (name == id::NOMENTRAINEUR)
        return u"Infos "_s + controls(id::NOMENTRAINEUR, index).caption;
    // Index 1 is the coach of the home club; any other index is read as the away club's.
    if (name == id::ENTRAINEUR)
        return u"Entraineur de "_s + controls(index == 1 ? id::equipe1 : id::equipe2).caption + u" : "_s +
               controls(id::NOMENTRAINEUR, index).caption;
    // An own goal is told of the player in the slot chosen last, so the line changes with
    // chosenSlot.
    if (name == id::csc1 || name == id::csc2)
        return u"But contre son camp de "_s + controls(id::NOMJOUEUR, context.state.chosenSlot).caption;
    if (name == id::equipe1 || name == id::SCORE1)
        return goalsFor(controls(id::SCORE1).caption.toInt(), controls(id::equipe1).caption);
    if (name == id::equipe2 || name == id::SCORE2)
        return goalsFor(controls(id::SCORE2).caption.toInt(), controls(id::equipe2).caption);
    // The rows of the postponed list: one text for every cell of row i.
    if (name == id::JOUR || name == id::MATCH || name == id::joupas || name == id::ETOILES ||
        name == id::MARQUE) {
        // MARQUE has two cells to a row, the other arrays one: cells 3 and 4 both give (3 + 1) / 2
        // = 2 and (4 + 1) / 2 = 2, row 2.
        const int row = name == id::MARQUE ? (index + 1) / 2 : index;
        // The three controls read below must exist for this row; when one does not, the help line
        // is left alone.
        if (!controls.contains(id::MATCH, row) || !controls.contains(id::JOUR, row) ||
            !controls.contains(id::joupas, row))
            return std::nullopt;
        // The visibility of joupas is what tells a postponed match from a stopped one.
        return controls(id::MATCH, row).caption +
               (controls(id::joupas, row).visible ? u" reporté"_s : u" arreté"_s) + u" journée n° "_s +
               controls(id::JOUR, row).caption;
    }
    // One button serves two ways back, told apart by its caption; any other caption is shown as it
    // is.
    if (name == id::RETLISTE) {
        const QString label = controls(id::RETLISTE).caption;
        return label == u"MENU"_s     ? u"Retour au menu"_s
               : label == u"RETOUR"_s ? u"Retour saisies reports"_s
                                      : label;
    }
    // oneOf() gives back the array that matched, so the club is read from the very cell under the
    // pointer.
    if (const auto club = console::oneOf(name, {id::AVADOM, id::AVAEXT, id::AVADOM2, id::AVAEXT2}))
        return u"Consulter les matchs avancés de "_s + controls(*club, index).caption;
    if (const auto club = console::oneOf(name, {id::REPDOM, id::REPEXT, id::REPDOM2, id::REPEXT2}))
        return u"Consulter les matchs reportés de "_s + controls(*club, index).caption;
    // No value means "not listed", which differs from an empty line: hover() keeps the message for
    // the first and clears it for the second.
    return std::nullopt;
}

} // namespace

QString HoverHelp::text(const QString &name, int index) const {
    if (isContainer(name))
        return {};
    if (name == id::QUIT)
        return parts.launchQuit.quitPreview().text;
    // The figure columns are settled here because listed() does not know them.
    if (const auto column = figureColumn(name))
        return parts.scorer.isOpen() ? kUnfinished : figureText(*column, index);
    // A control without a line and one with an empty line both come back empty here; hover() calls
    // listed() itself to keep them apart.
    return listed(context, parts.scorer.isOpen(), name, index).value_or(QString());
}

void HoverHelp::hover(const QString &name, int index) {
    // Hands over to the quit preview and returns, so none of the code below overwrites the
    // message.
    if (name == id::QUIT) {
        parts.launchQuit.previewQuit();
        return;
    }
    // The rows of the marks panels name their clubs elsewhere and leave the help line alone;
    // the match-day number tells what it is on a click only.
    if (name == id::AVAMATCH || name == id::AVANCE || name == id::REPMATCH || name == id::REPORT) {
        parts.marks.showRowClubs(name, index);
        return;
    }
    // This return must stay ahead of listed(), whose fixed table has a line for NUMJOUR that
    // text() still gives.
    if (name == id::NUMJOUR)
        return;
    Control &message = context.controls(id::Message);
    if (isContainer(name)) {
        message.caption.clear();
        return;
    }
    if (figureColumn(name)) {
        // Taken through text(), which swaps the figure for the reminder while the scorer entry is
        // open.
        message.caption = text(name, index);
        return;
    }
    // A control outside the help table leaves the line as it is.
    if (const std::optional<QString> t = listed(context, parts.scorer.isOpen(), name, index))
        message.caption = *t;
}

} // namespace golazium
