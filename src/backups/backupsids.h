// The control names of the copies' screens, SAUVEGARDES and CORBEILLE (one layout for both).
#pragma once

#include "shell/controls.h"

namespace golazium::ids::backups {

inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId TITRE{u"TITRE"};
inline constexpr ControlId LISTE{u"LISTE"};
inline constexpr ControlId ENTETE{u"ENTETE"}; // (1..4): the column headings
// The rows of the list, 1..kRows, one array per column; a click on any cell picks the row.
inline constexpr ControlId NOM{u"NOM"};
inline constexpr ControlId JOURNEE{u"JOURNEE"};
inline constexpr ControlId DATE{u"DATE"};
inline constexpr ControlId RAISON{u"RAISON"};
inline constexpr ControlId PAGEPREC{u"PAGEPREC"};
inline constexpr ControlId PAGE{u"PAGE"};
inline constexpr ControlId PAGESUIV{u"PAGESUIV"};
inline constexpr ControlId ETAT{u"ETAT"};
// SAUVEGARDES: save now, load the row picked, put it in the bin.
inline constexpr ControlId SAUVER{u"SAUVER"};
inline constexpr ControlId CHARGER{u"CHARGER"};
inline constexpr ControlId SUPPRIMER{u"SUPPRIMER"};
// CORBEILLE: load the season picked, empty the bin.
inline constexpr ControlId RESTAURER{u"RESTAURER"};
inline constexpr ControlId VIDER{u"VIDER"};
inline constexpr ControlId MESSAGE{u"Message"};
inline constexpr ControlId DATES{u"DATES"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId RETOUR{u"RETOUR"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId IMP{u"IMP"};

inline constexpr int kRows = 14;

} // namespace golazium::ids::backups
