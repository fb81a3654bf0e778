#pragma once

#include "shell/screen.h"

namespace golazium {

class ArchivedTablesModel : public Screen {
public:
    ArchivedTablesModel(const SeasonStore &store, DesktopServices &services);
};

} // namespace golazium
