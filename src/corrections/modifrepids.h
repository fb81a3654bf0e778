// The control names of the corrections of postponed matches MODIFREP.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::modifrep {

// These names tie the screen together: the layout declares controls under them, and the model
// finds and routes the same controls through them. Row controls such as JOUR, EQUIPE and BUT share
// one name and are told apart by an index.
inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId comrepjour{u"comrepjour"};
inline constexpr ControlId JOURNEEREPORTE{u"JOURNEEREPORTE"};
inline constexpr ControlId DATEREPORT{u"DATEREPORT"};
inline constexpr ControlId VRAISDATES{u"VRAISDATES"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId JOURNEES{u"JOURNEES"};
inline constexpr ControlId SCORES{u"SCORES"};
inline constexpr ControlId JOUR{u"JOUR"};
inline constexpr ControlId EQUIPE{u"EQUIPE"};
inline constexpr ControlId BUT{u"BUT"};
inline constexpr ControlId ETOILE{u"ETOILE"};
inline constexpr ControlId REMIS{u"REMIS"};
inline constexpr ControlId BUTS{u"BUTS"};
inline constexpr ControlId QUITTER{u"QUITTER"};

} // namespace golazium::ids::modifrep
