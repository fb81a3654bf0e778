/*
 * Shows the statistics pages, all on one kind of grid: a row per club, season or record, and a
 * column per figure. A Shape gives the columns and view buttons of a page; buildLayout makes the
 * controls from it, and StatsModel fills the same controls by the same numbers. On opening, the
 * results, the general table and, where needed, the archives are read once; after that a view
 * button only calls draw, which empties the grid and hands over to the drawer of the page. The
 * small classes at the end choose page, screen name, screen to return to and, for some, the first
 * view.
 */
#include "stats/statsscreen.h"

#include "shell/layoutbuilder.h"
#include "standings/standings.h"

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

using namespace statsids;

constexpr int kWidth = 11640, kHeight = 7485;
constexpr int kFrameX = 120, kFrameY = 540, kFrameW = 11400, kFrameH = 5220;
constexpr int kHeadH = 285, kTopH = 240, kRowPitch = 240, kRowH = 225;
constexpr int kPlaceW = 360, kGap = 15;

// What distinguishes one page's grid from another's. There must be at least one header, since
// columnWidth divides by their number, and at most four views, since four buttons are made.
struct Shape {
    QStringList headers;
    QStringList views;
    int clubW = 1905;
    bool places = true;
    bool best = false;
    double casePt = 8.25;
};

// The shapes are built once and live for the whole run, so the reference stays valid. The order of
// the headers is the order in which the drawers write their values, and the position of a view in
// its list, from 1, is the number draw receives; changing either order means changing the drawer
// too.
const Shape &shapeOf(StatsPage page) {
    static const Shape rates{{u"J"_s, u"Victoires"_s, u"Nuls"_s, u"Défaites"_s, u"A marqué"_s,
                              u"Sans encaisser"_s, u"Points pris"_s},
                             {u"Domicile"_s, u"Extérieur"_s, u"Total"_s}};
    static const Shape indices{
        {u"J"_s, u"Points / match"_s, u"Buts pour / match"_s, u"Buts contre / match"_s, u"Forme"_s}, {}};
    static const Shape balances{
        {u"Pts"_s, u"J"_s, u"G"_s, u"N"_s, u"P"_s, u"+"_s, u"-"_s, u"+/-"_s},
        {u"Matchs ALLER"_s, u"Matchs RETOUR"_s, u"5 dernières journées"_s, u"10 dernières journées"_s}};
    static const Shape runs{{u"Victoires"_s, u"Invaincu"_s, u"Sans victoire"_s, u"Défaites"_s, u"A marqué"_s,
                             u"Sans encaisser"_s},
                            {u"Séries en cours"_s, u"Plus longues séries"_s},
                            1905,
                            true,
                            true};
    static const Shape records{{u"RECORD"_s}, {}, 4200, false, false};
    static const Shape lastSeasons{
        {u"Champion"_s, u"Deuxième"_s, u"Relégués"_s, u"Meilleure attaque"_s}, {}, 1200, false, false, 7.5};
    static const Shape honours{{u"Titres"_s, u"Deuxième place"_s, u"Podiums"_s, u"Saisons"_s}, {}};
    switch (page) {
    case StatsPage::Rates:
        return rates;
    case StatsPage::Indices:
        return indices;
    case StatsPage::Balances:
        return balances;
    case StatsPage::Runs:
        return runs;
    case StatsPage::LastSeasons:
        return lastSeasons;
    case StatsPage::Honours:
        return honours;
    default:
        return records;
    }
}

// Shares out what the place and club columns leave. For Rates, 360 + 15 + 1905 + 15 + 30 = 2325
// are used, and the remaining 9075 over 7 columns give 1296 each, the odd 3 staying empty at the
// right. For Records, without places, the single column gets 11400 - 4245 = 7155.
int columnWidth(const Shape &s) {
    const int used = (s.places ? kPlaceW + kGap : 0) + s.clubW + kGap + 30;
    return (kFrameW - used) / int(s.headers.size());
}

// Controls inside TABLEAU take their position from the frame, so its first row of headings starts
// at 0. Rows and columns are numbered from 1.
LayoutTable buildLayout(StatsPage page) {
    const Shape &s = shapeOf(page);
    LayoutBuilder b;
    using K = ControlKind;
    auto &title = b.add(TITRE.toString(), 0, K::Label, {}, kFrameX, 120, kFrameW, 345);
    title.back = colour::Green;
    title.fore = colour::Yellow;
    title.fontPt = 9.75;
    b.add(TABLEAU.toString(), 0, K::Container, {}, kFrameX, kFrameY, kFrameW, kFrameH).back = colour::Black;

    // Without a place column the clubs move left into its room. With it, clubX is 390 and, for a
    // club column of 1905, the first figure column starts at 2310.
    const int clubX = 15 + (s.places ? kPlaceW + kGap : 0);
    const int firstX = clubX + s.clubW + kGap;
    const int colW = columnWidth(s);
    const auto heading = [&](const QString &name, int index, int x, int y, int w, int h,
                             const QString &text) {
        auto &e = b.add(name, index, K::Label, TABLEAU.toString(), x, y, w, h, text);
        e.back = colour::Green;
        e.fore = colour::Yellow;
        e.fontPt = 7.5;
        e.minFontPt = 6;
        return &e;
    };
    // The step between columns is colW but the width is colW - kGap, which leaves the black frame
    // visible as a grid line.
    for (int col = 1; col <= s.headers.size(); ++col)
        heading(COLONNE.toString(), col, firstX + (col - 1) * colW, 0, colW - kGap, kHeadH,
                s.headers[col - 1]);
    int y = kHeadH + kGap;
    // The line of best runs pushes the club rows down from 300 to 600. Eighteen rows at a pitch of
    // 240 then end at 4905, still inside the frame height of 5220; a taller line or pitch has to
    // respect that limit.
    if (s.best) {
        heading(MEILLEURS.toString(), 0, 15, y, firstX - 15 - kGap, kTopH, u"Meilleures séries"_s);
        for (int col = 1; col <= s.headers.size(); ++col) {
            auto &e = b.add(MEILLEUR.toString(), col, K::Label, TABLEAU.toString(), firstX + (col - 1) * colW,
                            y, colW - kGap, kTopH);
            e.back = colour::Yellow;
            e.fore = colour::Black;
            e.fontPt = 7.5;
            e.minFontPt = 6;
        }
        y += kTopH + kGap + 45;
    }
    for (int r = 1; r <= kClubs; ++r) {
        const int ry = y + (r - 1) * kRowPitch;
        if (s.places) {
            auto &p = b.add(PLACE.toString(), r, K::Label, TABLEAU.toString(), 15, ry, kPlaceW, kRowH);
            p.back = colour::Orange;
            p.fore = colour::Black;
        }
        auto &c = b.add(CLUB.toString(), r, K::Label, TABLEAU.toString(), clubX, ry, s.clubW, kRowH);
        c.back = colour::Teal;
        c.fore = colour::Black;
        c.align = s.places ? Align::Centre : Align::Left;
        for (int col = 1; col <= s.headers.size(); ++col) {
            // cell() folds row and column into one control number. The drawers call the same
            // function, so both sides reach the same box.
            auto &v = b.add(CASE.toString(), StatsModel::cell(r, col), K::Label, TABLEAU.toString(),
                            firstX + (col - 1) * colW, ry, colW - kGap, kRowH);
            v.back = colour::Orange;
            v.fore = colour::Black;
            v.fontFamily = u"DejaVu Serif"_s;
            v.fontPt = s.casePt;
            v.align = s.places ? Align::Centre : Align::Left;
        }
    }

    // All four buttons exist on every page and the surplus ones are hidden, with an empty caption
    // from value(). This lets draw go through VUE 1 to 4 without asking which page it is on.
    for (int i = 1; i <= 4; ++i) {
        auto &v = b.add(VUE.toString(), i, K::Command, {}, 120 + (i - 1) * 2040, 5880, 1980, 345,
                        s.views.value(i - 1));
        v.fontPt = 7.5;
        v.visible = i <= s.views.size();
    }
    b.label(AIDE.toString(), 0, {}, 120, 6360, 8280, 390, {}, colour::LightCyan, colour::Charcoal, 8.25)
        .bevel = Bevel::Inset;
    b.label(DATES.toString(), 0, {}, 8640, 5880, 2880, 255, {}, colour::Cyan, {}, 9);
    b.label(HORLOGE.toString(), 0, {}, 8640, 6180, 2880, 285, {}, colour::Cyan, {}, 9.75);
    b.add(MENU.toString(), 0, K::Command, {}, 120, 6900, 1500, 450, u"MENU"_s);
    b.add(MINIMISER.toString(), 0, K::Command, {}, 8640, 6900, 1380, 450, u"Réduire"_s);
    b.add(IMP.toString(), 0, K::Command, {}, 10140, 6900, 1380, 450, u"Imprimer"_s);
    return b.table;
}

// The seven layouts are built together at the first call and then shared. The array is indexed by
// the page's number, so its order has to follow that of StatsPage.
const LayoutTable &statsLayout(StatsPage page) {
    static const std::array<LayoutTable, 7> all = {
        buildLayout(StatsPage::Rates),  buildLayout(StatsPage::Indices), buildLayout(StatsPage::Balances),
        buildLayout(StatsPage::Runs),   buildLayout(StatsPage::Records), buildLayout(StatsPage::LastSeasons),
        buildLayout(StatsPage::Honours)};
    return all[std::size_t(page)];
}

// Two decimals with a decimal comma: 1.5 becomes "1,50".
QString decimal(double v) {
    return QString::number(v, 'f', 2).replace(u'.', u',');
}

// With no match played there is no average to divide out, and a dash stands in its place; 7 points
// in 4 matches give "1,75".
QString perMatch(int total, int played) {
    return played > 0 ? decimal(double(total) / played) : u"-"_s;
}

// A run of 3 from day 5 to day 7 reads "3  (J5 à J7)". An empty run has no days to name and is a
// bare "0".
QString runText(const stats::Run &run) {
    if (run.length == 0)
        return u"0"_s;
    return QString::number(run.length) + u"  (J"_s + QString::number(run.fromDay) + u" à J"_s +
           QString::number(run.toDay) + u')';
}

QString matchText(const stats::Match &m) {
    return m.home + u" - "_s + m.away + u"   "_s + QString::number(m.homeGoals) + u" - "_s +
           QString::number(m.awayGoals) + u"   (journée "_s + QString::number(m.day) + u')';
}

// A range that ends before it starts means that none of its days has been played: days 1 to 0
// before the season's first, or the return matches while the first half is still going on.
QString daysText(int from, int to) {
    if (to < from)
        return u"aucune journée jouée"_s;
    if (from == to)
        return u"journée "_s + QString::number(from);
    return u"journées "_s + QString::number(from) + u" à "_s + QString::number(to);
}

// Indexed by RunKind, so the order has to stay that of the enum. Each entry completes "Plus longue
// série " in drawRecords.
const char16_t *const kRunNames[stats::kRunKinds] = {u"de victoires", u"sans défaite", u"sans victoire",
                                                     u"de défaites",  u"avec un but",  u"sans but encaissé"};

} // namespace

// The layout is chosen from the page argument, because the base class is constructed before m_page
// has its value. No data is read here; that waits for onOpen.
StatsModel::StatsModel(const SeasonStore &store, DesktopServices &services, StatsPage page, QString name,
                       QString back, int firstView)
    : Screen(store, services, std::move(name), statsLayout(page), kWidth, kHeight), m_page(page),
      m_back(std::move(back)), m_firstView(firstView) {
    setClock(HORLOGE.toString());
    setHelpLine(AIDE.toString());
    // The index of the pressed button is the view number itself, which is why the buttons count
    // from 1.
    route(VUE.toString(), [this](int i) {
        clickSound();
        draw(i);
    });
    route(MENU.toString(), [this](int) {
        clickSound();
        openScreen(m_back, Leave::Close);
    });
    route(IMP.toString(), [this](int) { print(); });
    route(MINIMISER.toString(), [this](int) { minimise(); });
    helpText(MENU.toString(), u"Retour au menu"_s);
    helpText(IMP.toString(), u"Imprimer cet écran"_s);
    helpText(MINIMISER.toString(), u"Réduire la fenêtre"_s);
    helpText(VUE.toString(), u"Changer de tableau"_s);
    helpText(CLUB.toString(), u"Les clubs dans l'ordre du classement général"_s);
}

QString StatsModel::normalTitle() const {
    return u" CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s + QString(50, u' ') +
           m_season.readText(u"SAISON"_s);
}

// The order matters: the table is computed from the results, and draw needs both, as well as the
// archives on the pages that use them. LastSeasons asks for 10 seasons, Honours and Records set no
// such number, and the other pages skip that reading. Damage is reported at the end, when the
// reads made here are over.
void StatsModel::onOpen() {
    place();
    m_results = stats::readResults(m_season);
    m_order = stats::tableOf(m_results, 1, m_results.lastDay);
    if (m_page == StatsPage::LastSeasons)
        m_archives = stats::readArchives(m_season, 10);
    else if (m_page == StatsPage::Honours || m_page == StatsPage::Records)
        m_archives = stats::readArchives(m_season);
    at(DATES).caption = m_services.now().date().toString(u"dd/MM/yyyy"_s);
    refreshTitle();
    draw(m_firstView);
    reportDamage();
}

// The drawers skip rows they have nothing for and colour some boxes, so without this the captions
// and colours of the previous view would remain. The shape limits the loop to controls that the
// layout really made: a page without places has no PLACE to empty. Visibility is left alone, being
// set by the drawers that hide rows.
void StatsModel::clearGrid() {
    const Shape &s = shapeOf(m_page);
    for (int r = 1; r <= kClubs; ++r) {
        if (s.places)
            at(PLACE, r).caption.clear();
        at(CLUB, r).caption.clear();
        for (int col = 1; col <= s.headers.size(); ++col) {
            Control &v = at(CASE, cell(r, col));
            v.caption.clear();
            v.back = colour::Orange;
        }
    }
}

// A place of 0 leaves the box blank, and on pages without a place column the number is ignored, so
// callers there pass 0.
void StatsModel::setRow(int row, int place, const QString &club) {
    if (shapeOf(m_page).places)
        at(PLACE, row).caption = place > 0 ? QString::number(place) : QString();
    at(CLUB, row).caption = club;
}

// The button of the view on show is disabled and the others enabled, so the same view cannot be
// asked for twice. The grid is emptied before the drawer runs, since afterwards it would wipe the
// new figures.
void StatsModel::draw(int view) {
    m_view = view;
    for (int i = 1; i <= 4; ++i)
        at(VUE, i).enabled = i != view;
    clearGrid();
    switch (m_page) {
    case StatsPage::Rates:
        drawRates(view);
        break;
    case StatsPage::Indices:
        drawIndices();
        break;
    case StatsPage::Balances:
        drawBalances(view);
        break;
    case StatsPage::Runs:
        drawRuns(view);
        break;
    case StatsPage::Records:
        drawRecords();
        break;
    case StatsPage::LastSeasons:
        drawLastSeasons();
        break;
    case StatsPage::Honours:
        drawHonours();
        break;
    }
}

// Shows the rates at home, away or overall, the clubs staying in the order of the general table in
// all three views.
void StatsModel::drawRates(int view) {
    static const char16_t *const venues[] = {u"A DOMICILE", u"A L'EXTERIEUR", u"SUR L'ENSEMBLE DES MATCHS"};
    // One index serves the title and the Venue enum, both in the order home, away, total; the
    // clamp keeps an unexpected view number inside the two arrays.
    const int v = std::clamp(view, 1, 3) - 1;
    at(TITRE).caption = u"POURCENTAGES DE REUSSITES "_s + QString::fromUtf16(venues[v]) + u"  -  "_s +
                        daysText(1, m_results.lastDay);
    const QVector<stats::ClubRates> rates = stats::ratesOf(m_results);
    for (int r = 1; r <= m_order.size() && r <= kClubs; ++r) {
        // The rates come in the order of the club list and the rows in that of the table, so they
        // are matched by name and not by position.
        const auto it = std::find_if(rates.cbegin(), rates.cend(), [&](const stats::ClubRates &c) {
            return c.club == m_order[r - 1].club;
        });
        setRow(r, r, m_order[r - 1].club);
        if (it == rates.cend())
            continue;
        const stats::Rates &x = it->venue[std::size_t(v)];
        const int values[] = {x.won, x.drawn, x.lost, x.scored, x.cleanSheets};
        at(CASE, cell(r, 1)).caption = QString::number(x.played);
        for (int col = 0; col < 5; ++col)
            at(CASE, cell(r, col + 2)).caption =
                QString::number(stats::percent(values[col], x.played)) + u" %"_s;
        // Points are measured against the 3 per match that could be won: 7 points from 4 matches
        // are 7 of 12, shown as 58 %. The columns before it are shares of the matches played.
        at(CASE, cell(r, 7)).caption = QString::number(stats::percent(x.points, 3 * x.played)) + u" %"_s;
    }
}

void StatsModel::drawIndices() {
    at(TITRE).caption = u"LES INDICES  -  "_s + daysText(1, m_results.lastDay);
    const QVector<stats::ClubIndex> all = stats::indicesOf(m_results);
    for (int r = 1; r <= m_order.size() && r <= kClubs; ++r) {
        setRow(r, r, m_order[r - 1].club);
        const auto it = std::find_if(all.cbegin(), all.cend(), [&](const stats::ClubIndex &c) {
            return c.club == m_order[r - 1].club;
        });
        if (it == all.cend())
            continue;
        at(CASE, cell(r, 1)).caption = QString::number(it->played);
        at(CASE, cell(r, 2)).caption = perMatch(it->points, it->played);
        at(CASE, cell(r, 3)).caption = perMatch(it->goalsFor, it->played);
        at(CASE, cell(r, 4)).caption = perMatch(it->goalsAgainst, it->played);
        QString marks;
        // Puts a space between the letters but none in front: GNP becomes "G N P", the oldest
        // result on the left.
        for (const QChar m : it->form)
            marks += (marks.isEmpty() ? QString() : u" "_s) + m;
        at(CASE, cell(r, 5)).caption = marks;
    }
}

// Each view is a range of days, and the table is computed afresh for it, so the clubs stand in the
// order of that period and not of the general table.
void StatsModel::drawBalances(int view) {
    const int last = m_results.lastDay;
    // The starting values are those of view 1. The min stops at the last day counted while the
    // first half is unfinished: after 10 days the range is 1 to 10.
    int from = 1, to = std::min(last, kMatchDays / 2);
    QString what = u"BILAN DES MATCHS ALLER"_s;
    switch (view) {
    case 2:
        from = kMatchDays / 2 + 1;
        to = last;
        what = u"BILAN DES MATCHS RETOUR"_s;
        break;
    case 3:
    case 4: {
        const int n = view == 3 ? 5 : 10;
        // After 12 days the last five are 8 to 12 and the last ten 3 to 12. After 3 days both
        // views give 1 to 3, the max keeping the start from falling below day 1.
        from = std::max(1, last - n + 1);
        to = last;
        what = u"BILAN DES "_s + QString::number(n) + u" DERNIERES JOURNEES"_s;
        break;
    }
    default:
        break;
    }
    at(TITRE).caption = what + u"  -  "_s + daysText(from, to);
    const QVector<StandingsRow> rows = stats::tableOf(m_results, from, to);
    // In the return view before the second half, from lies beyond to: the table then has all clubs
    // at zero, and the max passes 0 days instead of a negative number. The colours come back row
    // by row in the order of rows, so nothing may reorder these in between.
    const QVector<RowColours> colours = standings::colourExtremes(rows, std::max(0, to - from + 1));
    for (int r = 1; r <= rows.size() && r <= kClubs; ++r) {
        const StandingsRow &x = rows[r - 1];
        setRow(r, r, x.club);
        // The values stand in the column order of the headers and of the colours, which are read
        // with the same col.
        const int values[] = {x.points, x.played,   x.won,          x.drawn,
                              x.lost,   x.goalsFor, x.goalsAgainst, x.difference};
        for (int col = 0; col < kFigureColumns; ++col) {
            Control &v = at(CASE, cell(r, col + 1));
            v.caption = QString::number(values[col]);
            v.back = colours[r - 1][std::size_t(col)];
        }
    }
}

void StatsModel::drawRuns(int view) {
    const bool current = view == 1;
    at(TITRE).caption = (current ? u"LES SERIES EN COURS"_s : u"LES PLUS LONGUES SERIES DE LA SAISON"_s) +
                        u"  -  "_s + daysText(1, m_results.lastDay);
    const QVector<stats::ClubRuns> all = stats::runsOf(m_results);
    // First pass: find the best run of each kind for the top line. The clubs are taken in table
    // order and only a longer run replaces the best, so on a tie the better placed club is named.
    // If nobody has such a run, the box stays empty.
    for (int k = 0; k < stats::kRunKinds; ++k) {
        const stats::ClubRuns *best = nullptr;
        for (const StandingsRow &row : m_order)
            for (const stats::ClubRuns &c : all)
                if (c.club == row.club) {
                    const auto &mine = current ? c.current : c.longest;
                    if (!best || mine[k].length > (current ? best->current : best->longest)[k].length)
                        best = &c;
                }
        Control &top = at(MEILLEUR, k + 1);
        top.caption.clear();
        if (best) {
            const stats::Run &run = (current ? best->current : best->longest)[k];
            if (run.length > 0)
                top.caption = QString::number(run.length) + u"  "_s + best->club;
        }
    }
    // Second pass: the rows. It has to follow the first, because it reads the captions written
    // there.
    for (int r = 1; r <= m_order.size() && r <= kClubs; ++r) {
        setRow(r, r, m_order[r - 1].club);
        const auto it = std::find_if(all.cbegin(), all.cend(),
                                     [&](const stats::ClubRuns &c) { return c.club == m_order[r - 1].club; });
        if (it == all.cend())
            continue;
        for (int k = 0; k < stats::kRunKinds; ++k) {
            const stats::Run &run = (current ? it->current : it->longest)[std::size_t(k)];
            Control &v = at(CASE, cell(r, k + 1));
            v.caption = runText(run);
            // Every club that equals the best length turns white, not just the one named above.
            // The two spaces are part of the comparison: without them a run of 1 would also match
            // a caption such as "12  ..." by its first digit.
            if (run.length > 0 &&
                at(MEILLEUR, k + 1).caption.startsWith(QString::number(run.length) + u"  "_s))
                v.back = colour::White;
        }
    }
}

// Gathers label and text pairs first and lays them out afterwards, one to a row. The full list is
// 4 lines on matches, 5 on clubs, 6 on runs and 3 from the archives: 18, as many as there are
// rows, so a further line would not be shown.
void StatsModel::drawRecords() {
    const int last = m_results.lastDay;
    at(TITRE).caption = u"LES RECORDS DE LA SAISON  -  "_s + daysText(1, last);
    const stats::Records rec = stats::recordsOf(m_results);
    const QVector<stats::ClubRuns> runs = stats::runsOf(m_results);
    QVector<std::pair<QString, QString>> lines;
    lines.append({u"Plus large victoire"_s, rec.biggestWin.found ? matchText(rec.biggestWin.match) : u"-"_s});
    lines.append(
        {u"Plus de buts dans un match"_s, rec.mostGoals.found ? matchText(rec.mostGoals.match) : u"-"_s});
    lines.append({u"Journée la plus prolifique"_s,
                  rec.busiestDay > 0 ? u"journée "_s + QString::number(rec.busiestDay) + u" : "_s +
                                           QString::number(rec.busiestDayGoals) + u" buts"_s
                                     : u"-"_s});
    lines.append({u"Buts marqués"_s, QString::number(rec.totalGoals) + u" en "_s +
                                         QString::number(m_results.matches.size()) + u" matchs ("_s +
                                         perMatch(rec.totalGoals, int(m_results.matches.size())) +
                                         u" par match)"_s});
    // These lines name a club, so they need at least one row in the table and one day counted;
    // before that they are left out and the later ones move up.
    if (!m_order.isEmpty() && last > 0) {
        // Goes through the clubs in table order and replaces the best only with a strictly better
        // one, so a tie goes to the club placed higher.
        const auto extreme = [&](auto better) {
            const StandingsRow *best = &m_order.first();
            for (const StandingsRow &r : m_order)
                if (better(r, *best))
                    best = &r;
            return best;
        };
        const StandingsRow *attack =
            extreme([](const auto &a, const auto &b) { return a.goalsFor > b.goalsFor; });
        const StandingsRow *weak =
            extreme([](const auto &a, const auto &b) { return a.goalsFor < b.goalsFor; });
        const StandingsRow *defence =
            extreme([](const auto &a, const auto &b) { return a.goalsAgainst < b.goalsAgainst; });
        const StandingsRow *leaky =
            extreme([](const auto &a, const auto &b) { return a.goalsAgainst > b.goalsAgainst; });
        lines.append({u"Meilleure attaque"_s,
                      attack->club + u" : "_s + QString::number(attack->goalsFor) + u" buts"_s});
        lines.append(
            {u"Plus faible attaque"_s, weak->club + u" : "_s + QString::number(weak->goalsFor) + u" buts"_s});
        lines.append(
            {u"Meilleure défense"_s,
             defence->club + u" : "_s + QString::number(defence->goalsAgainst) + u" buts encaissés"_s});
        lines.append({u"Plus faible défense"_s,
                      leaky->club + u" : "_s + QString::number(leaky->goalsAgainst) + u" buts encaissés"_s});
        lines.append(
            {u"Points du leader après "_s + QString::number(last) +
                 (last > 1 ? u" journées"_s : u" journée"_s),
             m_order.first().club + u" : "_s + QString::number(m_order.first().points) + u" points"_s});
    }
    // The longest runs follow the same rule: table order outside, strict comparison inside, hence
    // the better placed club on a tie. A kind that nobody achieved shows a dash.
    for (int k = 0; k < stats::kRunKinds; ++k) {
        const stats::ClubRuns *best = nullptr;
        for (const StandingsRow &row : m_order)
            for (const stats::ClubRuns &c : runs)
                if (c.club == row.club && (!best || c.longest[k].length > best->longest[k].length))
                    best = &c;
        lines.append({u"Plus longue série "_s + QString::fromUtf16(kRunNames[k]),
                      best && best->longest[k].length > 0 ? best->club + u" : "_s + runText(best->longest[k])
                                                          : u"-"_s});
    }
    // What a damaged match day may have left out is not sure.
    if (!m_results.damagedDays.isEmpty())
        for (auto &line : lines)
            line.second += u"  ?"_s;
    // Added after the question marks on purpose: a damaged day of this season casts no doubt on
    // figures taken from the archives.
    archiveRecords(lines);
    for (int r = 1; r <= kClubs; ++r) {
        // Visibility is set both ways, so a row hidden by an earlier, shorter list comes back when
        // there is a line for it.
        const bool shown = r <= lines.size();
        at(CLUB, r).visible = shown;
        at(CASE, cell(r, 1)).visible = shown;
        if (!shown)
            continue;
        setRow(r, 0, u"  "_s + lines[r - 1].first);
        at(CASE, cell(r, 1)).caption = u"  "_s + lines[r - 1].second;
    }
}

// Finds the best attack, the best defence and the champion with the most points over the archived
// seasons, each with its season. Damaged or empty seasons are passed over, and on a tie the one
// met first in m_archives stays. The pointers lead into m_archives, which this method does not
// change.
void StatsModel::archiveRecords(QVector<std::pair<QString, QString>> &lines) const {
    const stats::ArchivedSeason *attack = nullptr, *defence = nullptr, *points = nullptr;
    const StandingsRow *bestAttack = nullptr, *bestDefence = nullptr, *bestPoints = nullptr;
    for (const stats::ArchivedSeason &s : m_archives) {
        if (s.damaged || s.rows.isEmpty())
            continue;
        for (const StandingsRow &r : s.rows) {
            if (!bestAttack || r.goalsFor > bestAttack->goalsFor) {
                bestAttack = &r;
                attack = &s;
            }
            if (!bestDefence || r.goalsAgainst < bestDefence->goalsAgainst) {
                bestDefence = &r;
                defence = &s;
            }
        }
        // Only the first row is compared, that is the champion, so this line is not about the
        // highest points of any club.
        if (!bestPoints || s.rows.first().points > bestPoints->points) {
            bestPoints = &s.rows.first();
            points = &s;
        }
    }
    // One usable season sets all three results together, so testing one is enough. Without any, no
    // archive line is added.
    if (!bestAttack)
        return;
    const auto where = [](const stats::ArchivedSeason *s) {
        return u" ("_s + stats::seasonLabel(s->start) + u')';
    };
    lines.append(
        {u"Archives : meilleure attaque"_s,
         bestAttack->club + u" : "_s + QString::number(bestAttack->goalsFor) + u" buts"_s + where(attack)});
    lines.append({u"Archives : meilleure défense"_s, bestDefence->club + u" : "_s +
                                                         QString::number(bestDefence->goalsAgainst) +
                                                         u" buts encaissés"_s + where(defence)});
    lines.append(
        {u"Archives : champion le mieux doté"_s,
         bestPoints->club + u" : "_s + QString::number(bestPoints->points) + u" points"_s + where(points)});
}

// One row per archived season, with its label where other pages show the club. The title counts
// the seasons in the list, the damaged ones included.
void StatsModel::drawLastSeasons() {
    at(TITRE).caption = m_archives.isEmpty()     ? u"LES 10 DERNIERES SAISONS  -  aucune saison archivée"_s
                        : m_archives.size() == 1 ? u"LA DERNIERE SAISON ARCHIVEE"_s
                                                 : u"LES "_s + QString::number(m_archives.size()) +
                                                       u" DERNIERES SAISONS ARCHIVEES"_s;
    for (int r = 1; r <= kClubs; ++r) {
        const bool shown = r <= m_archives.size();
        at(CLUB, r).visible = shown;
        for (int col = 1; col <= 4; ++col)
            at(CASE, cell(r, col)).visible = shown;
        if (!shown)
            continue;
        const stats::ArchivedSeason &s = m_archives[r - 1];
        setRow(r, 0, stats::seasonLabel(s.start));
        // Such a season keeps its row, so that the gap is visible, but with question marks. The
        // size test also keeps the reads of rows 0 and 1 below within range.
        if (s.damaged || s.rows.size() < 3) {
            for (int col = 1; col <= 4; ++col)
                at(CASE, cell(r, col)).caption = u"?"_s;
            continue;
        }
        at(CASE, cell(r, 1)).caption = s.rows[0].club;
        // White, light yellow and red set off champion, second and relegated clubs; clearGrid has
        // put the boxes back to orange beforehand.
        at(CASE, cell(r, 1)).back = colour::White;
        at(CASE, cell(r, 2)).caption = s.rows[1].club;
        at(CASE, cell(r, 2)).back = colour::LightYellow;
        at(CASE, cell(r, 3)).caption = stats::relegatedOf(s).join(u", "_s);
        at(CASE, cell(r, 3)).back = colour::Red;
        const StandingsRow *top = stats::topAttackOf(s);
        at(CASE, cell(r, 4)).caption = top->club + u" ("_s + QString::number(top->goalsFor) + u')';
    }
}

// Readable seasons are counted in the title and damaged ones listed by label behind a question
// mark, so the reader sees which are missing from the totals.
void StatsModel::drawHonours() {
    const QVector<stats::ClubHonours> all = stats::honoursOf(m_archives);
    int readable = 0;
    QStringList damaged;
    for (const stats::ArchivedSeason &s : m_archives) {
        readable += !s.damaged;
        if (s.damaged)
            damaged.append(stats::seasonLabel(s.start));
    }
    at(TITRE).caption = u"LES PALMARES  -  "_s +
                        (readable == 0   ? u"aucune saison archivée"_s
                         : readable == 1 ? u"1 saison archivée"_s
                                         : QString::number(readable) + u" saisons archivées"_s) +
                        (damaged.isEmpty() ? QString() : u"  (? : "_s + damaged.join(u", "_s) + u')');
    // The archives can hold more clubs over the years than the grid has rows; those beyond kClubs
    // are not shown. With fewer, the spare rows are hidden, places included.
    for (int r = 1; r <= kClubs; ++r) {
        const bool shown = r <= all.size();
        at(PLACE, r).visible = shown;
        at(CLUB, r).visible = shown;
        for (int col = 1; col <= 4; ++col)
            at(CASE, cell(r, col)).visible = shown;
        if (!shown)
            continue;
        const stats::ClubHonours &h = all[r - 1];
        setRow(r, r, h.club);
        // In the order of the headers: titles, second places, podiums, seasons.
        const int values[] = {h.titles, h.runnerUps, h.podiums, h.seasons};
        for (int col = 1; col <= 4; ++col)
            at(CASE, cell(r, col)).caption = QString::number(values[col - 1]);
    }
}

// Opens on view 3, the total of home and away matches.
RatesModel::RatesModel(const SeasonStore &store, DesktopServices &services)
    : StatsModel(store, services, StatsPage::Rates, screens::kSuccessRates, screens::kConsole, 3) {}
IndicesModel::IndicesModel(const SeasonStore &store, DesktopServices &services)
    : StatsModel(store, services, StatsPage::Indices, screens::kIndices, screens::kConsole) {}
BalancesModel::BalancesModel(const SeasonStore &store, DesktopServices &services)
    : StatsModel(store, services, StatsPage::Balances, screens::kBalances, screens::kConsole) {}
// Opens on view 2, the longest runs; the button for the current ones remains available.
RunsModel::RunsModel(const SeasonStore &store, DesktopServices &services)
    : StatsModel(store, services, StatsPage::Runs, screens::kRuns, screens::kConsole, 2) {}
// The same page as RunsModel, but it opens on the current runs and goes back to the rankings.
CurrentRunsModel::CurrentRunsModel(const SeasonStore &store, DesktopServices &services)
    : StatsModel(store, services, StatsPage::Runs, screens::kCurrentRuns, screens::kRankings, 1) {}
RecordsModel::RecordsModel(const SeasonStore &store, DesktopServices &services)
    : StatsModel(store, services, StatsPage::Records, screens::kRecords, screens::kConsole) {}
// Differs from RecordsModel in its screen name and in where MENU leads; the contents are the same.
RankingsRecordsModel::RankingsRecordsModel(const SeasonStore &store, DesktopServices &services)
    : StatsModel(store, services, StatsPage::Records, screens::kRankingsRecords, screens::kRankings) {}

LastSeasonsModel::LastSeasonsModel(const SeasonStore &store, DesktopServices &services)
    : StatsModel(store, services, StatsPage::LastSeasons, screens::kLastSeasons, screens::kConsole) {}
HonoursModel::HonoursModel(const SeasonStore &store, DesktopServices &services)
    : StatsModel(store, services, StatsPage::Honours, screens::kHonours, screens::kConsole) {}
// The honours page once more, returning to the rankings and not to the console.
RankingsHonoursModel::RankingsHonoursModel(const SeasonStore &store, DesktopServices &services)
    : StatsModel(store, services, StatsPage::Honours, screens::kRankingsHonours, screens::kRankings) {}

} // namespace golazium
