// The control names of the archived tables CLASSE.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::archivedtables {

inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId JOURDATE{u"JOURDATE"};
inline constexpr ControlId IMP{u"IMP"};
inline constexpr ControlId BAS{u"BAS"};
inline constexpr ControlId CLA{u"CLA"};
inline constexpr ControlId HAUT{u"HAUT"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};

} // namespace golazium::ids::archivedtables
