#include "views/archivedtables.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
const LayoutTable &layoutOf()
{
    static const LayoutTable table;
    return table;
}
} // namespace

ArchivedTablesModel::ArchivedTablesModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, u"CLASSE"_s, layoutOf(), 5535, 6645)
{
}

} // namespace golazium
