// The cross table of scores that the season grid and the archived grids share: cells, headers, colours.
#pragma once

#include "shell/layoutbuilder.h"

namespace golazium::crosstable {

// Cells are numbered 20 to a row whatever the number of clubs; rows are `club`, columns `EQUIPE`.
inline constexpr int kStride = 20;
// Cell of the home club in row r against the away club in column x.
constexpr int cellIndex(int row, int column) {
    return kStride * (row - 1) + column;
}

// Where the grid sits, in twips: column headers from 840, cells from 1080 every 480, rows from
// 600 every 240.
inline constexpr int kHeaderLeft = 840, kCellLeft = 1080, kColumnPitch = 480;
inline constexpr int kTop = 600, kRowPitch = 240;
inline constexpr int kCellW = 465, kCellH = 210;
// Right edge of the last cell of a grid of n clubs.
constexpr int rightEdge(int clubs) {
    return kCellLeft + (clubs - 1) * kColumnPitch + kCellW;
}

// Odd columns orange, even columns light orange; the column headers take the colour of theirs.
Rgb columnColour(int column);

// Declares the black background of a view: every view of the season sits on black.
void declareBackground(LayoutBuilder &b, int widthTwips, int heightTwips);
// Today's date JOURDATE, left of the first column header.
void declareDate(LayoutBuilder &b);
// Declares the headers and the cells of a grid of n clubs.
void declare(LayoutBuilder &b, int clubs);

// "MONACO - LENS : 2 - 1" for a cell, from the headers on screen; empty for other controls.
QString accessibleName(const ControlTable &controls, int clubs, const QString &name, int index);

// Every cell back to its resting state: "X" on the grey diagonal, `other` elsewhere in black on
// the colour of its column.
void reset(ControlTable &controls, int clubs, const QString &other);

} // namespace golazium::crosstable
