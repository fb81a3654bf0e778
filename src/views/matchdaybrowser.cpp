#include "views/matchdaybrowser.h"

#include "store/filenames.h"
#include "views/matchdaylayout.h"

#include "views/crosstable.h"
#include "views/seasonend.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

using K = ControlKind;

GridNames tableNames() {
    return GridNames{};
}

const LayoutTable &layoutOf() {
    static const LayoutTable table =
        matchDayLayout({MatchDayBrowserModel::kWidth, MatchDayBrowserModel::kHeight, false, u"MENU"_s});
    return table;
}

} // namespace

MatchDayBrowserModel::MatchDayBrowserModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, u"VOIR"_s, layoutOf(), kWidth, kHeight), m_damage(store),
      m_grid(m_controls, tableNames(), kClubs) {
    setClock(u"HORLOGE"_s);
    route(u"jour"_s, [this](int i) {
        clickSound();
        show(std::clamp(i, 1, kMatchDays));
    });
    route(u"PLUS"_s, [this](int) {
        clickSound();
        show(m_day == kMatchDays ? 1 : m_day + 1);
    });
    route(u"MOINS"_s, [this](int) {
        clickSound();
        show(m_day == 1 ? kMatchDays : m_day - 1);
    });
    route(u"CLASSEMENT"_s, [this](int) {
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
        openScreen(u"GENERAL"_s, Leave::Hide);
    });
    route(u"MENU"_s, [this](int) {
        clickSound();
        openScreen(u"DEMARRE"_s, Leave::Close);
    });
    route(u"IMP"_s, [this](int) { print(); });
    route(u"MINIMISER"_s, [this](int) { minimise(); });
}

void MatchDayBrowserModel::onOpen() {
    m_damage.forgetOthers();
    const int advanced = m_season.readAdvancedMarks().matchDay;
    const int stored = advanced > 0 ? advanced : m_season.readStandingsDay();
    m_current = std::clamp(stored, 1, kMatchDays);
    m_day = m_current;
    c(u"jour"_s, m_current).back = colour::LightCyan;
    show(m_day);
}

void MatchDayBrowserModel::hideScore(int fixture, bool hidden) {
    c(u"BUT"_s, 2 * fixture - 1).visible = !hidden;
    c(u"BUT"_s, 2 * fixture).visible = !hidden;
}

void MatchDayBrowserModel::show(int d) {
    m_day = d;
    m_shown = d;
    const QString file = layout::matchDayFileName(d);
    const MatchDay day = m_season.readMatchDay(d);
    showFixtures(day, file);
    QVector<StandingsRow> rows = tableOf(day, file);

    c(u"NUMJOUR"_s).caption = QString::number(d);
    c(u"NUMJOUR"_s).fore = d == m_current ? colour::LightCyan : colour::Yellow;
    refreshTitle();
    standings::sortRows(rows);
    m_grid.showAndColour(rows, d);
    tellDamage();
}

void MatchDayBrowserModel::showFixtures(const MatchDay &day, const QString &file) {
    m_goals = 0;
    c(u"dates"_s).caption = m_damage.readable(file, 1) ? day.dateLabel : unreadable();
    for (int k = 1; k <= kFixtures; ++k) {
        c(u"ETOILE"_s, k).visible = false;
        c(u"ETOILE"_s, k).fore = colour::Magenta;
        c(u"REMIS"_s, k).visible = false;
        c(u"PASJOUER"_s, k).visible = false;
    }

    // The current day shows what the console lets through, unless it is the last one and closed.
    const bool waitsForConsole =
        m_day == m_current && !(m_current == kMatchDays && lastMatchDayClosed(m_season));
    QVector<int> shownFlags;
    if (waitsForConsole)
        shownFlags = m_season.readNumbers(file::ENCOUR, kFixtures);
    for (const Fixture &f : day.fixtures) {
        const int k = f.number;
        bool goalsKnown = true;
        for (int place : {2 * k - 1, 2 * k}) {
            const int line = matchdaylines::place(place);
            Control &club = c(u"EQUIPE"_s, place);
            Control &goals = c(u"BUT"_s, place);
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
        const FixtureKind kind =
            m_damage.readable(file, matchdaylines::status(k)) ? f.kind() : FixtureKind::Ordinary;
        if (kind == FixtureKind::Postponed) {
            c(u"REMIS"_s, k).visible = true;
            hideScore(k, true);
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
                c(u"BUT"_s, place).fore = fore;
                c(u"BUT"_s, place).back = colour::Black;
            }
            c(u"ETOILE"_s, k).fore = fore;
        }
        c(u"ETOILE"_s, k).visible = goalsKnown && f.awayGoals > f.homeGoals;
        // Matches still to come, and those of the current day the console does not show yet.
        const bool unplayed = m_current < m_day || (waitsForConsole && shownFlags.value(k - 1) == 0);
        if (unplayed) {
            c(u"PASJOUER"_s, k).visible = true;
            c(u"ETOILE"_s, k).visible = false;
            hideScore(k, true);
        }
    }
    c(u"BUTS"_s).caption = QString::number(m_goals);
}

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

QString MatchDayBrowserModel::normalTitle() const {
    return u" CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s + QString(4, u' ') +
           m_season.readText(file::SAISON) + u"               JOURNEE N ° "_s + QString::number(m_shown) +
           u"      MATCHS  "_s + (m_shown < 18 ? u"ALLER "_s : u"RETOUR"_s);
}

QString MatchDayBrowserModel::accessibleName(const QString &name, int index) const {
    if (m_grid.owns(name))
        return m_grid.accessibleName(name, index);
    if (name == u"jour"_s)
        return u"Journée "_s + QString::number(index);
    if (name == u"BUT"_s && index >= 1 && index <= kClubs)
        return c(u"EQUIPE"_s, index).caption + u" : "_s + c(name, index).caption;
    return {};
}

void MatchDayBrowserModel::tellDamage() {
    const QStringList files = m_damage.takeNew();
    if (!files.isEmpty())
        box(40, ViewDamage::notice(files), Icon::Exclamation);
}

} // namespace golazium
