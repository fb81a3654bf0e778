// The score corrections MODIFIER: one closed match day at a time, its fixtures by kind and its
// table, and the goal changes carried into every later table and CLASSE as soon as they are made.
#pragma once

#include "shell/screen.h"
#include "standings/standingsgrid.h"

#include <QMap>

namespace golazium {

class CorrectionsModel : public Screen {
public:
    CorrectionsModel(const SeasonStore &store, DesktopServices &services);

    static constexpr int kWidth = 11310, kHeight = 7380;

    int shownDay() const { return m_day.number; }
    int goalTotal() const { return m_goals; }

    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    void onShowAgain() override;
    QString normalTitle() const override;

private:
    void show(int day);
    void showFixtures();
    void change(int place, int delta);
    void apply(int fixture, int newHome, int newAway);
    void handOver(int fixture);
    void classement();
    void leave();
    // The failed write told; what it means for the user follows.
    void tellWriteFailure(const QString &consequence);

    StandingsGrid m_grid;
    MatchDay m_day;
    bool m_tableWhole = false;
    int m_last = 1;
    int m_goals = 0;
    // Closed match days as this screen's own corrections left them on disk, by number.
    QMap<int, MatchDay> m_held;
};

} // namespace golazium
