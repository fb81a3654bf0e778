#include "console/consoleparts.h"
#include "console/consolesnapshot.h"
#include "shell/datelabel.h"
#include "store/seasonchange.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
// Reasons a launched match day can no longer give for a postponement.
constexpr int kReasonsBeforeLaunchOnly[] = {2, 3, 6, 8};

QString countText(int k, const QString &none, const QString &one, const QString &many, const QString &all) {
    if (k == 0)
        return none;
    if (k == 1)
        return one;
    if (k == kFixtures)
        return all;
    return QString::number(k) + many;
}
} // namespace

bool MarksPanels::locked(int k) const {
    return x.s.marks[k - 1].advancedLocked != 0 || x.c(u"REPORT", k).checked;
}

bool MarksPanels::anyAdvancedTicked() const {
    for (int k = 1; k <= kFixtures; ++k)
        if (x.c(u"AVANCE", k).checked)
            return true;
    return false;
}

void MarksPanels::openFixture(int k) {
    for (int p : {2 * k - 1, 2 * k}) {
        x.c(u"EQUIPE", p).enabled = true;
        x.c(u"BUT", p).enabled = true;
        x.c(u"BUT", p).visible = true;
    }
}

void MarksPanels::closeFixture(int k) {
    for (int p : {2 * k - 1, 2 * k}) {
        x.c(u"EQUIPE", p).enabled = false;
        x.c(u"BUT", p).visible = false;
    }
}

void MarksPanels::refreshListState() {
    x.c(u"MATCHREPORT").caption = x.season.readPostponedList().stateText();
}

void MarksPanels::countPostponed() {
    ControlTable &c = x.c;
    int k = 0;
    for (int i = 1; i <= kFixtures; ++i)
        k += c(u"REPORT", i).checked ? 1 : 0;
    c(u"LISTENMR").caption = countText(k, u"PAS DE MATCHS REPORTES"_s, u"1 MATCH REPORTE"_s,
                                       u" MATCHS REPORTES"_s, u"LA JOURNEE EST REPORTEE"_s);
    bool canLaunch = false;
    if (k != kFixtures)
        for (int i = 1; i <= kFixtures; ++i)
            canLaunch = canLaunch || c(u"EQUIPE", 2 * i).enabled;
    c(u"LANCEMENT").enabled = canLaunch;
    c(u"AVANCER").enabled = canLaunch;
}

void MarksPanels::countAdvanced() {
    int k = 0;
    for (int i = 1; i <= kFixtures; ++i)
        k += x.c(u"AVANCE", i).checked ? 1 : 0;
    x.s.advancedCount = k;
    x.c(u"LISTENMA").caption = countText(k, u"PAS DE MATCHS AVANCES"_s, u"1 MATCH AVANCE"_s,
                                         u" MATCHS AVANCES"_s, u"LA JOURNEE EST AVANCEE"_s);
}

void MarksPanels::showRowClubs(const QString &name, int k) {
    if (k < 1 || k > kFixtures)
        return;
    const bool advanced = name == u"AVANCE"_s || name == u"AVAMATCH"_s;
    x.c(advanced ? u"AVADOM2" : u"REPDOM2").caption = x.c(u"EQUIPE", 2 * k - 1).caption;
    x.c(advanced ? u"AVAEXT2" : u"REPEXT2").caption = x.c(u"EQUIPE", 2 * k).caption;
}

void MarksPanels::openPostponed() {
    x.click();
    x.c(u"Menu").visible = false;
    refreshListState();
    x.c(u"REPORTE").visible = true;
    for (int k = 1; k <= kFixtures; ++k)
        if (x.s.marks[k - 1].storedStatus == 1 && !x.c(u"REPORT", k).checked)
            setPostponed(k, true, false);
    countPostponed();
}

bool MarksPanels::commitMark(SeasonChange &change, const ConsoleSnapshot &before) {
    parts.launchQuit.stageProgress(change);
    const bool withTable = change.names().contains(u"CLASSE"_s);
    const WriteResult r = change.commit();
    if (!r && !r.applied) {
        // Not made: every file is as it was, so the mark is too, on screen and in memory.
        before.restore();
        parts.table.reportWriteFailure(r);
        return false;
    }
    if (withTable)
        x.s.tableUnsaved = false;
    if (!r)
        parts.table.reportWriteFailure(r);
    return true;
}

void MarksPanels::setPostponed(int i, bool ticked, bool byUser) {
    const ConsoleSnapshot before(x);
    // The list, the match day, CLASSE and the marker: one change, so the list never holds a match
    // its day still has open, nor the day one the list has lost.
    SeasonChange change(x.season);
    ConsoleState &s = x.s;
    ControlTable &c = x.c;
    FixtureMarks &m = s.marks[i - 1];
    const int homePlace = 2 * i - 1, awayPlace = 2 * i;
    const QString home = c(u"EQUIPE", homePlace).caption;
    const QString away = c(u"EQUIPE", awayPlace).caption;
    int hg = c(u"BUT", homePlace).caption.toInt();
    int ag = c(u"BUT", awayPlace).caption.toInt();

    c(u"REPORT", i).checked = ticked;
    m.postponed = ticked;
    s.lastTouched = i;
    if (ticked && byUser && c(u"REPORTE").visible) {
        c(u"REPORTE").visible = false;
        c(u"raisreport").visible = true;
        c(u"REPDOM").caption = c(u"REPDOM2").caption = home;
        c(u"REPEXT").caption = c(u"REPEXT2").caption = away;
        if (s.launched)
            for (int r : kReasonsBeforeLaunchOnly)
                c(u"resrep", r).enabled = false;
    } else if (!ticked) {
        c(u"REPDOM2").caption.clear();
        c(u"REPEXT2").caption.clear();
    }

    // The kind a postponement of this fixture receives.
    const auto untickedKind = [&] {
        if (!s.launched || m.storedStatus == 1) {
            m.storedStatus = 0;
            m.postponementKind = 2;
        }
    };
    if (ticked && !m.advanced && x.season.readAdvancedMarks().matchDay != 0)
        m.postponementKind = 1;
    else if (!s.launched && ticked)
        m.postponementKind = 1;
    else if (!ticked)
        untickedKind();

    bool refused = false;
    // The list as this change leaves it, when it writes one: the file is written with the rest.
    std::optional<PostponedList> listAfter;
    const int hi = x.table.indexOf(home), ai = x.table.indexOf(away);
    if ((!ticked || m.storedStatus != 1) && hi >= 0 && ai >= 0) {
        PostponedList list = x.season.readPostponedList();
        if (ticked && list.entries.size() >= kPostponedCapacity) {
            // The list is full: the tick is withdrawn at once and the fixture stays as it was.
            c(u"REPORT", i).checked = false;
            m.postponed = false;
            c(u"REPDOM2").caption.clear();
            c(u"REPEXT2").caption.clear();
            untickedKind();
            refused = true;
        } else if (ticked) {
            c(u"REMIS", i).visible = true;
            c(u"ETOILE", i).visible = false;
            c(u"AVANCE", i).enabled = false;
            c(u"AVAMATCH", i).enabled = false;
            closeFixture(i);
            s.totalGoals -= hg + ag;
            c(u"BUTS").caption = QString::number(s.totalGoals);
            standings::restoreRow(x.table.lines[hi]);
            standings::restoreRow(x.table.lines[ai]);
            list.entries.append(PostponedEntry{s.dayNumber, m.postponementKind,
                                               x.table.lines[hi].current.club, hg,
                                               x.table.lines[ai].current.club, ag});
            change.writePostponedList(list);
            listAfter = list;
            parts.table.sortAndSave(&change);
        } else {
            c(u"AVANCE", i).enabled = true;
            c(u"AVAMATCH", i).enabled = true;
            const auto it =
                std::find_if(list.entries.begin(), list.entries.end(), [&](const PostponedEntry &e) {
                    return e.matchDay == s.dayNumber && e.homeClub == home;
                });
            if (it != list.entries.end()) {
                hg = it->homeGoals;
                ag = it->awayGoals;
                list.entries.erase(it);
                change.writePostponedList(list);
                listAfter = list;
            }
            c(u"BUT", homePlace).caption = QString::number(hg);
            c(u"BUT", awayPlace).caption = QString::number(ag);
            c(u"ETOILE", i).visible = ag > hg;
            c(u"REMIS", i).visible = false;
            openFixture(i);
            s.totalGoals += hg + ag;
            c(u"BUTS").caption = QString::number(s.totalGoals);
            // Saved before the launch too: the match-day file must stop calling it postponed now
            // that the list no longer holds it.
            if (s.launched)
                parts.table.applyScore(homePlace, &change);
            else
                parts.table.sortAndSave(&change);
        }
    }
    if (listAfter)
        x.c(u"MATCHREPORT").caption = listAfter->stateText();
    else
        refreshListState();
    countPostponed();
    // A fixture unmarked during the match day keeps its result but is no longer entered.
    if (!refused && !((!s.launched && s.advancedCount == 0) || m.advancedActive))
        closeFixture(i);
    commitMark(change, before);
}

void MarksPanels::leavePostponed() {
    ControlTable &c = x.c;
    x.click();
    // Kept for a failed record of the advanced marks: the panel then stays as it was.
    const ConsoleSnapshot before(x);
    for (int k = 1; k <= kFixtures; ++k) {
        if (c(u"REPORT", k).checked)
            continue;
        c(u"REMIS", k).visible = false;
        if (!c(u"PASJOUER", k).visible) {
            c(u"BUT", 2 * k - 1).visible = true;
            c(u"BUT", 2 * k).visible = true;
            c(u"ETOILE", k).visible = c(u"BUT", 2 * k).caption.toInt() > c(u"BUT", 2 * k - 1).caption.toInt();
        }
    }
    const int j = x.s.lastTouched;
    const bool record = j >= 1 && j <= kFixtures && c(u"AVANCE", j).checked;
    x.s.lastTouched = 0;
    c(u"REPORTE").visible = false;
    c(u"Menu").visible = true;
    if (record) {
        AdvancedMarks marks{x.s.dayNumber, {}};
        for (int k = 1; k <= kFixtures; ++k)
            marks.flags[k - 1] = (k == j || c(u"AVANCE", k).checked) ? 1 : 0;
        SeasonChange change(x.season);
        change.writeAdvancedMarks(marks);
        commitMark(change, before);
    }
}

void MarksPanels::openAdvanced() {
    ControlTable &c = x.c;
    x.click();
    for (int k = 1; k <= kFixtures; ++k) {
        if (!(c(u"AVAMATCH", k).enabled || c(u"REPMATCH", k).enabled) || c(u"AVANCE", k).checked)
            continue;
        // The two goal texts side by side, read as one number: any goal refuses.
        if ((c(u"BUT", 2 * k - 1).caption + c(u"BUT", 2 * k).caption).toInt() > 0) {
            // The blanks after "1 :" and "2 :" belong to their lines.
            const MessageText text{{23, u"Pour respecter l'ordre chronologique d'une journée,"_s},
                                   {54, u"Les matchs avancés doivent êtres saisis avant les autres."_s},
                                   {60, u"1 :   Annulez les scores des matchs en cours."_s},
                                   {68, u"2 :            Saisissez les matchs avancés."_s}};
            x.services.messageBox(x.boxTitle(68), text, Icon::Question, Buttons::Ok);
            return;
        }
    }
    x.s.advancedMode = true;
    c(u"Menu").visible = false;
    c(u"MATCHS_AVANCER").visible = true;
    countAdvanced();
}

void MarksPanels::setAdvanced(int i, bool ticked, bool byUser) {
    const ConsoleSnapshot before(x);
    // The match day, CLASSE, the kinds in the list and the marker: one change.
    SeasonChange change(x.season);
    ConsoleState &s = x.s;
    ControlTable &c = x.c;
    FixtureMarks &m = s.marks[i - 1];
    c(u"AVANCE", i).checked = ticked;
    m.advanced = ticked;
    s.lastTouched = i;
    if (!ticked) {
        m.storedStatus = 0;
        c(u"AVADOM2").caption.clear();
        c(u"AVAEXT2").caption.clear();
    } else if (byUser && c(u"MATCHS_AVANCER").visible) {
        c(u"MATCHS_AVANCER").visible = false;
        c(u"raisavance").visible = true;
        c(u"AVADOM").caption = c(u"AVADOM2").caption = c(u"EQUIPE", 2 * i - 1).caption;
        c(u"AVAEXT").caption = c(u"AVAEXT2").caption = c(u"EQUIPE", 2 * i).caption;
    }

    if (!ticked) {
        c(u"ETOILE", i).visible = false;
        m.advancedActive = false;
        m.advancedLocked = 0;
        for (int p : {2 * i - 1, 2 * i}) {
            s.totalGoals -= c(u"BUT", p).caption.toInt();
            c(u"BUT", p).caption = u"0"_s;
            if (const int row = x.table.indexOf(c(u"EQUIPE", p).caption); row >= 0)
                standings::restoreRow(x.table.lines[row]);
        }
        c(u"BUTS").caption = QString::number(s.totalGoals);
        const bool anyLeft = std::any_of(s.marks.cbegin(), s.marks.cend(), [](const FixtureMarks &f) {
            return f.advanced || f.advancedActive || f.advancedLocked != 0;
        });
        if (!anyLeft && x.season.readAdvancedMarks().matchDay < 1) {
            s.advancedMode = false;
            s.launched = false;
            c(u"LANCEMENT").caption = parts.launchQuit.launchCaption();
            c(u"VEILLE").enabled = false;
        }
    }

    for (int j = 1; j <= kFixtures; ++j) {
        const FixtureMarks &mj = s.marks[j - 1];
        const bool a = c(u"AVANCE", j).checked;
        // A match recorded as played in advance keeps its result: only the others get or lose
        // the provisional draw of a started match.
        if (s.launched && !mj.advancedActive && mj.advancedLocked == 0) {
            for (int p : {2 * j - 1, 2 * j}) {
                if (!c(u"EQUIPE", p).enabled && !a)
                    continue;
                c(u"EQUIPE", p).enabled = a;
                c(u"BUT", p).enabled = a;
                if (const int row = x.table.indexOf(c(u"EQUIPE", p).caption); row >= 0) {
                    TableLine &line = x.table.lines[row];
                    const int v = a ? 1 : 0;
                    line.current.points = line.before.points + v;
                    line.current.played = line.before.played + v;
                    line.current.drawn = line.before.drawn + v;
                }
            }
        }
        if (c(u"REMIS", j).visible)
            continue;
        if (mj.advancedLocked != 0 || a) {
            c(u"PASJOUER", j).visible = false;
            if (mj.advancedLocked == 0)
                openFixture(j);
        } else {
            c(u"PASJOUER", j).visible = true;
            closeFixture(j);
        }
    }

    if (ticked) {
        m.advancedActive = true;
    } else if (!anyAdvancedTicked()) {
        s.launched = false;
        c(u"LANCEMENT").caption = parts.launchQuit.launchCaption();
        c(u"VEILLE").enabled = false;
        for (int j = 1; j <= kFixtures; ++j)
            if (!c(u"REPORT", j).checked) {
                c(u"PASJOUER", j).visible = false;
                openFixture(j);
            }
    }
    countAdvanced();
    parts.table.sortAndSave(&change);

    const int t = s.lastTouched;
    if (t >= 1 && t <= kFixtures && c(u"AVANCE", t).checked) {
        // Postponed matches of a day with advanced matches wait like a match never begun.
        PostponedList list = x.season.readPostponedList();
        if (list.entries.size() < kPostponedCapacity) {
            bool changed = false;
            for (PostponedEntry &e : list.entries) {
                if (e.matchDay != s.dayNumber)
                    continue;
                for (int k = 1; k <= kFixtures; ++k)
                    if (c(u"EQUIPE", 2 * k - 1).caption == e.homeClub && c(u"REPORT", k).checked &&
                        !c(u"AVANCE", k).checked && s.marks[k - 1].advancedLocked == 0 && e.kind != 1) {
                        e.kind = 1;
                        changed = true;
                    }
            }
            if (changed)
                change.writePostponedList(list);
        }
    }

    for (int j = 1; j <= kFixtures; ++j)
        if (locked(j)) {
            for (int p : {2 * j - 1, 2 * j}) {
                c(u"EQUIPE", p).enabled = false;
                c(u"BUT", p).enabled = false;
            }
            c(u"ETOILE", j).enabled = false;
        }
    quitGuard();
    commitMark(change, before);
}

void MarksPanels::quitGuard() {
    bool selected = false;
    for (int k = 1; k <= kFixtures; ++k)
        selected = selected || (x.c(u"AVANCE", k).checked && !locked(k));
    const bool guard = !x.s.launched && selected;
    x.c(u"QUIT").visible = !guard;
    x.c(u"FERMER").visible = guard;
}

void MarksPanels::validateAdvanced() {
    x.click();
    const ConsoleSnapshot before(x);
    AdvancedMarks marks{x.s.dayNumber, {}};
    bool any = false;
    for (int k = 1; k <= kFixtures; ++k) {
        marks.flags[k - 1] = (x.s.marks[k - 1].advancedLocked != 0 || x.c(u"AVANCE", k).checked) ? 1 : 0;
        any = any || marks.flags[k - 1] != 0;
    }
    SeasonChange change(x.season);
    // An empty selection records nothing: a day without a match played in advance has no line
    // in AVANCE, and no later quit may take it for begun.
    change.writeAdvancedMarks(any ? marks : AdvancedMarks{});
    Control &dates = x.c(u"dates");
    dates.caption = dateLabel(x.services.now().date());
    dates.fore = colour::Red;
    x.c(u"MATCHS_AVANCER").visible = false;
    if (x.s.advancedCount == 0)
        x.s.advancedMode = false;
    x.c(u"Menu").visible = true;
    commitMark(change, before);
}

void MarksPanels::closeReason(bool withClick) {
    if (withClick)
        x.click();
    ControlTable &c = x.c;
    if (c(u"raisreport").visible) {
        c(u"raisreport").visible = false;
        c(u"REPORTE").visible = true;
    }
    if (c(u"raisavance").visible) {
        c(u"raisavance").visible = false;
        c(u"MATCHS_AVANCER").visible = true;
    }
    c(u"Message").caption.clear();
}

void MarksPanels::settleBeforeValues() {
    for (int k = 1; k <= kFixtures; ++k) {
        const FixtureMarks &m = x.s.marks[k - 1];
        if (m.advancedLocked == 0 && !m.postponed)
            continue;
        for (int p : {2 * k - 1, 2 * k})
            if (const int row = x.table.indexOf(x.c(u"EQUIPE", p).caption); row >= 0)
                x.table.lines[row].before = x.table.lines[row].current;
    }
}

void MarksPanels::resumeUnplayedSelection() {
    ConsoleState &s = x.s;
    if (!s.openedOnAdvanced || s.seasonOver || x.season.readNumber(u"ACTUEL"_s) != 0)
        return;
    QVector<int> selected;
    for (int k = 1; k <= kFixtures; ++k)
        if (s.marks[k - 1].advancedLocked != 0)
            selected.append(k);
    if (selected.isEmpty())
        return;
    for (int k : selected) {
        s.marks[k - 1].advancedLocked = 0;
        for (const auto *name : {u"AVANCE", u"REPORT", u"AVAMATCH", u"REPMATCH", u"ETOILE"})
            x.c(QStringView(name), k).enabled = true;
    }
    // Nothing of the day was played: the last closed day is the one before it.
    s.storedDayNumber = s.dayNumber - 1;
    s.advancedMode = true;
    for (int k : selected)
        setAdvanced(k, true, false);
    s.lastTouched = 0;
}

} // namespace golazium
