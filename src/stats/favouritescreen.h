// The favourite club: its choice (FAVORI, from the configuration menu) and its season on one
// screen, with the chart of its place after every match day (STATSFAVORI from the statistics
// menu, COURBEGEN from the general rankings).
#pragma once

#include "shell/placechart.h"
#include "shell/screen.h"
#include "stats/results.h"

namespace golazium {

namespace favouriteids {
inline constexpr ControlId TITRE{u"TITRE"};
inline constexpr ControlId CHAMPIONNAT{u"CHAMPIONNAT"};
inline constexpr ControlId TABLEAU{u"TABLEAU"};
inline constexpr ControlId CLUB{u"CLUB"}; // CLUB(1..18): the clubs to choose from
inline constexpr ControlId CHOIX{u"CHOIX"};
inline constexpr ControlId AUCUN{u"AUCUN"};
inline constexpr ControlId MATCHS{u"MATCHS"};
inline constexpr ControlId MATCH{u"MATCH"};         // MATCH(1..34): the club's match of the day
inline constexpr ControlId RESULTAT{u"RESULTAT"};   // RESULTAT(1..34): G, N or P
inline constexpr ControlId COURBE{u"COURBE"};       // the chart of places
inline constexpr ControlId CLUBMOINS{u"CLUBMOINS"}; // the club of the first line
inline constexpr ControlId CLUBNOM{u"CLUBNOM"};
inline constexpr ControlId CLUBPLUS{u"CLUBPLUS"};
inline constexpr ControlId AUTREMOINS{u"AUTREMOINS"}; // the club of the second line, or none
inline constexpr ControlId AUTRENOM{u"AUTRENOM"};
inline constexpr ControlId AUTREPLUS{u"AUTREPLUS"};
inline constexpr ControlId CHIFFRES{u"CHIFFRES"};
inline constexpr ControlId CHIFFRE{u"CHIFFRE"}; // CHIFFRE(1..6): the club's figures and series
inline constexpr ControlId AIDE{u"AIDE"};
inline constexpr ControlId DATES{u"DATES"};
inline constexpr ControlId HORLOGE{u"HORLOGE"};
inline constexpr ControlId MENU{u"MENU"};
inline constexpr ControlId MINIMISER{u"MINIMISER"};
inline constexpr ControlId IMP{u"IMP"};
} // namespace favouriteids

// "Choix du championnat / Votre favori": one club of the season, kept in FAVORI.
class FavouriteChoiceModel : public Screen {
public:
    FavouriteChoiceModel(const SeasonStore &store, DesktopServices &services);
    QString favourite() const { return m_favourite; }

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    void choose(const QString &club);
    void mark();

    QStringList m_clubs;
    QString m_favourite;
};

// "Stats sur votre Favori": the club's matches, figures and series, and its place chart with a
// second club beside it.
class FavouriteStatsModel : public Screen {
public:
    FavouriteStatsModel(const SeasonStore &store, DesktopServices &services);

    QString club() const { return m_order.value(m_club).club; }
    QString other() const { return m_other >= 0 ? m_order.value(m_other).club : QString(); }
    placechart::Chart chart() const;
    int lastDay() const { return m_results.lastDay; }

protected:
    FavouriteStatsModel(const SeasonStore &store, DesktopServices &services, QString name, QString back);
    void onOpen() override;
    QString normalTitle() const override;

private:
    void draw();
    void drawMatches(const QString &club);
    void drawFigures(const QString &club);
    void step(int &which, int by, bool noneAllowed);

    QString m_back;
    stats::Results m_results;
    QVector<StandingsRow> m_order; // the table after the last day counted
    QVector<int> m_damagedDays;    // match days whose file could not be read whole
    int m_club = 0;
    int m_other = -1; // none
};

// The same screen from the general rankings, back to them.
class RankingsChartModel : public FavouriteStatsModel {
public:
    RankingsChartModel(const SeasonStore &store, DesktopServices &services);
};

} // namespace golazium
