// The correction of a postponed match played later, MODIFREP: the one match handed over by the
// score corrections, the current table with the figures it would have without that match, and
// the end of the update that writes CLASSE, CLASREP, the match's own match day and the tables
// that count it.
#pragma once

#include "corrections/modifreplayout.h"
#include "shell/screen.h"
#include "standings/standingsgrid.h"

namespace golazium {

class PostponedCorrectionModel : public Screen {
public:
    PostponedCorrectionModel(const SeasonStore &store, DesktopServices &services);

    static constexpr int kWidth = corrections::kModifRepWidth, kHeight = corrections::kModifRepHeight;

    const CorrectionHandover &handover() const { return m_handover; }
    int homeGoals() const { return m_home; }
    int awayGoals() const { return m_away; }

    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;
    void onTick() override;

private:
    void change(int place, int delta);
    void showTable();
    void finish();
    // The end of the update refused: nothing written, back to the score corrections.
    void giveUp(const QString &text);
    void showMatchDay(const MatchDay &day);

    StandingsGrid m_grid;
    StandingsTable m_table;
    CorrectionHandover m_handover;
    int m_day = 0; // D
    int m_last = 1;
    int m_home = 0, m_away = 0;
    // The update is written and match day D shown: its box comes on the next tick, once the
    // screen shows the day behind it.
    bool m_finishing = false;
    QString m_madeLater; // told first when the store completes the change later
};

} // namespace golazium
