#include "console/consoleparts.h"
#include "console/markslayout.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
QString blanks(int n) {
    return QString(n, u' ');
}

const QString kEmptyList = u"La liste des matchs reportés est vide."_s;
// The panels of the menu area the list may replace, besides the score board and the postponed panel.
const QStringList kMenuArea = {u"Menu"_s,           u"STATS"_s,      u"AIDES"_s,     u"LISEZMOI"_s,
                               u"CONFIGURATION"_s,  u"initge"_s,     u"DIV"_s,       u"modifications"_s,
                               u"MATCHS_AVANCER"_s, u"raisreport"_s, u"raisavance"_s};
} // namespace

void PostponedListView::show() {
    ControlTable &c = x.c;
    if (c(u"LISTE").visible)
        return;
    x.click();
    parts.scorer.requestReturn();
    const PostponedList list = x.season.readPostponedList();
    if (list.entries.isEmpty()) {
        x.services.messageBox(x.boxTitle(49), blanks(174) + kEmptyList, Icon::Information, Buttons::Ok);
        return;
    }
    const int n = int(list.entries.size());
    c(u"NOMBREREP").caption = n == 1 ? u"1 MATCH REPORTE"_s : QString::number(n) + u" MATCHS REPORTES"_s;
    int total = 0;
    for (int k = 1; k <= kListRows; ++k) {
        Control &slash = c(u"joupas", k);
        Control &star = c(u"ETOILES", k);
        Control &home = c(u"MARQUE", 2 * k - 1);
        Control &away = c(u"MARQUE", 2 * k);
        const bool filled = k <= n;
        c(u"JOUR", k).enabled = filled;
        c(u"MATCH", k).enabled = filled;
        c(u"MATCH", k).back = filled ? colour::Teal : colour::Black;
        home.back = away.back = filled ? colour::Orange : colour::Black;
        if (!filled) {
            home.enabled = away.enabled = false;
            slash.visible = slash.enabled = false;
            star.visible = star.enabled = false;
            continue;
        }
        const PostponedEntry &e = list.entries[k - 1];
        c(u"JOUR", k).caption = QString::number(e.matchDay);
        c(u"MATCH", k).caption = e.homeClub + u"  -  "_s + e.awayClub;
        home.caption = QString::number(e.homeGoals);
        away.caption = QString::number(e.awayGoals);
        total += e.homeGoals + e.awayGoals;
        // A match postponed before it began has no score to show.
        const bool notBegun = e.kind == 1 && e.homeGoals == 0 && e.awayGoals == 0;
        slash.visible = slash.enabled = notBegun;
        home.visible = home.enabled = !notBegun;
        away.visible = away.enabled = !notBegun;
        star.visible = star.enabled = !notBegun && e.awayGoals > e.homeGoals;
    }
    c(u"totbut").caption = QString::number(total);

    QString label;
    if (c(u"TableauScores").visible && c(u"FRAMEINFOSBUTS").visible) {
        m_returnPanel = u"TableauScores"_s;
        label = u"Retour Infos Scores"_s;
    } else if (c(u"REPORTE").visible) {
        m_returnPanel = u"REPORTE"_s;
        label = u"RETOUR"_s;
    } else if (c(u"TableauScores").visible) {
        m_returnPanel = u"TableauScores"_s;
        label = u"Retour Saisies Scores"_s;
    } else {
        // Whatever else holds the menu area comes back as it was.
        m_returnPanel = u"Menu"_s;
        for (const QString &p : kMenuArea)
            if (c(p).visible) {
                m_returnPanel = p;
                break;
            }
        label = u"MENU"_s;
    }
    c(m_returnPanel).visible = false;
    c(u"RETLISTE").caption = label;
    c(u"LISTE").visible = true;
}

void PostponedListView::leave() {
    ControlTable &c = x.c;
    x.click();
    for (int k = 1; k <= kListRows; ++k) {
        c(u"ETOILES", k).visible = false;
        c(u"joupas", k).visible = false;
        c(u"JOUR", k).caption.clear();
        c(u"MATCH", k).caption.clear();
        c(u"MARQUE", 2 * k - 1).caption.clear();
        c(u"MARQUE", 2 * k).caption.clear();
        c(u"MATCH", k).back = c(u"MARQUE", 2 * k - 1).back = c(u"MARQUE", 2 * k).back = colour::Black;
    }
    c(u"LISTE").visible = false;
    c(m_returnPanel.isEmpty() ? u"Menu"_s : m_returnPanel).visible = true;
}

void PostponedListView::update() {
    ConsoleState &s = x.s;
    x.click();
    const PostponedList list = x.season.readPostponedList();
    if (list.entries.isEmpty()) {
        x.services.messageBox(x.boxTitle(40), blanks(174) + kEmptyList, Icon::Information, Buttons::Ok);
        return;
    }
    const bool nonePlayable = std::all_of(list.entries.cbegin(), list.entries.cend(),
                                          [&](const PostponedEntry &e) { return e.matchDay >= s.dayNumber; });
    if (nonePlayable) {
        x.services.messageBox(x.boxTitle(36), u"Aucun match reporté n'est jouable pour l'instant."_s,
                              Icon::Information, Buttons::Ok);
        return;
    }
    // An advanced selection not yet launched has begun the day as much as a launch has: left in
    // place, the next start would lock those matches as played.
    const bool begun =
        x.c(u"LANCEMENT").caption != parts.launchQuit.launchCaption() ||
        std::any_of(s.marks.cbegin(), s.marks.cend(),
                    [](const FixtureMarks &m) { return m.advanced || m.advancedLocked != 0; }) ||
        x.season.readAdvancedMarks().matchDay > 0;
    if (begun) {
        const QString t = QString::number(s.dayNumber);
        const int xs = t.size() == 1 ? 1 : 0;
        const QString text =
            blanks(xs + 25) + u"D'après l'ordre chronologique des rencontres,"_s + blanks(xs + 50) +
            u"la journée n ° "_s + t + u" doit d’abord être effacée pour lancer une mise à jour."_s +
            blanks(xs + 42) + u"Vous devrez recommencer la saisie de la journée n ° "_s + t +
            blanks(xs + 52) + u"après avoir saisi les matchs reportés qui ont eu lieu avant."_s +
            blanks(xs + 30) + u"Cliquez sur \"OK\" pour lancer la mise à jour, (la journée n ° "_s + t +
            u" serra effacée)."_s + blanks(xs + 62) + u"Sinon cliquez sur \"Annuler\"."_s;
        const Answer answer =
            x.services.messageBox(x.boxTitle(xs + 67), text, Icon::Question, Buttons::OkCancelDefaultCancel);
        if (answer != Answer::Ok)
            return;
        eraseCurrentDay();
    } else {
        x.season.writeStandings(StoredTable{s.dayNumber - 1, x.table.currentRows()});
    }

    parts.handOver.openPostponedSelection();
}

void PostponedListView::eraseCurrentDay() {
    ConsoleState &s = x.s;
    for (int k = 1; k <= kFixtures; ++k)
        if (x.c(u"AVANCE", k).checked)
            parts.marks.setAdvanced(k, false, false);
    for (int k = 1; k <= kFixtures; ++k)
        if (x.c(u"REPORT", k).checked)
            parts.marks.setPostponed(k, false, false);

    const int previous = s.dayNumber - 1;
    const MatchDay before = x.season.readMatchDay(previous, true);
    QVector<StandingsRow> rows = before.table.value_or(QVector<StandingsRow>());
    if (rows.size() != kClubs) {
        // No table stored with that day: the console's values before this day stand for it,
        // rather than a CLASSE without its clubs.
        rows.clear();
        for (const TableLine &l : x.table.lines)
            rows.append(l.before);
        standings::sortRows(rows);
    }
    x.table.lines.clear();
    for (const StandingsRow &row : rows)
        x.table.lines.append(TableLine{row, row});
    x.season.writeStandings(StoredTable{previous, rows});

    MatchDay day = x.season.readMatchDay(s.dayNumber, false);
    day.number = s.dayNumber;
    day.dateLabel = s.dateLabel;
    for (Fixture &f : day.fixtures) {
        f.homeGoals = f.awayGoals = 0;
        f.status = 0;
    }
    day.table.reset();
    x.season.writeMatchDay(day, FigureForm::Bare);

    x.season.writeAdvancedMarks(AdvancedMarks{});
    s.advancedMode = false;

    PostponedList list = x.season.readPostponedList();
    const auto kept = std::remove_if(list.entries.begin(), list.entries.end(),
                                     [&](const PostponedEntry &e) { return e.matchDay == s.dayNumber; });
    if (kept != list.entries.end()) {
        list.entries.erase(kept, list.entries.end());
        x.season.writePostponedList(list);
    }
}

} // namespace golazium
