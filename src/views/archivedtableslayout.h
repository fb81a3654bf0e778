// Where every control of the archived tables screen CLASSE sits, in twips, and how it looks.
#pragma once

#include "shell/controls.h"

namespace golazium::archived {

inline constexpr int kTablesWidth = 5535, kTablesHeight = 6645;

const LayoutTable &tablesLayout();

} // namespace golazium::archived
