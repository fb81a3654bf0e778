// Where every control of the entry of postponed matches sits, in twips, and how it looks.
#pragma once

#include "shell/controls.h"

namespace golazium::postponed {

inline constexpr int kEntryWidth = 10740, kEntryHeight = 8040;

const LayoutTable &entryLayout();

} // namespace golazium::postponed
