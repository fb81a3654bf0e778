// The VOIR screen: one match day at a time, its fixtures and marks, its goals and the table after it.
#pragma once

#include "shell/screen.h"
#include "standings/standingsgrid.h"
#include "views/viewdamage.h"

namespace golazium {

class MatchDayBrowserModel : public Screen {
public:
    MatchDayBrowserModel(const SeasonStore &store, DesktopServices &services);

    static constexpr int kWidth = 11310, kHeight = 7380;

    // The current match day of the browser (fixed at opening) and the match day PLUS and MOINS
    // move from.
    int currentDay() const { return m_current; }
    int day() const { return m_day; }
    // The match day on screen (it stays when CLASSEMENT lowers the day to the current one).
    int shownDay() const { return m_shown; }
    int goalTotal() const { return m_goals; }

    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    void show(int day);
    void showFixtures(const MatchDay &day, const QString &file);
    QVector<StandingsRow> tableOf(const MatchDay &day, const QString &file);
    void hideScore(int fixture, bool hidden);
    void tellDamage();

    ViewDamage m_damage;
    StandingsGrid m_grid;
    int m_current = 1;
    int m_day = 1;
    int m_shown = 1;
    int m_goals = 0;
};

} // namespace golazium
