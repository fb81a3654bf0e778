/*
 * Keeps the table that links each screen's name to the function that creates its model and to the
 * console controls that open it. The console side can look an entry up by control and read its
 * hand-over, while make() goes by screen name and builds the model. All lookups go through the
 * same constant table, so the entry pointers and the span they give out stay valid until the
 * program ends.
 */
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
#include "scorers/correctionscreen.h"
#include "scorers/rankingscreen.h"
#include "stats/favouritescreen.h"
#include "stats/statsscreen.h"
#include "views/archivedscores.h"
#include "views/archivedtables.h"
#include "views/championshipscreen.h"
#include "views/matchdaybrowser.h"
#include "views/poolsscreen.h"
#include "views/rankings.h"
#include "views/scoresgridmodel.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace golazium::screens {

namespace {
using H = HandOver;

// One line per screen: its name, its model, the console's entries that open it, what the console
// tells it first.
const std::vector<Entry> &entries() {
    // Built on the first call. Each line holds only the address of a creating function, so no
    // model exists until make() is called. A screen without control names cannot be found by
    // openedBy(), only by its own name; fields left out keep their defaults.
    static const std::vector<Entry> all = {
        {kConsole, &makeOf<ConsoleModel>},
        {kRankings, &makeOf<RankingsModel>, {u"class"_s, u"CONSULTERCLASSEMENTS"_s}, H::Rankings},
        {kArchivedTables, &makeOf<ArchivedTablesModel>},
        // SCORES: the score board's way to the grid.
        {kScoresGrid, &makeOf<ScoresGridModel>, {u"Tableau"_s, u"SCORES"_s}, H::ScoresGrid},
        {kArchivedScores, &makeOf<ArchivedScoresModel>},
        {kMatchDays, &makeOf<MatchDayBrowserModel>, {u"Calendrier"_s}, H::MatchDays},
        {kCalendar, &makeOf<CalendarModel>, {u"modifcal"_s}, H::Calendar, false},
        {kClubInfos, &makeOf<InfosModel>, {u"INFOSCLUBS"_s}},
        {kPlayers, &makeOf<PlayersModel>, {u"SaisieDesJoueurs"_s}, H::Squads},
        {kEurope, &makeOf<EuropeModel>, {u"INCIDENCES"_s}, H::Plain, false},
        {kPostponedSelection, &makeOf<SelectionModel>},
        {kLateEntry, &makeOf<LateEntryModel>},
        {kCorrections, &makeOf<CorrectionsModel>, {u"saisieserrones"_s}, H::Corrections, false},
        {kPostponedCorrection, &makeOf<PostponedCorrectionModel>},
        {kChampionshipEstimate, &makeOf<ChampionshipEstimateModel>, {u"EstimationChampionnat"_s}},
        {kPoolsEstimate, &makeOf<PoolsEstimateModel>, {u"EstimationLotoSportif"_s}},
        {kScorers,
         &makeOf<ScorerRankingModel>,
         {u"ClassementDesButeurs"_s, u"LesButeurs"_s, u"Classbuteurs"_s},
         H::Rankings},
        {kScorerCorrections, &makeOf<ScorerCorrectionsModel>, {u"ModifsButeurs"_s}},
        {kSuccessRates, &makeOf<RatesModel>, {u"réussites"_s}, H::Statistics},
        {kIndices, &makeOf<IndicesModel>, {u"indices"_s}, H::Statistics},
        {kBalances, &makeOf<BalancesModel>, {u"bilans"_s}, H::Statistics},
        {kRuns, &makeOf<RunsModel>, {u"Séries"_s}, H::Statistics},
        {kCurrentRuns, &makeOf<CurrentRunsModel>},
        {kRecords, &makeOf<RecordsModel>, {u"Records"_s}, H::Statistics},
        {kRankingsRecords, &makeOf<RankingsRecordsModel>},
        {kFavouriteChoice, &makeOf<FavouriteChoiceModel>, {u"ChoixDuChampionnat"_s}},
        {kFavouriteStats, &makeOf<FavouriteStatsModel>, {u"StatsFavori"_s}, H::Statistics},
        {kRankingsChart, &makeOf<RankingsChartModel>},
        {kLastSeasons, &makeOf<LastSeasonsModel>, {u"dernièresSaisons"_s}, H::Statistics},
        {kHonours, &makeOf<HonoursModel>, {u"Palmarès"_s}, H::Statistics},
        {kRankingsHonours, &makeOf<RankingsHonoursModel>},
    };
    return all;
}
} // namespace

std::span<const Entry> all() {
    return entries();
}

// Finds the entry whose list holds this control name and returns the first match, so a control
// should be listed under one screen only. Names must match exactly, accents and capitals included:
// "Séries" is found, "series" is not. The result is null for a control that opens no screen.
const Entry *openedBy(QStringView control) {
    for (const Entry &e : entries())
        if (e.openedBy.contains(control))
            return &e;
    return nullptr;
}

// Exact match on the screen's own name, not on a control's; null when no entry bears it.
const Entry *find(QStringView name) {
    for (const Entry &e : entries())
        if (e.name.view() == name)
            return &e;
    return nullptr;
}

// Each call creates a new model, owned by the caller. An unknown name gives a null pointer, so the
// result must be tested before use.
std::unique_ptr<Screen> make(const QString &name, const SeasonStore &store, DesktopServices &services) {
    const Entry *e = find(name);
    return e ? e->make(store, services) : nullptr;
}

} // namespace golazium::screens
