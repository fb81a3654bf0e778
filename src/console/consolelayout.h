// Where every control of the console sits, in twips, and how it looks at design time.
#pragma once

#include "shell/controls.h"

#include <QStringList>

namespace golazium {

const LayoutTable &consoleLayout();

// Fixed colour of rank label r: the zones of the table.
Rgb placeColour(int rank);
QStringList goalKindCaptions();
QString readMeText();
QString scoreHelpText();
QString scorerInstruction();

// The scorer entry (twips, inside ListeDesJoueurs): two squad columns and a column on the right.
inline constexpr int kScorerListH = 7920;
inline constexpr int kScorerSquadX[2] = {15, 2220};
inline constexpr int kScorerSquadW = 2175;
inline constexpr int kScorerNumberW = 270;
inline constexpr int kScorerSquadTop = 945; // first player's row
inline constexpr int kScorerSlotH = 225;
inline constexpr int kScorerSideX = 4425, kScorerSideW = 1605;
// The goal-kind frame: low while the chosen name is in the upper half of its squad, high otherwise,
// so that the second cancel button beside the name never lands on it.
inline constexpr int kScorerFrameH = 3735;
inline constexpr int kScorerFrameHighY = 30;
inline constexpr int kScorerFrameLowY = kScorerListH - 30 - kScorerFrameH;

inline constexpr int kConsoleWidthTwips = 10680;
inline constexpr int kConsoleHeightTwips = 8415;

} // namespace golazium
