/*
 * Fills the screen with one match day's fixtures, scores, goal total and table, and moves between
 * days. The day labels, PLUS and MOINS end in show(), which reads the day's file, passes it to
 * showFixtures() and tableOf(), then draws the grid and reports damage. onOpen() must run first,
 * since it fixes m_current, against which a day is judged reached or still to come. Navigation
 * starts from m_day, while m_shown is the day drawn; they part when CLASSEMENT lowers m_day.
 */
#include "views/matchdaybrowser.h"

#include "shared/matchdaylayout.h"
#include "store/filenames.h"

#include "shared/crosstable.h"
#include "shared/matchdayids.h"
#include "shared/seasonend.h"
#include "standings/standingsids.h"
#include "views/matchdaybrowserids.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::matchdaybrowser;

namespace {

using K = ControlKind;

GridNames tableNames() {
    return GridNames{};
}

const LayoutTable &layoutOf() {
    static const LayoutTable table =
        matchDayLayout({MatchDayBrowserModel::kWidth, MatchDayBrowserModel::kHeight, false, id::MENU});
    return table;
}

} // namespace

MatchDayBrowserModel::MatchDayBrowserModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kMatchDays, layoutOf(), kWidth, kHeight), m_damage(store),
      m_grid(m_controls, tableNames(), kClubs) {
    setClock(ids::matchday::HORLOGE);
    route(ids::matchday::jour, [this](int i) {
        clickSound();
        show(std::clamp(i, 1, kMatchDays));
    });
    route(ids::matchday::PLUS, [this](int) {
        clickSound();
        show(m_day == kMatchDays ? 1 : m_day + 1);
    });
    route(ids::matchday::MOINS, [this](int) {
        clickSound();
        show(m_day == 1 ? kMatchDays : m_day - 1);
    });
    route(ids::standings::CLASSEMENT, [this](int) {
        clickSound();
        // The rankings exist only up to the current match day.
        if (m_current < m_day)
            m_day = m_current;
        if (!m_season.writeReturnCode({2, m_day})) {
            box(40,
                u"L'enregistrement a échoué ("_s + m_store.lastWriteError() +
                    u").   Le classement ne peut pas être ouvert."_s,
                Icon::Exclamation);
            return;
        }
        openScreen(screens::kRankings, Leave::Hide);
    });
    route(id::MENU, [this](int) {
        clickSound();
        openScreen(screens::kConsole, Leave::Close);
    });
    route(ids::matchday::IMP, [this](int) { print(); });
    route(ids::matchday::MINIMISER, [this](int) { minimise(); });
}

void MatchDayBrowserModel::onOpen() {
    m_damage.forgetOthers();
    // A match day of 1 or more in the advanced marks wins over the day of the standings. The clamp
    // turns a stored 0 into 1, so m_current can serve as the index of a day label.
    const int advanced = m_season.readAdvancedMarks().matchDay;
    const int stored = advanced > 0 ? advanced : m_season.readStandingsDay();
    m_current = std::clamp(stored, 1, kMatchDays);
    m_day = m_current;
    c(ids::matchday::jour, m_current).back = colour::LightCyan;
    show(m_day);
}

// Fixture n owns scores 2n - 1 (home) and 2n (away): fixture 3 hides or shows BUT 5 and 6.
void MatchDayBrowserModel::hideScore(int fixture, bool hidden) {
    c(ids::matchday::BUT, 2 * fixture - 1).visible = !hidden;
    c(ids::matchday::BUT, 2 * fixture).visible = !hidden;
}

void MatchDayBrowserModel::show(int d) {
    // Both are set before the drawing: showFixtures() and tableOf() compare m_day with m_current,
    // and normalTitle() reads m_shown.
    m_day = d;
    m_shown = d;
    const QString file = layout::matchDayFileName(d);
    const MatchDay day = m_season.readMatchDay(d);
    showFixtures(day, file);
    QVector<StandingsRow> rows = tableOf(day, file);

    c(ids::matchday::NUMJOUR).caption = QString::number(d);
    c(ids::matchday::NUMJOUR).fore = d == m_current ? colour::LightCyan : colour::Yellow;
    refreshTitle();
    standings::sortRows(rows);
    m_grid.showAndColour(rows, d);
    tellDamage();
}

void MatchDayBrowserModel::showFixtures(const MatchDay &day, const QString &file) {
    m_goals = 0;
    c(ids::matchday::dates).caption = m_damage.readable(file, 1) ? day.dateLabel : unreadable();
    // Clears the marks of the day drawn before. A postponed fixture leaves the main loop early and
    // relies on its star and its PASJOUER mark being hidden here.
    for (int k = 1; k <= kFixtures; ++k) {
        c(ids::matchday::ETOILE, k).visible = false;
        c(ids::matchday::ETOILE, k).fore = colour::Magenta;
        c(ids::matchday::REMIS, k).visible = false;
        c(ids::matchday::PASJOUER, k).visible = false;
    }

    // The current day shows what the console lets through, unless it is the last one and closed.
    const bool waitsForConsole =
        m_day == m_current && !(m_current == kMatchDays && lastMatchDayClosed(m_season));
    // Stays empty when the day does not depend on the console. Further down, value(k - 1) gives 0
    // for an entry ENCOUR lacks, so that fixture counts as not shown yet.
    QVector<int> shownFlags;
    if (waitsForConsole)
        shownFlags = m_season.readNumbers(file::ENCOUR, kFixtures);
    for (const Fixture &f : day.fixtures) {
        const int k = f.number;
        bool goalsKnown = true;
        for (int place : {2 * k - 1, 2 * k}) {
            // A club's goals stand on the line after its name. The two lines are tested
            // separately, so a damaged score leaves the club name readable and adds nothing to
            // m_goals.
            const int line = matchdaylines::place(place);
            Control &club = c(ids::matchday::EQUIPE, place);
            Control &goals = c(ids::matchday::BUT, place);
            club.caption = m_damage.readable(file, line) ? day.clubAt(place) : unreadable();
            club.fore = colour::Yellow;
            club.back = colour::Teal;
            club.visible = true;
            const bool known = m_damage.readable(file, line + 1);
            goalsKnown = goalsKnown && known;
            goals.caption = known ? QString::number(day.goalsAt(place)) : unreadable();
            goals.fore = colour::Black;
            goals.back = colour::Orange;
            goals.visible = true;
            if (known)
                m_goals += day.goalsAt(place);
        }
        // An unreadable status line falls back to Ordinary, so no postponement or colour is taken
        // from a damaged value.
        const FixtureKind kind =
            m_damage.readable(file, matchdaylines::status(k)) ? f.kind() : FixtureKind::Ordinary;
        if (kind == FixtureKind::Postponed) {
            c(ids::matchday::REMIS, k).visible = true;
            hideScore(k, true);
            // Undoes what the loop over the two places added: a stored 2 - 1 raised m_goals by 3
            // and lowers it by 3 here.
            if (goalsKnown)
                m_goals -= f.homeGoals + f.awayGoals;
            continue;
        }
        if (kind == FixtureKind::EnteredAfterLaterDay || kind == FixtureKind::EnteredAfterOwnDay ||
            kind == FixtureKind::Advanced) {
            const Rgb fore = kind == FixtureKind::EnteredAfterLaterDay ? colour::DarkOrange
                             : kind == FixtureKind::EnteredAfterOwnDay ? colour::White
                                                                       : colour::Blue;
            for (int place : {2 * k - 1, 2 * k}) {
                c(ids::matchday::BUT, place).fore = fore;
                c(ids::matchday::BUT, place).back = colour::Black;
            }
            c(ids::matchday::ETOILE, k).fore = fore;
        }
        // The star marks an away win with both scores readable: 1 - 2 lights it, 1 - 1 does not.
        // It must be set before the unplayed test, which puts it out again.
        c(ids::matchday::ETOILE, k).visible = goalsKnown && f.awayGoals > f.homeGoals;
        // Matches still to come, and those of the current day the console does not show yet.
        const bool unplayed = m_current < m_day || (waitsForConsole && shownFlags.value(k - 1) == 0);
        if (unplayed) {
            c(ids::matchday::PASJOUER, k).visible = true;
            c(ids::matchday::ETOILE, k).visible = false;
            hideScore(k, true);
        }
    }
    c(ids::matchday::BUTS).caption = QString::number(m_goals);
}

// Leaves out rows whose tested line is damaged, so the result can be shorter than the stored
// table, or empty. With m_current at 12, day 13 gets the standings from CLASSE, while day 12 and
// earlier days get the table kept in their own file.
QVector<StandingsRow> MatchDayBrowserModel::tableOf(const MatchDay &day, const QString &file) {
    QVector<StandingsRow> rows;
    if (m_current < m_day) {
        // A match day still to come: the table as it stands now.
        const StoredTable stored = m_season.readStandings();
        for (int r = 1; r <= stored.rows.size(); ++r)
            if (m_damage.readable(file::CLASSE, 1 + 9 * r))
                rows.append(stored.rows[r - 1]);
        return rows;
    }
    if (!day.table) {
        if (m_damage.readable(file, matchdaylines::tableRowEnd(0)))
            m_damage.note(file, matchdaylines::tableRowEnd(0) + 1, u"classement absent"_s);
        return rows;
    }
    for (int r = 1; r <= day.table->size(); ++r)
        if (m_damage.readable(file, matchdaylines::tableRowEnd(r)))
            rows.append((*day.table)[r - 1]);
    return rows;
}

// Follows m_shown, so the title keeps matching the drawing after CLASSEMENT has lowered m_day. Day
// 17 reads ALLER and day 18 RETOUR.
QString MatchDayBrowserModel::normalTitle() const {
    return u" CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s + QString(4, u' ') +
           m_season.readText(file::SAISON) + u"               JOURNEE N ° "_s + QString::number(m_shown) +
           u"      MATCHS  "_s + (m_shown < 18 ? u"ALLER "_s : u"RETOUR"_s);
}

QString MatchDayBrowserModel::accessibleName(const QString &name, int index) const {
    if (m_grid.owns(name))
        return m_grid.accessibleName(name, index);
    if (name == ids::matchday::jour)
        return u"Journée "_s + QString::number(index);
    if (name == ids::matchday::BUT && index >= 1 && index <= kClubs)
        return c(ids::matchday::EQUIPE, index).caption + u" : "_s + c(ids::matchday::BUT, index).caption;
    return {};
}

void MatchDayBrowserModel::tellDamage() {
    const QStringList files = m_damage.takeNew();
    if (!files.isEmpty())
        box(40, ViewDamage::notice(files), Icon::Exclamation);
}

} // namespace golazium
