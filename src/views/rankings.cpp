#include "views/rankings.h"

#include "shell/layoutbuilder.h"
#include "store/filenames.h"

#include <QDate>
#include <QHash>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

constexpr int kWidth = 11640, kHeight = 7485;
constexpr int kFrameH = 4815;
constexpr int kFigureW = 370;
constexpr int kTitleH = 285;
constexpr int kHeadH = 240;
constexpr int kRowPitch = 235, kRowH = 225;
// Most of these tables are not in points order: their points take the column's extremes.
constexpr auto kPoints = standings::PointsExtremes::Column;

struct Selector {
    int ranking;
    QString name;
    QString caption;
};

const QVector<Selector> &selectors() {
    static const QVector<Selector> all = {
        {1, u"CLASSGENERAL"_s, u"Classement général"_s},  {2, u"ATTAQUES"_s, u"Classement Attaques"_s},
        {3, u"DEFENSES"_s, u"Classement Défenses"_s},     {7, u"VICTOIRES"_s, u"Classement Victoires"_s},
        {4, u"CLASSDOMEXT"_s, u"Domicile / Extérieur"_s}, {5, u"ATTDOMEXT"_s, u"Domicile / Extérieur"_s},
        {6, u"DEFDOMEXT"_s, u"Domicile / Extérieur"_s},   {8, u"VICDOMEXT"_s, u"Domicile / Extérieur"_s},
    };
    return all;
}

QString headerOf(int ranking) {
    switch (ranking) {
    case 1:
        return u"CLASSEMENT GENERAL"_s;
    case 2:
        return u"CLASSEMENT GENERAL DES ATTAQUES"_s;
    case 3:
        return u"CLASSEMENT GENERAL DES DEFENSES"_s;
    case 7:
        return u"CLASSEMENT GENERAL AUX VICTOIRES"_s;
    case 4:
        return QString(13, u' ') + u"CLASSEMENT"_s + QString(30, u' ') + u"GENERAL"_s;
    case 5:
        return QString(13, u' ') + u"CLASSEMENT"_s + QString(29, u' ') + u"ATTAQUES"_s;
    case 6:
        return QString(13, u' ') + u"CLASSEMENT"_s + QString(28, u' ') + u"DEFENSES"_s;
    default:
        return QString(13, u' ') + u"CLASSEMENT"_s + QString(29, u' ') + u"VICTOIRES"_s;
    }
}

// The overall-type ranking a home / away ranking is paired with.
int pairedOverall(int ranking) {
    switch (ranking) {
    case 4:
        return 1;
    case 5:
        return 2;
    case 6:
        return 3;
    case 8:
        return 7;
    default:
        return ranking;
    }
}

standings::Ranking keysOf(int ranking) {
    switch (pairedOverall(ranking)) {
    case 2:
        return standings::Ranking::Attack;
    case 3:
        return standings::Ranking::Defence;
    case 7:
        return standings::Ranking::Wins;
    default:
        return standings::Ranking::League;
    }
}

GridNames homeAwayFigures(const QString &suffix) {
    GridNames n;
    n.place.clear();
    n.club.clear();
    n.figures = GridNames::figureNames(suffix);
    return n;
}

GridNames homeAwayClubs(const QString &place, const QString &club, const QString &suffix) {
    GridNames n;
    n.place = place;
    n.club = club;
    n.figures = GridNames::figureNames(suffix);
    return n;
}

void frame(LayoutBuilder &b, const QString &name, int x, int w, bool visible = true) {
    auto &f = b.add(name, 0, ControlKind::Container, {}, x, 120, w, kFrameH);
    f.back = colour::Black;
    f.visible = visible;
}

LayoutEntry &title(LayoutBuilder &b, const QString &name, const QString &parent, int w,
                   const QString &caption, int h = kTitleH) {
    auto &t = b.add(name, 0, ControlKind::Label, parent, 0, 0, w, h, caption);
    t.back = colour::Green;
    t.fore = colour::Yellow;
    t.fontPt = 8.25;
    return t;
}

const LayoutTable &rankingsLayout() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        using K = ControlKind;
        GridGeometry g;
        g.y = kTitleH;
        g.headerH = kHeadH;
        g.rowPitch = kRowPitch;
        g.rowH = kRowH;
        g.figureW = kFigureW;
        g.figurePt = 8.25;
        g.clubPt = 8.25;
        g.figureFamily = u"DejaVu Serif"_s;

        // Home figures, the overall table, away figures.
        frame(b, u"DOMICILE"_s, 120, 3015);
        title(b, u"DOM"_s, u"DOMICILE"_s, 3015, u"DOMICILE"_s);
        GridGeometry side = g;
        side.x = 30;
        StandingsGrid::declare(b, u"DOMICILE"_s, homeAwayFigures(u"DOM"_s), kClubs, side,
                               GridNames::headerNames(u"DOM"_s));

        frame(b, u"CUMUL"_s, 3240, 5175);
        title(b, u"CLASSEMENT"_s, u"CUMUL"_s, 5175, u"CLASSEMENT GENERAL"_s);
        StandingsGrid::declare(b, u"CUMUL"_s, GridNames{}, kClubs, g, GridNames::headerNames());

        frame(b, u"EXTERIEUR"_s, 8520, 3015);
        title(b, u"EXT"_s, u"EXTERIEUR"_s, 3015, u"EXTERIEUR"_s);
        StandingsGrid::declare(b, u"EXTERIEUR"_s, homeAwayFigures(u"EXT"_s), kClubs, side,
                               GridNames::headerNames(u"EXT"_s));

        // The home / away rankings in the place of the overall table: place and club, the
        // figures beside them in DOMICILE and EXTERIEUR.
        for (const auto &[frameName, x, head, place, club] :
             {std::tuple{u"CLASSDOMICILE"_s, 3240, u"CLASSDOM"_s, u"PLACEDOM"_s, u"CLUBSDOM"_s},
              std::tuple{u"CLASSEXTERIEUR"_s, 6120, u"CLASSEXT"_s, u"PLACEEXT"_s, u"CLUBSEXTE"_s}}) {
            frame(b, frameName, x, 2295, false);
            auto &t = title(b, head, frameName, 2295, headerOf(4), kTitleH + kHeadH);
            t.wrap = true;
            for (int r = 1; r <= kClubs; ++r) {
                const int y = kTitleH + kHeadH + 15 + (r - 1) * kRowPitch;
                auto &p = b.add(place, r, K::Label, frameName, 0, y, 360, kRowH, QString::number(r));
                p.back = colour::Orange;
                p.fontPt = 8.25;
                auto &c = b.add(club, r, K::Label, frameName, 375, y, 1905, kRowH);
                c.back = colour::Teal;
                c.fore = colour::Black;
                c.fontPt = 8.25;
            }
        }

        // Selectors.
        for (int i = 0; i < 4; ++i) {
            const Selector &s = selectors()[i];
            auto &e = b.add(s.name, 0, K::Command, {}, 120, 5040 + 360 * i, 1920, 345, s.caption);
            e.fontPt = 7.5;
            const Selector &d = selectors()[i + 4];
            auto &h = b.add(d.name, 0, K::Command, {}, 2070, 5040 + 360 * i, 1320, 345, d.caption);
            h.fontPt = 6.75;
            h.wrap = true;
        }
        b.add(u"ClassementsDesButeurs"_s, 0, K::Command, {}, 120, 6480, 3240, 345,
              u"Classement des buteurs"_s)
            .fontPt = 8.25;

        // Match days.
        b.add(u"LISTE"_s, 0, K::Container, {}, 3480, 5010, 4920, 1395).back = colour::Charcoal;
        b.last().bevel = Bevel::Inset;
        {
            auto &t = b.add(u"LISTEJOURNEE"_s, 0, K::Label, u"LISTE"_s, 0, 15, 4920, 240, u"JOURNEES"_s);
            t.fore = colour::Yellow;
            const int rows[4][2] = {{1, 7}, {8, 15}, {16, 24}, {25, 34}};
            for (int r = 0; r < 4; ++r) {
                const int count = rows[r][1] - rows[r][0] + 1;
                const int w = 465;
                const int x0 = (4920 - count * w) / 2;
                for (int d = rows[r][0]; d <= rows[r][1]; ++d) {
                    auto &l = b.add(u"jour"_s, d, K::Panel, u"LISTE"_s, x0 + (d - rows[r][0]) * w + 15,
                                    285 + r * 270, w - 30, 255, QString::number(d));
                    l.back = colour::Orange;
                    l.fore = colour::Black;
                    l.fontPt = 8.25;
                }
            }
        }
        b.add(u"MOINS"_s, 0, K::Picture, {}, 3960, 6480, 690, 345).action = u"Journée précédente"_s;
        b.last().caption = u"<"_s;
        {
            auto &j = b.add(u"journees"_s, 0, K::Label, {}, 4710, 6480, 2460, 345, u"Journée n ° 1"_s);
            j.fore = colour::Yellow;
            j.fontPt = 9.75;
        }
        b.add(u"PLUS"_s, 0, K::Picture, {}, 7230, 6480, 690, 345).action = u"Journée suivante"_s;
        b.last().caption = u">"_s;

        // Right column.
        const QVector<QPair<QString, QString>> right = {{u"Label2"_s, u"Les Séries en cours"_s},
                                                        {u"Label4"_s, u"Les Palmarès"_s},
                                                        {u"Label3"_s, u"Les Records"_s},
                                                        {u"Précédentes"_s, u"Voir  saisons précédentes"_s}};
        for (int i = 0; i < right.size(); ++i) {
            auto &e =
                b.add(right[i].first, 0, K::Panel, {}, 8640, 5040 + 300 * i, 2880, 285, right[i].second);
            e.fontPt = 8.25;
            e.back = i == 3 ? OptRgb(colour::Teal) : OptRgb(colour::Graphite);
            e.fore = i == 3 ? colour::White : colour::LightCyan;
        }
        {
            auto &d = b.add(u"DATES"_s, 0, K::Label, {}, 8640, 6300, 2880, 255);
            d.fore = colour::Cyan;
            d.fontPt = 9;
            auto &h = b.add(u"HORLOGE"_s, 0, K::Label, {}, 8640, 6555, 2880, 285);
            h.fore = colour::Cyan;
            h.fontPt = 9.75;
        }

        // Bottom edge.
        b.add(u"MENU"_s, 0, K::Command, {}, 120, 6900, 1500, 450, u"MENU"_s);
        b.add(u"MINIMISER"_s, 0, K::Command, {}, 8640, 6900, 1380, 450, u"Réduire"_s);
        b.add(u"IMP"_s, 0, K::Command, {}, 10140, 6900, 1380, 450, u"Imprimer"_s);
        return b.table;
    }();
    return table;
}

} // namespace

RankingsModel::RankingsModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, u"GENERAL"_s, rankingsLayout(), kWidth, kHeight),
      m_overall(m_controls, GridNames{}, kClubs),
      m_homeFigures(m_controls, homeAwayFigures(u"DOM"_s), kClubs),
      m_awayFigures(m_controls, homeAwayFigures(u"EXT"_s), kClubs),
      m_home(m_controls, homeAwayClubs(u"PLACEDOM"_s, u"CLUBSDOM"_s, u"DOM"_s), kClubs),
      m_away(m_controls, homeAwayClubs(u"PLACEEXT"_s, u"CLUBSEXTE"_s, u"EXT"_s), kClubs) {
    setClock(u"HORLOGE"_s);
    for (const Selector &s : selectors()) {
        const int k = s.ranking;
        route(s.name, [this, k](int) { draw(k); });
    }
    route(u"jour"_s, [this](int d) { clickDay(d); });
    route(u"PLUS"_s, [this](int) { plus(); });
    route(u"MOINS"_s, [this](int) { moins(); });
    route(u"MENU"_s, [this](int) { menu(); });
    route(u"Précédentes"_s, [this](int) { previousSeasons(); });
    route(u"IMP"_s, [this](int) { print(); });
    route(u"MINIMISER"_s, [this](int) { minimise(); });
    // Modules that do not exist.
    route({u"ClassementsDesButeurs"_s, u"Label2"_s, u"Label4"_s, u"Label3"_s}, [this](int) { notice(); });
}

QString RankingsModel::normalTitle() const {
    return u" CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s + QString(50, u' ') +
           m_season.readText(file::SAISON);
}

int RankingsModel::returnCode() const {
    const QVector<int> lines = m_season.readNumbers(file::RETOUR, 1);
    return lines.value(0);
}

int RankingsModel::dayFromReturn() const {
    return m_season.readNumbers(file::RETOUR, 2).value(1);
}

void RankingsModel::onOpen() {
    // The match day to show, and the last one available.
    m_suite = m_season.readNumber(file::SUITE);
    const int r = returnCode();
    const int stored = m_season.readStandingsDay();
    // From the score corrections CLASSE holds the last closed match day, not the console's.
    const bool fromCorrections = r == 3;
    int n = stored;
    if (m_suite == 0 && n < kMatchDays && !fromCorrections)
        n = n - 1;
    n = std::clamp(n, 1, kMatchDays);
    m_last = n;
    int j = (r == 2 || r == 3) ? dayFromReturn() : n;
    if (j > n)
        j = n;
    if (j <= 0)
        j = 1;
    m_day = j;
    m_season.writeReturnCode({r, j});
    // What the hand-over files lacked is not news: they are read as 0 and the screen goes on.
    m_store.damage().clear();

    for (int i = 1; i <= kMatchDays; ++i) {
        c(u"jour"_s, i).enabled = i <= n && !(i == 1 && stored == 1 && !fromCorrections);
        c(u"jour"_s, i).back = i == j ? colour::Yellow : colour::Orange;
    }
    refreshTitle();
    c(u"DATES"_s).caption = m_services.now().date().toString(u"dd/MM/yyyy"_s);
    m_firstDrawing = true;
    draw(1);
}

void RankingsModel::select(int ranking) {
    m_active = ranking;
    if (ranking == 1 || ranking == 2 || ranking == 3 || ranking == 7) {
        c(u"CLASSEMENT"_s).caption = headerOf(ranking);
    } else {
        c(u"CLASSDOM"_s).caption = headerOf(ranking);
        c(u"CLASSEXT"_s).caption = headerOf(ranking);
    }
    for (const Selector &s : selectors())
        c(s.name).enabled = s.ranking != ranking;
    if (!m_firstDrawing)
        clickSound();
    m_firstDrawing = false;
}

void RankingsModel::draw(int ranking) {
    if (ranking == 1 || ranking == 2 || ranking == 3 || ranking == 7)
        drawOverall(ranking);
    else
        drawHomeAway(ranking);
}

void RankingsModel::drawOverall(int ranking) {
    select(ranking);
    // The day is the one written back to RETOUR: the yellow label's.
    const int j = m_day;
    c(u"journees"_s).caption = u"Journée n ° "_s + QString::number(j);

    const MatchDay day = m_season.readMatchDay(j);
    QVector<StandingsRow> rows = day.table.value_or(QVector<StandingsRow>{});
    rows.resize(std::min<qsizetype>(rows.size(), kClubs));
    if (ranking != 1) {
        m_overall.colourPlaces(colour::Orange);
        standings::sortRowsBy(rows, keysOf(ranking));
    }
    m_overall.showAndColour(rows, j, kPoints);
    computeHomeAway(rows);
    for (int r = 1; r <= kClubs; ++r) {
        c(u"CLUBSDOM"_s, r).caption = rows.value(r - 1).club;
        c(u"CLUBSEXTE"_s, r).caption = rows.value(r - 1).club;
    }
    m_homeFigures.showAndColour(m_homeRows, j, kPoints);
    m_awayFigures.showAndColour(m_awayRows, j, kPoints);
    c(u"CUMUL"_s).visible = true;
    c(u"CLASSDOMICILE"_s).visible = false;
    c(u"CLASSEXTERIEUR"_s).visible = false;
    if (ranking == 1)
        m_overall.colourPlaceZones(16);
    reportDamage();
}

void RankingsModel::computeHomeAway(const QVector<StandingsRow> &overall) {
    m_homeRows.clear();
    m_awayRows.clear();
    for (const StandingsRow &o : overall) {
        StandingsRow zero;
        zero.club = o.club;
        m_homeRows.append(zero);
        m_awayRows.append(zero);
    }
    const int j = m_day;
    const bool nothingPlayed = m_suite == 0 && j == 1 && !c(u"jour"_s, 1).enabled;
    if (nothingPlayed)
        return;
    const auto rowOf = [](QVector<StandingsRow> &rows, const QString &club) -> StandingsRow * {
        for (StandingsRow &r : rows)
            if (r.club == club)
                return &r;
        return nullptr;
    };
    for (int m = 1; m <= j; ++m) {
        const MatchDay day = m_season.readMatchDay(m, false);
        for (const Fixture &f : day.fixtures) {
            if (f.status == FixtureStatus::Postponed)
                continue; // a postponed match does not count
            if (StandingsRow *h = rowOf(m_homeRows, f.homeClub))
                standings::addResult(*h, f.homeGoals, f.awayGoals);
            if (StandingsRow *a = rowOf(m_awayRows, f.awayClub))
                standings::addResult(*a, f.awayGoals, f.homeGoals);
        }
    }
}

void RankingsModel::drawHomeAway(int ranking) {
    select(ranking);
    const standings::Ranking keys = keysOf(ranking);
    standings::sortRowsBy(m_homeRows, keys);
    standings::sortRowsBy(m_awayRows, keys);
    const int j = m_day;
    m_home.showAndColour(m_homeRows, j, kPoints);
    m_away.showAndColour(m_awayRows, j, kPoints);
    c(u"CUMUL"_s).visible = false;
    c(u"CLASSDOMICILE"_s).visible = true;
    c(u"CLASSEXTERIEUR"_s).visible = true;
}

void RankingsModel::changeDay(int day) {
    c(u"jour"_s, m_day).back = colour::Orange;
    m_day = day;
    c(u"jour"_s, m_day).back = colour::Yellow;
    m_season.writeReturnCode({returnCode(), m_day});
    c(u"journees"_s).caption = u"Journée n ° "_s + QString::number(m_day);
    // A home / away ranking is drawn on the tables its paired ranking recomputes first.
    const int active = m_active;
    if (pairedOverall(active) != active)
        drawOverall(pairedOverall(active));
    draw(active);
}

void RankingsModel::clickDay(int day) {
    if (day == m_day)
        return;
    changeDay(day);
}

void RankingsModel::plus() {
    int d = m_day + 1;
    if (d > kMatchDays || !c(u"jour"_s, d).enabled)
        d = 1;
    changeDay(d);
}

void RankingsModel::moins() {
    int d = m_day - 1;
    if (d < 1)
        d = kMatchDays;
    if (!c(u"jour"_s, d).enabled)
        d = m_last;
    changeDay(d);
}

void RankingsModel::menu() {
    const int r = returnCode();
    m_season.writeReturnCode({0});
    // A code other than 1, 2 or 3 (or no RETOUR at all) goes back to the console.
    const QString target = r == 2 ? u"VOIR"_s : r == 3 ? u"MODIFIER"_s : u"DEMARRE"_s;
    openScreen(target, Leave::Close);
    clickSound();
}

void RankingsModel::previousSeasons() {
    clickSound();
    openScreen(u"CLASSE"_s, Leave::Close);
}

QString RankingsModel::accessibleName(const QString &name, int index) const {
    for (const StandingsGrid *g : {&m_overall, &m_home, &m_away}) {
        const QString n = g->accessibleName(name, index);
        if (!n.isEmpty())
            return n;
    }
    // Home and away figures line up with the clubs of the overall table.
    for (const auto &[grid, word] :
         {std::pair{&m_homeFigures, u"domicile"_s}, std::pair{&m_awayFigures, u"extérieur"_s}}) {
        const QString n = grid->accessibleName(name, index);
        if (!n.isEmpty())
            return c(u"CLUBS"_s, index).caption + u", "_s + word + u", "_s + n;
    }
    if (name == u"jour"_s)
        return u"Journée "_s + QString::number(index);
    // Four buttons read "Domicile / Extérieur": each is named with the ranking it pairs with.
    static const QHash<QString, QString> paired = {{u"CLASSDOMEXT"_s, u"classement général"_s},
                                                   {u"ATTDOMEXT"_s, u"classement des attaques"_s},
                                                   {u"DEFDOMEXT"_s, u"classement des défenses"_s},
                                                   {u"VICDOMEXT"_s, u"classement aux victoires"_s}};
    if (const auto it = paired.constFind(name); it != paired.cend())
        return c(name).caption + u", "_s + it.value();
    return {};
}

} // namespace golazium
