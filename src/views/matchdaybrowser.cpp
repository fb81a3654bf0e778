#include "views/matchdaybrowser.h"

#include "views/scoregrid.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

using K = ControlKind;

constexpr Rgb kDarkOrange = 0xC04000;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kNavy = 0x000080;
constexpr Rgb kDayBack = 0xC0C0C0;

// Left half: the match day and its fixtures; right half: the table.
constexpr int kFixturesY = 1800, kFixturePitch = 360, kFixtureH = 330;
constexpr int kHomeX = 60, kClubW = 1860, kGoalW = 420, kStarW = 240;
constexpr int kHomeGoalX = kHomeX + kClubW + 30, kAwayGoalX = kHomeGoalX + kGoalW + 30;
constexpr int kAwayX = kAwayGoalX + kGoalW + 30, kStarX = kAwayX + kClubW + 30;
constexpr int kTotalY = kFixturesY + 9 * kFixturePitch + 90;
constexpr int kListY = kTotalY + 540, kListX = 900, kListW = 3540, kListH = 1620;
constexpr int kButtonW = 780, kButtonH = 780;
constexpr int kTableX = 5340, kTableY = 60;

// The 34 labels of the match days: rows of 7, 8, 9 and 10.
constexpr int kDayRows[4][2] = {{1, 7}, {8, 15}, {16, 24}, {25, 34}};
constexpr int kDayW = 315, kDayPitch = 345, kDayH = 285;

GridNames tableNames() {
    return GridNames{};
}

const LayoutTable &layoutOf() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        scoregrid::declareBackground(b, MatchDayBrowserModel::kWidth, MatchDayBrowserModel::kHeight);

        // ---- the match day ----
        auto &word = b.add(u"JOURNEES"_s, 0, K::Label, {}, 60, 60, 2520, 540, u"JOURNEE N °"_s);
        word.fore = colour::Yellow;
        word.fontPt = 16;
        word.align = Align::Left;
        auto &number = b.add(u"NUMJOUR"_s, 0, K::Label, {}, 2580, 30, 900, 600);
        number.fore = colour::LightCyan;
        number.fontPt = 22;
        number.align = Align::Left;
        auto &date = b.add(u"dates"_s, 0, K::Label, {}, 60, 630, 4860, 420);
        date.fore = colour::White;
        date.fontPt = 12;
        date.align = Align::Left;
        auto &clock = b.add(u"HORLOGE"_s, 0, K::Label, {}, 60, 1080, 2400, 300);
        clock.fore = colour::LightGreen;
        clock.fontPt = 10;
        clock.align = Align::Left;

        // ---- the fixtures ----
        auto &head = b.add(u"SCORES"_s, 0, K::Label, {}, kHomeX, kFixturesY - 360, kStarX + kStarW - kHomeX,
                           330, u"SCORES"_s);
        head.back = colour::Green;
        head.fore = colour::Black;
        head.fontPt = 10;
        for (int k = 1; k <= kFixtures; ++k) {
            const int y = kFixturesY + (k - 1) * kFixturePitch;
            auto club = [&](int place, int x) {
                auto &e = b.add(u"EQUIPE"_s, place, K::Label, {}, x, y, kClubW, kFixtureH);
                e.fore = colour::Yellow;
                e.back = colour::Teal;
                e.fontPt = 9.75;
            };
            auto goals = [&](int place, int x) {
                auto &e = b.add(u"BUT"_s, place, K::Label, {}, x, y, kGoalW, kFixtureH, u"0"_s);
                e.fore = colour::Black;
                e.back = colour::Orange;
                e.fontPt = 11;
            };
            club(2 * k - 1, kHomeX);
            goals(2 * k - 1, kHomeGoalX);
            goals(2 * k, kAwayGoalX);
            club(2 * k, kAwayX);
            auto &star = b.add(u"ETOILE"_s, k, K::Label, {}, kStarX, y, kStarW, kFixtureH, u"*"_s);
            star.fore = colour::Magenta;
            star.back = colour::Black;
            star.fontPt = 12;
            star.visible = false;
            const int coverW = kAwayGoalX + kGoalW - kHomeGoalX;
            auto &remis = b.add(u"REMIS"_s, k, K::Label, {}, kHomeGoalX, y, coverW, kFixtureH, u"REMIS"_s);
            remis.fore = colour::White;
            remis.back = kDarkOrange;
            remis.visible = false;
            auto &unplayed = b.add(u"PASJOUER"_s, k, K::Label, {}, kHomeGoalX, y, coverW, kFixtureH, u"/"_s);
            unplayed.fore = colour::Black;
            unplayed.back = kDarkOrange;
            unplayed.fontPt = 11;
            unplayed.visible = false;
        }
        b.add(u"MOINS"_s, 0, K::Picture, {}, kHomeGoalX - 960, kTotalY, 900, 420).action =
            u"Journée précédente"_s;
        b.table.last().fontPt = 7;
        b.table.last().fontFamily = u"DejaVu Sans Condensed"_s;
        auto &total = b.add(u"BUTS"_s, 0, K::Label, {}, kHomeGoalX, kTotalY, kAwayGoalX + kGoalW - kHomeGoalX,
                            420, u"0"_s);
        total.fore = colour::Orange;
        total.back = colour::Black;
        total.fontPt = 14;
        total.bevel = Bevel::Inset;
        b.add(u"PLUS"_s, 0, K::Picture, {}, kAwayX, kTotalY, 900, 420).action = u"Journée suivante"_s;
        b.table.last().fontPt = 7;
        b.table.last().fontFamily = u"DejaVu Sans Condensed"_s;

        // ---- the 34 match days ----
        auto button = [&](const QString &name, int x, int y, const QString &action) {
            auto &e = b.add(name, 0, K::Picture, {}, x, y, kButtonW, kButtonH);
            e.action = action;
            e.fontPt = 7.5;
            e.fontFamily = u"DejaVu Sans Condensed"_s;
        };
        button(u"MINIMISER"_s, 60, kListY, u"Réduire"_s);
        button(u"MENU"_s, 60, kListY + kListH - kButtonH, u"Menu"_s);
        b.add(u"LISTE"_s, 0, K::Container, {}, kListX, kListY, kListW, kListH).bevel = Bevel::Inset;
        b.table.last().back = 0x000040;
        auto &list =
            b.add(u"LISTEJOURNEE"_s, 0, K::Label, u"LISTE"_s, 60, 30, kListW - 120, 270, u"JOURNEES"_s);
        list.fore = colour::Yellow;
        for (int row = 0; row < 4; ++row) {
            const int first = kDayRows[row][0], last = kDayRows[row][1];
            const int count = last - first + 1;
            const int left = (kListW - ((count - 1) * kDayPitch + kDayW)) / 2;
            for (int i = first; i <= last; ++i) {
                auto &d = b.add(u"jour"_s, i, K::Panel, u"LISTE"_s, left + (i - first) * kDayPitch,
                                330 + row * (kDayH + 30), kDayW, kDayH, QString::number(i));
                d.back = kDayBack;
                d.fontPt = 7.5;
            }
        }
        button(u"IMP"_s, kListX + kListW + 60, kListY, u"Imprimer"_s);

        // ---- the table ----
        GridGeometry g;
        g.x = kTableX;
        g.y = kTableY;
        g.clubW = 1695;
        g.rowPitch = 375;
        g.rowH = 345;
        auto &title = b.add(u"CLASSEMENT"_s, 0, K::Panel, {}, kTableX, kTableY, g.placeW + 15 + g.clubW,
                            g.headerH, u"CLASSEMENT"_s);
        title.back = colour::Green;
        title.fore = colour::Black;
        StandingsGrid::declare(b, {}, tableNames(), kClubs, g, GridNames::headerNames());
        for (LayoutEntry &e : b.table)
            if (e.name == u"PLACE"_s)
                e.back = StandingsGrid::zoneColour(e.index, 16);
        return b.table;
    }();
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

    QVector<int> shownFlags;
    if (m_day == m_current)
        shownFlags = m_season.readNumbers(u"ENCOUR"_s, kFixtures);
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
        const int kind = m_damage.readable(file, matchdaylines::status(k)) ? f.kind() : 0;
        if (kind == 1) {
            c(u"REMIS"_s, k).visible = true;
            hideScore(k, true);
            if (goalsKnown)
                m_goals -= f.homeGoals + f.awayGoals;
            continue;
        }
        if (kind >= 2 && kind <= 4) {
            const Rgb fore = kind == 2 ? kDarkOrange : kind == 3 ? colour::White : kBlue;
            for (int place : {2 * k - 1, 2 * k}) {
                c(u"BUT"_s, place).fore = fore;
                c(u"BUT"_s, place).back = colour::Black;
            }
            c(u"ETOILE"_s, k).fore = fore;
        }
        c(u"ETOILE"_s, k).visible = goalsKnown && f.awayGoals > f.homeGoals;
        // Matches still to come, and those of the current day the console does not show yet.
        const bool unplayed = m_current < m_day || (m_day == m_current && shownFlags.value(k - 1) == 0);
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
            if (m_damage.readable(u"CLASSE"_s, 1 + 9 * r))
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
           m_season.readText(u"SAISON"_s) + u"               JOURNEE N ° "_s + QString::number(m_shown) +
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
