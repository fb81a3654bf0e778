// The control names of the league table on screen, shared by every screen that shows one.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::standings {

inline constexpr ControlId CLASSEMENT{u"CLASSEMENT"};
// Column headers, declared at index 0 in the order GridNames::headerNames lists them.
inline constexpr ControlId PT{u"PT"};
inline constexpr ControlId JO{u"JO"};
inline constexpr ControlId GA{u"GA"};
inline constexpr ControlId NU{u"NU"};
inline constexpr ControlId PE{u"PE"};
inline constexpr ControlId PO{u"PO"};
inline constexpr ControlId CO{u"CO"};
inline constexpr ControlId DI{u"DI"};
// GridNames spells this text itself as its default; declareLeague compares against this constant
// to find the rank labels, so the two must stay equal.
inline constexpr ControlId PLACE{u"PLACE"};
inline constexpr ControlId CLUBS{u"CLUBS"};
// One name serves a whole column, with the rank as index.
inline constexpr ControlId POINTS{u"POINTS"};
inline constexpr ControlId JOUES{u"JOUES"};
inline constexpr ControlId GAGNES{u"GAGNES"};
inline constexpr ControlId NULS{u"NULS"};
inline constexpr ControlId PERDUS{u"PERDUS"};
inline constexpr ControlId POURS{u"POURS"};
inline constexpr ControlId CONTRES{u"CONTRES"};
inline constexpr ControlId DIFFERENCE{u"DIFFERENCE"};

} // namespace golazium::ids::standings
