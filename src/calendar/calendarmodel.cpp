/*
 * Edits the fixtures and dates of the match days not yet played. Opening the screen reads each
 * day's date into a table of grid cells and loads the first open day; from then on a click runs a
 * handler that changes the members, and render repaints the controls from them. Fixture edits stay
 * in memory until the user moves to another day or leaves, while choosing a date writes at once.
 * Both ways end in writeShownDay, which has the season copied before the first change of an
 * opening and then commits.
 */
#include "calendar/calendarmodel.h"

#include "calendar/calendarids.h"
#include "calendar/calendarlayout.h"
#include "shell/screens.h"
#include "store/backupset.h"
#include "store/filenames.h"
#include "store/journalfile.h"
#include "store/seasonchange.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::calendar;

namespace {

// Names in alphabetical order whatever their accents: "ÉVIAN" among the E.
QString sortKey(const QString &name) {
    // Form D splits an accented letter into its base letter and a combining mark, so the next line
    // can drop the mark alone; a precomposed É would pass that filter unchanged.
    QString d = name.normalized(QString::NormalizationForm_D);
    d.removeIf([](QChar ch) { return ch.category() == QChar::Mark_NonSpacing; });
    return d.toUpper();
}

const QString kIncomplete = u"Saisissez entièrement la journée."_s;
const QString kNoDate = u"DATE ?"_s;

} // namespace

CalendarModel::CalendarModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kCalendar, calendarLayout(), kCalendarWidthTwips,
             kCalendarHeightTwips) {
    setClock(id::HORLOGE);
    on(id::club, [this](int i) { placeClub(i); });
    on(id::EQUIPE, [this](int i) { takeOut(i); });
    on(id::jour, [this](int i) {
        if (!m_choosing)
            select(i);
        else if (i == m_n)
            cancelChoice();
    });
    // While a date is being chosen, the line of another open day still reaches select, where save
    // refuses with a message; the day list above ignores such a click.
    on(id::DATESJOURNEES, [this](int i) {
        if (i != m_n)
            select(i);
        else if (m_choosing)
            cancelChoice();
        else
            startChoice();
    });
    on(id::JOURS, [this](int i) { clickCell(i); });
    // The arrows cycle from m_first + 1 to kMatchDays, in step with the list, whose entry m_first
    // is disabled on opening. With m_first 5, PLUS on the last day goes to 6 and MOINS on 6 goes
    // to the last day. The min keeps PLUS inside the season when m_first is itself the last day.
    on(id::PLUS, [this](int) { select(m_n >= kMatchDays ? std::min(m_first + 1, kMatchDays) : m_n + 1); });
    on(id::MOINS, [this](int) { select(m_n - 1 > m_first ? m_n - 1 : kMatchDays); });
    on(id::dates, [this](int) {
        if (m_choosing)
            cancelChoice();
        else
            startChoice();
    });
    for (const ControlId name : {id::JOURNEE, id::lemoi, id::LISTEJOURNEE})
        on(name, [this](int) {
            if (m_choosing)
                cancelChoice();
        });
    on(id::MOI, [this](int m) {
        if (m_choosing && m_cell[m_n] > 0 && datelabel::monthOfCell(m_cell[m_n]) == m)
            cancelChoice();
    });
    on(id::ANNULER, [this](int) { dropEdits(); });
    on(id::IMP, [this](int) {
        clickSound();
        print();
    });
    on(id::MINIMISER, [this](int) {
        clickSound();
        minimise();
    });
    on(id::RETOURMENU, [this](int) {
        clickSound();
        // A refused or failed save keeps the screen open, so the edits in memory are not dropped
        // by leaving.
        if (save())
            openScreen(screens::kConsole, Leave::Close);
    });
}

// Handlers change only state and leave the painting to the render call here. One registered
// directly through route would leave the controls showing the old state.
void CalendarModel::on(ControlId name, std::function<void(int)> handler) {
    route(name, [this, handler = std::move(handler)](int i) {
        handler(i);
        render();
        // The damaged files were named once at the opening; reading them again is no news.
        m_store.damage().clear();
    });
}

QString CalendarModel::normalTitle() const {
    return u" CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION                        SAISIES DU CALENDRIER DE LA "_s +
           m_season.readText(file::SAISON);
}

void CalendarModel::onOpen() {
    // A standings day out of range is pulled into 0..kMatchDays, so m_first lies between 1 and
    // kMatchDays + 1, the top value meaning that no day is open.
    const int last = std::clamp(m_season.readStandingsDay(), 0, kMatchDays);
    m_first = last + 1;
    if (m_first > kMatchDays) {
        // Every match day is played: nothing left to edit.
        openScreen(screens::kConsole, Leave::Close);
        return;
    }
    m_n = m_first;
    // Reset here so that each opening gets its own copy of the season before its first change.
    m_copied = false;
    m_seasonLabel = m_season.readText(file::SAISON);
    m_years = seasonYears(m_seasonLabel);
    c(id::jourdate).caption = dateLabel(m_services.now().date());
    refreshTitle();
    c(id::DEBUT).caption = QString::number(m_years.start);
    c(id::FIN).caption = QString::number(m_years.end);
    // Cell 244 is 29 February: the column starts at 216, and 216 + 29 - 1 = 244. cellOf applies
    // the same test on the end year, so a date read from a file cannot land on the hidden cell.
    c(id::JOURS, 244).visible = m_years.end % 4 == 0;

    QStringList clubs = m_season.readClubFile(file::EQUIPES, kClubs);
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const QString &a, const QString &b) { return sortKey(a) < sortKey(b); });
    // Positions in this list, counted from 1, are the indexes of the club controls and the
    // argument of placeClub, so the order must not change while the screen is open.
    m_palette = clubs;

    // Needs m_years for the cells, and has to run before the locks below, because lockedUpTo looks
    // at m_cell.
    const QString undated = readDates();
    showDay();
    // The past is locked: the list and the date lines up to C, the grid up to two days after C - 1.
    for (int k = 1; k <= m_first; ++k) {
        c(id::jour, k).enabled = false;
        c(id::DATESJOURNEES, k).enabled = false;
    }
    for (int cell = 1; cell <= lockedUpTo(); ++cell)
        c(id::JOURS, cell).enabled = false;
    render();
    reportDamage();
    if (!undated.isEmpty())
        box(40, undated, Icon::Exclamation);
}

QString CalendarModel::readDates() {
    // A readable date the grid has no room for is no damage: the day waits for a date chosen here.
    QStringList undated;
    const QString sep = QString(3, u' ');
    for (int k = 1; k <= kMatchDays; ++k) {
        const QString name = layout::matchDayFileName(k);
        const MatchDay day = m_season.readMatchDay(k, false);
        // The label is kept even when no cell is found for it. writeShownDay writes the label
        // back, so saving the fixtures of such a day keeps the date its file had.
        m_label[k] = day.dateLabel;
        // Cleared before the lookup, or a cell left from an earlier reading would make the day
        // find its own date already taken.
        m_cell[k] = 0;
        const auto date = datelabel::parse(day.dateLabel);
        std::optional<int> cell;
        if (date)
            cell = datelabel::cellOf(*date, m_years.start, m_years.end);
        // Two match days on one day would make the grid ambiguous: the later one has no date.
        const QString dated =
            u"La journée n° "_s + QString::number(k) + u" est datée du "_s + day.dateLabel.trimmed();
        // A label that cannot be parsed counts as damage only when the file exists; a day without
        // a file simply stays undated.
        if (cell && dayAtCell(*cell) == 0)
            m_cell[k] = *cell;
        else if (cell)
            undated.append(dated + u',' + sep + u"jour déjà pris par la journée n° "_s +
                           QString::number(dayAtCell(*cell)) + u'.');
        else if (date)
            undated.append(dated + u',' + sep + u"hors du calendrier de la saison (du 1er juillet "_s +
                           QString::number(m_years.start) + u" au 31 mai "_s + QString::number(m_years.end) +
                           u")."_s);
        else if (m_store.exists(name))
            m_store.damage().add(name, 1, u"date illisible"_s);
    }
    if (undated.isEmpty())
        return {};
    undated.append(
        undated.size() == 1
            ? u"Elle reste sans date dans le calendrier :"_s + sep +
                  u"son fichier garde cette date jusqu'à ce que vous lui en choisissiez une autre."_s
            : u"Elles restent sans date dans le calendrier :"_s + sep +
                  u"leur fichier garde ces dates jusqu'à ce que vous leur en choisissiez d'autres."_s);
    return undated.join(sep);
}

// Cells count from 1. An argument of 0 would match the first undated day, since 0 in m_cell means
// no date.
int CalendarModel::dayAtCell(int cell) const {
    for (int k = 1; k <= kMatchDays; ++k)
        if (m_cell[k] == cell)
            return k;
    return 0;
}

// Walks back over played days that have no date to the nearest one that has. If that day is on
// cell 40, cells 1 to 42 are locked, which agrees with the lower bound of 43 that startChoice
// computes. With no dated day before m_first nothing is locked.
int CalendarModel::lockedUpTo() const {
    for (int k = m_first - 1; k >= 1; --k)
        if (m_cell[k] > 0)
            return m_cell[k] + 2;
    return 0;
}

// Reloads label and slots from the file, which discards unsaved edits. m_cell is left alone: only
// readDates and chooseCell set it.
void CalendarModel::showDay() {
    m_annulerShown = false;
    const MatchDay day = m_season.readMatchDay(m_n, false);
    m_label[m_n] = day.dateLabel;
    for (int p = 1; p <= kClubs; ++p)
        m_slot[p] = day.clubAt(p);
    m_marked = kClubs;
}

// Both tests are needed. A club entered twice, or a name outside the palette, can fill every slot
// and still leave a club out; a palette with fewer than kClubs names can be fully placed with
// slots still empty.
bool CalendarModel::complete() const {
    for (const QString &club : m_palette)
        if (!club.isEmpty() && std::find(m_slot.begin(), m_slot.end(), club) == m_slot.end())
            return false;
    return std::none_of(m_slot.begin(), m_slot.end(), [](const QString &s) { return s.isEmpty(); });
}

void CalendarModel::refuseIncomplete() {
    box(24, kIncomplete, Icon::Question);
}

// A pending date choice is refused like a missing club. Otherwise the day is written even when
// nothing was edited, and m_writeFailed carries back a failed copy as well as a failed commit.
bool CalendarModel::save() {
    if (m_choosing || !complete()) {
        refuseIncomplete();
        return false;
    }
    writeShownDay();
    return !m_writeFailed;
}

void CalendarModel::writeShownDay() {
    MatchDay day;
    day.number = m_n;
    day.dateLabel = m_label[m_n];
    QVector<StandingsRow> rows;
    for (int k = 1; k <= kFixtures; ++k) {
        Fixture &f = day.fixtures[k - 1];
        f.number = k;
        // Slots go in pairs, home then away: fixture 1 takes slots 1 and 2, fixture 3 takes slots
        // 5 and 6.
        f.homeClub = m_slot[2 * k - 1];
        f.awayClub = m_slot[2 * k];
    }
    for (const QString &club : m_slot) {
        StandingsRow row;
        row.club = club;
        rows.append(row);
    }
    day.table = rows;
    SeasonChange change(m_store);
    QString before; // read without a note: the screen tells what it could not read its own way
    if (const QString name = layout::matchDayFileName(m_n); m_store.exists(name))
        before =
            layout::parseMatchDay(m_store.readBytes(name).value_or(QByteArray()), m_n, name, nullptr, false)
                .dateLabel.trimmed();
    change.writeMatchDay(day, FigureForm::Number);
    // The old date was read from the file before the commit, so the line holds both dates; the old
    // one is empty when the day had no file.
    journal::append(change, JournalLine{m_services.now(), screens::kCalendar, JournalKind::CalendarChange,
                                        m_n, 0, before, day.dateLabel.trimmed()});
    if (m_n == 1) {
        // JOURINIT is the season before match day 1: the same content.
        day.number = 0;
        change.writeMatchDay(day, FigureForm::Number);
    }
    // The copy has to come before commit, or it would hold the changed season. m_copied is set
    // only on success, so after a failed copy the next save tries again, and the return leaves the
    // change uncommitted.
    if (!m_copied && backup::changesAnything(m_store, change)) {
        const backup::Made copy = backup::saveBefore(m_store, backup::Why::BeforeCalendar);
        if (!copy.written) {
            m_writeFailed = true;
            box(40,
                u"La copie de la saison avant le changement du calendrier a échoué ("_s + copy.written.error +
                    u").   Le calendrier n'est pas modifié."_s,
                Icon::Exclamation);
            return;
        }
        m_copied = true;
    }
    const WriteResult r = change.commit();
    m_writeFailed = !r;
    if (!r)
        box(40, u"L'enregistrement a échoué ("_s + r.error + u").   Le fichier précédent est conservé."_s,
            Icon::Exclamation);
}

void CalendarModel::select(int m) {
    if (m < m_first || m > kMatchDays)
        return;
    clickSound();
    // m_n may move only after save, which writes the slots under the current m_n; the other order
    // would put the old day's fixtures into the new day's file.
    if (!save())
        return;
    m_n = m;
    showDay();
}

// Puts the club at position i, counted from 1, into the first empty slot and moves the "?" to the
// next empty one. A club already placed is ignored.
void CalendarModel::placeClub(int i) {
    if (i < 1 || i > m_palette.size())
        return;
    const QString club = m_palette.at(i - 1);
    if (club.isEmpty() || std::find(m_slot.begin(), m_slot.end(), club) != m_slot.end())
        return;
    clickSound();
    // The "?" slot is always empty: the first empty slot is the one.
    auto *const free =
        std::find_if(m_slot.begin(), m_slot.end(), [](const QString &slot) { return slot.isEmpty(); });
    if (free == m_slot.end())
        return;
    *free = club;
    m_marked = kClubs;
    // Stops short of slot kClubs because that value of m_marked means no mark.
    for (int s = 1; s < kClubs; ++s)
        if (m_slot[s].isEmpty()) {
            m_marked = s;
            break;
        }
    // The last club never needs a click.
    QStringList left;
    for (const QString &p : m_palette)
        if (!p.isEmpty() && std::find(m_slot.begin(), m_slot.end(), p) == m_slot.end())
            left.append(p);
    // With slots 3 and 7 empty and two clubs free, one click fills slot 3 and this call puts the
    // other club into 7. The recursion ends there, as no club is left over.
    if (left.size() == 1)
        placeClub(int(m_palette.indexOf(left.first())) + 1);
}

void CalendarModel::takeOut(int slot) {
    if (m_slot[slot].isEmpty())
        return;
    clickSound();
    m_slot[slot].clear();
    // Keeps the mark on the lowest slot emptied so far, the one placeClub will look for first.
    // Emptying slot kClubs moves nothing, so it shows blank and not "?".
    if (slot < m_marked)
        m_marked = slot;
    m_annulerShown = true;
}

void CalendarModel::startChoice() {
    clickSound();
    // A file never holds an empty or "?" club: the date waits for a complete match day.
    if (!complete()) {
        box(24, u"Placez les 18 clubs de la journée avant de choisir sa date."_s, Icon::Exclamation);
        return;
    }
    m_choosing = true;
    m_annulerShown = true;
    m_lo = 1;
    m_hi = datelabel::kCells;
    // The nearest dated day on each side sets the range, and undated days are passed over.
    // Neighbours on cells 40 and 50 allow 43 to 47, so at least two free days remain on either
    // side; neighbours on 40 and 45 give 43 to 42, and no cell is accepted. Without a dated
    // neighbour the bound stays at the edge of the grid.
    for (int k = m_n - 1; k >= 1; --k)
        if (m_cell[k] > 0) {
            m_lo = m_cell[k] + 3;
            break;
        }
    for (int k = m_n + 1; k <= kMatchDays; ++k)
        if (m_cell[k] > 0) {
            m_hi = m_cell[k] - 3;
            break;
        }
}

// Restores only the label; fixtures edited in m_slot stay, unlike in dropEdits.
void CalendarModel::cancelChoice() {
    clickSound();
    m_choosing = false;
    m_label[m_n] = m_season.readMatchDay(m_n, false).dateLabel;
}

// Outside a choice a cell acts as a shortcut to the match day on it, and a free cell does nothing.
// During a choice the day's own cell cancels, and a free cell outside m_lo..m_hi is ignored
// without a message.
void CalendarModel::clickCell(int cell) {
    const int owner = dayAtCell(cell);
    if (!m_choosing) {
        if (owner == m_n)
            startChoice();
        else if (owner > 0)
            select(owner);
        return;
    }
    if (owner == m_n)
        cancelChoice();
    else if (owner > 0) {
        clickSound();
        box(17, u"Cette date est déjà prise"_s, Icon::Question);
    } else if (cell >= m_lo && cell <= m_hi)
        chooseCell(cell);
}

void CalendarModel::chooseCell(int cell) {
    clickSound();
    m_choosing = false;
    // The year is the season's: July to December in its start year, January to May in its end year.
    m_label[m_n] = datelabel::format(datelabel::dateOfCell(cell, m_years.start, m_years.end));
    // Label and cell change together, before the write that stores the label. The day's former
    // cell becomes free by the same assignment, as each day has one entry.
    m_cell[m_n] = cell;
    writeShownDay();
}

// Goes back to what the file holds, so a date that chooseCell has already written stays.
void CalendarModel::dropEdits() {
    clickSound();
    m_choosing = false;
    showDay();
}

QString CalendarModel::accessibleName(const QString &name, int index) const {
    if (name == id::JOURS) {
        const QString day = datelabel::format(datelabel::dateOfCell(index, m_years.start, m_years.end));
        const int owner = dayAtCell(index);
        return owner > 0 ? day + u", journée "_s + QString::number(owner) : day;
    }
    if (name == id::jour)
        return u"Journée "_s + QString::number(index);
    return {};
}

void CalendarModel::render() {
    const int n = m_n;
    const auto date = datelabel::parse(m_label[n]);
    const bool dated = m_cell[n] > 0;
    c(id::JOURNEE).caption = u"JOURNEE N ° "_s + QString::number(n);
    c(id::dates).caption = m_choosing || !dated ? kNoDate : m_label[n];
    // date is dereferenced on the strength of m_cell alone, so a cell above 0 must go with a label
    // that parse accepts.
    c(id::lemoi).caption =
        dated ? datelabel::monthName(date->month) + u' ' + QString::number(date->year) : QString();
    // The limit of 17 is repeated in legColour; the two must change together.
    c(id::ALLERRETOUR).caption = n <= 17 ? u"MATCHS  ALLER"_s : u"MATCHS  RETOUR"_s;
    c(id::ALLERRETOUR).fore = legColour(n);
    c(id::ANNULER).visible = m_annulerShown;

    const int shownMonth = dated ? datelabel::monthOfCell(m_cell[n]) : 0;
    for (const datelabel::MonthColumn &m : datelabel::columns())
        c(id::MOI, m.month).fore = m.month == shownMonth ? colour::White : colour::Yellow;

    for (int k = 1; k <= kMatchDays; ++k) {
        c(id::jour, k).back = k == n ? legColour(k) : colour::Orange;
        Control &line = c(id::DATESJOURNEES, k);
        const auto d = datelabel::parse(m_label[k]);
        line.caption = d ? datelabel::dateLine(k, *d)
                         : u"- "_s + QString::number(k).rightJustified(2, u'0') + u"  -  ?\?/?\?/?\? -"_s;
        line.back = k == n ? colour::White : legColour(k);
    }

    for (int cell = 1; cell <= datelabel::kCells; ++cell) {
        Control &e = c(id::JOURS, cell);
        const int owner = dayAtCell(cell);
        // The order decides the colour: the shown day wins, then other days, then the allowed
        // range. Locked cells and a hidden 29 February are never offered in teal.
        if (owner == n)
            e.back = colour::White;
        else if (owner > 0)
            e.back = legColour(owner);
        else if (m_choosing && cell >= m_lo && cell <= m_hi && e.enabled && e.visible)
            e.back = colour::Teal;
        else
            e.back = colour::Orange;
    }

    for (int s = 1; s <= kClubs; ++s) {
        Control &slot = c(id::EQUIPE, s);
        // The "?" is only a caption. The slot itself stays empty, which complete and placeClub
        // rely on.
        const bool marked = s == m_marked && s < kClubs && m_slot[s].isEmpty();
        slot.caption = marked ? u"?"_s : m_slot[s];
        slot.fore = marked ? colour::White : colour::Yellow;
        slot.back = marked ? colour::Orange : colour::Teal;
    }
    for (int i = 1; i <= kClubs; ++i) {
        Control &entry = c(id::club, i);
        const QString club = i <= m_palette.size() ? m_palette.at(i - 1) : QString();
        entry.caption = club;
        entry.visible = !club.isEmpty();
        entry.enabled = !club.isEmpty() && std::find(m_slot.begin(), m_slot.end(), club) == m_slot.end();
    }
}

} // namespace golazium
