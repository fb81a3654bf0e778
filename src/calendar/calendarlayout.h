// Where every control of the calendar screen SAISON sits, in twips, and how it looks.
#pragma once

#include "shell/controls.h"

namespace golazium {

const LayoutTable &calendarLayout();

inline constexpr int kCalendarWidthTwips = 11790;
inline constexpr int kCalendarHeightTwips = 8400;

} // namespace golazium
