// Calendars of a season: the generated double round-robin, its weekend dates, and fixture imports.
#pragma once

#include "seasontool/seasonfiles.h"

#include <QDate>
#include <QPair>
#include <QTime>
#include <QVector>

namespace golazium::seasontool {

using Pairing = QPair<QString, QString>; // home, away
using Round = QVector<Pairing>;

// 34 rounds of 9: every ordered pair once, each club once a round, round n + 17 mirroring n, and
// no club three times in a row at home or away. Clubs keep the order given.
QVector<Round> doubleRoundRobin(const QStringList &clubs);

// count dates a week apart from the first Saturday or Sunday on or after start, passing over
// the locked days; refuses a start outside the day grid or a season that runs past 31 May.
QVector<QDate> weekendDates(const QDate &start, const SeasonYears &years, int count);

// A season at its start from a list of 18 clubs.
SeasonContent newSeason(const QString &label, const QString &edition, const QStringList &clubs,
                        const QDate &start);

// One fixture of an imported calendar, with the line it came from.
struct FixtureRow {
    int line = 0;
    int day = 0;
    QDate date; // may be invalid for a match without its own date (takes its match day's)
    QString home;
    QString away;
    QTime time; // kick-off, invalid when not given
};

// A date as a user writes it: AAAA-MM-JJ or JJ/MM/AAAA; invalid otherwise.
QDate parseUserDate(const QString &text);

// "journee;date;domicile;exterieur" (header optional, ";" or "," separated, UTF-8, dates of
// parseUserDate);
// further columns, such as those an export adds, are passed over.
QVector<FixtureRow> parseCalendarCsv(const QByteArray &utf8);

// The files that change when the match days of rows that are not yet played take those fixtures
// and dates. Refuses, naming the line, anything that would break the season; a played match day
// may appear only unchanged. where names the source in messages ("calendrier.csv").
QHash<QString, QByteArray> importFixtures(const ExistingSeason &season, const QVector<FixtureRow> &rows,
                                          const QString &where);

} // namespace golazium::seasontool
