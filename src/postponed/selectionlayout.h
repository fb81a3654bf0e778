// Where every control of the selection of postponed matches sits, in twips, and how it looks.
#pragma once

#include "shell/controls.h"

#include <QString>

namespace golazium::postponed {

inline constexpr int kSelectionWidth = 10800, kSelectionHeight = 7770;

// FORCER's caption while nothing is forced, as the layout shows it.
inline const QString kForceCaption = QStringLiteral("Forcer la mise à jour des matchs décalés");

const LayoutTable &selectionLayout();

} // namespace golazium::postponed
