// The control names of the cross table of scores and its background, shared by the screens that show one.
#pragma once

#include "shell/controls.h"

namespace golazium::ids::crosstable {

inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId JOURDATE{u"JOURDATE"};
inline constexpr ControlId EQUIPE{u"EQUIPE"};
inline constexpr ControlId club{u"club"};
inline constexpr ControlId SCORE{u"SCORE"};

} // namespace golazium::ids::crosstable
