// Where every control of the correction of a postponed match MODIFREP sits, in twips, and how it
// looks.
#pragma once

#include "shell/controls.h"

namespace golazium::corrections {

inline constexpr int kModifRepWidth = 11310, kModifRepHeight = 6600;

const LayoutTable &modifRepLayout();

} // namespace golazium::corrections
