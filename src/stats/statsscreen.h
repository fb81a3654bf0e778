// The screens of the statistics menu: one table of the eighteen clubs (or of the season's
// records) with the views of the page as selectors, computed from the season at every opening.
#pragma once

#include "shell/screen.h"
#include "stats/archives.h"
#include "stats/results.h"

namespace golazium {

namespace statsids {
inline constexpr ControlId TITRE{u"TITRE"};
inline constexpr ControlId TABLEAU{u"TABLEAU"};
inline constexpr ControlId PLACE{u"PLACE"};
inline constexpr ControlId CLUB{u"CLUB"};
inline constexpr ControlId COLONNE{u"COLONNE"};
inline constexpr ControlId CASE{u"CASE"}; // CASE(20 × (row − 1) + column)
inline constexpr ControlId MEILLEURS{u"MEILLEURS"};
inline constexpr ControlId MEILLEUR{u"MEILLEUR"}; // the league's best of each column
inline constexpr ControlId VUE{u"VUE"};           // VUE(1..4): the views of the page
inline constexpr ControlId AIDE{u"AIDE"};
inline constexpr ControlId DATES{u"DATES"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId IMP{u"IMP"};
} // namespace statsids

enum class StatsPage { Rates, Indices, Balances, Runs, Records, LastSeasons, Honours };

class StatsModel : public Screen {
public:
    static constexpr int kColumns = 12;
    static constexpr int kStride = 20;
    static int cell(int row, int column) { return kStride * (row - 1) + column; }

    int activeView() const { return m_view; }
    int lastDay() const { return m_results.lastDay; }

protected:
    StatsModel(const SeasonStore &store, DesktopServices &services, StatsPage page, QString name,
               QString back, int firstView = 1);
    void onOpen() override;
    QString normalTitle() const override;

private:
    Control &at(ControlId id, int index = 0) { return m_controls(id, index); }
    void draw(int view);
    void clearGrid();
    void drawRates(int view);
    void drawIndices();
    void drawBalances(int view);
    void drawRuns(int view);
    void drawRecords();
    void drawLastSeasons();
    void drawHonours();
    // The records of the archived seasons, as lines of the records page.
    void archiveRecords(QVector<std::pair<QString, QString>> &lines) const;
    void setRow(int row, int place, const QString &club);

    StatsPage m_page;
    QString m_back;
    int m_firstView;
    int m_view = 0;
    stats::Results m_results;
    QVector<StandingsRow> m_order; // the league table after the last day counted
    QVector<stats::ArchivedSeason> m_archives;
};

// "Les Pourcentages de réussites": home, away and overall shares.
class RatesModel : public StatsModel {
public:
    RatesModel(const SeasonStore &store, DesktopServices &services);
};
// "Les indices": figures per match and the form of the last five.
class IndicesModel : public StatsModel {
public:
    IndicesModel(const SeasonStore &store, DesktopServices &services);
};
// "Les bilans provisoires": the table of each half and of the last five and ten match days.
class BalancesModel : public StatsModel {
public:
    BalancesModel(const SeasonStore &store, DesktopServices &services);
};
// "Les Séries", from the statistics menu.
class RunsModel : public StatsModel {
public:
    RunsModel(const SeasonStore &store, DesktopServices &services);
};
// "Les Séries en cours", from the general rankings: the same screen on the current runs.
class CurrentRunsModel : public StatsModel {
public:
    CurrentRunsModel(const SeasonStore &store, DesktopServices &services);
};
// "Les Records", from the statistics menu.
class RecordsModel : public StatsModel {
public:
    RecordsModel(const SeasonStore &store, DesktopServices &services);
};

// "Les Records", from the general rankings.
class RankingsRecordsModel : public StatsModel {
public:
    RankingsRecordsModel(const SeasonStore &store, DesktopServices &services);
};

// "Les 10 dernières saisons": champion, runner-up, relegated clubs and top attack of each.
class LastSeasonsModel : public StatsModel {
public:
    LastSeasonsModel(const SeasonStore &store, DesktopServices &services);
};
// "Les Palmarès", from the statistics menu: titles, podiums and seasons of each club.
class HonoursModel : public StatsModel {
public:
    HonoursModel(const SeasonStore &store, DesktopServices &services);
};
// "Les Palmarès", from the general rankings.
class RankingsHonoursModel : public StatsModel {
public:
    RankingsHonoursModel(const SeasonStore &store, DesktopServices &services);
};

} // namespace golazium
