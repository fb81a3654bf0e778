/*
 * Handles the marking of a match day's fixtures as postponed or advanced, from the tick on screen
 * to the season files. The setters take a ConsoleSnapshot before they touch anything, then update
 * the controls, the shared context.state and the table, and stage the file writes in one
 * SeasonChange. That change ends in commitMark, which either keeps everything or restores the
 * snapshot. The panel openers, closers and counters work on the same controls and state, so the
 * enabled and visible flags of a fixture are themselves data that later steps read. Fixtures are
 * numbered from 1, while state.marks is indexed from 0.
 */
#include "console/consoleids.h"
#include "console/consoleparts.h"
#include "console/consolesnapshot.h"
#include "shell/datelabel.h"
#include "store/filenames.h"
#include "store/seasonchange.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

namespace {
// Reasons a launched match day can no longer give for a postponement.
constexpr int kReasonsBeforeLaunchOnly[] = {2, 3, 6, 8};

// Zero and one are tested before the full count, and each has its own wording. The many text
// carries its own leading blank because the number is put straight in front of it: 3 gives "3
// MATCHS REPORTES".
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

// A fixture is locked by either of two causes, its advancedLocked mark or a ticked REPORT box.
// setAdvanced uses this to disable its controls, and quitGuard to leave it out of the selection.
bool MarksPanels::locked(int k) const {
    return context.state.marks[k - 1].advancedLocked != 0 || context.controls(id::REPORT, k).checked;
}

bool MarksPanels::anyAdvancedTicked() const {
    for (int k = 1; k <= kFixtures; ++k)
        if (context.controls(id::AVANCE, k).checked)
            return true;
    return false;
}

// Fixture k owns places 2k-1 for the home side and 2k for the away side, so fixture 3 opens places
// 5 and 6. This undoes closeFixture, which disables the clubs and hides the goals.
void MarksPanels::openFixture(int k) {
    for (int p : {2 * k - 1, 2 * k}) {
        context.controls(id::EQUIPE, p).enabled = true;
        context.controls(id::BUT, p).enabled = true;
        context.controls(id::BUT, p).visible = true;
    }
}

// The goals are hidden but their captions stay, so a score can still be read from a closed
// fixture. countPostponed takes the disabled clubs as the sign that the fixture is not open.
void MarksPanels::closeFixture(int k) {
    for (int p : {2 * k - 1, 2 * k}) {
        context.controls(id::EQUIPE, p).enabled = false;
        context.controls(id::BUT, p).visible = false;
    }
}

void MarksPanels::refreshListState() {
    context.controls(id::MATCHREPORT).caption = context.season.readPostponedList().stateText();
}

// Writes the count line and decides whether the day can be launched. It works from the ticked
// boxes and the enabled clubs as they stand, so call it again after either has changed.
void MarksPanels::countPostponed() {
    ControlTable &controls = context.controls;
    int k = 0;
    for (int i = 1; i <= kFixtures; ++i)
        k += controls(id::REPORT, i).checked ? 1 : 0;
    controls(id::LISTENMR).caption = countText(k, u"PAS DE MATCHS REPORTES"_s, u"1 MATCH REPORTE"_s,
                                               u" MATCHS REPORTES"_s, u"LA JOURNEE EST REPORTEE"_s);
    // Launching needs at least one fixture whose away club is enabled. When every fixture is
    // postponed the search is skipped and both launch controls go off.
    bool canLaunch = false;
    if (k != kFixtures)
        for (int i = 1; i <= kFixtures; ++i)
            canLaunch = canLaunch || controls(id::EQUIPE, 2 * i).enabled;
    controls(id::LANCEMENT).enabled = canLaunch;
    controls(id::AVANCER).enabled = canLaunch;
}

// Besides the count line this stores advancedCount, which setPostponed and validateAdvanced rely
// on. It counts ticked boxes alone, so a fixture that has only an advancedLocked mark is not
// included.
void MarksPanels::countAdvanced() {
    int k = 0;
    for (int i = 1; i <= kFixtures; ++i)
        k += context.controls(id::AVANCE, i).checked ? 1 : 0;
    context.state.advancedCount = k;
    context.controls(id::LISTENMA).caption = countText(k, u"PAS DE MATCHS AVANCES"_s, u"1 MATCH AVANCE"_s,
                                                       u" MATCHS AVANCES"_s, u"LA JOURNEE EST AVANCEE"_s);
}

// Shows the two clubs of row k under the list the row belongs to. AVANCE and AVAMATCH select the
// advanced pair of captions and any other name selects the postponed pair; a row outside 1 to
// kFixtures changes nothing.
void MarksPanels::showRowClubs(const QString &name, int k) {
    if (k < 1 || k > kFixtures)
        return;
    const bool advanced = name == id::AVANCE || name == id::AVAMATCH;
    context.controls(advanced ? id::AVADOM2 : id::REPDOM2).caption =
        context.controls(id::EQUIPE, 2 * k - 1).caption;
    context.controls(advanced ? id::AVAEXT2 : id::REPEXT2).caption =
        context.controls(id::EQUIPE, 2 * k).caption;
}

// Brings the boxes in line with the stored statuses before the user works on them. The replayed
// ticks pass byUser as false, so no reason panel opens, and setPostponed adds no second list entry
// because the stored status is already Postponed.
void MarksPanels::openPostponed() {
    context.click();
    context.controls(id::Menu).visible = false;
    refreshListState();
    context.controls(id::REPORTE).visible = true;
    for (int k = 1; k <= kFixtures; ++k)
        if (context.state.marks[k - 1].storedStatus == FixtureStatus::Postponed &&
            !context.controls(id::REPORT, k).checked)
            setPostponed(k, true, false);
    countPostponed();
}

// Ends a change in one of three ways. A full success returns true; a failure with applied set is
// reported but still returns true, because the change stands; a failure without applied restores
// the snapshot and returns false. The caller must have taken the snapshot before its first
// modification, or the restore would keep part of the failed mark.
bool MarksPanels::commitMark(SeasonChange &change, const ConsoleSnapshot &before) {
    parts.launchQuit.stageProgress(change);
    // Tells whether this change carries the table. Only then may tableUnsaved be cleared, since a
    // change without CLASSE leaves the table on disk as it was.
    const bool withTable = change.names().contains(file::CLASSE);
    const WriteResult r = change.commit();
    if (!r && !r.applied) {
        // Not made: every file is as it was, so the mark is too, on screen and in memory.
        before.restore();
        parts.table.reportWriteFailure(r);
        return false;
    }
    if (withTable)
        context.state.tableUnsaved = false;
    if (!r)
        parts.table.reportWriteFailure(r);
    return true;
}

// Ticks or unticks the postponement of fixture i, counted from 1. It sets the mark, settles the
// kind, then moves the score between the board and the list: a tick stores the goals in a list
// entry and takes them off the total, an untick brings them back. A fixture already stored as
// Postponed can be ticked again without touching list, goals or table. With byUser false the same
// work is done without opening the reason panel.
void MarksPanels::setPostponed(int i, bool ticked, bool byUser) {
    const ConsoleSnapshot before(context);
    // The list, the match day, CLASSE and the marker: one change, so the list never holds a match
    // its day still has open, nor the day one the list has lost.
    SeasonChange change(context.season);
    ConsoleState &state = context.state;
    ControlTable &controls = context.controls;
    FixtureMarks &m = state.marks[i - 1];
    const int homePlace = 2 * i - 1, awayPlace = 2 * i;
    // Clubs and goals are read before any control changes, because the list entry and the total
    // are built from them further down. A caption that is not a number counts as 0.
    const QString home = controls(id::EQUIPE, homePlace).caption;
    const QString away = controls(id::EQUIPE, awayPlace).caption;
    int hg = controls(id::BUT, homePlace).caption.toInt();
    int ag = controls(id::BUT, awayPlace).caption.toInt();

    controls(id::REPORT, i).checked = ticked;
    m.postponed = ticked;
    // leavePostponed looks at this fixture when the panel closes, to decide whether the advanced
    // marks must be recorded.
    state.lastTouched = i;
    // The reason panel replaces the list panel only for a tick the user makes while that panel is
    // showing. Its own club captions and those of the list panel are filled together, so they
    // agree when closeReason switches back.
    if (ticked && byUser && controls(id::REPORTE).visible) {
        controls(id::REPORTE).visible = false;
        controls(id::raisreport).visible = true;
        controls(id::REPDOM).caption = controls(id::REPDOM2).caption = home;
        controls(id::REPEXT).caption = controls(id::REPEXT2).caption = away;
        if (state.launched)
            for (int r : kReasonsBeforeLaunchOnly)
                controls(id::resrep, r).enabled = false;
    } else if (!ticked) {
        controls(id::REPDOM2).caption.clear();
        controls(id::REPEXT2).caption.clear();
    }

    // The kind a postponement of this fixture receives.
    const auto untickedKind = [&] {
        // In a launched day a fixture that was not stored as Postponed keeps its status and kind.
        // In the other cases it becomes Ordinary again, and a later postponement takes the
        // during-play kind unless the rule below sets BeforeLaunch.
        if (!state.launched || m.storedStatus == FixtureStatus::Postponed) {
            m.storedStatus = FixtureStatus::Ordinary;
            m.postponementKind = PostponementKind::DuringPlayAfterUnmark;
        }
    };
    // A tick counts as BeforeLaunch when the day is not launched, or when advanced marks are on
    // file and this fixture is not one of them. A tick in a launched day without such marks leaves
    // the kind as it was.
    if ((ticked && !m.advanced && context.season.readAdvancedMarks().matchDay != 0) ||
        (!state.launched && ticked))
        m.postponementKind = PostponementKind::BeforeLaunch;
    else if (!ticked)
        untickedKind();

    bool refused = false;
    // The list as this change leaves it, when it writes one: the file is written with the rest.
    std::optional<PostponedList> listAfter;
    // Both clubs must be found in the table, since their rows are indexed below. If either is
    // missing, the list, goals and table are left alone and only the mark itself is processed.
    const int hi = context.table.indexOf(home), ai = context.table.indexOf(away);
    if ((!ticked || m.storedStatus != FixtureStatus::Postponed) && hi >= 0 && ai >= 0) {
        PostponedList list = context.season.readPostponedList();
        if (ticked && list.entries.size() >= kPostponedCapacity) {
            // The list is full: the tick is withdrawn at once and the fixture stays as it was.
            controls(id::REPORT, i).checked = false;
            m.postponed = false;
            controls(id::REPDOM2).caption.clear();
            controls(id::REPEXT2).caption.clear();
            untickedKind();
            refused = true;
        } else if (ticked) {
            // A postponed fixture cannot also be picked as advanced, so its advanced box and row
            // are disabled here. The untick branch enables them again.
            controls(id::REMIS, i).visible = true;
            controls(id::ETOILE, i).visible = false;
            controls(id::AVANCE, i).enabled = false;
            controls(id::AVAMATCH, i).enabled = false;
            closeFixture(i);
            // A score of 2-1 takes 3 off the total. The same goals go into the list entry below,
            // which is where the untick finds them.
            state.totalGoals -= hg + ag;
            controls(id::BUTS).caption = QString::number(state.totalGoals);
            standings::restoreRow(context.table.lines[hi]);
            standings::restoreRow(context.table.lines[ai]);
            list.entries.append(PostponedEntry{state.dayNumber, m.postponementKind,
                                               context.table.lines[hi].current.club, hg,
                                               context.table.lines[ai].current.club, ag});
            change.writePostponedList(list);
            listAfter = list;
            // The change is passed on so that the sorted table is written together with the list
            // entry and not ahead of it.
            parts.table.sortAndSave(&change);
        } else {
            controls(id::AVANCE, i).enabled = true;
            controls(id::AVAMATCH, i).enabled = true;
            const auto it =
                std::find_if(list.entries.begin(), list.entries.end(), [&](const PostponedEntry &e) {
                    // Match day and home club identify an entry, as the away club is fixed by the
                    // fixture. Entries that the same club has from other days must not be taken.
                    return e.matchDay == state.dayNumber && e.homeClub == home;
                });
            // The goals kept in the entry replace those read from the board. Without an entry, the
            // board's own goals remain in use and the list is not rewritten.
            if (it != list.entries.end()) {
                hg = it->homeGoals;
                ag = it->awayGoals;
                list.entries.erase(it);
                change.writePostponedList(list);
                listAfter = list;
            }
            controls(id::BUT, homePlace).caption = QString::number(hg);
            controls(id::BUT, awayPlace).caption = QString::number(ag);
            // The star marks an away win: 1-2 shows it, 2-2 and 2-1 do not.
            controls(id::ETOILE, i).visible = ag > hg;
            controls(id::REMIS, i).visible = false;
            openFixture(i);
            state.totalGoals += hg + ag;
            controls(id::BUTS).caption = QString::number(state.totalGoals);
            // Saved before the launch too: the match-day file must stop calling it postponed now
            // that the list no longer holds it.
            if (state.launched)
                parts.table.applyScore(homePlace, &change);
            else
                parts.table.sortAndSave(&change);
        }
    }
    // The list on disk is still the old one at this point, because the commit comes last. The
    // caption is therefore taken from the list as staged, and the file is read only when nothing
    // was staged for it.
    if (listAfter)
        context.controls(id::MATCHREPORT).caption = listAfter->stateText();
    else
        refreshListState();
    countPostponed();
    // A fixture unmarked during the match day keeps its result but is no longer entered.
    if (!refused && !((!state.launched && state.advancedCount == 0) || m.advancedActive))
        closeFixture(i);
    // This must stay the last step: the commit covers everything staged above, and a failed one
    // undoes all the control and state changes since the snapshot.
    commitMark(change, before);
}

// Closes the postponed panel and returns to the menu. Fixtures that are not ticked get their goals
// back on screen, and the advanced marks are written only if the last fixture touched is ticked as
// advanced.
void MarksPanels::leavePostponed() {
    ControlTable &controls = context.controls;
    context.click();
    // Kept for a failed record of the advanced marks: the panel then stays as it was.
    const ConsoleSnapshot before(context);
    for (int k = 1; k <= kFixtures; ++k) {
        if (controls(id::REPORT, k).checked)
            continue;
        controls(id::REMIS, k).visible = false;
        // A fixture showing PASJOUER is set aside while others are played in advance, so its goals
        // stay hidden.
        if (!controls(id::PASJOUER, k).visible) {
            controls(id::BUT, 2 * k - 1).visible = true;
            controls(id::BUT, 2 * k).visible = true;
            controls(id::ETOILE, k).visible =
                controls(id::BUT, 2 * k).caption.toInt() > controls(id::BUT, 2 * k - 1).caption.toInt();
        }
    }
    // Read before it is reset just below. The value 0 means no fixture was touched, which the
    // range test turns into nothing to record.
    const int j = context.state.lastTouched;
    const bool record = j >= 1 && j <= kFixtures && controls(id::AVANCE, j).checked;
    context.state.lastTouched = 0;
    controls(id::REPORTE).visible = false;
    controls(id::Menu).visible = true;
    if (record) {
        AdvancedMarks marks{context.state.dayNumber, {}};
        for (int k = 1; k <= kFixtures; ++k)
            marks.flags[k - 1] = (k == j || controls(id::AVANCE, k).checked) ? 1 : 0;
        SeasonChange change(context.season);
        change.writeAdvancedMarks(marks);
        commitMark(change, before);
    }
}

// Opens the advanced panel, or refuses with a message. The check runs over all fixtures before
// advancedMode or any panel changes, so a refusal leaves the console as it was.
void MarksPanels::openAdvanced() {
    ControlTable &controls = context.controls;
    context.click();
    for (int k = 1; k <= kFixtures; ++k) {
        // Two kinds of fixture may have goals without blocking the panel: one whose two rows are
        // both disabled, and one already ticked as advanced.
        if (!(controls(id::AVAMATCH, k).enabled || controls(id::REPMATCH, k).enabled) ||
            controls(id::AVANCE, k).checked)
            continue;
        // The two goal texts side by side, read as one number: any goal refuses.
        if ((controls(id::BUT, 2 * k - 1).caption + controls(id::BUT, 2 * k).caption).toInt() > 0) {
            // The blanks after "1 :" and "2 :" belong to their lines.
            const MessageText text{{23, u"Pour respecter l'ordre chronologique d'une journée,"_s},
                                   {54, u"Les matchs avancés doivent êtres saisis avant les autres."_s},
                                   {60, u"1 :   Annulez les scores des matchs en cours."_s},
                                   {68, u"2 :            Saisissez les matchs avancés."_s}};
            context.services.messageBox(context.boxTitle(68), text, Icon::Question, Buttons::Ok);
            return;
        }
    }
    context.state.advancedMode = true;
    controls(id::Menu).visible = false;
    controls(id::MATCHS_AVANCER).visible = true;
    countAdvanced();
}

// Ticks or unticks fixture i as played in advance, then rearranges the whole day around it. Ticked
// fixtures are opened, the rest are closed as not played, and in a launched day the provisional
// draw is given or taken back. When the last tick goes, the day returns to not launched and its
// fixtures reopen. Disabling the locked fixtures comes near the end because earlier steps can
// enable clubs and goals.
void MarksPanels::setAdvanced(int i, bool ticked, bool byUser) {
    const ConsoleSnapshot before(context);
    // The match day, CLASSE, the kinds in the list and the marker: one change.
    SeasonChange change(context.season);
    ConsoleState &state = context.state;
    ControlTable &controls = context.controls;
    FixtureMarks &m = state.marks[i - 1];
    controls(id::AVANCE, i).checked = ticked;
    m.advanced = ticked;
    state.lastTouched = i;
    if (!ticked) {
        m.storedStatus = FixtureStatus::Ordinary;
        controls(id::AVADOM2).caption.clear();
        controls(id::AVAEXT2).caption.clear();
    } else if (byUser && controls(id::MATCHS_AVANCER).visible) {
        controls(id::MATCHS_AVANCER).visible = false;
        controls(id::raisavance).visible = true;
        controls(id::AVADOM).caption = controls(id::AVADOM2).caption =
            controls(id::EQUIPE, 2 * i - 1).caption;
        controls(id::AVAEXT).caption = controls(id::AVAEXT2).caption = controls(id::EQUIPE, 2 * i).caption;
    }

    if (!ticked) {
        // An unticked fixture loses its result. The three fields are cleared before the search for
        // remaining marks further down, which would otherwise still find this fixture.
        controls(id::ETOILE, i).visible = false;
        m.advancedActive = false;
        m.advancedLocked = 0;
        for (int p : {2 * i - 1, 2 * i}) {
            // The goals leave the total before the caption is overwritten: with a total of 12 and
            // a score of 2-1, the two passes give 10 and then 9. Once the caption is "0" the
            // amount can no longer be read.
            state.totalGoals -= controls(id::BUT, p).caption.toInt();
            controls(id::BUT, p).caption = u"0"_s;
            if (const int row = context.table.indexOf(controls(id::EQUIPE, p).caption); row >= 0)
                standings::restoreRow(context.table.lines[row]);
        }
        controls(id::BUTS).caption = QString::number(state.totalGoals);
        const bool anyLeft = std::any_of(state.marks.cbegin(), state.marks.cend(), [](const FixtureMarks &f) {
            return f.advanced || f.advancedActive || f.advancedLocked != 0;
        });
        // With no mark left in memory and no match day in the advanced file, nothing keeps the day
        // begun. Advanced mode and the launch are both withdrawn.
        if (!anyLeft && context.season.readAdvancedMarks().matchDay < 1) {
            state.advancedMode = false;
            state.launched = false;
            controls(id::LANCEMENT).caption = parts.launchQuit.launchCaption();
            controls(id::VEILLE).enabled = false;
        }
    }

    for (int j = 1; j <= kFixtures; ++j) {
        const FixtureMarks &mj = state.marks[j - 1];
        const bool a = controls(id::AVANCE, j).checked;
        // A match recorded as played in advance keeps its result: only the others get or lose
        // the provisional draw of a started match.
        if (state.launched && !mj.advancedActive && mj.advancedLocked == 0) {
            for (int p : {2 * j - 1, 2 * j}) {
                // A closed place that is not ticked has no provisional draw to lose, so its row is
                // not recalculated.
                if (!controls(id::EQUIPE, p).enabled && !a)
                    continue;
                controls(id::EQUIPE, p).enabled = a;
                controls(id::BUT, p).enabled = a;
                if (const int row = context.table.indexOf(controls(id::EQUIPE, p).caption); row >= 0) {
                    TableLine &line = context.table.lines[row];
                    const int v = a ? 1 : 0;
                    // Values are set from the before figures and not added to the current ones, so
                    // running this loop again does not count twice. With 30 points and 20 matches
                    // before, a ticked fixture shows 31 and 21; unticked, it shows 30 and 20.
                    line.current.points = line.before.points + v;
                    line.current.played = line.before.played + v;
                    line.current.drawn = line.before.drawn + v;
                }
            }
        }
        // REMIS is shown on a postponed fixture, which must neither be opened nor be marked as not
        // played.
        if (controls(id::REMIS, j).visible)
            continue;
        // A locked fixture also drops the not-played sign but is not opened, because its result is
        // already settled.
        if (mj.advancedLocked != 0 || a) {
            controls(id::PASJOUER, j).visible = false;
            if (mj.advancedLocked == 0)
                openFixture(j);
        } else {
            controls(id::PASJOUER, j).visible = true;
            closeFixture(j);
        }
    }

    // Set only after the loop, which gives the provisional draw to fixtures whose advancedActive
    // is still false. Setting it earlier would deny the draw to the fixture just ticked.
    if (ticked) {
        m.advancedActive = true;
    } else if (!anyAdvancedTicked()) {
        // With no advanced tick left, the fixtures closed by the loop above are reopened.
        // Postponed ones stay as they are.
        state.launched = false;
        controls(id::LANCEMENT).caption = parts.launchQuit.launchCaption();
        controls(id::VEILLE).enabled = false;
        for (int j = 1; j <= kFixtures; ++j)
            if (!controls(id::REPORT, j).checked) {
                controls(id::PASJOUER, j).visible = false;
                openFixture(j);
            }
    }
    countAdvanced();
    // Comes after every change to the table rows, so that the sorted and saved table includes the
    // provisional draws given above.
    parts.table.sortAndSave(&change);

    const int t = state.lastTouched;
    if (t >= 1 && t <= kFixtures && controls(id::AVANCE, t).checked) {
        // Postponed matches of a day with advanced matches wait like a match never begun.
        PostponedList list = context.season.readPostponedList();
        if (list.entries.size() < kPostponedCapacity) {
            bool changed = false;
            for (PostponedEntry &e : list.entries) {
                if (e.matchDay != state.dayNumber)
                    continue;
                for (int k = 1; k <= kFixtures; ++k)
                    if (controls(id::EQUIPE, 2 * k - 1).caption == e.homeClub &&
                        controls(id::REPORT, k).checked && !controls(id::AVANCE, k).checked &&
                        state.marks[k - 1].advancedLocked == 0 && e.kind != PostponementKind::BeforeLaunch) {
                        e.kind = PostponementKind::BeforeLaunch;
                        changed = true;
                    }
            }
            // The list joins the change only when a kind really changed; otherwise its file is
            // left out of the write.
            if (changed)
                change.writePostponedList(list);
        }
    }

    for (int j = 1; j <= kFixtures; ++j)
        if (locked(j)) {
            for (int p : {2 * j - 1, 2 * j}) {
                controls(id::EQUIPE, p).enabled = false;
                controls(id::BUT, p).enabled = false;
            }
            controls(id::ETOILE, j).enabled = false;
        }
    quitGuard();
    commitMark(change, before);
}

// Shows exactly one of QUIT and FERMER. FERMER takes over while the day is not launched and at
// least one advanced fixture is ticked without being locked.
void MarksPanels::quitGuard() {
    bool selected = false;
    for (int k = 1; k <= kFixtures; ++k)
        selected = selected || (context.controls(id::AVANCE, k).checked && !locked(k));
    const bool guard = !context.state.launched && selected;
    context.controls(id::QUIT).visible = !guard;
    context.controls(id::FERMER).visible = guard;
}

// Leaves the advanced panel and records the selection. A flag is 1 for a ticked box or a locked
// fixture, so matches already settled stay in the record even if their box is not ticked.
void MarksPanels::validateAdvanced() {
    context.click();
    const ConsoleSnapshot before(context);
    AdvancedMarks marks{context.state.dayNumber, {}};
    bool any = false;
    for (int k = 1; k <= kFixtures; ++k) {
        marks.flags[k - 1] =
            (context.state.marks[k - 1].advancedLocked != 0 || context.controls(id::AVANCE, k).checked) ? 1
                                                                                                        : 0;
        any = any || marks.flags[k - 1] != 0;
    }
    SeasonChange change(context.season);
    // An empty selection records nothing: a day without a match played in advance has no line
    // in AVANCE, and no later quit may take it for begun.
    change.writeAdvancedMarks(any ? marks : AdvancedMarks{});
    Control &dates = context.controls(id::dates);
    dates.caption = dateLabel(context.services.now().date());
    dates.fore = colour::Red;
    context.controls(id::MATCHS_AVANCER).visible = false;
    // advancedCount covers ticked boxes only, so the mode can end here although locked fixtures
    // were written as flags above.
    if (context.state.advancedCount == 0)
        context.state.advancedMode = false;
    context.controls(id::Menu).visible = true;
    commitMark(change, before);
}

// Goes back from whichever reason panel is showing to the list it was opened from, and clears the
// message in any case. Nothing is committed, as the mark was already written when the box was
// ticked.
void MarksPanels::closeReason(bool withClick) {
    if (withClick)
        context.click();
    ControlTable &controls = context.controls;
    if (controls(id::raisreport).visible) {
        controls(id::raisreport).visible = false;
        controls(id::REPORTE).visible = true;
    }
    if (controls(id::raisavance).visible) {
        controls(id::raisavance).visible = false;
        controls(id::MATCHS_AVANCER).visible = true;
    }
    controls(id::Message).caption.clear();
}

// Makes the current figures of locked or postponed fixtures the new starting point. A row with 30
// points before and 33 now has 33 as its before value afterwards, so later calculations from
// before no longer remove those points.
void MarksPanels::settleBeforeValues() {
    for (int k = 1; k <= kFixtures; ++k) {
        const FixtureMarks &m = context.state.marks[k - 1];
        if (m.advancedLocked == 0 && !m.postponed)
            continue;
        for (int p : {2 * k - 1, 2 * k})
            if (const int row = context.table.indexOf(context.controls(id::EQUIPE, p).caption); row >= 0)
                context.table.lines[row].before = context.table.lines[row].current;
    }
}

// Turns a recorded advanced selection back into an editable one when the console opened on it and
// nothing was played since. It does nothing unless the console opened on advanced matches, the
// season is running and ACTUEL holds 0.
void MarksPanels::resumeUnplayedSelection() {
    ConsoleState &state = context.state;
    if (!state.openedOnAdvanced || state.seasonOver || context.season.readNumber(file::ACTUEL) != 0)
        return;
    QVector<int> selected;
    for (int k = 1; k <= kFixtures; ++k)
        if (state.marks[k - 1].advancedLocked != 0)
            selected.append(k);
    if (selected.isEmpty())
        return;
    // All locks are cleared before the first setAdvanced call, because that method goes through
    // every fixture and treats a locked one differently. Unlocking one at a time would leave the
    // others handled as settled.
    for (int k : selected) {
        state.marks[k - 1].advancedLocked = 0;
        for (const ControlId name : {id::AVANCE, id::REPORT, id::AVAMATCH, id::REPMATCH, id::ETOILE})
            context.controls(name, k).enabled = true;
    }
    // Nothing of the day was played: the last closed day is the one before it.
    state.storedDayNumber = state.dayNumber - 1;
    state.advancedMode = true;
    for (int k : selected)
        setAdvanced(k, true, false);
    // setAdvanced left the last selected fixture here. Without the reset, leavePostponed would
    // take it for a fixture the user had touched and record the marks.
    state.lastTouched = 0;
}

} // namespace golazium
