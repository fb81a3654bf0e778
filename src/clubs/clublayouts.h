// Where every control of the two club directory screens INFOS and JOUEURS sits, in twips, and how
// it looks: both list the clubs down the left and show the chosen club's players.
#pragma once

#include "shell/controls.h"

namespace golazium::clubs {

inline constexpr int kInfosWidth = 11400, kInfosHeight = 8460;
inline constexpr int kPlayersWidth = 9240, kPlayersHeight = 7800;

const LayoutTable &infosLayout();
const LayoutTable &playersLayout();

} // namespace golazium::clubs
