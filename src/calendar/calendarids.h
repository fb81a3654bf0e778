// The control names of the calendar screen SAISON.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::calendar {

inline constexpr ControlId JOURNEE{u"JOURNEE"};
inline constexpr ControlId ALLERRETOUR{u"ALLERRETOUR"};
inline constexpr ControlId dates{u"dates"};
inline constexpr ControlId lemoi{u"lemoi"};
// Filled cells are indexed by day cell under JOURS; this one is a single label of the top band.
inline constexpr ControlId jourdate{u"jourdate"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId MOINS{u"MOINS"};
inline constexpr ControlId PLUS{u"PLUS"};
// Index 1 to kClubs: odd slots on the left, even slots on the right.
inline constexpr ControlId EQUIPE{u"EQUIPE"};
inline constexpr ControlId ListeClubs{u"ListeClubs"};
inline constexpr ControlId club{u"club"};
inline constexpr ControlId LISTE{u"LISTE"};
inline constexpr ControlId LISTEJOURNEE{u"LISTEJOURNEE"};
// Index is the match day, from 1.
inline constexpr ControlId jour{u"jour"};
inline constexpr ControlId ANNULER{u"ANNULER"};
inline constexpr ControlId IMP{u"IMP"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId RETOURMENU{u"RETOURMENU"};
// Index 1 or 2, one frame per leg.
inline constexpr ControlId journesdates{u"journesdates"};
inline constexpr ControlId ALLER{u"ALLER"};
// Index is the match day across both legs: 1 to 17, then 18 to 34.
inline constexpr ControlId DATESJOURNEES{u"DATESJOURNEES"};
// Heading of the second leg's dates; the button is RETOURMENU.
inline constexpr ControlId RETOUR{u"RETOUR"};
inline constexpr ControlId DEBUT{u"DEBUT"};
inline constexpr ControlId FIN{u"FIN"};
inline constexpr ControlId F1{u"F1"};
inline constexpr ControlId F2{u"F2"};
// Index is the calendar month, 1 to 12.
inline constexpr ControlId MOI{u"MOI"};
// Index is the day cell numbered by the day grid, not the day of the month.
inline constexpr ControlId JOURS{u"JOURS"};

} // namespace golazium::ids::calendar
