// The layout a match day is shown with, by the browser VOIR and the corrections MODIFIER: its
// number, date and clock, its nine fixtures, the 34 match-day labels and the table after it.
#pragma once

#include "shell/controls.h"

#include <QString>

namespace golazium {

struct MatchDayLayoutStyle {
    int widthTwips = 0;
    int heightTwips = 0;
    bool clubsClickable = false; // the corrections add and take goals on the club names
    ControlId menuName{u""};     // the back button
};

LayoutTable matchDayLayout(const MatchDayLayoutStyle &style);

} // namespace golazium
