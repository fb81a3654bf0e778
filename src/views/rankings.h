#pragma once

#include "shell/screen.h"

namespace golazium {

class RankingsModel : public Screen {
public:
    RankingsModel(const SeasonStore &store, DesktopServices &services);
};

} // namespace golazium
