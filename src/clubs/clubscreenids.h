// The control names of the club screens INFOS and JOUEURS: their shared palette of clubs and entry cells.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::clubscreen {

inline constexpr ControlId club{u"club"};
inline constexpr ControlId equipe{u"equipe"};
inline constexpr ControlId NomEntraineur{u"NomEntraineur"};
inline constexpr ControlId joueurnum{u"joueurnum"};
inline constexpr ControlId NOMJOUEUR{u"NOMJOUEUR"};

} // namespace golazium::ids::clubscreen
