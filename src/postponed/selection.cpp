/*
 * Lets the user tick postponed matches and hands them to the late entry. load() fills the controls
 * from the season, flip() and force() change the ticks, and validate() splits the list into ticked
 * matches and the rest, writes both in one change and opens the next screen. The ticks live only
 * in the REPORT controls, while m_entries holds the matches in the same order, row k being entry k
 * - 1. m_last, set by load(), decides which matches force() takes.
 */
#include "postponed/selection.h"

#include "postponed/selectionids.h"
#include "postponed/selectionlayout.h"
#include "shared/postponedrules.h"
#include "shell/datelabel.h"
#include "store/filenames.h"
#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::selection;

namespace {

// Shown on FORCER while m_forcing is true; force() swaps it with postponed::kForceCaption.
const QString kCancelForce = u"Annuler la mise à jour des matchs décalés"_s;

} // namespace

SelectionModel::SelectionModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kPostponedSelection, postponed::selectionLayout(),
             postponed::kSelectionWidth, postponed::kSelectionHeight) {
    setClock(id::HORLOGE);
    // The three cells share one handler, so a click on the box, the match or the grey cell ticks
    // the same row k.
    route({id::REPORT, id::MATCH, id::VIDE}, [this](int k) { flip(k); });
    route(id::FORCER, [this](int) { force(); });
    route(id::QUITTER, [this](int) { validate(); });
    route(id::MINIMISER, [this](int) { minimise(); });
    route(id::IMP, [this](int) { print(); });
}

QString SelectionModel::normalTitle() const {
    return u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION      "_s +
           m_season.readText(file::SAISON) + u"    SAISIES DES MATCHS REPORTES "_s;
}

void SelectionModel::onOpen() {
    load();
    reportDamage();
}

// Counts the boxes afresh each time instead of keeping a total, so no code that sets or clears
// ticks has a counter to maintain; it only has to call showCount() to refresh the display.
int SelectionModel::ticked() const {
    int n = 0;
    for (int k = 1; k <= int(m_entries.size()); ++k)
        if (c(id::REPORT, k).checked)
            ++n;
    return n;
}

// Row k has one of each named control but two scores, 2k - 1 and 2k: row 4 owns BUT 7 and 8.
void SelectionModel::setRowEnabled(int k, bool enabled) {
    for (const ControlId name : {id::REPORT, id::VIDE, id::MATCH, id::ETOILE, id::joupas})
        c(name, k).enabled = enabled;
    c(id::BUT, 2 * k - 1).enabled = enabled;
    c(id::BUT, 2 * k).enabled = enabled;
}

// Runs on opening and again when forcing is cancelled, so it must reset whatever force() changed
// in the rows and counts. All ticks are lost each time.
void SelectionModel::load() {
    m_entries = m_season.readPostponedList().entries;
    const int n = int(m_entries.size());
    c(id::NMR).caption = QString::number(n);
    for (int k = 1; k <= kPostponedCapacity; ++k) {
        c(id::REPORT, k).checked = false;
        // Rows past the end of the list are emptied, hidden and disabled, so nothing from a longer
        // earlier list remains.
        if (k > n) {
            for (const ControlId name : {id::REPORT, id::MATCH})
                c(name, k).caption.clear();
            c(id::BUT, 2 * k - 1).caption.clear();
            c(id::BUT, 2 * k).caption.clear();
            c(id::joupas, k).visible = false;
            c(id::ETOILE, k).visible = false;
            for (const ControlId name : {id::VIDE, id::MATCH})
                c(name, k).visible = false;
            c(id::BUT, 2 * k - 1).visible = false;
            c(id::BUT, 2 * k).visible = false;
            setRowEnabled(k, false);
            continue;
        }
        const PostponedEntry &e = m_entries[k - 1];
        c(id::REPORT, k).caption = QString::number(e.matchDay);
        c(id::MATCH, k).caption = e.homeClub + u"   -   "_s + e.awayClub;
        c(id::BUT, 2 * k - 1).caption = QString::number(e.homeGoals);
        c(id::BUT, 2 * k).caption = QString::number(e.awayGoals);
        // Marks a score where the away side leads: 1 - 2 gets the star, 1 - 1 and 2 - 1 do not.
        const bool star = e.awayGoals > e.homeGoals;
        // "/" in place of a score that is still 0 - 0 of a match postponed before it began.
        const bool slash = e.kind != PostponementKind::DuringPlay && e.homeGoals + e.awayGoals == 0;
        c(id::ETOILE, k).visible = star;
        c(id::joupas, k).visible = slash;
        c(id::BUT, 2 * k - 1).visible = !slash;
        c(id::BUT, 2 * k).visible = !slash;
        c(id::VIDE, k).visible = true;
        c(id::MATCH, k).visible = true;
        setRowEnabled(k, true);
    }

    m_last = m_season.readStandingsDay();
    // Holds one answer per entry, in the order of m_entries; the loop below indexes it by row to
    // disable the matches that are not playable.
    const QVector<bool> open = postponed::playable(m_entries, m_last);
    int playable = 0;
    for (int k = 1; k <= n; ++k) {
        setRowEnabled(k, open[k - 1]);
        playable += open[k - 1] ? 1 : 0;
    }
    c(id::JOU).caption = QString::number(playable);
    c(id::NONJOU).caption = QString::number(n - playable);

    QVector<StandingsRow> rows = m_season.readStandings().rows;
    // Cuts surplus rows but never pads: the min keeps a short table short, and the loop blanks the
    // remaining lines instead of reading past the end.
    rows.resize(std::min<qsizetype>(rows.size(), kClubs));
    const QVector<postponed::SmallTableColours> colours = postponed::smallTableColours(rows);
    for (int r = 1; r <= kClubs; ++r) {
        const bool present = r <= rows.size();
        c(id::CLUBS, r).caption = present ? rows[r - 1].club : QString();
        c(id::POINTS, r).caption = present ? QString::number(rows[r - 1].points) : QString();
        c(id::JOUES, r).caption = present ? QString::number(rows[r - 1].played) : QString();
        if (present) {
            c(id::POINTS, r).back = colours[r - 1].points;
            c(id::JOUES, r).back = colours[r - 1].played;
        }
    }
    refreshTitle();
    c(id::datereport).caption = dateLabel(m_services.now().date());
    // With no match of day m_last, or an empty list, there is nothing to force and the button is
    // disabled.
    c(id::FORCER).enabled = std::any_of(m_entries.cbegin(), m_entries.cend(),
                                        [this](const PostponedEntry &e) { return e.matchDay == m_last; });
    showCount();
}

void SelectionModel::showCount() {
    c(id::NOMBRE).caption = QString::number(ticked());
}

void SelectionModel::flip(int k) {
    // m_entries is indexed from the row elsewhere, so a click on a row beyond the list is dropped
    // before it can leave a tick there.
    if (k < 1 || k > int(m_entries.size()))
        return;
    clickSound();
    // Within this method box is the tick box and hides the box() that shows messages.
    Control &box = c(id::REPORT, k);
    box.checked = !box.checked;
    showCount();
}

// Works as a switch. The second press puts back the caption, which load() does not touch, and lets
// load() restore the rest.
void SelectionModel::force() {
    clickSound();
    if (m_forcing) {
        m_forcing = false;
        c(id::FORCER).caption = postponed::kForceCaption;
        load();
        return;
    }
    int playable = 0, other = 0;
    // Replaces the user's own ticks. With m_last at 20 and matches of days 18, 20 and 20, the last
    // two are ticked and enabled, the first is unticked and disabled, and the counts become 2 and
    // 1.
    for (int k = 1; k <= int(m_entries.size()); ++k) {
        const bool shifted = m_entries[k - 1].matchDay == m_last;
        c(id::REPORT, k).checked = shifted;
        setRowEnabled(k, shifted);
        ++(shifted ? playable : other);
    }
    c(id::JOU).caption = QString::number(playable);
    c(id::NONJOU).caption = QString::number(other);
    c(id::FORCER).caption = kCancelForce;
    m_forcing = true;
    // Validation reads the count: the forced ticks are ticks.
    showCount();
}

void SelectionModel::validate() {
    clickSound();
    const int n = ticked();
    if (n == 0) {
        // Ok leaves for the console with nothing written; any other answer stays on the screen.
        if (box(32, u"Sans sélections, il n' y a pas de mise à jour."_s, Icon::Question, Buttons::OkCancel) ==
            Answer::Ok)
            openScreen(screens::kConsole, Leave::Close);
        return;
    }
    const QString count = n == 1 ? u"1 match sélectionné"_s : QString::number(n) + u" matchs sélectionnés"_s;
    if (box(45, count + u" : Voulez-vous lancer la mise à jour ?"_s, Icon::Question, Buttons::YesNo) !=
        Answer::Yes)
        return;

    // Each entry goes to exactly one of the two lists, in its original order. A selected match
    // does not carry its kind along; those left behind keep the whole entry.
    PostponedSelection selection;
    PostponedList rest;
    for (int k = 1; k <= int(m_entries.size()); ++k) {
        const PostponedEntry &e = m_entries[k - 1];
        if (c(id::REPORT, k).checked)
            selection.matches.append(
                SelectedMatch{e.matchDay, e.homeClub, e.homeGoals, e.awayClub, e.awayGoals});
        else
            rest.entries.append(e);
    }
    // Both lists go into one change, because writing them separately could leave a match in both
    // or in neither.
    SeasonChange change(m_store);
    change.writePostponedSelection(selection);
    change.writePostponedList(rest);
    const WriteResult r = change.commit();
    // Nothing was applied, so the screen stays open with its ticks and the user can validate
    // again.
    if (!r.ok && !r.applied) {
        box(40,
            u"La sélection n'a pas pu être enregistrée ("_s + r.file + u" : "_s + r.error +
                u").   Rien n'a été modifié."_s,
            Icon::Exclamation);
        return;
    }
    if (!r.ok)
        box(40, writeFailureText(r), Icon::Exclamation);
    // Made but left for the next start to complete (only the directory's sync failed otherwise):
    // the console's start completes it, then gives the selected matches back to the list, where
    // they can be selected again.
    openScreen(r.ok || r.directory ? screens::kLateEntry : screens::kConsole, Leave::Close);
}

QString SelectionModel::accessibleName(const QString &name, int index) const {
    if (name == id::POINTS || name == id::JOUES)
        return c(id::CLUBS, index).caption +
               (name == id::POINTS ? u", points : "_s : u", matchs joués : "_s) +
               c(name == id::POINTS ? id::POINTS : id::JOUES, index).caption;
    // Turns a score's index back into its row: 5 and 6 both give row 3, the odd one being home and
    // the even one away.
    if (name == id::BUT) {
        const int k = (index + 1) / 2;
        return c(id::MATCH, k).caption +
               (index % 2 ? u", buts à domicile : "_s : u", buts à l'extérieur : "_s) +
               c(id::BUT, index).caption;
    }
    if (name == id::REPORT || name == id::MATCH) {
        // Must come before the lookup, since rows past the list have no entry to read.
        if (index < 1 || index > int(m_entries.size()))
            return postponed::emptyRowName(index);
        const PostponedEntry &e = m_entries[index - 1];
        const QString match = e.homeClub + u" - "_s + e.awayClub;
        return name == id::REPORT ? u"Journée "_s + QString::number(e.matchDay) + u", "_s + match
                                  : u"Sélectionner le match "_s + match;
    }
    return {};
}

// VIDE remains routed to flip() in the constructor; every other name gets the base class's answer.
bool SelectionModel::clickable(const QString &name, int index) const {
    // The grey cell before a match answers the pointer as its row does, but the row's box is the
    // keyboard's way to tick it.
    if (name == id::VIDE)
        return false;
    return Screen::clickable(name, index);
}

} // namespace golazium
