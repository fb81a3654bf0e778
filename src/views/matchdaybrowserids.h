// The control names of the match-day browser VOIR, beside its shared layout.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::matchdaybrowser {

inline constexpr ControlId MENU{u"MENU"};

} // namespace golazium::ids::matchdaybrowser
