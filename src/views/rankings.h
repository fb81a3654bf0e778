// The general rankings GENERAL: eight rankings of the eighteen clubs after any match day reached,
// overall and home / away, read from the match-day files and recomputed at every drawing.
#pragma once

#include "shell/screen.h"
#include "standings/standingsgrid.h"

namespace golazium {

class RankingsModel : public Screen {
public:
    RankingsModel(const SeasonStore &store, DesktopServices &services);

    // 1 overall, 2 attack, 3 defence, 7 wins; 4, 5, 6, 8 their home / away forms.
    int activeRanking() const { return m_active; }
    int selectedDay() const { return m_day; }
    int lastAvailableDay() const { return m_last; }

    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    void select(int ranking);
    void drawOverall(int ranking);
    void drawHomeAway(int ranking);
    void draw(int ranking);
    void changeDay(int day);
    void clickDay(int day);
    void plus();
    void moins();
    void menu();
    void previousSeasons();
    void chartOf(int rank); // the place chart of the club on that row
    void scorers();         // the scorers' ranking, up to the match day shown
    int returnCode() const;
    int dayFromReturn() const;
    void computeHomeAway(const QVector<StandingsRow> &overall);

    StandingsGrid m_overall;
    StandingsGrid m_homeFigures, m_awayFigures;
    StandingsGrid m_home, m_away; // the home / away rankings: place, club and the figures beside
    QVector<StandingsRow> m_homeRows, m_awayRows;
    int m_active = 1;
    int m_day = 1;
    int m_last = 1;
    int m_suite = 0;
    bool m_firstDrawing = true;
};

} // namespace golazium
