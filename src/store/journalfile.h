// The entry log: one line per action that changed the season, in JOURNAL (season-wide actions)
// and JOURNAL1..JOURNAL34 (the actions of a match day), each line added in the same change as the
// files its action writes (docs/journal.md).
#pragma once

#include "store/record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace golazium {

class SeasonChange;
class SeasonStore;

// Stored as its number; a new kind takes the next one.
enum class JournalKind {
    GoalAdded = 1,
    GoalTakenBack = 2,
    ScorerSet = 3,
    Launch = 4,
    Quit = 5,
    Postponed = 6,
    Advanced = 7,
    PutBack = 8,
    LateEntry = 9,
    Correction = 10,
    Reinit = 11,
    CalendarChange = 12,
    ClubDirectory = 13,
    Import = 14,
};
inline constexpr int kJournalKinds = 14;

struct JournalLine {
    QDateTime time; // left invalid, the line takes the clock's time when it is added
    QString screen; // the screen the action was made on: DEMARRE, MODIFIER, golazium-saison...
    JournalKind kind = JournalKind::GoalAdded;
    int day = 0;     // 0 for a season-wide action
    int fixture = 0; // 1 to 9 in the order of the match-day file; 0 for none
    QString before;  // the values the action replaced, as the screen showed them
    QString after;
    friend bool operator==(const JournalLine &, const JournalLine &) = default;
};

struct JournalFile {
    QVector<JournalLine> lines; // as far as the file is sound, oldest first
    bool damaged = false;
};

inline constexpr int kJournalValues = 7; // values a line, one a record line

namespace layout {
// JOURNAL for day 0, JOURNAL1..JOURNAL34 for the match days.
QString journalFileName(int day);
JournalFile parseJournal(const QByteArray &bytes, const QString &fileName, DamageLog *log = nullptr);
QByteArray formatJournalLine(const JournalLine &line);
} // namespace layout

namespace journal {
// The log of one match day (0: the season-wide one); a missing file is an empty log.
JournalFile read(const SeasonStore &store, int day);
// The log file of the line's day, with the line at its end, goes into the change: the line exists
// exactly when the rest of the change does. A damaged log is noted in the store's damage log (its
// bytes are kept aside by the change) and a new one is begun.
void append(SeasonChange &change, const JournalLine &line);
// A line given the time now when it has none.
JournalLine stamped(JournalLine line);
} // namespace journal

} // namespace golazium
