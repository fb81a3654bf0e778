#include "screens/registry.h"

#include "calendar/calendarmodel.h"
#include "clubs/infosmodel.h"
#include "clubs/playersmodel.h"
#include "console/consolemodel.h"
#include "corrections/correctionsmodel.h"
#include "corrections/modifrep.h"
#include "cups/europemodel.h"
#include "postponed/lateentry.h"
#include "postponed/selection.h"
#include "views/archivedscores.h"
#include "views/archivedtables.h"
#include "views/matchdaybrowser.h"
#include "views/rankings.h"
#include "views/scoresgridmodel.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace golazium::screens {

namespace {
using Factory = std::unique_ptr<Screen> (*)(const SeasonStore &, DesktopServices &);

template <class T> std::unique_ptr<Screen> makeOf(const SeasonStore &store, DesktopServices &services) {
    return std::make_unique<T>(store, services);
}

const QHash<QString, Factory> &factories() {
    static const QHash<QString, Factory> all = {
        {u"DEMARRE"_s, &makeOf<ConsoleModel>},       {u"GENERAL"_s, &makeOf<RankingsModel>},
        {u"CLASSE"_s, &makeOf<ArchivedTablesModel>}, {u"TABSCORES"_s, &makeOf<ScoresGridModel>},
        {u"SCORES"_s, &makeOf<ArchivedScoresModel>}, {u"VOIR"_s, &makeOf<MatchDayBrowserModel>},
        {u"SAISON"_s, &makeOf<CalendarModel>},       {u"INFOS"_s, &makeOf<InfosModel>},
        {u"JOUEURS"_s, &makeOf<PlayersModel>},       {u"EUROPE"_s, &makeOf<EuropeModel>},
        {u"REPORTER"_s, &makeOf<SelectionModel>},    {u"REPJOUR"_s, &makeOf<LateEntryModel>},
        {u"MODIFIER"_s, &makeOf<CorrectionsModel>},  {u"MODIFREP"_s, &makeOf<PostponedCorrectionModel>},
    };
    return all;
}
} // namespace

std::unique_ptr<Screen> make(const QString &name, const SeasonStore &store, DesktopServices &services) {
    const Factory f = factories().value(name, nullptr);
    return f ? f(store, services) : nullptr;
}

} // namespace golazium::screens
