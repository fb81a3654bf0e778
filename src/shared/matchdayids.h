// The control names of the match-day layout shared by the browser VOIR and the corrections MODIFIER.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::matchday {

inline constexpr ControlId JOURNEES{u"JOURNEES"};
inline constexpr ControlId NUMJOUR{u"NUMJOUR"};
inline constexpr ControlId dates{u"dates"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId SCORES{u"SCORES"};
// Place 2k - 1 is the home club of fixture k and place 2k the away club; BUT follows the same
// numbering.
inline constexpr ControlId EQUIPE{u"EQUIPE"};
inline constexpr ControlId BUT{u"BUT"};
inline constexpr ControlId ETOILE{u"ETOILE"};
// Indexed by fixture, like ETOILE and PASJOUER, not by place.
inline constexpr ControlId REMIS{u"REMIS"};
inline constexpr ControlId PASJOUER{u"PASJOUER"};
inline constexpr ControlId MOINS{u"MOINS"};
// The single total of the day, whereas BUT is one count per club.
inline constexpr ControlId BUTS{u"BUTS"};
inline constexpr ControlId PLUS{u"PLUS"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId LISTE{u"LISTE"};
inline constexpr ControlId LISTEJOURNEE{u"LISTEJOURNEE"};
// Indexed 1 to 34 by match day, inside LISTE.
inline constexpr ControlId jour{u"jour"};
inline constexpr ControlId IMP{u"IMP"};

} // namespace golazium::ids::matchday
