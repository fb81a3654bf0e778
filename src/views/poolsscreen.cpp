/*
 * Estimates the next match day's fixtures and suggests a pools grid for a chosen number of doubles
 * and triples. onOpen() reads the season, fits the strengths and keeps the odds of the fixtures in
 * m_odds; showGrid() turns these odds and the two counters into the signs shown. The arrows go
 * through change(), which redraws the grid from the same odds without reading the season again. An
 * empty m_odds means there is no estimate, and the arrows are then disabled.
 */
#include "views/poolsscreen.h"

#include "shell/datelabel.h"
#include "shell/layoutbuilder.h"

using namespace Qt::StringLiterals;

namespace golazium {

using namespace lotofoot;

namespace {

// Row k starts at 1020 + (k - 1) * 540, so row 9 spans 5340 to 5820 and clears the counters at
// 6000. A taller row or a wider pitch can mean moving those too.
constexpr int kRowY = 1020, kPitch = 540, kRowH = 480;
// Describes a column once for both its head and its cells. The pointer is to the ControlId
// constant itself, and the layout tells MATCH and GRILLE apart by that address.
struct Column {
    const ControlId *id;
    int x, w;
    const char16_t *head;
};
const Column kColumns[] = {
    {&MATCH, 300, 4800, u"MATCH"}, {&UN, 5190, 900, u"1"},         {&NUL, 6180, 900, u"N"},
    {&DEUX, 7170, 900, u"2"},      {&SCORE, 8160, 1350, u"SCORE"}, {&GRILLE, 9600, 2100, u"GRILLE"},
};

const LayoutTable &layoutOf() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        using K = ControlKind;
        const QString P = FOND.toString();
        b.add(P, 0, K::Container, {}, 0, 0, PoolsEstimateModel::kWidth, PoolsEstimateModel::kHeight).back =
            colour::Black;
        b.label(TITRE.toString(), 0, P, 60, 90, 11880, 360, u"ESTIMATION LOTO FOOT"_s, colour::Yellow, {},
                12);
        int c = 1;
        for (const Column &col : kColumns)
            b.label(ENTETE.toString(), c++, P, col.x, 600, col.w, 330, QString::fromUtf16(col.head),
                    colour::Black, colour::Green, 9);
        for (int k = 1; k <= kFixtures; ++k) {
            const int y = kRowY + (k - 1) * kPitch;
            for (const Column &col : kColumns) {
                const bool club = col.id == &MATCH;
                const bool grid = col.id == &GRILLE;
                auto &e = b.label(col.id->toString(), k, P, col.x, y, col.w, kRowH, {}, colour::Black,
                                  club   ? colour::Teal
                                  : grid ? colour::Yellow
                                         : colour::Orange,
                                  club ? 9 : 10.5);
                e.minFontPt = 7;
            }
        }
        // The counts of doubles and triples, each between its arrows.
        const int y = 6000;
        const auto counter = [&](const ControlId &minus, const ControlId &count, const ControlId &plus, int x,
                                 const QString &less, const QString &more) {
            b.add(minus.toString(), 0, K::Picture, P, x, y, 420, 480, u"<"_s).action = less;
            auto &e = b.add(count.toString(), 0, K::Label, P, x + 450, y, 2700, 480);
            e.fore = colour::Yellow;
            e.back = colour::Navy;
            e.fontPt = 10.5;
            b.add(plus.toString(), 0, K::Picture, P, x + 3180, y, 420, 480, u">"_s).action = more;
        };
        counter(DMOINS, DOUBLES, DPLUS, 1500, u"Un double de moins"_s, u"Un double de plus"_s);
        counter(TMOINS, TRIPLES, TPLUS, 6900, u"Un triple de moins"_s, u"Un triple de plus"_s);
        b.label(INFO.toString(), 0, P, 60, 6660, 11880, 420, {}, colour::Cyan, {}, 8.25).wrap = true;

        FootBar bar(b, P, 60, 7200, 1050, 60);
        bar.picture(MENU, 900, u"Menu"_s);
        bar.clock(HORLOGE, JOURDATE, 1500);
        bar.picture(IMP, 900, u"Imprimer"_s);
        bar.picture(MINIMISER, 900, u"Icônifier"_s);
        return b.table;
    }();
    return table;
}

// QString::number writes a point whatever the locale, hence the replacement: 0.4567 gives "45,7
// %".
QString percent(double chance) {
    return QString::number(100 * chance, 'f', 1).replace(u'.', u',') + u" %"_s;
}

} // namespace

PoolsEstimateModel::PoolsEstimateModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kPoolsEstimate, layoutOf(), kWidth, kHeight) {
    setClock(HORLOGE.toString());
    route(MENU.toString(), [this](int) {
        clickSound();
        openScreen(screens::kConsole, Leave::Close);
    });
    route(IMP.toString(), [this](int) { print(); });
    route(MINIMISER.toString(), [this](int) { minimise(); });
    // The counter is passed by reference, so change() holds the limits for both in one place.
    route(DPLUS.toString(), [this](int) { change(m_doubles, 1); });
    route(DMOINS.toString(), [this](int) { change(m_doubles, -1); });
    route(TPLUS.toString(), [this](int) { change(m_triples, 1); });
    route(TMOINS.toString(), [this](int) { change(m_triples, -1); });
}

QString PoolsEstimateModel::normalTitle() const {
    return QString(14, u' ') + editionTitle() + QString(10, u' ') + u"ESTIMATION LOTO FOOT"_s;
}

void PoolsEstimateModel::onOpen() {
    place();
    refreshTitle();
    m_controls(JOURDATE).caption = dateLabel(m_services.now().date());
    // Emptied before the season is read, so that reportDamage() speaks of this reading and not of
    // earlier ones.
    m_store.damage().clear();
    const estimates::SeasonData data = estimates::readSeasonData(m_season);
    reportDamage();
    // Cleared before the test that follows, so a season without an estimate leaves no odds from an
    // earlier opening for showGrid() to use.
    m_odds.clear();
    QStringList info;
    // Without the full number of clubs or a next day, no fit is tried. The club test decides the
    // message first, so an unreadable CLASSE is not announced as a finished season.
    if (data.nextDay == 0 || data.clubs.size() != kClubs) {
        m_controls(TITRE).caption = u"ESTIMATION LOTO FOOT"_s;
        info.append(data.clubs.size() != kClubs ? u"Le classement CLASSE est illisible : pas d'estimation."_s
                                                : u"Tous les matchs sont joués : plus de grille à jouer."_s);
    } else {
        m_controls(TITRE).caption = u"ESTIMATION LOTO FOOT  -  JOURNEE N° "_s + QString::number(data.nextDay);
        const estimates::Strengths s = estimates::fit(kClubs, data.played, data.prior);
        // Fills m_odds in the order of nextFixtures; the next loop relies on this when it pairs
        // both by k - 1. That loop needs at least kFixtures entries, and home and away must be
        // valid zero-based places in data.clubs.
        for (const estimates::Match &m : data.nextFixtures)
            m_odds.append(estimates::matchOdds(s.homeMean(m.home, m.away), s.awayMean(m.home, m.away)));
        for (int k = 1; k <= kFixtures; ++k) {
            const estimates::Match &m = data.nextFixtures[k - 1];
            const estimates::MatchOdds &o = m_odds[k - 1];
            m_controls(MATCH, k).caption = data.clubs[m.home] + u"  -  "_s + data.clubs[m.away];
            m_controls(UN, k).caption = percent(o.home);
            m_controls(NUL, k).caption = percent(o.draw);
            m_controls(DEUX, k).caption = percent(o.away);
            m_controls(SCORE, k).caption =
                QString::number(o.likeliestHome) + u" - "_s + QString::number(o.likeliestAway);
        }
        if (data.played.isEmpty())
            info.append(
                u"Aucun résultat encore : les chances viennent de la saison précédente et de la moyenne."_s);
    }
    for (int d : data.damagedDays)
        info.append(u"Journée n° "_s + QString::number(d) + u" illisible : laissée de côté."_s);
    m_controls(INFO).caption = info.join(u"  "_s);
    showGrid();
}

// Applies one arrow click, or leaves the counter and the grid as they were when the result is out
// of range. With 5 doubles and 4 triples a further plus would make 10 and is refused; a minus on a
// count of 0 fails the test on next.
void PoolsEstimateModel::change(int &count, int by) {
    clickSound();
    const int next = count + by;
    // Nine matches in the grid: doubles and triples together never more.
    if (next < 0 || m_doubles + m_triples + by > kFixtures)
        return;
    count = next;
    showGrid();
}

void PoolsEstimateModel::showGrid() {
    m_controls(DOUBLES).caption = u"Doubles : "_s + QString::number(m_doubles);
    m_controls(TRIPLES).caption = u"Triples : "_s + QString::number(m_triples);
    const QStringList grid = estimates::poolsGrid(m_odds, m_doubles, m_triples);
    // A missing grid entry blanks its cell, so no sign from an earlier drawing stays behind.
    for (int k = 1; k <= kFixtures; ++k)
        m_controls(GRILLE, k).caption = k <= grid.size() ? grid[k - 1] : QString();
    const bool any = !m_odds.isEmpty();
    for (const ControlId &id : {DPLUS, DMOINS, TPLUS, TMOINS})
        m_controls(id).enabled = any;
}

} // namespace golazium
