/*
 * Runs the entry of postponed matches that have now been played. Opening checks the selection and
 * the stored standings, then fills the rows and a working table; each click on a goal or a
 * postponement box changes a match in memory and recomputes that table. The list of postponed
 * matches is rewritten at once on every flip, while standings, match days and scorers wait for the
 * finish, which commits them as a single change. After the commit the clock tick takes over,
 * showing and announcing the matches one by one from the bytes just written, then returns to the
 * console.
 */
#include "postponed/lateentry.h"

#include "postponed/lateentryids.h"
#include "postponed/lateentrylayout.h"
#include "shared/scorerbook.h"
#include "shell/datelabel.h"
#include "store/filenames.h"
#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::lateentry;

namespace {

QString newCountText(int n) {
    if (n == 0)
        return u"PAS DE NOUVEAUX REPORTS"_s;
    if (n == 1)
        return u"1 NOUVEAU REPORT"_s;
    return QString::number(n) + u" NOUVEAUX REPORTS"_s;
}

// A selection the entry can trust: one to nine whole matches of played match days.
bool wellFormed(const PostponedSelection &s, const DamageLog &log) {
    // Damage noted while parsing refuses the whole selection, even if some matches read well. The
    // empty case needs its own test because all_of is true on an empty list.
    if (!log.isEmpty() || s.matches.isEmpty())
        return false;
    return std::all_of(s.matches.cbegin(), s.matches.cend(), [](const SelectedMatch &m) {
        return m.matchDay >= 1 && m.matchDay <= kMatchDays && !m.homeClub.trimmed().isEmpty() &&
               !m.awayClub.trimmed().isEmpty() && m.homeClub != m.awayClub;
    });
}

} // namespace

// A click on a club's name adds a goal and a click on its figure takes one off. Both handlers
// receive a slot, not a match number: match k owns slots 2k - 1 (home) and 2k (away).
LateEntryModel::LateEntryModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kLateEntry, postponed::entryLayout(), postponed::kEntryWidth,
             postponed::kEntryHeight),
      m_grid(m_controls, GridNames{}, kClubs) {
    setClock(id::HORLOGE);
    route(id::EQUIPE, [this](int j) { goal(j, +1); });
    route(id::BUT, [this](int j) { goal(j, -1); });
    route({id::REPORT, id::REPMATCH}, [this](int k) { flipRepostponed(k); });
    route(id::NOUVEAUREPORT, [this](int) { openNewFrame(); });
    route(id::MODIFIERREPORT, [this](int) { closeNewFrame(); });
    route({id::VOIRLISTE, id::MATCHREPORT}, [this](int) { showList(); });
    route(id::retliste, [this](int) { leaveList(); });
    route(id::QUITTER, [this](int) { finish(); });
    route(id::MINIMISER, [this](int) { minimise(); });
    route(id::IMP, [this](int) { print(); });
}

QString LateEntryModel::normalTitle() const {
    return u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s + QString(26, u' ') +
           m_season.readText(file::SAISON) + QString(20, u' ') + u"SAISIES DES MATCHS REPORTES"_s;
}

// Tells the reason, then goes back to the console. It does not stop its caller, so onOpen returns
// right after each call, before any match is loaded.
bool LateEntryModel::refuse(const QString &text) {
    box(40, text, Icon::Exclamation);
    openScreen(screens::kConsole, Leave::Close);
    return false;
}

void LateEntryModel::onOpen() {
    refreshTitle();
    c(id::DATEREPORT).caption = dateLabel(m_services.now().date());

    // Nothing is written unless both the selection and the table can be trusted. The hand-over
    // stays until the finish's change removes it: a run that ends before leaves it to the next
    // start, which gives its matches back to the list.
    const StoredTable stored = m_season.readStandings();
    m_last = std::min(stored.matchDay, kMatchDays);
    PostponedSelection selection;
    DamageLog selectionDamage;
    // Presence is tested apart from content so that a missing selection and a damaged one get
    // different messages. A file that exists but cannot be read is parsed as empty bytes, not
    // reported as absent.
    const bool present = m_store.exists(file::REPORTE);
    if (present)
        selection = layout::parsePostponedSelection(m_store.readBytes(file::REPORTE).value_or(QByteArray()),
                                                    file::REPORTE, &selectionDamage);
    if (!present) {
        refuse(
            u"Aucun match reporté n'a été sélectionné pour la saisie.   Choisissez d'abord les matchs joués "
            u"avec la mise à jour des matchs reportés."_s);
        return;
    }
    if (!wellFormed(selection, selectionDamage)) {
        refuse(u"La sélection des matchs reportés (fichier REPORTE) est endommagée.   Rien n'a été modifié : "
               u"refaites la sélection avec la mise à jour des matchs reportés."_s);
        return;
    }
    // Every club row must be there and named: applyScore is given clubs by name, and this table is
    // later written back as the new standings.
    const bool tableWhole =
        stored.rows.size() == kClubs && std::none_of(stored.rows.cbegin(), stored.rows.cend(),
                                                     [](const StandingsRow &r) { return r.club.isEmpty(); });
    if (!tableWhole) {
        refuse(
            u"Le classement enregistré (fichier CLASSE) est endommagé.   Les matchs reportés ne peuvent pas "
            u"être saisis."_s);
        return;
    }

    // Goals start from the score carried by the selection, which need not be 0-0, and no match
    // starts as postponed again.
    for (const SelectedMatch &s : selection.matches)
        m_matches.append(LateMatch{s.matchDay, s.homeClub, s.awayClub, s.homeGoals, s.awayGoals, false});

    const int n = int(m_matches.size());
    // The screen has a fixed set of rows; those beyond the selection are hidden. With two matches,
    // rows 3 and up disappear together with slots 5 and up.
    for (int k = 1; k <= kFixtures; ++k) {
        const bool used = k <= n;
        for (const ControlId name : {id::JOUR, id::REPORT, id::REPMATCH}) {
            c(name, k).visible = used;
            c(name, k).enabled = used;
        }
        for (int j : {2 * k - 1, 2 * k}) {
            c(id::EQUIPE, j).visible = used;
            c(id::BUT, j).visible = used;
        }
        c(id::ETOILE, k).visible = false;
        // Must come before the next access: m_matches has no element for an unused row.
        if (!used)
            continue;
        const LateMatch &m = m_matches[k - 1];
        c(id::JOUR, k).caption = QString::number(m.matchDay);
        c(id::EQUIPE, 2 * k - 1).caption = m.homeClub;
        c(id::EQUIPE, 2 * k).caption = m.awayClub;
        c(id::BUT, 2 * k - 1).caption = QString::number(m.homeGoals);
        c(id::BUT, 2 * k).caption = QString::number(m.awayGoals);
        c(id::REPMATCH, k).caption = m.homeClub + u"  -  "_s + m.awayClub;
        // The star marks an away win: shown at 1-2, hidden at 1-1 and 2-1.
        c(id::ETOILE, k).visible = m.awayGoals > m.homeGoals;
    }
    c(id::BUTS).caption = QString::number(goalsShown());

    // Each line gets the stored row twice, as the current figures and as those restoreRow can go
    // back to.
    for (const StandingsRow &r : stored.rows)
        m_table.lines.append(TableLine{r, r});
    // The scores brought by the selection count from the start, so the first table shown already
    // includes these matches.
    for (const LateMatch &m : m_matches)
        standings::applyScore(m_table, m.homeClub, m.awayClub, m.homeGoals, m.awayGoals);
    sortAndShow();
    showNewCount();
    reportDamage();
}

// A match postponed again keeps its goals in memory but leaves the total: 2-1 and 1-0 give 4, or 1
// once the first is flipped.
int LateEntryModel::goalsShown() const {
    int total = 0;
    for (const LateMatch &m : m_matches)
        if (!m.repostponed)
            total += m.homeGoals + m.awayGoals;
    return total;
}

// Sorting comes first because the grid takes the rows in table order. Call it after each change to
// m_table.
void LateEntryModel::sortAndShow() {
    standings::sortTable(m_table);
    m_grid.showAndColour(m_table.currentRows(), m_last);
    m_grid.colourPlaceZones(16);
}

// Slot 5 gives k = 3 and is odd, so home; slot 6 gives k = 3 and is even, so away. Clicks are
// ignored once the finish has begun, on a match postponed again, and where the figure would leave
// 0..9; these refusals make no sound.
void LateEntryModel::goal(int slot, int delta) {
    const int k = (slot + 1) / 2;
    if (m_finishing || k < 1 || k > int(m_matches.size()))
        return;
    LateMatch &m = m_matches[k - 1];
    if (m.repostponed)
        return;
    int &goals = slot % 2 ? m.homeGoals : m.awayGoals;
    const int next = goals + delta;
    if (next < 0 || next > 9)
        return;
    clickSound();
    goals = next;
    c(id::BUT, slot).caption = QString::number(next);
    c(id::BUTS).caption = QString::number(goalsShown());
    // The engine receives the full new score at each click, not the one-goal difference. From 1-0
    // to 2-0 it is called with 2 and 0.
    standings::applyScore(m_table, m.homeClub, m.awayClub, m.homeGoals, m.awayGoals);
    c(id::ETOILE, k).visible = m.awayGoals > m.homeGoals;
    sortAndShow();
}

// Sorts a copy by match day, leaving the caller's list as it was. The result tells whether the
// list changed, not whether the write went perfectly: a change applied but not completed shows a
// warning and still returns true.
bool LateEntryModel::writeList(const PostponedList &list) {
    PostponedList sorted = list;
    postponed::sortByMatchDay(sorted.entries);
    const WriteResult r = m_season.writePostponedList(sorted);
    if (!r.ok && !r.applied)
        box(40, u"La liste des matchs reportés n'a pas pu être enregistrée ("_s + r.error + u")."_s,
            Icon::Exclamation);
    else if (!r.ok)
        box(40, writeFailureText(r), Icon::Exclamation);
    // Made, even when not completed: the screen follows the list.
    return r.ok || r.applied;
}

// Moves a match between "being entered" and "postponed again". The list is read afresh from disk
// each time, changed by one entry and written back; the match, its controls and the table follow
// after that.
void LateEntryModel::flipRepostponed(int k) {
    if (m_finishing || k < 1 || k > int(m_matches.size()))
        return;
    clickSound();
    LateMatch &m = m_matches[k - 1];
    PostponedList list = m_season.readPostponedList();
    if (!m.repostponed) {
        // The match came out of the list when it was selected: no capacity to check.
        list.entries.append(PostponedEntry{m.matchDay, PostponementKind::DuringPlay, m.homeClub, m.homeGoals,
                                           m.awayClub, m.awayGoals});
    } else {
        // Match day and home club are enough to find the entry, since a club plays once per match
        // day. If the entry is already gone, the list is written as it is and the match still
        // returns to entry.
        const auto it = std::find_if(list.entries.begin(), list.entries.end(), [&m](const PostponedEntry &e) {
            return e.matchDay == m.matchDay && e.homeClub == m.homeClub;
        });
        if (it != list.entries.end())
            list.entries.erase(it);
    }
    // The list on disk first: the screen changes only once it holds the change.
    if (!writeList(list))
        return;
    // Flipped after the write, so a refused write leaves the flag, the row and the table in
    // agreement with the list on disk.
    m.repostponed = !m.repostponed;
    const bool again = m.repostponed;
    c(id::REPORT, k).checked = again;
    c(id::JOUR, k).enabled = !again;
    for (int j : {2 * k - 1, 2 * k}) {
        c(id::EQUIPE, j).enabled = !again;
        c(id::BUT, j).visible = !again;
    }
    c(id::REMIS, k).visible = again;
    c(id::ETOILE, k).visible = !again && m.awayGoals > m.homeGoals;
    c(id::BUTS).caption = QString::number(goalsShown());
    // Postponed again, both clubs go back to their figures without this match; otherwise the score
    // kept in m is applied again. Goals entered before the flip are therefore found unchanged when
    // it is undone.
    if (again) {
        for (const QString &club : {m.homeClub, m.awayClub})
            if (const int i = m_table.indexOf(club); i >= 0)
                standings::restoreRow(m_table.lines[i]);
    } else {
        standings::applyScore(m_table, m.homeClub, m.awayClub, m.homeGoals, m.awayGoals);
    }
    sortAndShow();
    showNewCount();
}

// The two texts have different sources: the first counts the matches flipped on this screen, the
// second describes the whole list on disk, which can also hold matches from elsewhere.
void LateEntryModel::showNewCount() {
    const int n = int(std::count_if(m_matches.cbegin(), m_matches.cend(),
                                    [](const LateMatch &m) { return m.repostponed; }));
    c(id::LISTENMR).caption = newCountText(n);
    c(id::MATCHREPORT).caption = m_season.readPostponedList().stateText();
}

void LateEntryModel::openNewFrame() {
    clickSound();
    c(id::NOUVEAUREPORT).visible = false;
    c(id::VOIRLISTE).visible = false;
    showNewCount();
    c(id::LISTEREPORT).visible = true;
    c(id::QUITTER).visible = false;
}

void LateEntryModel::closeNewFrame() {
    clickSound();
    c(id::LISTEREPORT).visible = false;
    c(id::NOUVEAUREPORT).visible = true;
    c(id::VOIRLISTE).visible = true;
    // The list and this frame can be open together, and quitting stays hidden until both are
    // closed. leaveList makes the mirrored test.
    c(id::QUITTER).visible = !c(id::LISTE).visible;
}

// Shows the list as it is on disk, so flips already made appear in it. An empty list gives a
// message and leaves the screen unchanged.
void LateEntryModel::showList() {
    clickSound();
    const PostponedList list = m_season.readPostponedList();
    if (list.entries.isEmpty()) {
        box(40, QString(28, u' ') + u"LA LISTE DES MATCHS REPORTES EST VIDE."_s + QString(40, u' '),
            Icon::Information);
        return;
    }
    const int n = int(list.entries.size());
    // Rows after the last entry stay blank.
    for (int k = 1; k <= kPostponedCapacity; ++k)
        for (const ControlId name : {id::JOURLISTE, id::MATCH})
            c(name, k).visible = k <= n;
    c(id::NOMBREREP).caption = n == 1 ? u"1 MATCH REPORTE"_s : QString::number(n) + u" MATCHS REPORTES"_s;
    int total = 0;
    for (int k = 1; k <= n; ++k) {
        const PostponedEntry &e = list.entries[k - 1];
        c(id::JOURLISTE, k).caption = QString::number(e.matchDay);
        c(id::MATCH, k).caption = e.homeClub + u"  -  "_s + e.awayClub;
        c(id::MARQUE, 2 * k - 1).caption = QString::number(e.homeGoals);
        c(id::MARQUE, 2 * k).caption = QString::number(e.awayGoals);
        total += e.homeGoals + e.awayGoals;
        // An entry that was not stopped during play shows the slash control in place of its two
        // figures, and no star.
        const bool slash = e.kind != PostponementKind::DuringPlay;
        c(id::MARQUE, 2 * k - 1).visible = !slash;
        c(id::MARQUE, 2 * k).visible = !slash;
        c(id::joupas, k).visible = slash;
        c(id::ETOILES, k).visible = !slash && e.awayGoals > e.homeGoals;
    }
    // The marks need their own loop because there are two per row: with 3 entries, slots 7 and up
    // are hidden.
    for (int k = n + 1; k <= kPostponedCapacity; ++k)
        for (int j : {2 * k - 1, 2 * k})
            c(id::MARQUE, j).visible = false;
    c(id::totbut).caption = QString::number(total);
    c(id::LISTE).visible = true;
    c(id::QUITTER).visible = false;
    c(id::MINIMISER).visible = false;
}

// Closes the list and resets its rows. showList sets the stars and slashes just for the rows it
// fills, so without hiding them here a list going from 5 entries to 4 could keep the star of row
// 5.
void LateEntryModel::leaveList() {
    clickSound();
    c(id::LISTE).visible = false;
    for (int k = 1; k <= kPostponedCapacity; ++k) {
        c(id::ETOILES, k).visible = false;
        c(id::joupas, k).visible = false;
        c(id::JOURLISTE, k).caption.clear();
        c(id::MATCH, k).caption.clear();
        for (int j : {2 * k - 1, 2 * k}) {
            c(id::MARQUE, j).caption.clear();
            c(id::MARQUE, j).visible = true;
        }
    }
    c(id::QUITTER).visible = !c(id::LISTEREPORT).visible;
    c(id::MINIMISER).visible = true;
}

// Prepares the files of the finish without committing them. If a match-day file cannot be had, it
// returns a fresh change with nothing in it and puts the name in missing, when given; the caller
// must test that name before it commits.
SeasonChange LateEntryModel::finishChange(QString *missing) const {
    // Matches postponed again had their clubs restored in m_table, so they add nothing to these
    // standings.
    const StoredTable general{m_last, m_table.currentRows()};
    SeasonChange change(m_store);
    change.writeStandings(general);
    change.writePostponedTable(general);

    // Each match-day file once: every status comes from the score the file held before this
    // finish, however many selected matches share the match day.
    QVector<int> days;
    // Two selected matches of day 12 and one of day 15 give days 12 and 15. Treating day 12 twice
    // would start its second pass from the old bytes and lose the first match's score.
    for (const LateMatch &m : m_matches)
        if (!days.contains(m.matchDay))
            days.append(m.matchDay);
    // No room here for the squads: each goal is kept "inconnu", its scorer set in the corrections.
    const bool scorersKept = m_store.exists(file::BUTEURS);
    const QVector<ScorerRecord> recordsRead =
        scorersKept ? readScorers(m_store).records : QVector<ScorerRecord>();
    QVector<ScorerRecord> records = recordsRead;
    for (const int d : days) {
        const QString name = layout::matchDayFileName(d);
        // A file that exists but cannot be read is handled as a missing one.
        const std::optional<QByteArray> bytes = m_store.exists(name) ? m_store.readBytes(name) : std::nullopt;
        if (!bytes) {
            if (missing)
                *missing = name;
            return SeasonChange(m_store);
        }
        MatchDay day = layout::parseMatchDay(*bytes, d, name, nullptr, false);
        // A copy of the fixtures as read, since the loop below overwrites scores in day while
        // statuses and scorers still need the old ones.
        const std::array<Fixture, kFixtures> held = day.fixtures;
        for (const LateMatch &m : m_matches) {
            if (m.matchDay != d)
                continue;
            for (int i = 0; i < kFixtures; ++i) {
                if (held[i].homeClub != m.homeClub || held[i].awayClub != m.awayClub)
                    continue;
                Fixture &f = day.fixtures[i];
                // A match postponed again has no final result, so its scorer records stay as they
                // are.
                if (scorersKept && !m.repostponed) {
                    Fixture before = held[i];
                    // The number is set from the position in the file, from 1, before the fixture
                    // goes to the scorer records.
                    before.number = i + 1;
                    scorers::followLateResult(records, d, before, m.homeGoals, m.awayGoals);
                }
                // The status is worked out from the goals the file held, not those just entered,
                // together with the match's day and the last closed day.
                f.status = m.repostponed
                               ? FixtureStatus::Postponed
                               : postponed::lateStatus(d, m_last, held[i].homeGoals, held[i].awayGoals);
                // Written for a match postponed again too: its file keeps the goals scored before
                // it was stopped.
                f.homeGoals = m.homeGoals;
                f.awayGoals = m.awayGoals;
            }
        }
        QByteArray out;
        if (d == m_last) {
            day.table = general.rows;
            out = layout::formatMatchDay(day, FigureForm::Bare);
        } else {
            // The table of an older match day stays as it was stored, byte for byte.
            out = layout::formatMatchDay(day, FigureForm::Bare) + postponed::tailFromLine(*bytes, 47);
        }
        change.replace(name, out);
    }
    // The scorers' file joins the change only when a record really differs, so an unaffected one
    // is not rewritten.
    if (records != recordsRead)
        change.writeScorers(records);
    // Removing the selection inside the same change prevents its matches from being entered a
    // second time once the standings hold them.
    change.remove(file::REPORTE);
    return change;
}

// Asks for confirmation, builds the change, commits it, then hands over to onTick. Up to the
// commit, each failure goes through stay, which gives the buttons back so the user can try again
// with the entered scores intact.
void LateEntryModel::finish() {
    if (m_finishing)
        return;
    clickSound();
    if (box(21, u"Fin de la mise à jour ?"_s, Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    c(id::JOURNEES).visible = false;
    c(id::QUITTER).visible = false;
    const auto stay = [this](const QString &text) {
        box(40, text, Icon::Exclamation);
        c(id::JOURNEES).visible = true;
        c(id::QUITTER).visible = true;
    };
    QString missing;
    SeasonChange change = finishChange(&missing);
    // Tested before the commit, because the change returned in this case is an empty one.
    if (!missing.isEmpty()) {
        stay(u"Le fichier "_s + missing +
             u" est absent.   La mise à jour est impossible : rien n'a été modifié."_s);
        return;
    }
    // CLASSE, CLASREP, the match-day files and the removal of the hand-over are one change: all
    // of them new, or none.
    const WriteResult r = change.commit();
    if (!r.ok && !r.applied) {
        stay(u"La mise à jour n'a pas pu être enregistrée ("_s + r.file + u" : "_s + r.error +
             u").   Les fichiers sont restés tels qu'ils étaient."_s);
        return;
    }
    // Past its point of no return the change is made: the finish goes on, on what it wrote.
    if (!r.ok)
        box(40, u"La mise à jour est faite.   "_s + writeFailureText(r), Icon::Exclamation);
    // Filled before m_finishing is set, because showDay reads its match days from here. A removed
    // file has no bytes to keep and is passed over.
    m_written.clear();
    for (const QString &name : change.names())
        if (const std::optional<QByteArray> bytes = change.bytesOf(name))
            m_written.insert(name, *bytes);
    c(id::NOUVEAUREPORT).visible = false;
    c(id::VOIRLISTE).visible = false;
    // From here goal and flipRepostponed ignore clicks, so the matches being told stay equal to
    // those written.
    m_finishing = true;
    m_toTell = 0;
    m_dayShown = false;
}

// Each match takes two ticks, one to draw its day and one to announce it, so the day is on screen
// before its message. With two matches, ticks 1 and 3 draw, 2 and 4 announce, and tick 4 also
// opens the console.
void LateEntryModel::onTick() {
    if (!m_finishing || m_toTell >= int(m_matches.size()))
        return;
    if (!m_dayShown) {
        showDay(m_toTell);
        m_dayShown = true;
        return;
    }
    tellDay(m_toTell);
    m_dayShown = false;
    if (++m_toTell == int(m_matches.size()))
        openScreen(screens::kConsole, Leave::Close);
}

// Reuses the entry rows for all the fixtures of one match day, so row k now means fixture k of
// that day and no longer the k-th selected match. Two matches of the same day draw it twice.
void LateEntryModel::showDay(int index) {
    const int d = m_matches[index].matchDay;
    // As the finish wrote it: the disk may not hold it yet when the change was left to complete.
    const QString name = layout::matchDayFileName(d);
    const MatchDay day = layout::parseMatchDay(m_written.value(name), d, name, nullptr);
    c(id::VRAISDATES).caption = day.dateLabel;
    c(id::VRAISDATES).visible = true;
    c(id::JOURNEEREPORTE).caption = u"JOURNEE N ° "_s + QString::number(d);
    c(id::JOURNEEREPORTE).visible = true;
    for (int k = 1; k <= kFixtures; ++k) {
        const Fixture &f = day.fixtures[k - 1];
        c(id::JOUR, k).visible = false;
        const bool postponedAgain = f.kind() == FixtureKind::Postponed;
        Rgb fore = colour::Black, back = colour::Orange;
        // The figures' colours tell how each result came in; an ordinary one keeps black on
        // orange.
        switch (f.kind()) {
        case FixtureKind::EnteredAfterLaterDay:
            fore = colour::DarkOrange, back = colour::Black;
            break;
        case FixtureKind::EnteredAfterOwnDay:
            fore = colour::White, back = colour::Black;
            break;
        case FixtureKind::Advanced:
            fore = colour::Blue, back = colour::Black;
            break;
        default:
            break;
        }
        for (int j : {2 * k - 1, 2 * k}) {
            c(id::EQUIPE, j).visible = true;
            // Rows disabled by a new postponement, or hidden because the selection was short, are
            // brought back for the full day.
            c(id::EQUIPE, j).enabled = true;
            c(id::EQUIPE, j).caption = day.clubAt(j);
            Control &goals = c(id::BUT, j);
            goals.caption = QString::number(day.goalsAt(j));
            goals.visible = !postponedAgain;
            goals.fore = fore;
            goals.back = back;
        }
        c(id::REMIS, k).visible = postponedAgain;
        c(id::ETOILE, k).visible = !postponedAgain && f.awayGoals > f.homeGoals;
        c(id::ETOILE, k).fore = colour::Purple;
    }
    // A day without a table is drawn with no rows. For an older day this is its own stored table,
    // without the late match.
    m_grid.showAndColour(day.table.value_or(QVector<StandingsRow>{}), d);
}

// Chooses among three messages. Postponed again comes first, whatever the day; then a day other
// than the last closed one, whose own table leaves the match out; last, the last closed day
// itself, whose table is the general one.
void LateEntryModel::tellDay(int index) {
    const LateMatch &m = m_matches[index];
    const QString line = postponed::matchLine(m.homeClub, m.homeGoals, m.awayClub, m.awayGoals);
    const QString d = QString::number(m.matchDay);
    if (m.repostponed) {
        box(28,
            u"MATCH ARRETE : NOUVEAU REPORT\r\r"_s + line + u"\r\r"_s + QString(11, u' ') + u"JOURNEE N° "_s +
                d,
            Icon::Information);
    } else if (m.matchDay != m_last) {
        box(40,
            QString(27, u' ') + u"MATCH REPORTE DE LA JOURNEE N ° "_s + d + u"\r"_s + QString(17, u' ') +
                u"Le calendrier et le classement général sont mis à jour.\r"_s + QString(9, u' ') +
                u"Le classement de cette journée ne tiens pas compte de ce match.\r"_s + QString(175, u' ') +
                line.rightJustified(39, u' '),
            Icon::Information);
    } else {
        box(40,
            QString(25, u' ') + u"MATCH EN RETARD DE LA JOURNEE N ° "_s + d + u"\r"_s + QString(24, u' ') +
                u"Le calendrier et le classement sont mis à jour.\r"_s + QString(173, u' ') +
                line.rightJustified(39, u' '),
            Icon::Information);
    }
}

// The grid is asked first and an empty answer means the control is not one of its own. Names are
// built from the current captions, so they follow each goal.
QString LateEntryModel::accessibleName(const QString &name, int index) const {
    if (const QString n = m_grid.accessibleName(name, index); !n.isEmpty())
        return n;
    if (name == id::BUT)
        return c(id::EQUIPE, index).caption + u", buts : "_s + c(id::BUT, index).caption;
    if (name == id::EQUIPE)
        return c(id::EQUIPE, index).caption + u", ajouter un but"_s;
    if (name == id::REPORT || name == id::REPMATCH) {
        // Rows past the selection have no match to name and must not index m_matches.
        if (index < 1 || index > int(m_matches.size()))
            return postponed::emptyRowName(index);
        const LateMatch &m = m_matches[index - 1];
        const QString match = m.homeClub + u" - "_s + m.awayClub;
        return name == id::REPORT ? u"Reporté : "_s + match : match;
    }
    if (name == id::MATCHREPORT)
        return postponed::listStateName(c(id::MATCHREPORT).caption);
    return {};
}

} // namespace golazium
