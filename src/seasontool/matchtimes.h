// Each match's own date and kick-off time where the source of the calendar gave them: the file
// HORAIRES beside the match-day files, which hold only their match day's date (docs/horaires.md).
#pragma once

#include "store/record.h"
#include "store/types.h"

#include <QDate>
#include <QTime>
#include <QVector>

namespace golazium::seasontool {

struct MatchTime {
    int day = 0;
    // The match day's date label when the entry was written: once the calendar screen moves the
    // match day, the entry no longer holds.
    QString dayLabel;
    QString home;
    QString away;
    QDate date; // invalid: its match day's
    QTime time; // invalid: not known
    friend bool operator==(const MatchTime &, const MatchTime &) = default;
};
using MatchTimes = QVector<MatchTime>;

MatchTimes parseMatchTimes(const QByteArray &bytes, const QString &fileName, DamageLog *log);
QByteArray formatMatchTimes(const MatchTimes &times);

// The entry a match of the source needs: none when it tells nothing its match day does not.
std::optional<MatchTime> matchTimeOf(const MatchDay &day, const Fixture &fixture, const QDate &date,
                                     const QTime &time);

struct Kickoff {
    QDate date; // the match's own, else its match day's (invalid when the label names no date)
    QTime time; // invalid when not known
};
// What the season knows of when a match is played.
Kickoff kickoffOf(const MatchTimes &times, const MatchDay &day, const Fixture &fixture);

} // namespace golazium::seasontool
