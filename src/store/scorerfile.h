// BUTEURS: one record per goal entered, who scored it and how (docs/season-files.md).
#pragma once

#include "store/filenames.h"
#include "store/layouts.h"
#include "store/seasonstore.h"
#include "store/types.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace golazium {

struct ScorerRecord {
    int day = 0;     // match day of the fixture, 1..34
    int fixture = 0; // 1..9
    int side = 0;    // the side the goal counts for: 1 home, 2 away
    QString club;    // the club whose squad holds the scorer: the other side's on an own goal
    int slot = 0;    // 1..30 in that squad; 0 when the scorer is not known ("inconnu")
    bool ownGoal = false;
    int kind = 0; // the goal kind 1..10, 0 when not known
    // The player's name when the goal was recorded: his goals stay his if the slot is emptied later.
    QString name;
    friend bool operator==(const ScorerRecord &, const ScorerRecord &) = default;
};

struct ScorerFile {
    QVector<ScorerRecord> records;
    int skipped = 0;      // sound records naming a fixture, side, slot or kind that does not exist
    bool damaged = false; // the file ends early or holds a line that is not a number where one is due
};

inline constexpr int kGoalKinds = 10;
// The goal kinds 1..10 as the scorer entry names them.
const QStringList &goalKindNames();

namespace layout {
// Reads as far as the file is sound; a damaged file is noted in the log (its bytes are then kept
// aside by the next write over it).
ScorerFile parseScorers(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QByteArray formatScorers(const QVector<ScorerRecord> &records);
} // namespace layout

// The records of the season; a season without the file has none, and nothing is noted.
ScorerFile readScorers(const SeasonStore &store);

// A corrected score of fixture `before` of match day `day`: for each side, the last records past
// the new count go, and each goal added comes with a record of a scorer not known. False when
// the records stay as they were.
bool followScore(QVector<ScorerRecord> &records, int day, const Fixture &before, int newHome, int newAway);

} // namespace golazium
