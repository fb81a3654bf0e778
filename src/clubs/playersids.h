// The control names of the players screen JOUEURS.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::players {

inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId RETOURMENU{u"RETOURMENU"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId ENTRAINEUR{u"ENTRAINEUR"};

} // namespace golazium::ids::players
