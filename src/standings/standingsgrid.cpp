/*
 * Lays out a league table as named controls, then rewrites their captions and colours from
 * standings rows. The static declare functions run while a layout is being built; a StandingsGrid
 * works later on a ControlTable and finds the cells by name and rank, so it needs the names used
 * there and no more rows than were declared. Figure columns are matched purely by position: names,
 * captions, words, row fields and colours share one order, from points to goal difference.
 */
#include "standings/standingsgrid.h"
#include "standings/standingsids.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::standings;

namespace {
// Column 7 has no case of its own: it falls to the default, as would any number outside 0 to 6.
int figureOf(const StandingsRow &r, int column) {
    switch (column) {
    case 0:
        return r.points;
    case 1:
        return r.played;
    case 2:
        return r.won;
    case 3:
        return r.drawn;
    case 4:
        return r.lost;
    case 5:
        return r.goalsFor;
    case 6:
        return r.goalsAgainst;
    default:
        return r.difference;
    }
}

// Indexed by figure column like figureOf; accessibleName takes the entry at the position where it
// found the name in GridNames::figures.
const QStringList kColumnWords = {u"points"_s,      u"matchs joués"_s,      u"victoires"_s,
                                  u"nuls"_s,        u"défaites"_s,          u"buts pour"_s,
                                  u"buts contre"_s, u"différence de buts"_s};
// The cells are named with the table's suffix at run time; a name the layout never declared is
// still a programming error.
Control &named(ControlTable &controls, const QString &name, int index) {
    Control *cell = controls.find(controlKey(name, index));
    if (!cell)
        throw std::out_of_range("unknown control");
    return *cell;
}

} // namespace

QStringList GridNames::figureNames(const QString &suffix) {
    QStringList names;
    for (const ControlId n :
         {id::POINTS, id::JOUES, id::GAGNES, id::NULS, id::PERDUS, id::POURS, id::CONTRES, id::DIFFERENCE})
        names.append(n.toString() + suffix);
    return names;
}

QStringList GridNames::headerCaptions() {
    return {u"Pts"_s, u"J"_s, u"G"_s, u"N"_s, u"P"_s, u"+"_s, u"-"_s, u"+/-"_s};
}

QStringList GridNames::headerNames(const QString &suffix) {
    QStringList names;
    for (const ControlId n : {id::PT, id::JO, id::GA, id::NU, id::PE, id::PO, id::CO, id::DI})
        names.append(n.toString() + suffix);
    return names;
}

// Looks nothing up yet and keeps only a reference, so the control table must outlive the grid.
StandingsGrid::StandingsGrid(ControlTable &controls, GridNames names, int rows)
    : m_controls(controls), m_names(std::move(names)), m_rows(rows) {}

void StandingsGrid::declare(LayoutBuilder &b, QStringView parent, const GridNames &names, int rows,
                            const GridGeometry &g, const QStringList &headerNames) {
    // A part with an empty name takes no width and what follows moves left. With the default
    // geometry the clubs start at 0 + 360 + 15 = 375 and the figures at 375 + 1815 + 15 = 2205;
    // without rank labels the figures start at 1830.
    const int clubX = g.x + (names.place.isEmpty() ? 0 : g.placeW + 15);
    const int figuresX = clubX + (names.club.isEmpty() ? 0 : g.clubW + 15);
    if (!headerNames.isEmpty()) {
        const QStringList captions = GridNames::headerCaptions();
        for (int col = 0; col < kFigureColumns; ++col) {
            auto &h = b.add(headerNames[col], 0, ControlKind::Label, parent, figuresX + col * g.figureW, g.y,
                            g.figureW, g.headerH, captions[col]);
            h.back = colour::Green;
        }
    }
    const int top = g.y + (headerNames.isEmpty() ? 0 : g.headerH + 15);
    for (int r = 1; r <= rows; ++r) {
        // With headers and the default sizes, row 1 sits at 360 + 15 = 375 and row 2 at 375 + 383
        // = 758.
        const int y = top + (r - 1) * g.rowPitch;
        if (!names.place.isEmpty()) {
            auto &p = b.add(names.place, r, ControlKind::Label, parent, g.x, y, g.placeW, g.rowH,
                            QString::number(r));
            p.back = colour::Orange;
        }
        if (!names.club.isEmpty()) {
            auto &club = b.add(names.club, r, ControlKind::Label, parent, clubX, y, g.clubW, g.rowH);
            club.back = colour::Teal;
            club.fore = colour::Black;
            club.fontPt = g.clubPt;
        }
        for (int col = 0; col < kFigureColumns; ++col) {
            // A figure cell is inset by 15 on both sides of its column, so a pitch of 480 leaves
            // it 450 wide.
            auto &f = b.add(names.figures[col], r, ControlKind::Label, parent,
                            figuresX + col * g.figureW + 15, y, g.figureW - 30, g.rowH, u"0"_s);
            f.back = colour::Orange;
            f.fontPt = g.figurePt;
            f.fontFamily = g.figureFamily;
        }
    }
}

Control &StandingsGrid::cell(int column, int rank) const {
    // The pointers found here are kept for later calls, so the controls must stay at the same
    // addresses from then on. Without a club name column 0 holds null, and callers check the name
    // before asking for it.
    if (m_cells.isEmpty()) {
        m_cells.resize(m_rows);
        for (int r = 1; r <= m_rows; ++r) {
            m_cells[r - 1][0] = m_names.club.isEmpty() ? nullptr : &named(m_controls, m_names.club, r);
            for (int col = 0; col < kFigureColumns; ++col)
                m_cells[r - 1][col + 1] = &named(m_controls, m_names.figures[col], r);
        }
    }
    return *m_cells[rank - 1][column];
}

void StandingsGrid::declareLeague(LayoutBuilder &b, const GridGeometry &g, ControlKind titleKind) {
    auto &title = b.add(id::CLASSEMENT, 0, titleKind, {}, g.x, g.y, g.placeW + 15 + g.clubW, g.headerH,
                        u"CLASSEMENT"_s);
    title.back = colour::Green;
    title.fore = colour::Black;
    // Remembers where the table's own cells begin, so that the loop below recolours only rank
    // labels added by this call. The 16 makes ranks 16 to 18 red.
    const qsizetype first = b.table.size();
    declare(b, {}, GridNames{}, kClubs, g, GridNames::headerNames());
    for (qsizetype i = first; i < b.table.size(); ++i)
        if (b.table[i].name == id::PLACE)
            b.table[i].back = zoneColour(b.table[i].index, 16);
}

bool StandingsGrid::owns(const QString &name) const {
    return name == m_names.place || name == m_names.club || m_names.figures.contains(name);
}

void StandingsGrid::show(const QVector<StandingsRow> &rows) {
    for (int r = 1; r <= m_rows; ++r) {
        // The list may be shorter or longer than the grid: ranks past its end are blanked, rows
        // past m_rows are ignored.
        const bool present = r <= rows.size();
        const StandingsRow row = present ? rows[r - 1] : StandingsRow{};
        if (!m_names.club.isEmpty())
            cell(0, r).caption = row.club;
        for (int col = 0; col < kFigureColumns; ++col) {
            QString &figure = cell(col + 1, r).caption;
            if (present)
                setNumber(figure, figureOf(row, col));
            else
                figure.clear();
        }
    }
}

void StandingsGrid::colour(const QVector<RowColours> &colours) {
    // Rows without figures take the cells' own orange: no colour of a table shown before stays.
    for (int r = 1; r <= m_rows; ++r)
        for (int col = 0; col < kFigureColumns; ++col)
            cell(col + 1, r).back = r <= colours.size() ? colours[r - 1][col] : colour::Orange;
}

void StandingsGrid::showAndColour(const QVector<StandingsRow> &rows, int matchDayCount,
                                  standings::PointsExtremes points) {
    show(rows);
    // The extremes come from the rows themselves, not from the captions just written.
    colour(standings::colourExtremes(rows, matchDayCount, points));
}

void StandingsGrid::colourPlaces(Rgb all) {
    if (m_names.place.isEmpty())
        return;
    // Rank labels are not in m_cells, so they are looked up by name on each call.
    for (int r = 1; r <= m_rows; ++r)
        named(m_controls, m_names.place, r).back = all;
}

// The tests run from the top down, so firstRed counts only from rank 10: with 16, ranks 10 to 15
// are orange and 16 onwards red.
Rgb StandingsGrid::zoneColour(int rank, int firstRed) {
    if (rank == 1)
        return colour::White;
    if (rank == 2)
        return colour::LightYellow;
    if (rank <= 5)
        return colour::LightGreen;
    if (rank <= 9)
        return colour::Cyan;
    if (rank < firstRed)
        return colour::Orange;
    return colour::Red;
}

void StandingsGrid::colourPlaceZones(int firstRed) {
    if (m_names.place.isEmpty())
        return;
    for (int r = 1; r <= m_rows; ++r)
        named(m_controls, m_names.place, r).back = zoneColour(r, firstRed);
}

QString StandingsGrid::accessibleName(const QString &name, int index) const {
    // Titles and column headers are declared at index 0 and so get no name here.
    if (index < 1 || index > m_rows)
        return {};
    const qsizetype col = m_names.figures.indexOf(name);
    if (col >= 0) {
        // Read from the club cell as it stands, so the name follows the last show; an empty club
        // leaves the figure alone.
        const QString club =
            m_names.club.isEmpty() ? QString() : named(m_controls, m_names.club, index).caption;
        const QString figure = kColumnWords[col] + u" : "_s + named(m_controls, name, index).caption;
        return club.isEmpty() ? figure : club + u", "_s + figure;
    }
    // The empty check keeps an unnamed control from matching a table that has no rank labels.
    if (name == m_names.place && !name.isEmpty())
        return u"Place "_s + QString::number(index);
    return {};
}

} // namespace golazium
