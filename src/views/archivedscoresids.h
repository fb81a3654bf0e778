// The control names of the archived score grids SCORES.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::archivedscores {

inline constexpr ControlId IMP{u"IMP"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId BAS{u"BAS"};
inline constexpr ControlId SCO{u"SCO"};
inline constexpr ControlId HAUT{u"HAUT"};
inline constexpr ControlId JOUR{u"JOUR"};
inline constexpr ControlId BUTS{u"BUTS"};
inline constexpr ControlId NBUTS{u"NBUTS"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};

} // namespace golazium::ids::archivedscores
