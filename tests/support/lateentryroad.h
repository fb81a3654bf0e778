// The postponed road after the marks: the console's update, the selection and the entry of the
// first listed matches at given scores, on the real models.
#pragma once

#include "support/seasonfixture.h"

#include <QVector>

#include <utility>

namespace golazium::test {

// The console's update, the first listed matches selected, one for each score given (home, away)
// and entered at it, the finish. Empty when the road held; else what stopped it.
QString enterPostponed(TempSeason &season, const QVector<std::pair<int, int>> &scores);

} // namespace golazium::test
