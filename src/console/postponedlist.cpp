#include "console/consoleids.h"
#include "console/consoleparts.h"
#include "console/markslayout.h"
#include "shared/postponedrules.h"
#include "store/filenames.h"
#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

namespace {
QString blanks(int n) {
    return QString(n, u' ');
}

const QString kEmptyList = u"La liste des matchs reportés est vide."_s;
// The panels of the menu area the list may replace, besides the score board and the postponed panel.
constexpr ControlId kMenuArea[] = {id::Menu,           id::STATS,      id::AIDES,     id::LISEZMOI,
                                   id::CONFIGURATION,  id::initge,     id::DIV,       id::modifications,
                                   id::MATCHS_AVANCER, id::raisreport, id::raisavance};
} // namespace

void PostponedListView::show() {
    ControlTable &controls = context.controls;
    if (controls(id::LISTE).visible)
        return;
    context.click();
    parts.scorer.requestReturn();
    const PostponedList list = context.season.readPostponedList();
    if (list.entries.isEmpty()) {
        context.services.messageBox(context.boxTitle(49), blanks(174) + kEmptyList, Icon::Information,
                                    Buttons::Ok);
        return;
    }
    const int n = int(list.entries.size());
    controls(id::NOMBREREP).caption =
        n == 1 ? u"1 MATCH REPORTE"_s : QString::number(n) + u" MATCHS REPORTES"_s;
    int total = 0;
    for (int k = 1; k <= kListRows; ++k) {
        Control &slash = controls(id::joupas, k);
        Control &star = controls(id::ETOILES, k);
        Control &home = controls(id::MARQUE, 2 * k - 1);
        Control &away = controls(id::MARQUE, 2 * k);
        const bool filled = k <= n;
        controls(id::JOUR, k).enabled = filled;
        controls(id::MATCH, k).enabled = filled;
        controls(id::MATCH, k).back = filled ? colour::Teal : colour::Black;
        home.back = away.back = filled ? colour::Orange : colour::Black;
        if (!filled) {
            home.enabled = away.enabled = false;
            slash.visible = slash.enabled = false;
            star.visible = star.enabled = false;
            continue;
        }
        const PostponedEntry &e = list.entries[k - 1];
        controls(id::JOUR, k).caption = QString::number(e.matchDay);
        controls(id::MATCH, k).caption = e.homeClub + u"  -  "_s + e.awayClub;
        home.caption = QString::number(e.homeGoals);
        away.caption = QString::number(e.awayGoals);
        total += e.homeGoals + e.awayGoals;
        // A match postponed before it began has no score to show.
        const bool notBegun =
            e.kind == PostponementKind::BeforeLaunch && e.homeGoals == 0 && e.awayGoals == 0;
        slash.visible = slash.enabled = notBegun;
        home.visible = home.enabled = !notBegun;
        away.visible = away.enabled = !notBegun;
        star.visible = star.enabled = !notBegun && e.awayGoals > e.homeGoals;
    }
    controls(id::totbut).caption = QString::number(total);

    QString label;
    if (controls(id::TableauScores).visible && controls(id::FRAMEINFOSBUTS).visible) {
        m_returnPanel = id::TableauScores;
        label = u"Retour Infos Scores"_s;
    } else if (controls(id::REPORTE).visible) {
        m_returnPanel = id::REPORTE;
        label = u"RETOUR"_s;
    } else if (controls(id::TableauScores).visible) {
        m_returnPanel = id::TableauScores;
        label = u"Retour Saisies Scores"_s;
    } else {
        // Whatever else holds the menu area comes back as it was.
        m_returnPanel = id::Menu;
        for (const ControlId p : kMenuArea)
            if (controls(p).visible) {
                m_returnPanel = p;
                break;
            }
        label = u"MENU"_s;
    }
    controls(m_returnPanel).visible = false;
    controls(id::RETLISTE).caption = label;
    controls(id::LISTE).visible = true;
}

void PostponedListView::leave() {
    ControlTable &controls = context.controls;
    context.click();
    for (int k = 1; k <= kListRows; ++k) {
        controls(id::ETOILES, k).visible = false;
        controls(id::joupas, k).visible = false;
        controls(id::JOUR, k).caption.clear();
        controls(id::MATCH, k).caption.clear();
        controls(id::MARQUE, 2 * k - 1).caption.clear();
        controls(id::MARQUE, 2 * k).caption.clear();
        controls(id::MATCH, k).back = controls(id::MARQUE, 2 * k - 1).back =
            controls(id::MARQUE, 2 * k).back = colour::Black;
    }
    controls(id::LISTE).visible = false;
    controls(m_returnPanel).visible = true;
}

void PostponedListView::update() {
    ConsoleState &state = context.state;
    context.click();
    const PostponedList list = context.season.readPostponedList();
    if (list.entries.isEmpty()) {
        context.services.messageBox(context.boxTitle(40), blanks(174) + kEmptyList, Icon::Information,
                                    Buttons::Ok);
        return;
    }
    const bool nonePlayable =
        std::all_of(list.entries.cbegin(), list.entries.cend(),
                    [&](const PostponedEntry &e) { return e.matchDay >= state.dayNumber; });
    if (nonePlayable) {
        context.services.messageBox(context.boxTitle(36),
                                    u"Aucun match reporté n'est jouable pour l'instant."_s, Icon::Information,
                                    Buttons::Ok);
        return;
    }
    // An advanced selection not yet launched has begun the day as much as a launch has: left in
    // place, the next start would lock those matches as played.
    const bool begun =
        context.controls(id::LANCEMENT).caption != parts.launchQuit.launchCaption() ||
        std::any_of(state.marks.cbegin(), state.marks.cend(),
                    [](const FixtureMarks &m) { return m.advanced || m.advancedLocked != 0; }) ||
        context.season.readAdvancedMarks().matchDay > 0;
    if (begun) {
        const QString t = QString::number(state.dayNumber);
        const int xs = t.size() == 1 ? 1 : 0;
        const QString text =
            blanks(xs + 25) + u"D'après l'ordre chronologique des rencontres,"_s + blanks(xs + 50) +
            u"la journée n ° "_s + t + u" doit d’abord être effacée pour lancer une mise à jour."_s +
            blanks(xs + 42) + u"Vous devrez recommencer la saisie de la journée n ° "_s + t +
            blanks(xs + 52) + u"après avoir saisi les matchs reportés qui ont eu lieu avant."_s +
            blanks(xs + 30) + u"Cliquez sur \"OK\" pour lancer la mise à jour, (la journée n ° "_s + t +
            u" serra effacée)."_s + blanks(xs + 62) + u"Sinon cliquez sur \"Annuler\"."_s;
        const Answer answer = context.services.messageBox(context.boxTitle(xs + 67), text, Icon::Question,
                                                          Buttons::OkCancelDefaultCancel);
        if (answer != Answer::Ok)
            return;
        if (!eraseCurrentDay())
            return;
    } else {
        SeasonChange change(context.store);
        change.replace(file::CLASSE, layout::formatStoredTable(
                                         StoredTable{state.dayNumber - 1, context.table.currentRows()}));
        if (!commitBeforeSelection(change))
            return;
    }

    parts.handOver.openPostponedSelection();
}

bool PostponedListView::commitBeforeSelection(SeasonChange &change) {
    // The console closes for the selection: no run of it is left in progress, in the same change.
    change.remove(LaunchQuit::runMarkerName());
    const WriteResult r = change.commit();
    if (r.ok) {
        context.state.runRecorded = false;
        return true;
    }
    context.services.messageBox(context.boxTitle(40), writeFailureText(r), Icon::Exclamation, Buttons::Ok);
    // Only the directory's sync failed: the files are in place and the update goes on.
    if (r.applied && r.directory) {
        context.state.runRecorded = false;
        return true;
    }
    // Made but left for the next start to complete: the console opens afresh on what it makes.
    if (r.applied)
        parts.handOver.closeAfterChange(screens::kConsole, r);
    return false;
}

bool PostponedListView::eraseCurrentDay() {
    // The marks of the day are dropped with the day itself: the console closes once the files
    // are written, and stays as it was when they cannot be.
    const ConsoleState &state = context.state;
    const int previous = state.dayNumber - 1;
    // The table the day started from. CLASREP holds it when postponed matches were entered since
    // the previous day closed (they are not in that day's own table), as the cancellation of a
    // match day takes it.
    QVector<StandingsRow> rows;
    if (const StoredTable late = context.season.readPostponedTable();
        late.matchDay == previous && late.rows.size() == kClubs)
        rows = late.rows;
    else
        rows = context.season.readMatchDay(previous, true).table.value_or(QVector<StandingsRow>());
    if (rows.size() != kClubs) {
        // No table stored with that day: the console's values before this day stand for it,
        // rather than a CLASSE without its clubs.
        rows.clear();
        for (const TableLine &l : context.table.lines)
            rows.append(l.before);
        standings::sortRows(rows);
    }

    MatchDay day = context.season.readMatchDay(state.dayNumber, false);
    day.number = state.dayNumber;
    day.dateLabel = state.dateLabel;
    for (Fixture &f : day.fixtures) {
        f.homeGoals = f.awayGoals = 0;
        f.status = FixtureStatus::Ordinary;
    }
    day.table.reset();

    // CLASSE, the day, AVANCE and REPORT are one change: a day half erased would count again.
    SeasonChange change(context.store);
    change.replace(file::CLASSE, layout::formatStoredTable(StoredTable{previous, rows}));
    change.replace(layout::matchDayFileName(state.dayNumber), layout::formatMatchDay(day, FigureForm::Bare));
    change.replace(file::AVANCE, layout::formatAdvancedMarks(AdvancedMarks{}));
    PostponedList list = context.season.readPostponedList();
    if (list.entries.removeIf([&](const PostponedEntry &e) { return e.matchDay == state.dayNumber; }) > 0)
        change.replace(file::REPORT, layout::formatPostponedList(list));
    // The day's scorers go with its goals.
    if (context.store.exists(file::BUTEURS)) {
        ScorerFile scorers = readScorers(context.store);
        if (scorers.records.removeIf([&](const ScorerRecord &r) { return r.day == state.dayNumber; }) > 0)
            change.writeScorers(scorers.records);
    }
    if (!commitBeforeSelection(change))
        return false;
    context.state.advancedMode = false;
    return true;
}

QString PostponedListView::restoreLeftSelection(WriteResult *written) {
    *written = {};
    if (!context.store.exists(file::REPORTE))
        return {};
    // Its matches are still postponed in their match-day files and in no list but this one. The
    // kind is not handed over: a match without goals shows "/" again, one stopped its score.
    const PostponedSelection left = context.season.readPostponedSelection();
    PostponedList list = context.season.readPostponedList();
    int back = 0;
    for (const SelectedMatch &m : left.matches) {
        const bool listed =
            std::any_of(list.entries.cbegin(), list.entries.cend(), [&](const PostponedEntry &e) {
                return e.matchDay == m.matchDay && e.homeClub == m.homeClub;
            });
        if (listed || m.matchDay < 1 || m.matchDay > kMatchDays)
            continue;
        const MatchDay day = context.season.readMatchDay(m.matchDay, false);
        const bool waiting = std::any_of(day.fixtures.cbegin(), day.fixtures.cend(), [&](const Fixture &f) {
            return f.homeClub == m.homeClub && f.awayClub == m.awayClub && f.kind() == FixtureKind::Postponed;
        });
        if (!waiting)
            continue;
        list.entries.append(PostponedEntry{m.matchDay,
                                           m.homeGoals + m.awayGoals == 0 ? PostponementKind::BeforeLaunch
                                                                          : PostponementKind::DuringPlay,
                                           m.homeClub, m.homeGoals, m.awayClub, m.awayGoals});
        ++back;
    }
    SeasonChange change(context.store);
    if (back > 0) {
        postponed::sortByMatchDay(list.entries);
        change.replace(file::REPORT, layout::formatPostponedList(list));
    }
    change.remove(file::REPORTE);
    *written = change.commit();
    if ((!written->ok && !written->applied) || back == 0)
        return {};
    return u"La dernière mise à jour des matchs reportés n'a pas été terminée."_s + blanks(30) +
           (back == 1 ? u"Le match sélectionné est de nouveau dans la liste des matchs reportés."_s
                      : u"Les "_s + QString::number(back) +
                            u" matchs sélectionnés sont de nouveau dans la liste des matchs reportés."_s);
}

} // namespace golazium
