/*
 * Lets the user step through the closed match days and change a score one goal at a time. show()
 * loads a day into m_day, sorts its table, draws it and puts the sorted form back on disk. A click
 * on a club or a goal figure goes through change(), which either hands the match to the MODIFREP
 * screen or calls apply(). apply() commits the corrected day and the later ones together and keeps
 * them in m_held, so the next click carries on from them. m_held has to be emptied whenever the
 * files may have moved on without this screen.
 */
#include "corrections/correctionsmodel.h"

#include "shared/matchdaylayout.h"
#include "store/filenames.h"

#include "corrections/correctionsids.h"
#include "shared/correction.h"
#include "shared/matchdayids.h"
#include "standings/standingsids.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::corrections;

namespace {

using K = ControlKind;

const QString kNotCorrected = u"La correction n'est pas faite : aucun fichier n'a été modifié."_s;

// Built on the first call and kept for the whole run, because callers get a reference and not a
// copy.
const LayoutTable &layoutOf() {
    static const LayoutTable table =
        matchDayLayout({CorrectionsModel::kWidth, CorrectionsModel::kHeight, true, id::RETOURMENU});
    return table;
}

} // namespace

CorrectionsModel::CorrectionsModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kCorrections, layoutOf(), kWidth, kHeight),
      m_grid(m_controls, GridNames{}, kClubs) {
    setClock(ids::matchday::HORLOGE);
    route(ids::matchday::jour, [this](int i) {
        clickSound();
        show(i);
    });
    // PLUS and MOINS wrap round inside the closed days: with m_last at 12, PLUS on 12 shows 1 and
    // MOINS on 1 shows 12.
    route(ids::matchday::PLUS, [this](int) {
        clickSound();
        show(m_day.number >= m_last ? 1 : m_day.number + 1);
    });
    route(ids::matchday::MOINS, [this](int) {
        clickSound();
        show(m_day.number <= 1 ? m_last : m_day.number - 1);
    });
    // A click on a club name adds a goal for that club and a click on its figure takes one away;
    // change() ignores a step that would leave the range 0 to 9.
    route(ids::matchday::EQUIPE, [this](int p) { change(p, +1); });
    route(ids::matchday::BUT, [this](int p) { change(p, -1); });
    route(ids::standings::CLASSEMENT, [this](int) { classement(); });
    route(id::RETOURMENU, [this](int) { leave(); });
    route(ids::matchday::IMP, [this](int) { print(); });
    route(ids::matchday::MINIMISER, [this](int) { minimise(); });
}

void CorrectionsModel::onOpen() {
    m_held.clear();
    // Kept at 1 or more, so that a stored day of 0 still gives show() a valid range to clamp to.
    m_last = std::clamp(m_season.readStandingsDay(), 1, kMatchDays);
    for (int i = 1; i <= kMatchDays; ++i) {
        // With m_last at 12, buttons 1 to 12 can be pressed and 12 stands out in light cyan.
        c(ids::matchday::jour, i).enabled = i <= m_last;
        c(ids::matchday::jour, i).back = i == m_last ? colour::LightCyan : colour::Silver;
    }
    show(m_last);
}

// Reached after classement(), which hides this screen instead of closing it, so m_day and the
// controls are still as they were.
void CorrectionsModel::onShowAgain() {
    m_held.clear(); // another screen may have written the match days meanwhile
    // Back from the rankings: as it was left; the timer puts the clock right.
    refreshTitle();
}

QString CorrectionsModel::normalTitle() const {
    const int n = m_day.number;
    // Day 17 is the last one titled ALLER; from 18 on the title says RETOUR.
    return u" CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION    "_s +
           m_season.readText(file::SAISON) + u"               JOURNEE N ° "_s + QString::number(n) +
           u"      MATCHS  "_s + (n <= 17 ? u"ALLER "_s : u"RETOUR"_s);
}

void CorrectionsModel::show(int n) {
    n = std::clamp(n, 1, m_last);
    m_held.remove(n); // read afresh, and written back sorted below
    const QString file = layout::matchDayFileName(n);
    // The raw bytes are taken as well as the parsed day, to tell below whether formatting the
    // sorted day would change the file at all.
    const std::optional<QByteArray> read = m_store.readBytes(file);
    m_day = m_season.readMatchDay(n);
    // A whole table has one row per club. The flag decides both whether the day may be written
    // back here and whether apply() accepts a correction.
    m_tableWhole = m_day.table && m_day.table->size() == kClubs;
    showFixtures();

    // Sorting works on a copy: an incomplete table is still shown in order, while m_day.table
    // keeps the rows as they were read.
    QVector<StandingsRow> rows = m_day.table.value_or(QVector<StandingsRow>{});
    standings::sortRows(rows);
    if (m_tableWhole)
        m_day.table = rows;
    c(ids::matchday::NUMJOUR).caption = QString::number(n);
    c(ids::matchday::NUMJOUR).fore = n == m_last ? colour::LightCyan : colour::Yellow;
    refreshTitle();
    m_grid.showAndColour(rows, n);

    // Showing a match day writes it back sorted; a file without its whole table is left as it is,
    // and one that reads back the same is not written again.
    if (m_tableWhole) {
        const QByteArray bytes = layout::formatMatchDay(m_day, FigureForm::Bare);
        if (read != bytes && !m_store.writeBytes(file, bytes))
            tellWriteFailure(u"Le fichier précédent est conservé."_s);
    }
    reportDamage();
}

// Draws the fixtures of m_day without reading or writing a file, which lets apply() use it for a
// day it has just committed. The colours tell the kinds of fixture apart, and m_goals is counted
// again from 0 on each call.
void CorrectionsModel::showFixtures() {
    m_goals = 0;
    c(ids::matchday::dates).caption = m_day.dateLabel;
    for (const Fixture &f : m_day.fixtures) {
        const int k = f.number;
        const FixtureKind kind = f.kind();
        const bool postponedHere = kind == FixtureKind::Postponed;
        Rgb fore = colour::Black;
        Rgb back = colour::Orange;
        Rgb star = colour::Magenta;
        if (kind == FixtureKind::EnteredAfterLaterDay) {
            fore = star = colour::DarkOrange;
            back = colour::Black;
        } else if (kind == FixtureKind::EnteredAfterOwnDay) {
            fore = star = colour::White;
            back = colour::Black;
        } else if (kind != FixtureKind::Ordinary && !postponedHere) {
            fore = star = colour::Blue;
            back = colour::Black;
        }
        // Fixture k owns places 2k - 1 (home) and 2k (away), so fixture 3 fills 5 and 6. For a
        // postponed match the clubs are disabled and the goals hidden, and REMIS shows in their
        // stead.
        for (int place : {2 * k - 1, 2 * k}) {
            Control &club = c(ids::matchday::EQUIPE, place);
            club.caption = m_day.clubAt(place);
            club.enabled = !postponedHere;
            Control &goals = c(ids::matchday::BUT, place);
            goals.caption = QString::number(m_day.goalsAt(place));
            goals.fore = fore;
            goals.back = back;
            goals.visible = !postponedHere;
            goals.enabled = !postponedHere;
        }
        c(ids::matchday::REMIS, k).visible = postponedHere;
        c(ids::matchday::PASJOUER, k).visible = false;
        // A first digit with no name.
        c(ids::matchday::PASJOUER, k).fore = kind > FixtureKind::Advanced ? colour::Blue : colour::Black;
        c(ids::matchday::ETOILE, k).fore = star;
        // The star marks an away win; a draw or a home win has none.
        c(ids::matchday::ETOILE, k).visible = !postponedHere && f.awayGoals > f.homeGoals;
        if (!postponedHere)
            m_goals += f.homeGoals + f.awayGoals;
    }
    c(ids::matchday::BUTS).caption = QString::number(m_goals);
}

// delta is +1 from a club name and -1 from a goal figure. Nothing is changed in m_day here: the
// new score is passed on as numbers, so a refused or failed correction leaves the shown score
// alone.
void CorrectionsModel::change(int place, int delta) {
    if (place < 1 || place > kClubs)
        return;
    // Both places of a fixture give the same k: 5 and 6 lead to fixture 3, the odd one being the
    // home side.
    const int k = (place + 1) / 2;
    const Fixture &f = m_day.fixtures[k - 1];
    if (f.kind() == FixtureKind::Postponed)
        return;
    const bool home = place % 2 == 1;
    const int goals = (home ? f.homeGoals : f.awayGoals) + delta;
    // A side keeps to one digit: a click at 9 for one more, or at 0 for one less, is dropped
    // before the click sound.
    if (goals < 0 || goals > 9)
        return;
    clickSound();

    // This kind of match is corrected by the other screen, not by apply(). The hand-over carries
    // the score as it was before the click, so the clicked goal itself is not passed on and has to
    // be entered again there.
    if (f.kind() == FixtureKind::EnteredAfterLaterDay) {
        // The hand-over goes to disk only for the screen it hands the match to: a correction
        // made here holds the old score itself.
        const CorrectionHandover before{QString::number(m_day.number), f.homeClub, f.homeGoals, f.awayClub,
                                        f.awayGoals};
        // Written but not yet synced, the hand-over is in place all the same.
        if (const WriteResult r = m_season.writeCorrectionHandover(before); !r && !r.applied) {
            tellWriteFailure(kNotCorrected);
            return;
        }
        handOver(k);
        return;
    }
    apply(k, home ? goals : f.homeGoals, home ? f.awayGoals : goals);
    m_store.remove(file::MODIFREP); // one left over by a hand-over that did not end
}

// The hand-over file is already on disk when the question is asked. OK leaves it for the screen
// about to open; any other answer removes it, so that it is not taken up later.
void CorrectionsModel::handOver(int k) {
    const Fixture &f = m_day.fixtures[k - 1];
    const QString text = u"Le module 'Mise à jour de matchs reportés' va étre lancé pour ce match."_s +
                         u"    match reporté de la journée n° "_s + QString::number(m_day.number) + u"  "_s +
                         f.homeClub + u"  "_s + QString::number(f.homeGoals) + u"  -  "_s + f.awayClub +
                         u"  "_s + QString::number(f.awayGoals);
    if (box(32, text, Icon::Question, Buttons::OkCancel) == Answer::Ok) {
        openScreen(screens::kPostponedCorrection, Leave::Close);
        return;
    }
    m_store.remove(file::MODIFREP);
}

void CorrectionsModel::apply(int k, int newHome, int newAway) {
    // Without one row per club there is no table to carry the correction through, so the user is
    // told before anything is computed.
    if (!m_tableWhole) {
        box(40, correction::missingTableText(m_day.number), Icon::Exclamation);
        return;
    }
    m_services.setBusyPointer(true);
    // The corrected day and the later ones are worked out in memory, with the held days passed in.
    // A refusal text means that nothing may be committed.
    correction::Carried carried =
        correction::correctClosedDay(m_season, m_day, k, newHome, newAway, m_last, m_held);
    // The scorers follow inside the same change, so they are committed together with the tables or
    // not at all.
    if (carried.refusal.isEmpty())
        correction::followScorers(m_season, carried.change, m_day.number, m_day.fixtures[k - 1], newHome,
                                  newAway);
    // After a refusal nothing is committed and the result is a default one, which does not count
    // as a failure; that is why the refusal is tested first below.
    const WriteResult written = carried.refusal.isEmpty() ? carried.change.commit() : WriteResult{};
    m_services.setBusyPointer(false);
    m_store.damage().clear();
    if (!carried.refusal.isEmpty()) {
        box(40, carried.refusal, Icon::Exclamation);
        return;
    }
    if (!written && !written.applied) {
        // The held days are dropped after a failed commit, so the next correction does not build
        // on them.
        m_held.clear();
        tellWriteFailure(kNotCorrected);
        return;
    }
    // Made but not completed: completed now, before anything reads its files again.
    if (!written)
        m_store.recover();
    // What the change wrote is what the next goal change carries on.
    for (const MatchDay &later : carried.later)
        m_held.insert(later.number, later);
    m_held.insert(carried.day.number, carried.day);
    // The match day as written, or as the store completes it: shown without reading it back, and
    // what the next goal change starts from.
    m_day = carried.day;
    showFixtures();
    m_grid.showAndColour(*m_day.table, m_day.number);
    if (!written)
        box(40, madeLaterText(written, u"La correction est faite."_s), Icon::Exclamation);
}

void CorrectionsModel::classement() {
    clickSound();
    // The shown day has to be stored before the rankings open; if that fails, this screen stays in
    // front.
    if (!m_season.writeReturnCode({3, m_day.number})) {
        tellWriteFailure(u"Le classement ne peut pas être ouvert."_s);
        return;
    }
    openScreen(screens::kRankings, Leave::Hide);
}

void CorrectionsModel::leave() {
    clickSound();
    if (box(21, u"Fin de la mise à jour ?"_s, Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    openScreen(screens::kConsole, Leave::Close);
}

// The reason comes from the store's last write error, so call this straight after the failed
// write, before another write can replace it.
void CorrectionsModel::tellWriteFailure(const QString &consequence) {
    box(40,
        u"L'enregistrement a échoué ("_s + m_store.lastWriteError() + u")."_s + QString(20, u' ') +
            consequence,
        Icon::Exclamation);
}

// The names say what a click does as well as what is shown: a figure of 2 reads as the club, 2,
// then "un but de moins". An empty result means there is no special name.
QString CorrectionsModel::accessibleName(const QString &name, int index) const {
    if (m_grid.owns(name))
        return m_grid.accessibleName(name, index);
    if (name == ids::matchday::jour)
        return u"Journée "_s + QString::number(index);
    if (name == ids::matchday::BUT && index >= 1 && index <= kClubs)
        return c(ids::matchday::EQUIPE, index).caption + u" : "_s + c(ids::matchday::BUT, index).caption +
               u", un but de moins"_s;
    if (name == ids::matchday::EQUIPE && index >= 1 && index <= kClubs)
        return c(ids::matchday::EQUIPE, index).caption + u", un but de plus"_s;
    return {};
}

} // namespace golazium
