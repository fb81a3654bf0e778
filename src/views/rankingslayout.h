// Where every control of the rankings screen GENERAL sits, in twips, and how it looks; the
// ranking selectors and the tables' names, which the screen's handlers share.
#pragma once

#include "shell/controls.h"
#include "standings/standingsgrid.h"

#include <QVector>

namespace golazium::rankings {

const LayoutTable &layout();

inline constexpr int kWidthTwips = 11640;
inline constexpr int kHeightTwips = 7485;

// A button that draws one of the eight rankings.
struct Selector {
    int ranking;
    ControlId name;
    QString caption;
};
// The four overall rankings, then the four home / away ones in the same order.
const QVector<Selector> &selectors();

// The title of the table that shows a ranking.
QString header(int ranking);

// The figures of the home or away table ("DOM", "EXT"): no place and no club of their own.
GridNames homeAwayFigures(const QString &suffix);
// A home / away ranking's place and club columns, its figures beside them.
GridNames homeAwayClubs(const QString &place, const QString &club, const QString &suffix);

} // namespace golazium::rankings
