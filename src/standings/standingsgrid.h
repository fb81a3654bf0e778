// The league table on screen, shared by every screen that shows one: the rank labels, the club
// cells and the eight figure columns, their captions, the colours of column extremes, and the
// accessible names of the cells.
#pragma once

#include "shell/layoutbuilder.h"
#include "standings/standings.h"

#include <QStringList>

namespace golazium {

// The control names of one table on a screen.
struct GridNames {
    QString place = QStringLiteral("PLACE"); // empty: the screen has no rank labels in this table
    QString club = QStringLiteral("CLUBS");  // empty: the table lines up with the clubs beside it
    QStringList figures = figureNames();

    // POINTS, JOUES, GAGNES, NULS, PERDUS, POURS, CONTRES, DIFFERENCE: the columns in order.
    static QStringList figureNames(const QString &suffix = {});
    // Pts, J, G, N, P, +, -, +/-
    static QStringList headerCaptions();
    // PT, JO, GA, NU, PE, PO, CO, DI followed by the suffix.
    static QStringList headerNames(const QString &suffix = {});
};

// Where the cells sit in their container, in twips.
struct GridGeometry {
    int x = 0, y = 0;  // top left of rank 1's place label (or club cell when no place)
    int placeW = 360;  // width of the rank label
    int clubW = 1815;  // width of the club cell
    int figureW = 480; // pitch of a figure column
    int rowPitch = 383, rowH = 368;
    int headerH = 360; // height of the column headers above row 1 (0: none)
    double figurePt = 9.75, clubPt = 9.75;
    QString figureFamily; // empty: the binder's face
};

class StandingsGrid {
public:
    StandingsGrid(ControlTable &controls, GridNames names, int rows);

    // Declares the cells (and, when headerSuffix is given, the column headers) in a container.
    static void declare(LayoutBuilder &b, QStringView parent, const GridNames &names, int rows,
                        const GridGeometry &g, const QStringList &headerNames = {});

    // The league table of a match day on the window itself: the title "CLASSEMENT" over the
    // place and club columns, the column headers, 18 rows with the ranks in their zones.
    static void declareLeague(LayoutBuilder &b, const GridGeometry &g, ControlKind titleKind);

    int rows() const { return m_rows; }
    const GridNames &names() const { return m_names; }
    bool owns(const QString &name) const;

    // Rows 1..rows(); a missing row shows empty cells.
    void show(const QVector<StandingsRow> &rows);
    void colour(const QVector<RowColours> &colours);
    // Standings engine highlight for the rows shown, matchDayCount seeding J, G, N and P minima.
    void showAndColour(const QVector<StandingsRow> &rows, int matchDayCount,
                       standings::PointsExtremes points = standings::PointsExtremes::RunningMaximum);
    void colourPlaces(Rgb all);
    // The zones of a league table: 1 white, 2 light yellow, 3-5 green, 6-9 cyan, then orange,
    // red from firstRed.
    void colourPlaceZones(int firstRed);
    static Rgb zoneColour(int rank, int firstRed);

    // "MONACO, points : 12" for a figure cell, "Place 3" for a rank; empty for other controls.
    QString accessibleName(const QString &name, int index) const;

private:
    // Column 0 is the club, 1..8 the figures; resolved once, the table is rewritten after every goal.
    Control &cell(int column, int rank) const;

    ControlTable &m_controls;
    GridNames m_names;
    int m_rows;
    mutable QVector<std::array<Control *, kFigureColumns + 1>> m_cells;
};

} // namespace golazium
