// Where every control of the archived scores screen SCORES sits, in twips, and how it looks.
#pragma once

#include "shell/controls.h"

#include <QString>

namespace golazium::archived {

inline constexpr int kScoresWidth = 11715, kScoresHeight = 5385;
inline constexpr int kFirstEnd = 1997; // the earliest season the archives hold

// The season panel's caption: "SAISON 1996 / 1997" for the season that ends in 1997.
QString seasonCaption(int endYear);

const LayoutTable &scoresLayout();

} // namespace golazium::archived
