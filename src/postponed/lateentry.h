// The entry REPJOUR of postponed matches played later: the general table with the selected
// matches counted, their goals, postponing some of them again, the list, and the finish that
// writes CLASSE, CLASREP and each match's own match-day file in one change before the console
// opens afresh.
#pragma once

#include "shared/postponedrules.h"
#include "shell/screen.h"
#include "standings/standingsgrid.h"
#include "store/seasonchange.h"

#include <QMap>

namespace golazium {

// One selected match as the screen holds it.
struct LateMatch {
    int matchDay = 0;
    QString homeClub;
    QString awayClub;
    int homeGoals = 0; // as entered here; they start from the score held in the list
    int awayGoals = 0;
    bool repostponed = false;
    friend bool operator==(const LateMatch &, const LateMatch &) = default;
};

class LateEntryModel : public Screen {
public:
    LateEntryModel(const SeasonStore &store, DesktopServices &services);

    int lastDone() const { return m_last; }
    const QVector<LateMatch> &matches() const { return m_matches; }
    const StandingsTable &table() const { return m_table; }
    // The one change of the finish: every file it writes, in the order it writes them, and the
    // hand-over's removal. Empty when a match-day file is missing (named in missing).
    SeasonChange finishChange(QString *missing = nullptr) const;

    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;
    void onTick() override;

private:
    bool refuse(const QString &text);
    void goal(int slot, int delta);
    void flipRepostponed(int k);
    void sortAndShow();
    void showNewCount();
    void openNewFrame();
    void closeNewFrame();
    void showList();
    void leaveList();
    void finish();
    void showDay(int k);
    void tellDay(int k);
    int goalsShown() const;
    bool writeList(const PostponedList &list);

    StandingsGrid m_grid;
    StandingsTable m_table;
    QVector<LateMatch> m_matches;
    int m_last = 0;
    // The finish shows each match's day, then its box on the next tick, so the day is on screen
    // behind the box.
    bool m_finishing = false;
    int m_toTell = 0; // next match to show (0-based)
    bool m_dayShown = false;
    QMap<QString, QByteArray> m_written; // the files of the finish's change, by name
};

} // namespace golazium
