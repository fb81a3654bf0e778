// ESTIMATION: what can still happen in the championship. Per club the expected points, the chance
// of each final place as a heat map, the chances of the table's zones and their exact status.
#pragma once

#include "estimates/estimaterun.h"
#include "shell/screen.h"

#include <memory>

namespace golazium {

namespace estimation {
inline constexpr ControlId FOND{u"FOND"};
inline constexpr ControlId TITRE{u"TITRE"};
inline constexpr ControlId CLUBTITRE{u"CLUBTITRE"};
inline constexpr ControlId PTSTITRE{u"PTSTITRE"};
inline constexpr ControlId PLACETITRE{u"PLACETITRE"}; // (1..18)
inline constexpr ControlId ZONETITRE{u"ZONETITRE"};   // (1..3)
inline constexpr ControlId CLUB{u"CLUB"};             // (row)
inline constexpr ControlId PTS{u"PTS"};               // (row): expected points
inline constexpr ControlId CASE{u"CASE"};             // ((row - 1) * 18 + place)
inline constexpr ControlId ZONE{u"ZONE"};             // ((row - 1) * 3 + zone): chance
inline constexpr ControlId STATUT{u"STATUT"};         // ((row - 1) * 3 + zone): exact status
inline constexpr ControlId INFO{u"INFO"};
inline constexpr ControlId PROGRES{u"PROGRES"}; // (1..20)
inline constexpr ControlId POURCENT{u"POURCENT"};
inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId JOURDATE{u"JOURDATE"};
inline constexpr ControlId IMP{u"IMP"};
inline constexpr ControlId CALCUL{u"CALCUL"};
inline constexpr ControlId ANNULER{u"ANNULER"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr int kSegments = 20;
} // namespace estimation

class ChampionshipEstimateModel : public Screen {
public:
    ChampionshipEstimateModel(const SeasonStore &store, DesktopServices &services);
    ~ChampionshipEstimateModel() override;

    // Seasons played out by the next run (tests use fewer).
    void setSeasons(int seasons) { m_seasons = seasons; }
    bool running() const { return bool(m_run); }
    // The club shown on a row (1..18), in the order of the expected points once known.
    QString clubOnRow(int row) const;
    QString accessibleName(const QString &name, int index) const override;

    static constexpr int kWidth = 12000, kHeight = 8550;

protected:
    void onOpen() override;
    void onTick() override;
    QString normalTitle() const override;

private:
    void start();
    void cancel();
    void show(const estimates::Estimate &e);
    void clearFigures();
    void showProgress(int done, int of);
    void setRunning(bool running);

    estimates::SeasonData m_data;
    int m_seasons = estimates::kDefaultSeasons;
    std::unique_ptr<estimates::EstimateRun> m_run;
    QVector<int> m_rows; // club index on each row
    QString m_baseInfo;
};

} // namespace golazium
