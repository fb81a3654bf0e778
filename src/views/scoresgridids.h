// The control names of the scores grid TABSCORES.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::scoresgrid {

inline constexpr ControlId IMP{u"IMP"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId JOUR{u"JOUR"};
inline constexpr ControlId BUTS{u"BUTS"};
inline constexpr ControlId NBUTS{u"NBUTS"};
inline constexpr ControlId Precedentes{u"Précédentes"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};

} // namespace golazium::ids::scoresgrid
