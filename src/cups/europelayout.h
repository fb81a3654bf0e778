// Where every control of the cups screen EUROPE sits, in twips, and how it looks.
#pragma once

#include "shell/controls.h"

namespace golazium {

const LayoutTable &europeLayout();

inline constexpr int kEuropeWidthTwips = 9000;
inline constexpr int kEuropeHeightTwips = 7200;
inline constexpr int kEuropeUefaRows = 8;
inline constexpr int kEuropeTotoRows = 4;

} // namespace golazium
