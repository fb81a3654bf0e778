/*
 * Lays out the championship estimate and drives the simulation behind it. onOpen() reads the
 * season and either shows a kept estimate that matches it or calls start(), which creates m_run;
 * onTick() then polls that run, draws its progress and, once it has finished, takes the result,
 * keeps it and passes it to show(). An existing m_run is what marks a calculation as under way,
 * and cancel() ends it by destroying it. Rows are display positions, and m_rows maps them to the
 * club indexes used by the estimate.
 */
#include "views/championshipscreen.h"

#include "shell/datelabel.h"
#include "shell/layoutbuilder.h"
#include "standings/standingsgrid.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace golazium {

using namespace estimation;
using estimates::Status;

namespace {

constexpr int kZones = 3;
constexpr int kRowY = 720, kPitch = 315, kRowH = 300;
constexpr int kClubX = 60, kClubW = 1650, kPtsX = 1725, kPtsW = 600;
// The 18 place columns end at 2340 + 18 * 285 = 7470, just before the zones at 7500. A zone's two
// cells take 570 + 15 + 825 = 1410 of its step of 1425.
constexpr int kHeatX = 2340, kCellW = 285;
constexpr int kZoneX = 7500, kZoneStep = 1425, kPctW = 570, kStatusW = 825;

// Numbers the heat map row by row from 1: row 2, place 5 is 18 + 5 = 23. accessibleName() undoes
// this formula, so both have to change together.
int cellIndex(int row, int place) {
    return (row - 1) * kClubs + place;
}
// The same numbering for ZONE and STATUT with three zones to a row: row 2, zone 3 is 6.
int zoneIndex(int row, int zone) {
    return (row - 1) * kZones + zone;
}

const LayoutTable &layoutOf() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        using K = ControlKind;
        const QString P = FOND.toString();
        b.add(P, 0, K::Container, {}, 0, 0, ChampionshipEstimateModel::kWidth,
              ChampionshipEstimateModel::kHeight)
            .back = colour::Black;
        b.label(TITRE.toString(), 0, P, 60, 60, 11880, 330, u"ESTIMATION DU CHAMPIONNAT"_s, colour::Yellow,
                {}, 12);
        const auto head = [&](const ControlId &id, int index, int x, int w,
                              const QString &caption) -> LayoutEntry & {
            // The entry is returned by reference so that a caller can override its look, as the
            // place headings do with their background.
            LayoutEntry &e =
                b.label(id.toString(), index, P, x, 420, w, 270, caption, colour::Black, colour::Green, 7.5);
            return e;
        };
        head(CLUBTITRE, 0, kClubX, kClubW, u"CLUB"_s);
        head(PTSTITRE, 0, kPtsX, kPtsW, u"Pts"_s);
        for (int p = 1; p <= kClubs; ++p)
            head(PLACETITRE, p, kHeatX + (p - 1) * kCellW, kCellW, QString::number(p)).back =
                StandingsGrid::zoneColour(p, 16);
        // These headings follow the order of estimates::zones(), which show() and accessibleName()
        // index by the same column.
        const QStringList zoneHeads = {u"Titre  %"_s, u"Europe  %"_s, u"Descente  %"_s};
        for (int z = 1; z <= kZones; ++z)
            head(ZONETITRE, z, kZoneX + (z - 1) * kZoneStep, kPctW + 15 + kStatusW, zoneHeads[z - 1]);
        for (int r = 1; r <= kClubs; ++r) {
            const int y = kRowY + (r - 1) * kPitch;
            b.label(CLUB.toString(), r, P, kClubX, y, kClubW, kRowH, {}, colour::Black, colour::Teal, 7.5)
                .minFontPt = 6;
            b.label(PTS.toString(), r, P, kPtsX, y, kPtsW, kRowH, {}, colour::Black, colour::Orange, 7.5);
            for (int p = 1; p <= kClubs; ++p)
                b.label(CASE.toString(), cellIndex(r, p), P, kHeatX + (p - 1) * kCellW, y, kCellW, kRowH, {},
                        colour::Grey, colour::Charcoal, 6)
                    .bold = false;
            for (int z = 1; z <= kZones; ++z) {
                const int x = kZoneX + (z - 1) * kZoneStep;
                b.label(ZONE.toString(), zoneIndex(r, z), P, x, y, kPctW, kRowH, {}, colour::Black,
                        colour::Orange, 7);
                b.label(STATUT.toString(), zoneIndex(r, z), P, x + kPctW + 15, y, kStatusW, kRowH, {},
                        colour::Grey, colour::Charcoal, 6.75);
            }
        }
        b.label(INFO.toString(), 0, P, 60, 6450, 11880, 300, {}, colour::Cyan, {}, 8.25);
        // Twenty segments of 450 at steps of 465 end at 60 + 19 * 465 + 450 = 9345, which leaves
        // room for POURCENT at 9420.
        for (int s = 1; s <= kSegments; ++s)
            b.label(PROGRES.toString(), s, P, 60 + (s - 1) * 465, 6810, 450, 240, {}, colour::Black,
                    colour::DarkGrey);
        b.label(POURCENT.toString(), 0, P, 9420, 6780, 2520, 300, {}, colour::Yellow, {}, 8.25).align =
            Align::Left;

        FootBar bar(b, P, 60, 7200, 1050, 60);
        bar.picture(MENU, 900, u"Menu"_s);
        bar.clock(HORLOGE, JOURDATE, 1500);
        bar.picture(IMP, 900, u"Imprimer"_s);
        // run is fully set before the next bar.add(), since a reference into a table that grows
        // may not outlive another insertion.
        auto &run = bar.add(CALCUL, K::Panel, 2400, u"Relancer l'estimation"_s);
        run.back = colour::Navy;
        run.fore = colour::Yellow;
        run.fontPt = 9;
        auto &stop = bar.add(ANNULER, K::Panel, 2400, u"Annuler le calcul"_s);
        stop.back = colour::DarkRed;
        stop.fore = colour::White;
        stop.fontPt = 9;
        bar.picture(MINIMISER, 900, u"Icônifier"_s);
        return b.table;
    }();
    return table;
}

// "52,3": one decimal with the French comma.
QString decimal(double v) {
    return QString::number(v, 'f', 1).replace(u'.', u',');
}

// A zone's chance in percent: whole at 0 and 100, one decimal between.
QString percent(double chance) {
    const double p = 100 * chance;
    if (chance <= 0)
        return u"0"_s;
    if (chance >= 1)
        return u"100"_s;
    // One decimal would turn 0.04 into "0,0" and 99.97 into "100,0", which would look like
    // certainty. "0" and "100" are therefore kept for chances of exactly 0 and 1.
    if (p < 0.05)
        return u"<0,1"_s;
    if (p > 99.95)
        return u">99,9"_s;
    return decimal(p);
}

// The heat of a place: darker is less likely, brighter more.
std::pair<Rgb, Rgb> heat(double chance) {
    // Each upper bound belongs to the next band, so 0.08 is already blue. An even chance among 18
    // places, 1 / 18 or about 0.056, is white on navy.
    if (chance <= 0)
        return {colour::Grey, colour::Charcoal};
    if (chance < 0.02)
        return {colour::Silver, colour::Midnight};
    if (chance < 0.08)
        return {colour::White, colour::Navy};
    if (chance < 0.15)
        return {colour::White, colour::Blue};
    if (chance < 0.25)
        return {colour::White, colour::Purple};
    if (chance < 0.40)
        return {colour::White, colour::DarkRed};
    if (chance < 0.60)
        return {colour::Black, colour::Orange};
    return {colour::Black, colour::Yellow};
}

} // namespace

ChampionshipEstimateModel::ChampionshipEstimateModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kChampionshipEstimate, layoutOf(), kWidth, kHeight) {
    setClock(HORLOGE.toString());
    route(MENU.toString(), [this](int) {
        clickSound();
        // Ends a running calculation before the screen is left; without a run, cancel() does
        // nothing.
        cancel();
        openScreen(screens::kConsole, Leave::Close);
    });
    route(IMP.toString(), [this](int) { print(); });
    route(MINIMISER.toString(), [this](int) { minimise(); });
    route(CALCUL.toString(), [this](int) {
        clickSound();
        // start() does not look at the kept estimate, but onOpen() does. Dropping it here means
        // that after a cancelled rerun the next opening calculates again instead of bringing back
        // the old figures.
        estimates::forgetKeptEstimate();
        start();
    });
    route(ANNULER.toString(), [this](int) {
        clickSound();
        cancel();
    });
}

// m_run is declared after m_data and so is destroyed before it: the calculation has ended while
// the season data still exists. Keep that order of members.
ChampionshipEstimateModel::~ChampionshipEstimateModel() = default;

QString ChampionshipEstimateModel::normalTitle() const {
    return QString(14, u' ') + editionTitle() + QString(10, u' ') + u"ESTIMATION DU CHAMPIONNAT"_s;
}

void ChampionshipEstimateModel::onOpen() {
    place();
    refreshTitle();
    m_controls(JOURDATE).caption = dateLabel(m_services.now().date());
    // Cleared before the read so that reportDamage() speaks of this reading of the season.
    m_store.damage().clear();
    m_data = estimates::readSeasonData(m_season);
    reportDamage();
    QStringList info;
    if (m_data.played.isEmpty())
        info.append(m_data.archive.isEmpty() ? u"Aucun résultat encore : chaque club part de la moyenne."_s
                                             : u"Aucun résultat encore : les clubs partent de la saison "_s +
                                                   u"précédente ("_s + m_data.archive + u")."_s);
    if (m_data.remaining.isEmpty())
        info.append(u"Tous les matchs sont joués : le classement est définitif."_s);
    for (int d : m_data.damagedDays)
        info.append(u"Journée n° "_s + QString::number(d) + u" illisible : laissée de côté."_s);
    // Kept apart from the INFO caption because start() shows it alone and show() puts the number
    // of simulated seasons after it.
    m_baseInfo = info.join(u"  "_s);
    const QString title = u"ESTIMATION DU CHAMPIONNAT"_s;
    m_controls(TITRE).caption = m_data.lastClosed > 0
                                    ? title + u"  APRES LA JOURNEE N° "_s + QString::number(m_data.lastClosed)
                                    : title + u"  AVANT LA PREMIERE JOURNEE"_s;
    const estimates::SeasonState state = m_data.state();
    // Until there are figures the rows follow the current table; show() reorders them by expected
    // points.
    m_rows = state.tableOrder;
    for (int r = 1; r <= kClubs; ++r)
        m_controls(CLUB, r).caption = r <= m_rows.size() ? m_data.clubs[m_rows[r - 1]] : QString();
    clearFigures();
    // A kept estimate is asked for by the data's fingerprint and the number of seasons, so changed
    // results or another season count lead to a new run.
    if (const estimates::Estimate *kept = estimates::keptEstimate(m_data.fingerprint(), m_seasons)) {
        show(*kept);
        setRunning(false);
        return;
    }
    start();
}

void ChampionshipEstimateModel::start() {
    // The rows, cells and zone indexes assume exactly kClubs clubs, so no run is started with
    // another number and the buttons return to their idle state.
    if (m_data.clubs.size() != kClubs) {
        m_controls(INFO).caption = u"Le classement CLASSE est illisible : pas d'estimation possible."_s;
        setRunning(false);
        return;
    }
    clearFigures();
    m_run = std::make_unique<estimates::EstimateRun>(m_data, m_seasons);
    m_controls(INFO).caption = m_baseInfo;
    showProgress(0, m_seasons);
    setRunning(true);
}

// clearFigures() and the notice come after the reset, so no partial result stays on display. The
// club names remain in the order they last had.
void ChampionshipEstimateModel::cancel() {
    if (!m_run)
        return;
    m_run.reset(); // cancels and waits for the thread
    clearFigures();
    showProgress(0, 0);
    m_controls(INFO).caption = u"Estimation annulée : aucun chiffre n'est affiché."_s;
    setRunning(false);
}

void ChampionshipEstimateModel::onTick() {
    if (!m_run)
        return;
    // While the run works, a tick only copies its progress to the bar; the controls are written
    // from here and not from the calculation.
    if (!m_run->finished()) {
        showProgress(m_run->progress(), m_run->seasons());
        return;
    }
    // The result has to be taken before the reset destroys the run that holds it. An empty result
    // leaves the figures blank and is not kept.
    std::optional<estimates::Estimate> e = m_run->take();
    m_run.reset();
    setRunning(false);
    if (!e) {
        clearFigures();
        return;
    }
    estimates::keepEstimate(*e);
    show(*e);
}

// Exactly one of CALCUL and ANNULER is enabled, which keeps a second run from being started by the
// button while one is under way.
void ChampionshipEstimateModel::setRunning(bool running) {
    m_controls(ANNULER).enabled = running;
    m_controls(CALCUL).enabled = !running;
    for (int s = 1; s <= kSegments; ++s)
        m_controls(PROGRES, s).visible = running;
    if (!running)
        m_controls(POURCENT).caption.clear();
}

void ChampionshipEstimateModel::showProgress(int done, int of) {
    // Integer division rounds down: 499 of 1000 seasons light 9 segments and read 49 %, and the
    // bar is full only when done reaches of. An of of 0 empties both bar and caption. The products
    // are int, so counts have to stay below about 21 million.
    const int lit = of > 0 ? done * kSegments / of : 0;
    for (int s = 1; s <= kSegments; ++s)
        m_controls(PROGRES, s).back = s <= lit ? colour::LightGreen : colour::DarkGrey;
    // Short enough for one line beside the bar at the caption's own size.
    m_controls(POURCENT).caption = of > 0 ? QString::number(done * 100 / of) + u" %  de "_s +
                                                QLocale(QLocale::French).toString(of) + u" saisons"_s
                                          : QString();
}

void ChampionshipEstimateModel::clearFigures() {
    for (int r = 1; r <= kClubs; ++r) {
        m_controls(PTS, r).caption.clear();
        for (int p = 1; p <= kClubs; ++p) {
            Control &cell = m_controls(CASE, cellIndex(r, p));
            cell.caption.clear();
            cell.back = colour::Charcoal;
            cell.fore = colour::Grey;
        }
        for (int z = 1; z <= kZones; ++z) {
            m_controls(ZONE, zoneIndex(r, z)).caption.clear();
            Control &s = m_controls(STATUT, zoneIndex(r, z));
            s.caption.clear();
            s.back = colour::Charcoal;
        }
    }
}

void ChampionshipEstimateModel::show(const estimates::Estimate &e) {
    // The simulation and the status list are indexed by club, the controls by row; club = m_rows[r
    // - 1] is the step between them.
    const estimates::Simulation &sim = e.simulation;
    // Rows by expected points, the table's order between equals: the heat map reads down its diagonal.
    m_rows = e.state.tableOrder;
    // The sort starts from the table's order each time, not from the rows shown last, so ties come
    // out the same however often an estimate is shown. That also depends on the sort being stable.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](int a, int b) { return sim.expectedPoints[a] > sim.expectedPoints[b]; });
    const QVector<estimates::Zone> &zones = estimates::zones();
    int failed = 0;
    for (int r = 1; r <= kClubs; ++r) {
        const int club = m_rows[r - 1];
        m_controls(CLUB, r).caption = e.state.clubs[club];
        m_controls(PTS, r).caption = decimal(sim.expectedPoints[club]);
        for (int p = 1; p <= kClubs; ++p) {
            const double chance = sim.placeChance(club, p);
            Control &cell = m_controls(CASE, cellIndex(r, p));
            const auto [fore, back] = heat(chance);
            cell.fore = fore;
            cell.back = back;
            // Zero stays blank, while 0.004 rounds to 0 and is written "<1" to show that the place
            // did occur. Rounding also lets 0.996 read 100 although it is not certain.
            const long whole = std::lround(100 * chance);
            cell.caption = chance <= 0 ? QString() : whole < 1 ? u"<1"_s : QString::number(whole);
        }
        for (int z = 1; z <= kZones; ++z) {
            const estimates::Zone &zone = zones[z - 1];
            m_controls(ZONE, zoneIndex(r, z)).caption = percent(sim.zoneChance(club, zone.first, zone.last));
            // An empty status list marks all 18 * 3 = 54 cells as failed, and that number then
            // appears in the INFO line; the simulated chances are shown all the same.
            const Status st = e.status.isEmpty() ? Status::Failed : e.status[club][z - 1];
            failed += st == Status::Failed ? 1 : 0;
            Control &cell = m_controls(STATUT, zoneIndex(r, z));
            cell.caption = estimates::statusText(st);
            // A zone that begins at first place is good news, so Sure is green there; in a zone
            // that begins lower down it is red.
            const bool bad = zone.first > 1;
            cell.back = st == Status::Sure       ? (bad ? colour::Red : colour::LightGreen)
                        : st == Status::Possible ? colour::Orange
                        : st == Status::Failed   ? colour::Charcoal
                                                 : colour::DarkGrey;
            cell.fore = st == Status::Impossible ? colour::Silver
                        : st == Status::Failed   ? colour::Red
                                                 : colour::Black;
        }
    }
    QString done = QLocale(QLocale::French).toString(e.seasons) + u" saisons simulées."_s;
    if (failed > 0)
        done += u"  Le solveur GLPK n'a pas su répondre : %1 statut(s) en échec."_s.arg(failed);
    m_controls(INFO).caption = m_baseInfo.isEmpty() ? done : m_baseInfo + u"  "_s + done;
}

// Reads the caption and not m_rows, so it gives the name as displayed, including the empty text of
// a row without a club.
QString ChampionshipEstimateModel::clubOnRow(int row) const {
    return m_controls(CLUB, row).caption;
}

QString ChampionshipEstimateModel::accessibleName(const QString &name, int index) const {
    if (index < 1)
        return {};
    if (CASE == name) {
        // Going back from index 23: (23 - 1) / 18 + 1 = row 2 and (23 - 1) % 18 + 1 = place 5.
        const int row = (index - 1) / kClubs + 1, place = (index - 1) % kClubs + 1;
        const QString v = m_controls(CASE, index).caption;
        return clubOnRow(row) + u", place "_s + QString::number(place) + u" : "_s +
               (v.isEmpty() ? u"0"_s : v) + u" %"_s;
    }
    if (ZONE == name || STATUT == name) {
        // The zone stays zero-based because it indexes zones() directly: index 6 gives row 2 and
        // zone 2, the third.
        const int row = (index - 1) / kZones + 1, zone = (index - 1) % kZones;
        const QString v = m_controls(ZONE == name ? ZONE : STATUT, index).caption;
        // The percent sign belongs to a chance that has a value; a status is words and gets none.
        return clubOnRow(row) + u", "_s + estimates::zones()[zone].name + u" : "_s + v +
               (ZONE == name && !v.isEmpty() ? u" %"_s : QString());
    }
    if (PTS == name)
        return clubOnRow(index) + u", points attendus : "_s + m_controls(PTS, index).caption;
    return {};
}

} // namespace golazium
