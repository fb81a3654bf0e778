// The control names of the score corrections MODIFIER, beside the shared match-day layout.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::corrections {

inline constexpr ControlId RETOURMENU{u"RETOURMENU"};

} // namespace golazium::ids::corrections
