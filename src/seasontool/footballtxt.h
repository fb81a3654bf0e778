// Football.TXT fixture files (match-day headings, date lines, match lines) and the season they give,
// caught up with the results they hold.
#pragma once

#include "seasontool/calendar.h"
#include "seasontool/clubnames.h"

#include <QTime>

#include <optional>

namespace golazium::seasontool {

struct TxtMatch {
    int line = 0;
    QDate date;
    QTime time;   // kick-off, invalid when the file gives none
    QString home; // as the file writes them
    QString away;
    std::optional<QPair<int, int>> score; // full time, when played
    QString notes;                        // "[awarded]" and the like
};

struct TxtDay {
    int number = 0;
    int line = 0;
    QVector<TxtMatch> matches;
};

struct TxtFile {
    QString title; // the "= ..." heading
    QVector<TxtDay> days;
};

TxtFile parseFootballTxt(const QByteArray &utf8);

// "2026-27" from the heading ("= French Ligue 1 2026/27") or else from the first date.
QString seasonOfFile(const TxtFile &file);

// The fixtures of the file as import rows, with short club names.
QVector<FixtureRow> fixtureRows(const TxtFile &file, const ClubNamer &namer);

// The whole season the file describes, in the state the program would have left it after the
// match days the file gives results for. label and edition as stored ("SAISON 2026-27").
SeasonContent seasonFromFile(const TxtFile &file, const ClubNamer &namer, const QString &label,
                             const QString &edition);

} // namespace golazium::seasontool
