#include "views/rankings.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
const LayoutTable &layoutOf()
{
    static const LayoutTable table;
    return table;
}
} // namespace

RankingsModel::RankingsModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, u"GENERAL"_s, layoutOf(), 5535, 6645)
{
}

} // namespace golazium
