/*
 * Draws eight rankings of the clubs after a chosen match day: four overall and four split into
 * home and away. draw() sends a ranking to drawOverall(), which reads the day's table and rebuilds
 * the home and away rows from the fixtures, or to drawHomeAway(), which re-sorts the rows already
 * built. An overall drawing for m_day therefore has to come before a home and away one; onOpen()
 * and changeDay() see to that. The RETOUR file carries the return code and the day between this
 * screen and its neighbours.
 */
#include "views/rankings.h"

#include "standings/standingsids.h"
#include "store/filenames.h"
#include "views/rankingsids.h"
#include "views/rankingslayout.h"

#include <QDate>
#include <QHash>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::rankings;

namespace {

// Most of these tables are not in points order: their points take the column's extremes.
constexpr auto kPoints = standings::PointsExtremes::Column;

// The overall-type ranking a home / away ranking is paired with.
int pairedOverall(int ranking) {
    // Overall numbers map to themselves, so a result that differs from the argument marks a home /
    // away ranking; changeDay() tests for that.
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

// A home / away ranking sorts by the keys of its pair: 5 becomes 2 and gives Attack, 8 becomes 7
// and gives Wins, while 1 and 4 fall to League.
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

} // namespace

RankingsModel::RankingsModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kRankings, rankings::layout(), rankings::kWidthTwips,
             rankings::kHeightTwips),
      m_overall(m_controls, GridNames{}, kClubs),
      m_homeFigures(m_controls, rankings::homeAwayFigures(u"DOM"_s), kClubs),
      m_awayFigures(m_controls, rankings::homeAwayFigures(u"EXT"_s), kClubs),
      m_home(m_controls, rankings::homeAwayClubs(id::PLACEDOM.toString(), id::CLUBSDOM.toString(), u"DOM"_s),
             kClubs),
      m_away(m_controls, rankings::homeAwayClubs(id::PLACEEXT.toString(), id::CLUBSEXTE.toString(), u"EXT"_s),
             kClubs) {
    setClock(id::HORLOGE);
    for (const rankings::Selector &s : rankings::selectors()) {
        const int k = s.ranking;
        route(s.name, [this, k](int) { draw(k); });
    }
    route(id::jour, [this](int d) { clickDay(d); });
    route(id::PLUS, [this](int) { plus(); });
    route(id::MOINS, [this](int) { moins(); });
    route(id::MENU, [this](int) { menu(); });
    route(id::Precedentes, [this](int) { previousSeasons(); });
    route(id::IMP, [this](int) { print(); });
    route(id::MINIMISER, [this](int) { minimise(); });
    // Modules that do not exist.
    route(id::ClassementsDesButeurs, [this](int) { scorers(); });
    route(id::Label4, [this](int) { openScreen(screens::kRankingsHonours, Leave::Hide); });
    route(ids::standings::CLUBS, [this](int k) { chartOf(k); });
    // A shortcut for the pointer: the keyboard reaches the chart from the statistics menu.
    offTab({ids::standings::CLUBS});
    helpText(ids::standings::CLUBS, u"La courbe des places de ce club"_s);
    route(id::Label2, [this](int) { openScreen(screens::kCurrentRuns, Leave::Hide); });
    route(id::Label3, [this](int) { openScreen(screens::kRankingsRecords, Leave::Hide); });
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
    // n becomes the last day on offer. With SUITE at 0 the stored day is left out, so 12 gives 11;
    // a stored kMatchDays is kept, and so is a day coming from the corrections. The clamp lifts
    // the 0 that a stored 1 would give.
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
    // Writes back the corrected day with the code unchanged, so menu() still knows where to
    // return.
    m_season.writeReturnCode({r, j});
    // What the hand-over files lacked is not news: they are read as 0 and the screen goes on.
    m_store.damage().clear();

    for (int i = 1; i <= kMatchDays; ++i) {
        // Day 1 stays disabled when the standings are at day 1 and the corrections did not open
        // the screen, even though m_last is then 1. computeHomeAway() reads this flag, so the
        // labels must be set before draw().
        c(id::jour, i).enabled = i <= n && !(i == 1 && stored == 1 && !fromCorrections);
        c(id::jour, i).back = i == j ? colour::Yellow : colour::Orange;
    }
    refreshTitle();
    c(id::DATES).caption = m_services.now().date().toString(u"dd/MM/yyyy"_s);
    m_firstDrawing = true;
    draw(1);
}

void RankingsModel::select(int ranking) {
    m_active = ranking;
    if (ranking == 1 || ranking == 2 || ranking == 3 || ranking == 7) {
        c(ids::standings::CLASSEMENT).caption = rankings::header(ranking);
    } else {
        c(id::CLASSDOM).caption = rankings::header(ranking);
        c(id::CLASSEXT).caption = rankings::header(ranking);
    }
    for (const rankings::Selector &s : rankings::selectors())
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
    c(id::journees).caption = u"Journée n ° "_s + QString::number(j);

    const MatchDay day = m_season.readMatchDay(j);
    QVector<StandingsRow> rows = day.table.value_or(QVector<StandingsRow>{});
    rows.resize(std::min<qsizetype>(rows.size(), kClubs));
    // Ranking 1 keeps the order of the file. The others are sorted again, and their places go back
    // to orange to wipe the zones that ranking 1 colours at its end.
    if (ranking != 1) {
        m_overall.colourPlaces(colour::Orange);
        standings::sortRowsBy(rows, keysOf(ranking));
    }
    m_overall.showAndColour(rows, j, kPoints);
    // Takes the rows after sorting, so that the home and away figures line up with the clubs of
    // the overall table.
    computeHomeAway(rows);
    for (int r = 1; r <= kClubs; ++r) {
        c(id::CLUBSDOM, r).caption = rows.value(r - 1).club;
        c(id::CLUBSEXTE, r).caption = rows.value(r - 1).club;
    }
    m_homeFigures.showAndColour(m_homeRows, j, kPoints);
    m_awayFigures.showAndColour(m_awayRows, j, kPoints);
    c(id::CUMUL).visible = true;
    c(id::CLASSDOMICILE).visible = false;
    c(id::CLASSEXTERIEUR).visible = false;
    if (ranking == 1)
        m_overall.colourPlaceZones(16);
    reportDamage();
}

// Rebuilds m_homeRows and m_awayRows in the order of overall by adding up the fixtures of days 1
// to m_day. A 2 - 1 adds (2, 1) to the home club's home row and (1, 2) to the visitor's away row.
// The clubs start from zero, so one without a counted match still has a row.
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
    const bool nothingPlayed = m_suite == 0 && j == 1 && !c(id::jour, 1).enabled;
    if (nothingPlayed)
        return;
    // Looks a club up by name and gives null when the table lacks it; the result is then skipped
    // for that side.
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

// Sorts in place, so the rows no longer follow the overall table; the next drawOverall() restores
// that by building both lists afresh. Called alone, it shows the totals of the last day computed.
void RankingsModel::drawHomeAway(int ranking) {
    select(ranking);
    const standings::Ranking keys = keysOf(ranking);
    standings::sortRowsBy(m_homeRows, keys);
    standings::sortRowsBy(m_awayRows, keys);
    const int j = m_day;
    m_home.showAndColour(m_homeRows, j, kPoints);
    m_away.showAndColour(m_awayRows, j, kPoints);
    c(id::CUMUL).visible = false;
    c(id::CLASSDOMICILE).visible = true;
    c(id::CLASSEXTERIEUR).visible = true;
}

// Moves the yellow mark, stores the day and redraws the ranking on show. The old label has to lose
// its colour before m_day changes, as m_day tells which label that is.
void RankingsModel::changeDay(int day) {
    c(id::jour, m_day).back = colour::Orange;
    m_day = day;
    c(id::jour, m_day).back = colour::Yellow;
    m_season.writeReturnCode({returnCode(), m_day});
    c(id::journees).caption = u"Journée n ° "_s + QString::number(m_day);
    // A home / away ranking is drawn on the tables its paired ranking recomputes first.
    const int active = m_active;
    // The copy in active is needed because drawOverall() changes m_active through select(): for
    // ranking 5, ranking 2 is drawn first, and 5 must still be known for the last draw().
    if (pairedOverall(active) != active)
        drawOverall(pairedOverall(active));
    draw(active);
}

void RankingsModel::clickDay(int day) {
    if (day == m_day)
        return;
    changeDay(day);
}

// Past the last day on offer it returns to 1: with m_last at 11, label 12 is disabled, so PLUS on
// 11 gives 1.
void RankingsModel::plus() {
    int d = m_day + 1;
    if (d > kMatchDays || !c(id::jour, d).enabled)
        d = 1;
    changeDay(d);
}

// From 1 it tries kMatchDays and falls back to m_last when that day is disabled, so with m_last at
// 11 it lands on 11.
void RankingsModel::moins() {
    int d = m_day - 1;
    if (d < 1)
        d = kMatchDays;
    if (!c(id::jour, d).enabled)
        d = m_last;
    changeDay(d);
}

void RankingsModel::menu() {
    // Read before the next line overwrites RETOUR. Code 2 returns to the match days, 3 to the
    // corrections, and other values, 1 among them, to the console.
    const int r = returnCode();
    m_season.writeReturnCode({0});
    // A code other than 1, 2 or 3 (or no RETOUR at all) goes back to the console.
    const QString target = r == 2 ? screens::kMatchDays : r == 3 ? screens::kCorrections : screens::kConsole;
    openScreen(target, Leave::Close);
    clickSound();
}

void RankingsModel::scorers() {
    clickSound();
    // Line 3 sends the scorers' ranking back here; the two lines of GENERAL stay for its return.
    m_season.writeReturnCode({returnCode(), m_day, 4});
    openScreen(u"BUTEURS"_s, Leave::Close);
}

void RankingsModel::chartOf(int rank) {
    const qsizetype club =
        m_season.readClubFile(file::EQUIPES, kClubs).indexOf(c(ids::standings::CLUBS, rank).caption);
    if (club < 0)
        return;
    clickSound();
    // Line 3 at 5 hands the club (line 4, its place in EQUIPES) to the chart.
    m_season.writeReturnCode({returnCode(), m_day, 5, int(club) + 1});
    openScreen(screens::kRankingsChart, Leave::Hide);
}

void RankingsModel::previousSeasons() {
    clickSound();
    openScreen(screens::kArchivedTables, Leave::Close);
}

// Asks the tables with club names first, then the figure tables, whose answer is completed with
// the club on the same row of CLUBS and the word for home or away. An empty answer passes the
// question on.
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
            return c(ids::standings::CLUBS, index).caption + u", "_s + word + u", "_s + n;
    }
    if (name == id::jour)
        return u"Journée "_s + QString::number(index);
    // Four buttons read "Domicile / Extérieur": each is named with the ranking it pairs with.
    static const QHash<QStringView, QString> paired = {{id::CLASSDOMEXT, u"classement général"_s},
                                                       {id::ATTDOMEXT, u"classement des attaques"_s},
                                                       {id::DEFDOMEXT, u"classement des défenses"_s},
                                                       {id::VICDOMEXT, u"classement aux victoires"_s}};
    if (const auto it = paired.constFind(name); it != paired.cend())
        return m_controls.find(name, 0)->caption + u", "_s + it.value();
    return {};
}

} // namespace golazium
