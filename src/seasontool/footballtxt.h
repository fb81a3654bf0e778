// Football.TXT fixture files (match-day headings, date lines, match lines) and the season they give,
// caught up with the results they hold.
#pragma once

#include "seasontool/calendar.h"
#include "seasontool/clubnames.h"

#include <QTime>

#include <optional>

namespace golazium::seasontool {

// One goal of a goal line "(Dupont 12', 45' pen.; Martin 80' og)": the home side's scorers
// before the semicolon, the away side's after it.
struct TxtGoal {
    int side = 0; // the side it counts for: 1 home, 2 away
    QString name; // as the file writes it
    bool penalty = false;
    bool ownGoal = false;
};

struct TxtMatch {
    int line = 0;
    QDate date;
    QTime time;   // kick-off, invalid when the file gives none
    QString home; // as the file writes them
    QString away;
    std::optional<QPair<int, int>> score; // full time, when played
    QString notes;                        // "[awarded]" and the like
    QVector<TxtGoal> goals;               // from the goal line after it, when the file has one
    int goalsLine = 0;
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

// The squads of a players file ("club;joueur" a line, the club as the fixtures file or the season
// names it, 30 players a club at most) and the scorers of the goal lines matched to them, into
// content. A name that matches no player of his club (or more than one) is told in one French line
// of `unmatched` and its goal kept "inconnu". fileName names the fixtures file in those lines.
void addScorers(SeasonContent &content, const TxtFile &file, const ClubNamer &namer,
                const QByteArray &players, const QString &fileName, QStringList &unmatched);

} // namespace golazium::seasontool
