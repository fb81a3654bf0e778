/*
 * Corrects one postponed match that was played after later match days had closed. onOpen() takes
 * the match from the MODIFREP hand-over and works out the two clubs' figures without it; change()
 * adds the edited score to those figures and redraws the table, all in memory. finish() checks the
 * match against its file again, gathers the files to rewrite and commits them in one go. The next
 * onTick() then tells the user, removes the hand-over and returns to the score corrections.
 */
#include "corrections/modifrep.h"

#include "corrections/modifrepids.h"
#include "corrections/modifreplayout.h"
#include "shared/correction.h"
#include "shell/datelabel.h"
#include "store/filenames.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::modifrep;

namespace {

// The figures of a row without one result: the before values of this screen.
StandingsRow without(StandingsRow row, int own, int opponent) {
    // The row is a by-value copy, so the caller's own row keeps the match while the returned one
    // has it taken out.
    standings::moveResult(row, -1, own, opponent);
    return row;
}

// The shown figures: the before values with the result as corrected (the match stays played).
void with(TableLine &line, int own, int opponent) {
    // Starting again from the before values keeps repeated clicks from adding up: going from 2-1
    // to 2-2 and then 2-3 counts one match at 2-3, not three matches.
    line.current = line.before;
    standings::moveResult(line.current, 1, own, opponent);
}

} // namespace

PostponedCorrectionModel::PostponedCorrectionModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kPostponedCorrection, corrections::modifRepLayout(), kWidth, kHeight),
      m_grid(m_controls, GridNames{}, kClubs) {
    setClock(id::HORLOGE);
    route(id::EQUIPE, [this](int p) { change(p, +1); });
    route(id::BUT, [this](int p) { change(p, -1); });
    route(id::QUITTER, [this](int) { finish(); });
}

QString PostponedCorrectionModel::normalTitle() const {
    return u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION                          "_s +
           m_season.readText(file::SAISON) + u"                    SAISIES DES MATCHS REPORTES"_s;
}

void PostponedCorrectionModel::onOpen() {
    const StoredTable stored = m_season.readStandings();
    m_last = std::clamp(stored.matchDay, 1, kMatchDays);
    // The hand-over comes back as plain values, so whether the file exists at all is asked
    // separately.
    const bool handedOver = m_store.exists(file::MODIFREP);
    m_handover = m_season.readCorrectionHandover();
    m_store.damage().clear();
    bool ok = false;
    m_day = m_handover.matchDay.trimmed().toInt(&ok);
    m_home = m_handover.homeGoals;
    m_away = m_handover.awayGoals;

    // Both halves of a line start as the stored row; only the two clubs of the match get different
    // before values further down.
    for (const StandingsRow &r : stored.rows)
        m_table.lines.append(TableLine{r, r});
    const int h = m_table.indexOf(m_handover.homeClub);
    const int a = m_table.indexOf(m_handover.awayClub);
    // Only a hand-over of the score corrections opens this screen; what else could be found here
    // is told, and the corrections take over again.
    if (!handedOver || !ok || m_day < 1 || m_day >= m_last || h < 0 || a < 0 || h == a ||
        stored.rows.size() != kClubs) {
        giveUp(u"Aucun match reporté à corriger n'a été transmis par les modifications des scores."_s +
               QString(20, u' ') + u"Aucun fichier n'a été modifié."_s);
        return;
    }
    // These lines rely on the checks above: h and a are valid and differ, so two separate rows
    // lose the match. The goals are swapped for the away club, because the first figure is the
    // club's own.
    m_table.lines[h].before = without(m_table.lines[h].current, m_home, m_away);
    m_table.lines[a].before = without(m_table.lines[a].current, m_away, m_home);

    c(id::JOUR, 1).caption = QString::number(m_day);
    c(id::EQUIPE, 1).caption = m_handover.homeClub;
    c(id::EQUIPE, 2).caption = m_handover.awayClub;
    c(id::DATEREPORT).caption = dateLabel(m_services.now().date());
    refreshTitle();
    // Place 0 changes no goal and makes no sound; it fills in the score and draws the table for
    // the first time.
    change(0, 0);
}

void PostponedCorrectionModel::change(int place, int delta) {
    // Places 1 and 2 are the home and away side of the match. Others are ignored, which matters
    // once showMatchDay() has made the remaining rows visible, since their controls are routed
    // here too.
    if (place == 1 || place == 2) {
        int &goals = place == 1 ? m_home : m_away;
        // The limit is tested before the goal is stored, so m_home and m_away stay within 0 to 9
        // when edited here.
        if (goals + delta < 0 || goals + delta > 9)
            return;
        clickSound();
        goals += delta;
    } else if (place != 0) {
        return;
    }
    c(id::BUT, 1).caption = QString::number(m_home);
    c(id::BUT, 2).caption = QString::number(m_away);
    c(id::BUTS).caption = QString::number(m_home + m_away);
    c(id::ETOILE, 1).visible = m_away > m_home;
    // The clubs are looked up again on each change, because showTable() sorts the lines and an
    // index kept from an earlier call could point to another club.
    with(m_table.lines[m_table.indexOf(m_handover.homeClub)], m_home, m_away);
    with(m_table.lines[m_table.indexOf(m_handover.awayClub)], m_away, m_home);
    showTable();
}

void PostponedCorrectionModel::showTable() {
    standings::sortTable(m_table);
    m_grid.showAndColour(m_table.currentRows(), m_last);
}

// The hand-over is removed before the corrections reopen, so the refused match is not picked up
// again.
void PostponedCorrectionModel::giveUp(const QString &text) {
    box(40, text, Icon::Exclamation);
    m_store.remove(file::MODIFREP);
    openScreen(screens::kCorrections, Leave::Close);
}

void PostponedCorrectionModel::finish() {
    clickSound();
    if (box(21, u"Fin de la mise à jour ?"_s, Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;

    // The match must still be the postponed match played later that was handed over.
    MatchDay own = m_season.readMatchDay(m_day);
    Fixture *match = nullptr;
    for (Fixture &f : own.fixtures)
        if (f.homeClub == m_handover.homeClub && f.awayClub == m_handover.awayClub)
            match = &f;
    // Gives the match day at which the result was entered, or nothing when the match was not found
    // or its status holds no such day.
    const std::optional<int> entered = match ? correction::enteredAt(match->status) : std::nullopt;
    const QString file = layout::matchDayFileName(m_day);
    if (!match || match->kind() != FixtureKind::EnteredAfterLaterDay || !entered || *entered > m_last) {
        giveUp(u"Le match "_s + m_handover.homeClub + u" - "_s + m_handover.awayClub +
               u" n'est plus un match reporté joué depuis dans le fichier "_s + file + u"."_s +
               QString(20, u' ') + u"La correction n'est pas faite : aucun fichier n'a été modifié."_s);
        return;
    }
    // The old score comes from the file just read and the new one from the screen; carry() gets
    // both, to move the later tables from one to the other.
    const ScoreCorrection score{
        m_handover.homeClub, m_handover.awayClub, match->homeGoals, match->awayGoals, m_home, m_away};
    // A copy from before the goals are overwritten, since followScorers() is given the old fixture
    // beside the new score.
    const Fixture before = *match;
    match->homeGoals = m_home;
    match->awayGoals = m_away;

    SeasonChange change(m_store);
    correction::followScorers(m_season, change, m_day, before, m_home, m_away);
    // The table on screen already holds the corrected result, so the same rows serve CLASSE,
    // CLASREP and the last closed match day.
    const StoredTable general{m_last, m_table.currentRows()};
    change.writeStandings(general);
    change.writePostponedTable(general);
    // The match's own day gets the new score but keeps its table, as the closing message tells the
    // user. onOpen() made sure that m_day is below m_last, so own and last are different days.
    change.writeMatchDay(own);
    MatchDay last = m_season.readMatchDay(m_last);
    last.table = general.rows;
    change.writeMatchDay(last);
    m_services.setBusyPointer(true);
    QString refusal;
    // Covers the days from the entry up to the one before m_last, whose table was replaced above.
    // For a match entered at 12 with m_last at 15, these are 12, 13 and 14; entered at 15, there
    // are none. The first table that cannot be corrected ends the loop.
    for (int j = *entered; j < m_last && refusal.isEmpty(); ++j) {
        MatchDay later = m_season.readMatchDay(j);
        // A match entered after match day j closed is in the tables from j + 1 on when the entry
        // left j's table as it was: nothing to take out of that one.
        if (j == *entered && correction::countsAnotherMatch(m_season, later, score.homeClub) == false)
            continue;
        if (!later.table || later.table->size() != kClubs || !correction::carry(*later.table, score))
            refusal = correction::missingTableText(j);
        else
            change.writeMatchDay(later);
    }
    // One refusal is enough to skip the commit, so the changes gathered so far never reach the
    // store.
    const WriteResult written = refusal.isEmpty() ? change.commit() : WriteResult{};
    m_services.setBusyPointer(false);
    m_store.damage().clear();
    if (!refusal.isEmpty()) {
        giveUp(refusal);
        return;
    }
    // After a failed write the screen stays open with its score and the hand-over is kept, so the
    // user can end the update again.
    if (!written && !written.applied) {
        box(40,
            u"L'enregistrement a échoué ("_s + m_store.lastWriteError() + u")."_s + QString(20, u' ') +
                u"La correction n'est pas faite : aucun fichier n'a été modifié."_s,
            Icon::Exclamation);
        return;
    }
    // Made, or made once the store completes it: the match day is shown, and its box comes on
    // the next tick, once the screen shows it.
    m_madeLater = written ? QString() : madeLaterText(written, u"La correction est faite."_s);
    // With QUITTER hidden, the user cannot start finish() a second time while the closing message
    // is still to come.
    c(id::QUITTER).visible = false;
    c(id::JOURNEES).visible = false;
    showMatchDay(own);
    m_finishing = true;
}

void PostponedCorrectionModel::onTick() {
    if (!m_finishing)
        return;
    // Cleared before the boxes open, so a tick that arrives while one is showing does not run the
    // ending twice.
    m_finishing = false;
    if (!m_madeLater.isEmpty())
        box(40, m_madeLater, Icon::Exclamation);
    QString line = m_handover.homeClub + QString(5, u' ') + QString::number(m_home) + u"  -  "_s +
                   QString::number(m_away) + QString(5, u' ') + m_handover.awayClub;
    if (m_away > m_home)
        line += u"  *"_s;
    // Pads the score line on the left to 39 characters: two four-letter clubs with one-digit goals
    // make 25, so 14 spaces go in front. Longer lines are left as they are.
    if (line.size() < 39)
        line.prepend(QString(39 - line.size(), u' '));
    box(40,
        QString(27, u' ') + u"MATCH REPORTE DE LA JOURNEE N ° "_s + QString::number(m_day) + u"\n"_s +
            QString(17, u' ') + u"Le calendrier et le classement général sont mis à jour."_s + u"\n"_s +
            QString(9, u' ') + u"Le classement de cette journée ne tiens pas compte de ce match."_s +
            u"\n"_s + QString(175, u' ') + line,
        Icon::Information);
    m_store.remove(file::MODIFREP);
    openScreen(screens::kCorrections, Leave::Close);
}

// Turns the one-match view into the whole match day: the entry captions give way to the day's
// number and date, and the rows below the first appear. The goal total now covers the day, without
// its postponed matches.
void PostponedCorrectionModel::showMatchDay(const MatchDay &day) {
    c(id::comrepjour).visible = false;
    c(id::JOURNEEREPORTE).caption = u"JOURNEE N ° "_s + QString::number(day.number);
    c(id::JOURNEEREPORTE).visible = true;
    c(id::DATEREPORT).visible = false;
    c(id::VRAISDATES).caption = day.dateLabel;
    c(id::VRAISDATES).visible = true;
    int total = 0;
    for (const Fixture &f : day.fixtures) {
        const int k = f.number;
        const FixtureKind kind = f.kind();
        const bool postponedHere = kind == FixtureKind::Postponed;
        const Rgb fore = kind == FixtureKind::EnteredAfterLaterDay ? colour::DarkOrange
                         : kind == FixtureKind::EnteredAfterOwnDay ? colour::White
                         : kind == FixtureKind::Advanced           ? colour::Blue
                                                                   : colour::Black;
        // Must name the same kinds as the colour choice above: a kind that falls through to black
        // there would vanish on a black back.
        const bool onBlack = kind == FixtureKind::EnteredAfterLaterDay ||
                             kind == FixtureKind::EnteredAfterOwnDay || kind == FixtureKind::Advanced;
        c(id::JOUR, k).caption = QString::number(day.number);
        c(id::JOUR, k).visible = true;
        for (int place : {2 * k - 1, 2 * k}) {
            c(id::EQUIPE, place).caption = day.clubAt(place);
            c(id::EQUIPE, place).visible = true;
            Control &goals = c(id::BUT, place);
            goals.caption = QString::number(day.goalsAt(place));
            goals.visible = !postponedHere;
            goals.fore = fore;
            goals.back = onBlack ? colour::Black : colour::Orange;
        }
        c(id::REMIS, k).visible = postponedHere;
        c(id::ETOILE, k).visible = !postponedHere && f.awayGoals > f.homeGoals;
        c(id::ETOILE, k).fore = onBlack ? fore : colour::Purple;
        if (!postponedHere)
            total += f.homeGoals + f.awayGoals;
    }
    c(id::BUTS).caption = QString::number(total);
}

// The score view and the match-day view share these names, so places up to kClubs are accepted and
// not just the first two.
QString PostponedCorrectionModel::accessibleName(const QString &name, int index) const {
    if (m_grid.owns(name))
        return m_grid.accessibleName(name, index);
    if (name == id::BUT && index >= 1 && index <= kClubs)
        return c(id::EQUIPE, index).caption + u" : "_s + c(id::BUT, index).caption + u", un but de moins"_s;
    if (name == id::EQUIPE && index >= 1 && index <= kClubs)
        return c(id::EQUIPE, index).caption + u", un but de plus"_s;
    return {};
}

} // namespace golazium
