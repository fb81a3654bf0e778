// The rules of postponed matches played later that both of their screens share: which entries can
// be played now, the order of the list, the status a late result leaves in its match-day file, the
// texts of the finish, and the one write of every file of a change.
#pragma once

#include "shell/rgb.h"
#include "store/seasonstore.h"
#include "store/types.h"

#include <QDate>
#include <QVector>

namespace golazium::postponed {

// Which entries of the list can be played now, lastDone being the last completed match day:
// the match day is completed, and no entry of an earlier match day shares one of its clubs,
// whether that entry can be played or not (entries of the same match day never block each other).
QVector<bool> playable(const QVector<PostponedEntry> &entries, int lastDone);

// The list in ascending match days, by the gap passes the program uses for it; entries of one
// match day may change places.
void sortByMatchDay(QVector<PostponedEntry> &entries);

// Status of a postponed fixture whose result is entered while lastDone is the last completed
// match day: 3 for a late match of that day, else 2, lastDone on two digits and the score the
// file held before (the stopped score).
FixtureStatus lateStatus(int matchDay, int lastDone, int heldHome, int heldAway);

// "NANTES     2  -  1     LENS", with "  *" when the away club won.
QString matchLine(const QString &home, int homeGoals, const QString &awayClub, int awayGoals);

// What assistive technology calls the list-state control: what a click shows, then the state it
// reads ("LISTE VIDE", ...) once it reads one; the design caption is an instruction, not a state.
QString listStateName(const QString &caption);
// A row of a postponed-match screen that holds no match.
QString emptyRowName(int row);

// Background colours of the small table of the selection screen: points and played.
struct SmallTableColours {
    Rgb points;
    Rgb played;
};
QVector<SmallTableColours> smallTableColours(const QVector<StandingsRow> &rows);

// The bytes of a record file from line `line` (1-based) on; empty when it has fewer lines.
QByteArray tailFromLine(const QByteArray &bytes, int line);

} // namespace golazium::postponed
